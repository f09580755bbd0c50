/*
 * Decides what the player may do in a guild, explains refusals and opens the guild's screens. The
 * checks read the guild and the member from the shared LMemory or from their arguments, and stop
 * at the first rule that fails, so the player hears one reason at a time. Joining is the path that
 * reaches the server: request_for_join_guild rules out nameless players and full guilds before
 * applyToJoin sends anything. Renaming hands over to a popup, whose closing event refreshes the
 * caller's label.
 */
#include "Classes/utils/Guild.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/Table.h"
#include "Classes/utils/Tabs.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

namespace lutils {
namespace {

using mlib::tr;
using mlib::trf;

constexpr unsigned short RC_ALREADY_IN_GUILD = 21502;
constexpr float MAX_NAME_WIDTH = 350;

LMemory* memory() {
    return LMemory::SharedInstance();
}

/// Tells the player why, and answers false.
bool refuse(const char* reason) {
    screens::showAlert(tr(reason), nullptr);
    return false;
}

/// Where the table has no limit, the server decides.
bool isFull(const LGuild* guild) {
    const LGuildConfigSpec* hall = guild->getSpec(LGuildConfigSpec::GREAT_HALL);
    // The hall's limit is raised by the guild's own increase: with a limit of 30 and an increase
    // of 5, 34 members leave room and 35 do not.
    return hall && guild->memberSize() >= hall->greatHallMemberLimit() + guild->memberIncreasedValue();
}

void applyToJoin(unsigned guildId) {
    auto* request = LMessageCenter::SharedInstance()->applyToJoinGuild(guildId);
    request->onSuccess([] { screens::showAlert({.text = tr("申请已发送。")}); });
    request->onError([](LHttpResponse& reply) {
        // Other codes leave the reply unmarked; only this one is claimed as handled here.
        if (reply.returnCode() != RC_ALREADY_IN_GUILD) return;
        // switch_to_guild is handed to the alert as its callback, not called at this point.
        screens::showAlert(tr("你已经加入了zu村。"), switch_to_guild);
        reply.isErrorHandled(true);
    });
    request->send();
}

void showGuildName(engine::Label* label) {
    // Runs when the rename popup closes, by which time the label or the guild may be gone.
    if (!label || !memory()->guild()) return;
    label->setText(memory()->guild()->name());
    setFontSizeByLength(label, MAX_NAME_WIDTH);
}

bool mayUpgrade(const LGuild* guild, const LUserGuildInfo* member, unsigned building) {
    // The range must be tested before the sum below, which relies on the upgrade permissions
    // following the order of the buildings: the building two after GREAT_HALL needs
    // UPGRADE_BUILDING + 2. A number outside would land on an unrelated permission.
    if (building < LGuildConfigSpec::GREAT_HALL || building > LGuildConfigSpec::RESEARCH) return false;
    return guild->checkPermission(member, LGuild::UPGRADE_BUILDING + building - LGuildConfigSpec::GREAT_HALL);
}

}  // namespace

void switch_to_guild() {
    const LUserGuildInfo* member = memory()->guildInfo();
    // A member record alone is not enough, since its guild id is 0 for a player without a guild.
    if (memory()->guild() && member && member->guildId() != 0)
        screens::switchToStage(STAGE_GUILD);
    else
        screens::switchTab(TAB_GUILD_JOIN_CREATE);
}

void open_guild_chat_view() {
    mlib::MScreenManager::popup(screens::createGuildChat());
}

void request_for_join_guild(LGuild* guild) {
    if (!guild) return;
    if (memory()->hostProfile()->realNickname().empty())
        screens::showTooltip(tr("先给自己取个名字，再来加入zu村吧。"), screens::TOOLTIP_SECONDS);
    else if (isFull(guild))
        refuse("该zu村成员人数已经达到上限，请尝试加入其他zu村。");
    else
        applyToJoin(guild->guildId());
}

bool open_change_guild_name_if_need(engine::Label* nameLabel) {
    const LGuild* guild = memory()->guild();
    const LUserGuildInfo* member = memory()->guildInfo();
    // Each of these failures is silent, so the caller learns from the answer alone that no popup
    // came up.
    if (!guild || !member || !guild->canChangeName() || !member->isFounder()) return false;

    engine::Node* view = screens::createGuildRename();
    mlib::MScreenManager::popupWithAnimation(view);
    // The container is looked up only after the view has been popped up. Without one the answer is
    // still true, but the label is not refreshed.
    if (auto* container = mlib::MPopupContainer::getPopupContainer(view)) {
        // The label is held weakly because its screen may go away while the popup is open;
        // showGuildName then gets null and does nothing.
        const auto onClosed = [container, view, label = Weak<engine::Label>(nameLabel)] {
            showGuildName(label);
            container->removeEventListenerFor(view);
        };
        // The view is the key under which the listener is stored, and the callback removes it by
        // the same key.
        container->addEventListener(mlib::MPopupContainer::EVENT_POPUP_CLOSED, onClosed, view);
    }
    return true;
}

bool check_guild_module_open(unsigned module, bool showAlert) {
    const LGuild* guild = memory()->guild();
    if (!guild) return false;
    if (guild->checkModuleOpen(module)) return true;
    const std::string format = pick(module, {
                                                {LGuildConfigSpec::SHRINE, "zu村中心等级达到%u级时，圣地开放。"},
                                                {LGuildConfigSpec::RESEARCH, "zu村中心等级达到%u级时，研究所开放。"},
                                            });
    // Modules outside the table have an empty format and are refused without an alert, even when
    // one is asked for.
    if (showAlert && !format.empty())
        screens::showTopAlert(trf(format, LConfig::sharedInstance()->getGuildModuleOpenLevel(module)), nullptr);
    return false;
}

bool check_guild_upgrade(LGuild* guild, LUserGuildInfo* member, unsigned building, bool /*showAlert*/) {
    if (!guild || !member) return false;
    if (!mayUpgrade(guild, member, building)) return refuse("只有“Sheveth”和“顾问”才能升级zu村的建筑。");
    const LGuildConfigSpec* current = guild->getSpec(building);
    if (!current) return false;
    // The top level is where the table has no next row: a building at level 5 is finished if there
    // is no row for 6.
    if (!LGuildConfigSpec::getSpec(building, current->level() + 1)) return refuse("已达到最大等级。");
    // The great hall is exempt, as it is the very building that this refusal sends the player to
    // upgrade.
    if (building != LGuildConfigSpec::GREAT_HALL && guild->level() < current->guild_level())
        return refuse("请先升级zu村中心。");
    // The cost stands in the row of the current level, and wealth equal to it is enough.
    if (guild->wealth() < current->upgrade_cost())
        return refuse("zu村财富不足。在圣地祭坛击败Gorrath，或者捐献金币、银币，均能增加zu村财富。");
    return true;
}

bool check_guild_permission(unsigned permission, bool showAlert) {
    const LGuild* guild = memory()->guild();
    const LUserGuildInfo* member = memory()->guildInfo();
    if (!guild || !member) return false;
    if (guild->checkPermission(member, permission)) return true;
    // Only these two permissions have a text; any other is refused silently even with showAlert.
    if (showAlert && permission == LGuild::ACTIVATE_ALTAR) return refuse("只有“Sheveth”和“顾问”可以开启祭坛。");
    if (showAlert && permission == LGuild::SUMMON_BOSS) return refuse("只有“Sheveth”和“顾问”可以召唤Gorrath。");
    return false;
}

bool check_guild_shrine_altar_open(unsigned altar, bool showTip) {
    const LGuild* guild = memory()->guild();
    if (!guild) return false;
    if (guild->isShrineAltarOpen(altar)) return true;
    // Altar 1 has no text, so its refusal shows no tooltip.
    const std::string format = pick(altar, {{2, "圣地%u级后开启第二个祭坛。"}, {3, "圣地%u级后开启第三个祭坛。"}});
    if (showTip && !format.empty()) {
        const unsigned level = LConfig::sharedInstance()->guildShrineAltarOpenLevel(altar);
        screens::showTooltip(trf(format, level), screens::TOOLTIP_SECONDS);
    }
    return false;
}

LIconTooltipView* get_guild_contribution_tips_view() {
    return screens::createIconTooltip(tr("贡献：用于在zu村商店中购买物品或者升级科技，可以通过捐献获得。"),
                                      "icon_contribution.png");
}

LIconTooltipView* get_guild_renown_tips_view() {
    return screens::createIconTooltip(tr("声望：用于升级科技，可以通过在圣地中击杀Gorrath获得。"), "icon_renown.png");
}

LIconTooltipView* get_guild_wealth_tips_view() {
    return screens::createIconTooltip(tr("zu村财富：用于升级zu村建筑，可以通过zu村成员捐献获得。"), "icon_wealth.png");
}

}  // namespace lutils

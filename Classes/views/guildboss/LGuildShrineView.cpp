/*
 * Runs the guild shrine screen, which switches between an altars page and a ranking page. Both
 * page buttons end in type(), which sets buttons and layers from one value and then fills the page
 * it shows. The choice of an altar goes through updateAltarTab(), which keeps the number in
 * LMemory, so a return to the altars page brings the same altar back. The notice signs are worked
 * out by tick(), on a timer that runs from the end of the enter transition until onExit().
 */
#include "Classes/views/guildboss/LGuildShrineView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/module/LUserGuildBossNotify.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/guildboss/LGuildBossRankViews.h"
#include "Classes/views/guildboss/LGuildShrineAltarView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/LTabTop.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine;

const LayoutLoader<LGuildShrineView> LGuildShrineViewLoader;

namespace {

// A sign may lag behind LMemory by up to this long, unless updateAltarTab() refreshes it sooner.
constexpr float TICK_SECONDS = 2;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LGuildShrineView::bind(Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("btnShrine", btnShrine);
    layout.member("btnRank", btnRank);
    layout.member("layerShrine", layerShrine);
    layout.member("layerRank", layerRank);
    layout.members("btnAltar", btnAltar);
    layout.members("btnAltarDisable", btnAltarDisable);
    layout.members("spriteNotify", spriteNotify);
    layout.member("layerAltar", layerAltar);
    layout.member("viewAltar", viewAltar);
    layout.member("rankEntryView", rankEntryView);
    layout.tap("onShrineTapped", this, &LGuildShrineView::onShrineTapped);
    layout.tap("onRankTapped", this, &LGuildShrineView::onRankTapped);
    layout.tap("onChatTapped", this, &LGuildShrineView::onChatTapped);
    layout.tap("onBackTapped", this, &LGuildShrineView::onBackTapped);
    layout.tap("onAltarTapped", this, &LGuildShrineView::onAltarTapped);
    layout.tap("onAltarDisableTapped", this, &LGuildShrineView::onAltarDisableTapped);
    layout.tap("onAltarHelpTapped", this, &LGuildShrineView::onAltarHelpTapped);
}

void LGuildShrineView::onLoaded() {
    const LGuild* guild = memory().guild();
    // Altars are numbered from 1 but the arrays start at 0, so altar 3 is found at index 2.
    for (unsigned n = 1; n <= ALTARS; ++n) {
        // Without a guild each altar counts as closed.
        const bool open = guild && guild->isShrineAltarOpen(n);
        btnAltar[n - 1]->setEnabled(open);
        // Visible exactly where the altar's own button is disabled, so one of the two is in use
        // for each altar.
        btnAltarDisable[n - 1]->setVisible(!open);
    }
    tabTop->tabTop()->adjustBtnBG(2);
    for (auto& sign : spriteNotify) {
        lutils::run_notify_lantern_animate(sign);
        sign->setVisible(false);
    }
}

void LGuildShrineView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // Each entry starts on the altars page, whichever page was open before, and selects the
    // remembered altar.
    type(TYPE_SHRINE);
    // Fills the signs at once instead of leaving them to the timer.
    tick();
    schedule(
        "tick", [this] { tick(); }, TICK_SECONDS);
}

void LGuildShrineView::onExit() {
    // The timer's callback holds a bare this, so it must end with the screen; the next entry
    // schedules it again.
    unschedule("tick");
    FromLayout::onExit();
}

void LGuildShrineView::type(Type type) {
    type_ = type;
    btnShrine->setSelected(type == TYPE_SHRINE);
    btnRank->setSelected(type == TYPE_RANK);
    layerShrine->setVisible(type == TYPE_SHRINE);
    layerRank->setVisible(type == TYPE_RANK);
    // This is the full selection, not just a redraw: showing the page also dismisses an active
    // notice of the remembered altar.
    if (type == TYPE_SHRINE) updateAltarTab(memory().guildAltar());
    if (type == TYPE_RANK) rankEntryView->reloadData();
}

void LGuildShrineView::updateAltarTab(unsigned altar) {
    LUserGuildBossNotify* notice = memory().getUserGuildBossNotify(altar);
    if (notice && notice->isActive()) {
        // Marked as ignored before tick(), so that the signs are worked out from the new state
        // without waiting for the server, which is told in the background.
        notice->ignoreActive();
        tick();
        auto* request = LMessageCenter::SharedInstance()->guildBossActiveNotifyIgnore(altar);
        request->isBackground(true);
        request->send();
    }
    // Compares tags with the altar's number, so the layout must tag the tabs 1 to 3, not 0 to 2.
    // Disabled tabs are left as they are.
    for (auto& tab : btnAltar)
        if (tab->isEnabled()) tab->setSelected(unsigned(tab->tag()) == altar);
    memory().guildAltar(altar);
    viewAltar->altar(altar);
}

void LGuildShrineView::tick() {
    for (unsigned n = 1; n <= ALTARS; ++n) {
        Sprite* sign = spriteNotify[n - 1];
        // Hidden first, so that an altar without a boss status shows no sign. Otherwise either a
        // notice for the user or a boss that can be attacked is enough to show it.
        sign->setVisible(false);
        if (const LGuildBossStatus* boss = memory().getGuildBoss(n))
            sign->setVisible(boss->hasNotifyForUser() || boss->canAttack());
    }
}

void LGuildShrineView::onShrineTapped() {
    type(TYPE_SHRINE);
}

void LGuildShrineView::onRankTapped() {
    type(TYPE_RANK);
}

void LGuildShrineView::onAltarTapped(Control* sender) {
    updateAltarTab(unsigned(sender->tag()));
}

void LGuildShrineView::onAltarDisableTapped(Control* sender) {
    // A tap on a closed altar leaves the selection and the remembered altar unchanged.
    lutils::check_guild_shrine_altar_open(unsigned(sender->tag()), true);
}

void LGuildShrineView::onChatTapped() {
    lutils::open_guild_chat_view();
}

void LGuildShrineView::onBackTapped() {
    MainScene::switchTab(TAB_HOME, nullptr, true);
}

void LGuildShrineView::onAltarHelpTapped() {
    LFusionTipsView::showFusionTipsView(
        mlib::tr("    1.圣地的祭坛用于召唤Gorrath。\n"
                 "    2.“Sheveth”和“顾问”可以开启祭坛，选定要召唤的Gorrath种类和难度等级。\n"
                 "    3.可以召唤的Gorrath一共有五个，每个Gorrath需要集齐五种特定的召唤材料才能召唤。\n"
                 "    4.Gorrath出现后有2个小时的存活时间，供所有zu村成员攻击。\n"
                 "    5.攻击Gorrath可以获得大量声望。\n"
                 "    6.在限时内击杀Gorrath，参与攻击的玩家可以获得伤害排名奖励，zu村的所有成员均会获得击杀奖励。"
                 "玩家对Gorrath的伤害排名越高，得到的排名奖励就越多。"));
}

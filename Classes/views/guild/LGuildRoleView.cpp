/*
 * Shows the three roles that can be given to a guild member, the rights of the selected one, and
 * carries out the appointment. The view gives each cell its role id and name and listens to two
 * events from it: a tap moves the highlight and changes the rights text, a successful appointment
 * moves the held look. The cells check the rules and send the request themselves. The member must
 * be set on the view before its enter transition finishes, since that is when it is passed to the
 * cells.
 */
#include "Classes/views/guild/LGuildRoleView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/GuildRole.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/guild/GuildLooks.h"
#include "Classes/views/guild/LGuildMemeberFunctionView.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MScrollView.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LGuildRoleView> LGuildRoleViewLoader;
const LayoutLoader<LGuildRoleCellView> LGuildRoleCellViewLoader;

namespace {

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

std::string guild::roleRights(unsigned role) {
    switch (role) {
        // The limit of 2 is written out in this text, while onAppointTapped reads it from LConfig,
        // so the two have to be changed together.
        case GUILD_ROLE_CONSULTANT:
            return tr(
                "1.升级zu村建筑\n2.在圣地召唤Gorrath\n3.招募和踢出成员\n4.购买和更换zu村徽章\n5.修改zu村简介和公告\n6."
                "成员拥有的所有权限\n 每个zu村只能拥有最多2名“顾问”");
        case GUILD_ROLE_ELITE: return tr("1.招募zu村成员\n2.成员拥有的所有权限");
        // Every other value gets the rights of an ordinary member, the founder's role included.
        default: return tr("1.学习zu村科技\n2.在zu村商店购买商品\n3.参与攻击Gorrath\n4.进行zu村捐献\n5.为zu村购买徽章");
    }
}

void LGuildRoleView::bind(Bindings& layout) {
    layout.member("layerHolder", layerHolder);
    layout.member("scrollView", scrollView);
    layout.member("layerControlView", layerControlView);
    layout.member("lblTips", lblTips);
    layout.member("cellViewNormal", cellViewNormal);
    layout.member("cellViewElite", cellViewElite);
    layout.member("cellViewConsultant", cellViewConsultant);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
}

// Works on the members that bind filled in, so it relies on bind having run.
void LGuildRoleView::onLoaded() {
    scrollView->setAnchorPoint({0, 0});
    layerControlView->setAnchorPoint({0, 0});
    scrollView->setDirection(ScrollView::Direction::Vertical);
    scrollView->setViewSize(layerHolder->contentSize());
    const std::pair<LGuildRoleCellView*, unsigned> cells[] = {{cellViewConsultant, GUILD_ROLE_CONSULTANT},
                                                              {cellViewElite, GUILD_ROLE_ELITE},
                                                              {cellViewNormal, GUILD_ROLE_MEMBER}};
    for (const auto& [cell, role] : cells) {
        cell->setRoleName(guild::roleName(role));
        cell->roleId(role);
        // One handler serves all three cells, because the event's target tells which of them was
        // tapped.
        cell->addEventListener(
            LGuildRoleCellView::ROLE_CELL_TAPPED,
            [this](mlib::MEvent* event) { roleCellTapped(event->target<LGuildRoleCellView>()); }, this);
        cell->addEventListener(LGuildRoleCellView::GUILD_ROLE_APPOINT_SUCCESS, this, &LGuildRoleView::appointDone);
    }
    // The first selection has to follow the loop: it reads the cell's roleId to choose the text,
    // and the loop is what sets it.
    roleCellTapped(cellViewConsultant);
}

void LGuildRoleView::onEnterTransitionFinished() {
    // The cells need the member before the transition ends for them, as each one's reloadData then
    // compares that member's role with its own.
    for (LGuildRoleCellView* cell : {cellViewConsultant.get(), cellViewElite.get(), cellViewNormal.get()})
        cell->appointedMember(member_);
    FromLayout::onEnterTransitionFinished();
    setScrollView();
    reloadData();
}

void LGuildRoleView::setScrollView() {
    guild::layOutTips(scrollView, layerControlView, lblTips);
}

void LGuildRoleView::reloadData() {
    // True only when the founder looks at his own entry. A null member_ stops the test before
    // anything is read from it.
    const bool isOwnLeaderPage =
        member_ && member_->role() == GUILD_ROLE_FOUNDER && member_->userId() == memory().userId();
    if (!isOwnLeaderPage) return;
    // The founder cannot give himself another role, so all three appoint buttons go dead. On other
    // pages they stay as they are, and onAppointTapped does the refusing.
    for (LGuildRoleCellView* cell : {cellViewConsultant.get(), cellViewElite.get(), cellViewNormal.get()})
        cell->setAppointEnabled(false);
}

// Exactly one cell ends up highlighted, since each is compared with the selected one. A null cell
// leaves the old selection and text in place.
void LGuildRoleView::roleCellTapped(LGuildRoleCellView* selected) {
    if (!selected) return;
    for (LGuildRoleCellView* cell : {cellViewConsultant.get(), cellViewElite.get(), cellViewNormal.get()})
        cell->highlight(cell == selected);
    lblTips->setText(guild::roleRights(selected->roleId()));
}

void LGuildRoleView::appointDone(mlib::MEvent* event) {
    // The held look is cleared on all three cells because the event names only the new role, not
    // the one the member had before.
    for (LGuildRoleCellView* cell : {cellViewConsultant.get(), cellViewElite.get(), cellViewNormal.get()})
        cell->showHeld(false);
    if (auto* cell = event->target<LGuildRoleCellView>()) cell->showHeld(true);
    if (upperLevelView_) upperLevelView_->reloadData();
}

// ---- A role ----

void LGuildRoleCellView::bind(Bindings& layout) {
    layout.member("lblRole", lblRole);
    layout.member("btnAppoint", btnAppoint);
    layout.member("btnAppointDisabled", btnAppointDisabled);
    layout.member("btnRole", btnRole);
    layout.member("spriteHighlighted", spriteHighlighted);
    layout.member("spriteBgDisabled", spriteBgDisabled);
    layout.member("spriteBg", spriteBg);
    layout.tap("onAppointTapped", this, &LGuildRoleCellView::onAppointTapped);
    // Reached only while the role is held: showHeld(true) enables this button so that a tap
    // explains why nothing happens.
    layout.tap("onAppointDisabledTapped", [] { LTextTooltipView::show(tr("该玩家已经是这个职位了。")); });
    layout.tap("onRoleTapped", [this] { dispatchEvent(ROLE_CELL_TAPPED); });
}

void LGuildRoleCellView::onLoaded() {
    // Off until showHeld(true) says that the member has this role.
    btnAppointDisabled->setEnabled(false);
}

void LGuildRoleCellView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    reloadData();
}

void LGuildRoleCellView::setRoleName(const std::string& name) {
    lblRole->setText(name);
}

void LGuildRoleCellView::setAppointEnabled(bool enabled) {
    btnAppoint->setEnabled(enabled);
}

void LGuildRoleCellView::highlight(bool on) {
    spriteHighlighted->setVisible(on);
}

// Swaps both buttons and both backgrounds together. With held true, btnAppoint is hidden and
// disabled, and btnAppointDisabled is shown and enabled, so only the visible button can take the
// tap.
void LGuildRoleCellView::showHeld(bool held) {
    // The two buttons lie on one another; the one of the other look steps aside.
    btnAppoint->setVisible(!held);
    btnAppointDisabled->setVisible(held);
    btnAppoint->setEnabled(!held);
    spriteBgDisabled->setVisible(held);
    spriteBg->setVisible(!held);
    btnAppointDisabled->setEnabled(held);
}

// Can only turn the held look on. When the role differs it changes nothing, so taking the look off
// is left to the view's appointDone.
void LGuildRoleCellView::reloadData() {
    if (LMemory::SharedInstance()->guildInfo() && appointed && appointed->role() == roleId()) showHeld(true);
}

void LGuildRoleCellView::onAppointTapped() {
    const Array<LGuildMember>& members = LMemory::SharedInstance()->guildMembers();
    // The first record of the member list is taken to be the player's own. If there is none, the
    // player gets the same refusal as someone who is not the founder.
    const LGuildMember* self = members.first();
    if (!self || self->role() != GUILD_ROLE_FOUNDER)
        return (void)LAlertView::ShowAlertWithText(tr("只有zu村的“Sheveth”才能修改职位。"));
    // Only the consultant role has a limit on its number.
    if (roleId() == GUILD_ROLE_CONSULTANT) {
        const unsigned limit = LConfig::sharedInstance()->guildConsultantNumber();
        unsigned consultants = 0;
        // The comparison adds 1 for a consultant and 0 for anyone else. With a limit of 2, one
        // consultant lets the appointment go on, and two stop it here before a request is made.
        for (const LGuildMember* each : members) consultants += each->role() == GUILD_ROLE_CONSULTANT;
        if (consultants >= limit)
            return (void)LAlertView::ShowAlertWithText(mlib::trf("zu村只能拥有 %u 名顾问", limit));
    }
    if (!appointed) return;
    auto* request = LMessageCenter::SharedInstance()->appoint(appointed->userId(), roleId());
    // The handler holds its own references to the cell and the member, so both last until the
    // reply, and the new role goes to the member the request was made for even if the cell has
    // been given another.
    request->onSuccess([self = Ref(this), member = appointed] {
        // Runs appointDone, which clears the held look everywhere and then sets it on this cell.
        self->dispatchEvent(GUILD_ROLE_APPOINT_SUCCESS);
        LTextTooltipView::show(tr("任命成功。"));
        // The local record is updated by hand, and before reloadData, which compares exactly this
        // role.
        member->role(self->roleId());
        self->reloadData();
    });
    request->send();
}

/*
 * Runs the guild's recruiting tab: a member list and a list of pending applications, of which one
 * is visible at a time. The tab keeps the selected page and reloads only that one; both pages read
 * their data from LMemory and hand it to a user table. Events from the table, the detail pages or
 * LMemory lead back to a page's reloadData, so a change is shown by drawing the whole list again.
 * The bar over an application sends the answer and passes the result on as events before it
 * removes itself.
 */
#include "Classes/views/guild/LGuildRecruitTab.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/GuildRole.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/guild/GuildApplicationAnswers.h"
#include "Classes/views/guild/GuildLooks.h"
#include "Classes/views/guild/LGuildMemeberDetailScrollView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::tr;

const LayoutLoader<LGuildMembersView> LGuildMembersViewLoader;
const LayoutLoader<LGuildApplicationsView> LGuildApplicationsViewLoader;
const LayoutLoader<LGuildRecruitTab> LGuildRecruitTabLoader;
const LayoutLoader<LInfoBarForGuildRecruitResponse> LInfoBarForGuildRecruitResponseLoader;

namespace {

constexpr float SLIDE_SECONDS = 0.5f;
constexpr float BADGE_OVERHANG = 20;
constexpr float BADGE_PADDING = 15;
constexpr float BADGE_EXTRA = 30;
constexpr float COUNT_GAP = 6;
constexpr float BAR_SECONDS = 0.3f;
constexpr float NOTIFY_SECONDS = 1;
constexpr int TABLE_PRIORITY = -1;
constexpr int TABLE_BEHIND = -10;
constexpr unsigned short RC_APPLICATION_GONE = 21501;
constexpr unsigned short RC_ALREADY_IN_GUILD = 21502;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// Centres a table of the placeholder's size on the placeholder but doesn't add it. The callers do
// that, because the members' table needs its own z order.
LUserTableView* placeTable(LUserTableView::CellMode mode, Layer* placeholder) {
    auto* table = LUserTableView::create(mode, placeholder->contentSize());
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint({0.5f, 0.5f});
    table->setPosition(placeholder->contentCenter());
    table->setPlaysTapSound(false);
    return table;
}

}  // namespace

// Keeps the first entry of each run of equal user ids, so the first sort has to group by user and
// put the entry to keep in front. With user 7's applications 12 and 9 followed by user 8's 10, it
// keeps 12 and 10. The second sort is needed because the first leaves them in user order. User ids
// are taken to be above 0, where lastUser starts.
Array<LGuildApplication> guild::newestApplications(Array<LGuildApplication> cached) {
    mlib::sort_ccarray(cached, lutils::sort_guild_applications);
    auto newest = Array<LGuildApplication>::create();
    unsigned lastUser = 0;
    for (LGuildApplication* each : cached) {
        if (each->userId() == lastUser) continue;
        lastUser = each->userId();
        newest.add(each);
    }
    mlib::sort_ccarray(newest, lutils::sort_guild_apply_by_time);
    return newest;
}

// ---- The members ----

void LGuildMembersView::bind(Bindings& layout) {
    layout.member("placeholderList", placeholderList);
    layout.member("lblCount", lblCount);
    layout.member("lblMember", lblMember);
    layout.member("viewOperate", viewOperate);
    layout.member("spriteCountBG", spriteCountBG);
    layout.tap("onBackTapped", lutils::switch_to_guild);
}

void LGuildMembersView::onLoaded() {
    table = placeTable(LUserTableView::GuildMember, placeholderList);
    table->setTouchPriority(TABLE_PRIORITY);
    placeholderList->addChild(table, TABLE_BEHIND);
    table->addEventListener(LUserCellViewBase::EVENT_LIST_CHANGED, this, &LGuildMembersView::reloadData);
}

void LGuildMembersView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    // Registered under the address of rowTaps instead of this, so that the exit can drop this
    // listener alone. The list-changed listener from onLoaded has to stay, as no later entry adds
    // it again.
    table->addEventListener(
        LUserTableView::EVENT_CELL_TAPPED,
        [this](mlib::MEvent* event) {
            auto* row = event->target<LUserCellViewBase>();
            if (!row) return;
            const auto members = memory().guildMembers();
            const auto index = members.indexOf(dynamic_cast<LGuildMember*>(row->otherUser()));
            // A negative index means that the tapped user isn't in the current member list, for
            // example after leaving since the table was drawn; then nothing opens.
            if (index >= 0) showFunctionView(members, static_cast<std::size_t>(index));
        },
        &rowTaps);
    auto* request = LMessageCenter::SharedInstance()->getGuildMembers();
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LGuildMembersView::onExitTransitionStart() {
    table->removeEventListenerFor(&rowTaps);
    InLayout::onExitTransitionStart();
}

void LGuildMembersView::reloadData() {
    const LGuild* guild = memory().guild();
    // An id of 0 counts as having no guild, just like a null one. The page is left before the
    // table or the badge is touched.
    if (!guild || guild->guildId() == 0) return lutils::switch_to_guild();
    Array<LGuildMember> members = memory().guildMembers();
    mlib::sort_ccarray(members, lutils::sort_guild_member);
    table->users(Array<LOtherUser>::from(members.object()));
    table->reloadData();
    lblCount->setText(members ? std::to_string(members.size()) + "/" + std::to_string(guild::memberLimit(guild))
                              : "0/0");
    adjustCount();
    // A reload can come while the last slide is still running, and two moves at once would both
    // set the position.
    viewOperate->stopAllActions();
    const float parentWidth = viewOperate->parent()->width();
    // adjustCount must have run, since it sets the width and puts the anchor on the right edge. In
    // a parent 640 wide, a badge of 161 starts with its right edge at 801, so its left edge is
    // just outside at 640, and stops with the right edge at 660.
    viewOperate->setPosition(parentWidth + viewOperate->width(), 0);
    viewOperate->runAction(moveTo(SLIDE_SECONDS, {parentWidth + BADGE_OVERHANG, viewOperate->positionY()}));
}

void LGuildMembersView::adjustCount() {
    const float height = viewOperate->height();
    // The extra 30 covers the 20 that hang over the parent's edge and leaves 10 beside the text.
    // With labels 60 and 50 wide the badge is 60 + 50 + 6 + 15 + 30 = 161: the title starts at 15,
    // the count runs from 81 to 131, and the parent ends at 141.
    viewOperate->setContentSize(
        {lblMember->width() + lblCount->width() + COUNT_GAP + BADGE_PADDING + BADGE_EXTRA, height});
    spriteCountBG->setContentSize(viewOperate->contentSize());
    spriteCountBG->setAnchorPoint({0, 0});
    spriteCountBG->setPosition(0, 0);
    lblMember->setAnchorPoint({0, 0.5f});
    lblMember->setPosition(BADGE_PADDING, height / 2);
    lblCount->setAnchorPoint({0, 0.5f});
    lblCount->setPosition(lblMember->positionX() + lblMember->width() + COUNT_GAP, lblMember->positionY());
    viewOperate->setIgnoresAnchorForPosition(false);
    viewOperate->setAnchorPoint({1, 0});
    viewOperate->setPosition(viewOperate->parent()->width() + BADGE_OVERHANG, viewOperate->positionY());
}

void LGuildMembersView::showFunctionView(Array<LGuildMember> members, std::size_t index) {
    auto* pages = LGuildMemeberDetailScrollView::createWithCCB(director().winSize());
    pages->data(members, index);
    // The list lies under the popup, so a change made on the detail pages has to be reported back
    // to be drawn here.
    pages->addEventListener(LGuildMemeberDetailScrollView::EVENT_GUILD_LIST_VIEW_REFRESH, this,
                            &LGuildMembersView::reloadData);
    mlib::MScreenManager::popup(pages);
}

void LGuildMembersView::showFunctionViewForFounder() {
    // Opens at index 0, so whoever comes first in the stored list is shown.
    showFunctionView(memory().guildMembers(), 0);
}

// ---- The applications ----

void LGuildApplicationsView::bind(Bindings& layout) {
    layout.member("placeholderList", placeholderList);
}

void LGuildApplicationsView::onLoaded() {
    table = placeTable(LUserTableView::GuildRecruit, placeholderList);
    placeholderList->addChild(table);
    table->addEventListener(LUserCellViewBase::EVENT_LIST_CHANGED, this, &LGuildApplicationsView::reloadData);
}

void LGuildApplicationsView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    reloadData();
    memory().addEventListener(LMemory::EVENT_GUILD_APPLICATIONS_CHANGED, this, &LGuildApplicationsView::reloadData);
}

void LGuildApplicationsView::onExitTransitionStart() {
    // Drops only what this view registered with LMemory. The listener on the table remains,
    // because onLoaded adds it just once.
    memory().removeEventListenerFor(this);
    InLayout::onExitTransitionStart();
}

void LGuildApplicationsView::reloadData() {
    const LUserGuildInfo* membership = memory().guildInfo();
    // A plain member, or a player without guild data, gets no refresh, and the table keeps what it
    // held.
    if (!membership || membership->role() == GUILD_ROLE_MEMBER) return;
    const LGuild* guild = memory().guild();
    const bool mayAnswer = guild && guild->checkPermission(membership, LGuild::HANDLE_APPLICATIONS);
    // Set before the table reloads, so that the rows are built for the player's present rights.
    // Without a guild they are plain.
    table->cellFlag(mayAnswer ? LUserCellViewCommon::ApplicationToHandle : LUserCellViewCommon::Plain);
    const Array<LGuildApplication> newest = guild::newestApplications(memory().guildApplications());
    table->users(newest.as<LOtherUser>());
    table->reloadData();
}

// ---- The tab ----

void LGuildRecruitTab::bind(Bindings& layout) {
    layout.member("viewMember", viewMember);
    layout.member("viewRequest", viewRequest);
    layout.member("btnMember", btnMember);
    layout.member("btnRequest", btnRequest);
    layout.member("spriteNotifyRecruit", spriteNotifyRecruit);
    layout.tap("onMemberTapped", [this] {
        if (selectedPage == 0) return;
        selectedPage = 0;
        reloadData();
    });
    layout.tap("onRequestTapped", this, &LGuildRecruitTab::onRequestTapped);
    layout.tap("onCloseTapped", [] { MainScene::pushTab(TAB_GUILD_GREAT_HALL, nullptr, true, false); });
}

void LGuildRecruitTab::onLoaded() {
    viewRequest->setIgnoresAnchorForPosition(false);
    // With its anchor in use and at the lower left, the page's position stands for that corner.
    viewRequest->setAnchorPoint({0, 0});
}

void LGuildRecruitTab::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    lutils::run_notify_lantern_animate(spriteNotifyRecruit);
    setNotify();
    // The call above sets the dot at once; this one repeats the check each second, so the dot also
    // follows changes that don't reach the tab as an event.
    schedule(
        "checkNotify", [this] { setNotify(); }, NOTIFY_SECONDS);
    reloadData();
    // The list is drawn before the detail page opens over it. Clearing the action keeps the next
    // entry from opening the page again.
    if (action() == GUILD_MEMBER_ACTION_OPEN_OWN_PAGE) {
        viewMember->showFunctionViewForFounder();
        action(GUILD_MEMBER_ACTION_NONE);
    }
}

void LGuildRecruitTab::onTabShown() {
    if (action() == GUILD_MEMBER_ACTION_TRANSFERRED) LAlertView::ShowAlertWithText(tr("zu村转让成功！"));
    // Cleared after the message, so that a finished transfer is announced once and not on each
    // later showing.
    action(GUILD_MEMBER_ACTION_NONE);
}

void LGuildRecruitTab::setNotify() {
    spriteNotifyRecruit->setVisible(memory().hasGuildAppNotify());
}

void LGuildRecruitTab::reloadData() {
    viewMember->setVisible(selectedPage == 0);
    viewRequest->setVisible(selectedPage == 1);
    btnMember->setSelected(selectedPage == 0);
    btnRequest->setSelected(selectedPage == 1);
    // The hidden page isn't reloaded. It catches up when its button is tapped, since both tap
    // handlers change selectedPage first and then come here.
    if (selectedPage == 0)
        viewMember->reloadData();
    else
        viewRequest->reloadData();
}

void LGuildRecruitTab::onRequestTapped() {
    if (selectedPage == 1) return;
    selectedPage = 1;
    // The read mark has to rise before setNotify, which then judges the dot at once instead of up
    // to a second later. save comes after it, so the new mark is what gets stored.
    memory().maxAppIdRead(memory().getMaxGuildAppId());
    setNotify();
    memory().save();
    reloadData();
}

// ---- The bar over an application ----

void LInfoBarForGuildRecruitResponse::bind(Bindings& layout) {
    layout.tap("onHideTapped", [this] { hide(true); });
    layout.tap("onIgnoreTapped", this, &LInfoBarForGuildRecruitResponse::onIgnoreTapped);
    layout.tap("onApproveTapped", this, &LInfoBarForGuildRecruitResponse::onApproveTapped);
}

void LInfoBarForGuildRecruitResponse::onEnter() {
    FromLayout::onEnter();
    // Opening another row's bar sends this event, and the bar that is already out slides away and
    // removes itself. The listener captures this, which is why onExit has to take it off.
    memory().addEventListener(
        LMemory::EVENT_OTHER_USER_CELL_TAB_OPEN, [this] { hide(true); }, this);
}

void LInfoBarForGuildRecruitResponse::onExit() {
    memory().removeEventListenerFor(this);
    FromLayout::onExit();
}

// Moves the bar to the right by its own width. With remove it leaves the tree once the slide ends;
// without it the bar stays there out of view, for an answer whose callbacks still dispatch from it
// and then remove it.
void LInfoBarForGuildRecruitResponse::hide(bool remove) {
    if (remove)
        runAction(sequence(moveBy(BAR_SECONDS, {width(), 0}), removeSelf()));
    else
        runAction(moveBy(BAR_SECONDS, {width(), 0}));
}

void LInfoBarForGuildRecruitResponse::onApproveTapped() {
    auto* application = dynamic_cast<LGuildApplication*>(otherUser());
    if (!application || !memory().guild()) return;
    // Both callbacks hold a Ref, so the bar outlives the wait even if its row is gone. The events
    // are sent before the removal, while the bar still has its parent.
    guild::approveApplication(
        application,
        [self = Ref(this)] {
            self->dispatchEvent(LUserCellViewBase::EVENT_CELL_CHANGED);
            self->dispatchEvent(LUserCellViewBase::EVENT_LIST_CHANGED);
            self->removeFromParent();
        },
        [self = Ref(this)] { self->removeFromParent(); });
    // With 29 of 30 seats taken the bar slides off at once, without waiting for the answer. With
    // 30 of 30 it stays where it is.
    if (memory().guildMembers().size() < guild::memberLimit(memory().guild())) hide(false);
}

void LInfoBarForGuildRecruitResponse::onIgnoreTapped() {
    if (auto* application = dynamic_cast<LGuildApplication*>(otherUser())) {
        // Removal is left to the callbacks. The hide(false) below only moves the bar out of view
        // in the meantime.
        guild::ignoreApplication(
            application,
            [self = Ref(this)] {
                self->dispatchEvent(LUserCellViewBase::EVENT_LIST_CHANGED);
                self->dispatchEvent(LUserCellViewBase::EVENT_CELL_CHANGED);
                self->removeFromParent();
            },
            [self = Ref(this)] { self->removeFromParent(); });
    }
    hide(false);
}

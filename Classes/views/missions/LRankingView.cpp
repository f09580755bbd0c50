/*
 * Runs a competition's page: a table that switches between ranked players and prizes by rank, a
 * countdown, a folding rules panel and a banner for results. The kind is held twice: the static
 * rankingViewType serves layout loading and onEnter, while the member viewType_ picks the requests
 * and rows. After the transition the page asks for the competitions, then for the rank list;
 * refreshRankCells turns the answer into row counts and times and starts a one-second countdown.
 * Rows read the shared LMemory data again when the table asks for them, so they check for entries
 * that are gone.
 */
#include "Classes/views/missions/LRankingView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCompetitionInfo.h"
#include "Classes/module/LCompetitionRankList.h"
#include "Classes/module/LCompetitions.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/RuleFold.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/missions/RankingRules.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefaults.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LRankingCellView> LRankingCellViewLoader;
const LayoutLoader<LRankingRewardCellView> LRankingRewardCellViewLoader;
const LayoutLoader<LRankingView> LRankingViewLoader;

LRankingView::RankingViewType LRankingView::rankingViewType = LRankingView::NONE;
std::string LRankingView::uidString;

namespace {

constexpr Color3 RULES_COLOUR{255, 233, 194};
constexpr float RULE_ROOM = 40;
constexpr float RULE_TEXT_TOP = 20;
constexpr float PANEL_OVERLAP = 10;
constexpr float BANNER_HEIGHT = 81;
constexpr float ICON_COUNT_SCALE = 1.25f;
constexpr int VIP_FPS = 12;
constexpr const char* WRONG_KIND = "不合法的活动类型";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// Where one kind of competition keeps its data, its texts and its look.
struct Kind {
    // These are pointers to members, so a single set of functions can serve the four kinds. A new
    // kind needs a row in KINDS and its own case in valueOf.
    Property<Ref<LCompetitionInfo>> LCompetitions::*info;
    Property<Array<LCompetitionRankList>> LCompetitions::*list;
    Property<Ref<LCompetitionRankList>> LCompetitions::*own;
    Property<unsigned> LMemory::*visit;
    const char* rules;
    const char* expired;
    const char* icon;
};

// The order must follow RankingViewType, because kindOf turns a kind into an index by taking one
// off: BADGE is 2 and reads KINDS[1].
const Kind KINDS[] = {
    {&LCompetitions::campaignCmptInfo, &LCompetitions::campaignRanklist, &LCompetitions::campaignRankUser,
     &LMemory::lastEnterCampaignRankView,
     "在活动期间内，根据玩家在普通历练中的通关进度进行排名。若玩家的进度相同，则由服务器根据通关的先后顺序排名，排名最终确定以"
     "活动截止时刻为准。奖励详情点击本页面内的“奖励”按钮查看，具体奖励将在活动结束后通过邮件发送。",
     "历练排名活动已经过期", "icon_campaign.png"},
    {&LCompetitions::badgeCmptInfo, &LCompetitions::badgeRanklist, &LCompetitions::badgeRankUser,
     &LMemory::lastEnterBadgeRankView,
     "在活动期间内，将从头统计玩家的勋章数，并根据玩家规定时段内，在挑战系统中获得的勋章数进行排名。若玩家的勋章数相同，则由服"
     "务器根据达到该数量的先后顺序排名，排名最终确定以活动截止时刻为准。奖励详情点击本页面内的“奖励”按钮查看，具体奖励将在活"
     "动结束后通过邮件发送。",
     "勋章排名活动已经过期", "icon_badge.png"},
    {&LCompetitions::levelupCmptInfo, &LCompetitions::levelupRanklist, &LCompetitions::levelupRankUser,
     &LMemory::lastEnterLevelRankView,
     "在活动期间内，根据玩家的等级进行排名，若玩家的等级相同，则由服务器根据达到该等级的先后顺序排名，排名最终确定以活动截止时"
     "刻为准。奖励详情点击本页面内的“奖励”按钮查看，具体奖励将在活动结束后通过邮件发送。",
     "玩家等级排名活动已经过期", "icon_level.png"},
    {&LCompetitions::depositCmptInfo, &LCompetitions::depositRanklist, &LCompetitions::depositRankUser,
     &LMemory::lastEnterDepositRankView,
     "在活动期间内，根据玩家的充值金额进行排名，若玩家的充值金额相同，则由服务器根据达到该金额的先后顺序排名，排名最终确定以活"
     "动截止时刻为准。奖励详情点击本页面内的“奖励”按钮查看，具体奖励将在活动结束后通过邮件发送。",
     "玩家充值排名活动已经过期", "icon_cash.png"},
};

/// Null for a kind outside 1 to 4.
const Kind* kindOf(unsigned kind) {
    // The range is tested before the subtraction, so NONE, which is 5, gives null instead of
    // reading past the four rows.
    return kind >= LRankingView::CAMPAIGN && kind <= LRankingView::DEPOSIT ? &KINDS[kind - 1] : nullptr;
}

LCompetitionInfo* infoOf(unsigned kind) {
    const Kind* found = kindOf(kind);
    LCompetitions* competitions = memory().competitions();
    // The inner arrow binds first: found->info picks the member, ->* applies it to the
    // competitions, and the last brackets read the Property. Null therefore means an unknown kind,
    // no competitions in memory, or a kind that has no info at present.
    return found && competitions ? (competitions->*found->info)() : nullptr;
}

Array<LCompetitionRankList> listOf(unsigned kind) {
    const Kind* found = kindOf(kind);
    LCompetitions* competitions = memory().competitions();
    return found && competitions ? (competitions->*found->list)() : nullptr;
}

LCompetitionRankList* ownOf(unsigned kind) {
    const Kind* found = kindOf(kind);
    LCompetitions* competitions = memory().competitions();
    return found && competitions ? (competitions->*found->own)() : nullptr;
}

/// One row size for every ranking page and both lists.
Size& rowSize() {
    // Starts as 0 by 0, which tableCellSize takes to mean not measured yet. Once filled it stays
    // for the life of the program, so the page that measures first settles the size for later
    // ones.
    static Size size;
    return size;
}

std::string nicknameOf(const LCompetitionRankList& entry, unsigned kind, bool isOwn) {
    // The badge and deposit rankings name the player as the profile does.
    const bool byProfile = isOwn && (kind == LRankingView::BADGE || kind == LRankingView::DEPOSIT);
    // Without a host profile the name falls back to the one in the entry, so the player's own row
    // still gets a name.
    return byProfile && memory().hostProfile() ? memory().hostProfile()->nickname() : entry.nickname();
}

std::string valueOf(const LCompetitionRankList& entry, unsigned kind) {
    // Campaign progress is already text and goes through as it came; the other three are numbers.
    // An unknown kind gives an empty string.
    switch (kind) {
        case LRankingView::CAMPAIGN: return entry.campaign();
        case LRankingView::BADGE: return std::to_string(entry.badge());
        case LRankingView::LEVEL_UP: return std::to_string(entry.level());
        case LRankingView::DEPOSIT: return std::to_string(entry.deposit());
        default: return "";
    }
}

/// The client adds 60001 to 60003 for replies that never came whole; the common alert tells of those.
bool isOwnFailure(const LHttpResponse& reply) {
    // True for codes outside the client's own range: 60002 gives false, while 60004 or a small
    // server code gives true.
    return reply.returnCode() < RC_INVALID_JSON || reply.returnCode() > RC_NETWORK_ERROR;
}

void alertFailure(LHttpResponse& reply, const std::string& text) {
    MAnalysisManager::sharedInstance()->logEvent("loadAllInfos.error");
    // A reply that never came whole is logged and then left unhandled, so that the common alert
    // can still take it. Marking it handled before this test would silence that alert.
    if (!isOwnFailure(reply)) return;
    LAlertView::ShowAlertWithText(
        text, [](const std::string&) { MAnalysisManager::sharedInstance()->logEvent("loadCompetition.retry"); });
    reply.isErrorHandled(true);
}

}  // namespace

// ---- A player's row ----

void LRankingCellView::bind(Bindings& layout) {
    layout.member("spriteDisEnable", spriteDisEnable);
    layout.member("spriteEnable", spriteEnable);
    layout.member("placeHoderLayer", placeHoderLayer);
    layout.member("spriteVip", spriteVip_);
    layout.member("cardView", cardView_);
    layout.member("spriteCellTypeIcon", spriteCellTypeIcon_);
    layout.member("progressStatus", progressStatus_);
    layout.member("progressStatusPts", progressStatusPts_);
    layout.member("societyName", societyName_);
    layout.member("rankingSpriteHolder", rankingSpriteHolder);
    layout.member("userNickname", userNickname_);
    layout.member("oneHundredPlus", oneHundredPlus_);
    layout.member("spriteRank", spriteRank_);
    layout.member("spriteSelfInfo", spriteSelfInfo_);
}

void LRankingCellView::onLoaded() {
    spriteDisEnable->setVisible(false);
    // The data is read at the moment of the tap, not here: rankingRow gives the card its captain
    // only after the row has loaded.
    cardView_->addEventListener(
        LCardViewSmall::EVENT_TAPPED, [this] { LReward::showDetail(cardView_->data()); }, this);
}

void LRankingCellView::onEnter() {
    TableViewCell::onEnter();
    reloadData();
}

void LRankingCellView::reloadData() {
    placeHoderLayer->setVisible(true);
}

// ---- A band's row ----

void LRankingRewardCellView::bind(Bindings& layout) {
    layout.member("spriteDisEnable", spriteDisEnable_);
    layout.member("spriteEnable", spriteEnable);
    layout.member("placeHoderLayer", placeHoderLayer);
    layout.member("lblRankedReward", lblRankedReward_);
    layout.member("layerReward", layerReward_);
    layout.members("cardview", icons);
}

void LRankingRewardCellView::onLoaded() {
    spriteDisEnable_->setVisible(false);
    // The icons start hidden and rewardRow uncovers as many as the band has prizes, so a band of
    // two leaves the last two out of sight. Making the row the listener is what brings tooltip
    // questions to onPrepareShowToolTip.
    for (LCardViewSmallWithNum* icon : icons) {
        LCardViewSmall* view = icon->viewCard();
        view->listener(this);
        view->isIgnoreTips(false);
        icon->setVisible(false);
        icon->lblNum()->setScale(ICON_COUNT_SCALE);
        view->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [view] { LReward::showDetail(view->data()); }, this);
    }
}

void LRankingRewardCellView::onEnter() {
    TableViewCell::onEnter();
}

mlib::MToolTipPlacement LRankingRewardCellView::onPrepareShowToolTip(mlib::MControl* control) {
    // The count comes from the rewards property, which rewardRow must have set on this row; while
    // it is unset no icon matches and the answer is the screen's centre.
    const std::size_t count = rewards() ? rewards().size() : 0;
    for (std::size_t k = 0; k < count && k < ICONS; ++k) {
        LCardViewSmall* view = icons[k]->viewCard();
        if (view != control) continue;
        mlib::MToolTipPosition position = mlib::MToolTipPosition::Center;
        // Only a full row pushes its outer tips sideways. With four or more prizes icon 0 takes
        // Left, icon 3 takes Right and the two between stay centred; with three prizes the tips
        // are all centred.
        if (count > 3 && k == 0) position = mlib::MToolTipPosition::Left;
        if (count > 3 && k == ICONS - 1) position = mlib::MToolTipPosition::Right;
        return {position, view->tooltip() ? view->tooltip()->contentSize() : Size{}, view->scaleX()};
    }
    return {mlib::MToolTipPosition::ScreenCenter, {}, 0};
}

// ---- The page ----

LRankingView* LRankingView::createWithCcb(const std::string& file, RankingViewType kind, Size size) {
    // This must come before loadLayout, since onLoaded picks the rules text by the static kind and
    // layRules reads uidString. The new page's own viewType_ is still NONE on return, so
    // setViewType has to be called before the rank list is asked for. The cast gives null if the
    // layout's root is not a ranking page.
    setRankingViewType(kind);
    return dynamic_cast<LRankingView*>(loadLayout(file, size));
}

void LRankingView::setRankingViewType(RankingViewType kind) {
    rankingViewType = kind;
    // Kind and user are both part of the key, so players sharing a device keep separate flags:
    // kind 2 and user 1234 give "_rankingView2_rule_detail_showed1234". Changing this text would
    // make the rules unfold again for everybody.
    uidString = "_rankingView" + std::to_string(static_cast<int>(kind)) + "_rule_detail_showed" +
                std::to_string(memory().userId());
}

void LRankingView::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("tableViewContainer", tableViewContainer);
    layout.member("spriteMask", spriteMask);
    layout.member("lblActiveTime", lblActiveTime);
    layout.member("lblName", lblName);
    layout.member("spriteTiaoFu", spriteTiaoFu);
    layout.member("noteNobodyRanked", noteNobodyRanked);
    layout.member("rewardAndRanking", rewardAndRanking);
    layout.member("lblTiaoFuWenZi", lblTiaoFuWenZi);
    layout.member("viewDragDown", viewDragDown);
    layout.member("layerRuleDesc", layerRuleDesc);
    layout.member("spriteRuleDescBG", spriteRuleDescBG);
    layout.member("lblRuleDesc", lblRuleDesc);
    layout.member("nodeRuleMinSize", nodeRuleMinSize);
    layout.member("nodeRuleMaxSize", nodeRuleMaxSize);
    layout.member("layerRuleDescDragBar", layerRuleDescDragBar);
    layout.member("spriteRuleDescDragIcon", spriteRuleDescDragIcon);
    layout.tap("onRewardAndRankingTapped", this, &LRankingView::onRewardAndRankingTapped);
}

void LRankingView::onLoaded() {
    // The static kind is used because viewType_ cannot have been set while the layout is still
    // loading. For an unknown kind the label keeps the layout's text.
    if (const Kind* kind = kindOf(rankingViewType)) lblRuleDesc->setText(tr(kind->rules));
    rewardAndRanking->setTitle(tr("奖励"));

    tableView = TableView::create(this, tableViewContent->contentSize());
    tableView->setIgnoresAnchorForPosition(false);
    // The table hangs from the top centre of its content node, so when adjustBanner changes its
    // height the difference is taken up at the lower edge.
    tableView->setAnchorPoint({0.5f, 1});
    tableView->setPosition(tableViewContent->width() * 0.5f, tableViewContent->height());
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    tableView->setPlaysTapSound(false);
    tableView->setDelegate(this);
    tableViewContent->addChild(tableView);

    lblRuleDesc->setFillColor(RULES_COLOUR);
    // Has to follow setText above, because the panel's height is worked out from the height of the
    // filled label.
    layRules();

    lblTiaoFuWenZi->enableStroke({0, 0, 0}, 2);
    lblTiaoFuWenZi->setText(tr("活动已结束，奖励已通过邮件发送。"));
}

void LRankingView::layRules() {
    const Size folded = nodeRuleMinSize->contentSize();
    const Size largest = nodeRuleMaxSize->contentSize();
    // The panel grows with its text up to the height of nodeRuleMaxSize. With a folded height of
    // 60 and a text of 200 it is 60 + 200 + 40 = 300; if the largest height were 280, it would
    // stop at 280.
    panelHeight = std::min(folded.height + lblRuleDesc->height() + RULE_ROOM, largest.height);
    layerRuleDesc->setContentSize({largest.width, panelHeight});
    lblRuleDesc->setPositionY(panelHeight - RULE_TEXT_TOP);
    const float scale = director().contentScaleFactor();
    // The preferred size is divided by the content scale factor while the position below is not;
    // dragDownViewAction treats the height in the same way, so change both together.
    spriteRuleDescBG->setPreferredSize(Size(largest.width, panelHeight) / scale);
    spriteRuleDescBG->setPosition(largest.width * 0.5f, panelHeight * 0.5f);

    viewDragDown->setViewSize(largest.width, folded.height, panelHeight);
    viewDragDown->listener(this);
    viewDragDown->setDefaultDuration(0.5f);
    viewDragDown->setIgnoresAnchorForPosition(true);
    viewDragDown->setAnchorPoint({0, 0});
    const Size holder = viewDragDown->parent()->contentSize();
    // Centres the panel across its parent and lets its top stand 10 above the parent's top edge: a
    // parent 800 high and a panel of 300 give y = 510 and a top at 810.
    viewDragDown->setPosition((holder.width - largest.width) * 0.5f, holder.height - panelHeight + PANEL_OVERLAP);
    // The layer leaves its place in the layout before the drag view takes it as container, and the
    // drag bar below goes the same way. The Ref members keep both alive while they have no parent.
    layerRuleDesc->removeFromParent();
    viewDragDown->setContainer(layerRuleDesc);
    layerRuleDescDragBar->removeFromParent();
    viewDragDown->setDragBar(layerRuleDescDragBar);

    // Each player sees each kind's rules unfolded once.
    if (userDefaults::getString(uidString) != "true")
        viewDragDown->show(0);
    else
        viewDragDown->hide(0);
}

// The rules flag is written here with a delay rather than in layRules, which reads it during
// loading; the first page of a kind thus unfolds its rules and later ones start folded.
void LRankingView::onEnter() {
    FromLayout::onEnter();
    // A page that its hub replaces in the frame that it came has not been seen.
    scheduleOnce(
        "noteRulesShown",
        [] {
            if (userDefaults::getString(uidString) == "true") return;
            userDefaults::setString(uidString, "true");
            userDefaults::flush();
        },
        0);
    // Notes the server time of this visit under the kind's own property and saves it at once. A
    // kind outside the table records nothing.
    if (const Kind* kind = kindOf(rankingViewType)) {
        (memory().*kind->visit)(static_cast<unsigned>(memory().serverTime()));
        memory().save();
    }
    // On the first entry the row counts are still zero, so the table stays empty until
    // refreshRankCells has run.
    tableView->reloadData();
}

void LRankingView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    auto* request = LMessageCenter::SharedInstance()->getShownCompetitions();
    // The rank list waits for this reply because getRankList gives up while the kind has no info.
    // The Ref held by the callbacks keeps the page alive until they are released, even if the
    // player has left it by then.
    request->onSuccess([self = Ref(this)] { self->getRankList(); });
    request->onError([self = Ref(this)](LHttpResponse& reply) { alertFailure(reply, "no competitions activities"); });
    request->send();
}

void LRankingView::getRankList() {
    const Kind* kind = kindOf(viewType_);
    if (!kind) {
        engine::expect(false, WRONG_KIND);
        return;
    }
    // No info means that there is no such competition to rank, so nothing is sent and the page
    // stays as it is, without an alert.
    if (!infoOf(viewType_)) return;
    auto* request = LMessageCenter::SharedInstance()->getCompetitionRanklist(viewType_);
    request->onSuccess([self = Ref(this)] { self->refreshRankCells(); });
    // The callback copies a bare pointer, which stays valid because the text is a literal in
    // KINDS.
    request->onError(
        [self = Ref(this), expired = kind->expired](LHttpResponse& reply) { alertFailure(reply, tr(expired)); });
    request->send();
}

void LRankingView::refreshRankCells() {
    const unsigned now = static_cast<unsigned>(memory().serverTime());
    LCompetitionInfo* info = infoOf(viewType_);
    if (info) {
        const Array<LCompetitionRankList> list = listOf(viewType_);
        const LCompetitionRankList* own = ownOf(viewType_);
        const unsigned listed = list ? static_cast<unsigned>(list.size()) : 0;
        rankRowCount = listed;
        // Counts list entries alone, without the player's own extra row. The note that nobody is
        // ranked can therefore stand together with that row.
        nobodyRanked = listed == 0;
        if (viewType_ == CAMPAIGN || viewType_ == LEVEL_UP) {
            // For these two kinds the rank decides whether the player needs an extra row. With 100
            // entries, rank 57 keeps 100 rows, while rank 250 or rank 0 makes 101. A missing list
            // counts as 0 entries, so the player's row is then the only one.
            if (own && (own->rank() == 0 || own->rank() > listed)) ++rankRowCount;
        } else if (list && own) {
            // The other two kinds look for the player's uid in the list instead of trusting the
            // rank. Here a missing list adds no row, as the test above asks for both list and own.
            const bool isListed =
                list.count([own](const LCompetitionRankList* entry) { return entry->uid() == own->uid(); }) > 0;
            if (!isListed) ++rankRowCount;
        }
        rewardRowCount = static_cast<unsigned>(info->rewards().size());
        // Both times become long before the subtraction, because an unsigned difference would wrap
        // once the end has passed: 1000 - 1200 must give -200, not 4294967096.
        secondsToEnd = static_cast<long>(info->endTime()) - static_cast<long>(now);
        secondsToShowEnd = static_cast<long>(info->showTime()) - static_cast<long>(now);
        // Ended means strictly between the end and the end of showing. With an end of 1000 and
        // showing until 1600, a time of 1200 counts as ended, but 1000 and 1600 do not.
        isEnded_ = now > info->endTime() && now < info->showTime();
    } else {
        rankRowCount = rewardRowCount = 0;
        secondsToEnd = secondsToShowEnd = 0;
        nobodyRanked = false;
    }
    showNobodyRanked();

    const bool hasEnded = info && now > info->endTime() && now < info->showTime();
    if (hasEnded) {
        showTime(secondsToShowEnd);
        adjustBanner(true);
        showTime(secondsToShowEnd);
    } else {
        if (secondsToEnd == 0 && info) {
            isEnded_ = true;
            secondsToShowEnd = static_cast<long>(info->showTime()) - static_cast<long>(now);
        }
        showTime(secondsToEnd);
    }
    // Called once directly so that the label is right at once and does not wait a second for the
    // first tick.
    countDown();
    schedule(&LRankingView::countDown, 1.0f);
    tableView->reloadData();
}

void LRankingView::showNobodyRanked() {
    noteNobodyRanked->setVisible(listMode_ == RANKING && nobodyRanked);
}

/// A time already past reads as none.
void LRankingView::showTime(long seconds) {
    // Clamped before the cast, because a negative long would turn into a huge unsigned count: -5
    // must show as 0.
    lblActiveTime->setText(lutils::format_count_down(static_cast<unsigned>(std::max(0L, seconds))));
}

// Works from the server time on each call instead of taking one off, so late or lost ticks cause
// no drift. If the info has gone, the last values stay.
void LRankingView::updateLeftTime() {
    const long now = memory().serverTime();
    if (LCompetitionInfo* info = infoOf(viewType_)) {
        secondsToEnd = static_cast<long>(info->endTime()) - now;
        secondsToShowEnd = static_cast<long>(info->showTime()) - now;
    }
}

// Moves the page from running to ended to over. With an end of 1000 and showing until 1600: 1000
// still shows 0, 1001 raises the banner, 1002 shows the 598 seconds left for the results, 1600
// shows 0, and 1601 takes the banner down and stops the ticks.
void LRankingView::countDown() {
    updateLeftTime();
    if (isEnded_) {
        if (secondsToShowEnd < 0) {
            isEnded_ = false;
            adjustBanner(false);
            unschedule(&LRankingView::countDown);
            // Sent last, when the banner is down and isEnded_ is false again, so that a listener
            // which asks the page finds it settled.
            memory().dispatchEvent(events::OPERATIONAL_ACT_TIME_OVER);
        } else {
            showTime(secondsToShowEnd);
        }
    } else if (secondsToEnd < 0) {
        adjustBanner(true);
        isEnded_ = true;
    } else {
        showTime(secondsToEnd);
    }
}

void LRankingView::adjustBanner(bool show) {
    // The moves below are relative, so a second call with the same value would shift everything by
    // another 81. The guard keeps show and hide in pairs, and a hide brings back the exact places.
    if (bannerShown == show) return;
    bannerShown = show;
    spriteTiaoFu->setVisible(show);
    lblTiaoFuWenZi->setVisible(show);
    const float shift = show ? BANNER_HEIGHT : -BANNER_HEIGHT;
    tableViewContainer->setPositionY(tableViewContainer->positionY() - shift);
    spriteMask->setPositionY(spriteMask->positionY() + shift);
    // The table gives up the height that the banner takes: 500 becomes 419 and returns to 500 on
    // hiding. The reload after it lays the rows out for the new height.
    tableView->setViewSize({tableView->viewSize().width, tableView->viewSize().height - shift});
    tableView->reloadData();
}

void LRankingView::reloadData() {
    tableView->reloadData();
}

void LRankingView::onRewardAndRankingTapped() {
    // The button names the list that a tap leads to, and its title also serves as the state here.
    // It has to match the title set in onLoaded, where listMode_ starts as RANKING; a changed text
    // in one place alone would break the switch.
    if (rewardAndRanking->title() == tr("奖励")) {
        listMode_ = REWARDS;
        rewardAndRanking->setTitle(tr("排名"));
    } else {
        listMode_ = RANKING;
        rewardAndRanking->setTitle(tr("奖励"));
    }
    showNobodyRanked();
    tableView->reloadData();
}

void LRankingView::dragDownViewAction(MDragDownView* view) {
    lutils::follow_rule_fold(view, lblRuleDesc, spriteRuleDescDragIcon, 180, 0);
    const float shown = view->getVisibleSize().height;
    const float scale = director().contentScaleFactor();
    spriteRuleDescBG->setPreferredSize(Size(spriteRuleDescBG->width(), shown / scale));
    // Keeps the background's top edge fixed while its height follows the fold. With a full height
    // of 300 and 100 visible the centre is at 250, so it covers 200 to 300.
    spriteRuleDescBG->setPosition(nodeRuleMaxSize->width() * 0.5f, view->getViewMaxHeight() - shown * 0.5f);
}

size_t LRankingView::tableCellCount(TableView*) {
    // Both counts are those of the last refreshRankCells, not of the data as it is now; rankingRow
    // and rewardRow therefore check the index again.
    switch (listMode_) {
        case RANKING: return rankRowCount;
        case REWARDS: return rewardRowCount;
        default: return 0;
    }
}

Size LRankingView::tableCellSize(TableView*) {
    Size& size = rowSize();
    // Builds one sample row of the current mode just to read its size. The Ref lets the sample go
    // at the end of the block, and its actions are stopped before that.
    if (size.width == 0 && size.height == 0) {
        Ref<Node> row =
            listMode_ == RANKING
                ? static_cast<Node*>(LRankingCellView::createWithCCB(tableViewContent->contentSize()))
                : static_cast<Node*>(LRankingRewardCellView::createWithCCB(tableViewContent->contentSize()));
        size = row->contentSize();
        row->stopAllActions();
    }
    return size;
}

TableViewCell* LRankingView::tableCellAt(TableView*, size_t index) {
    return listMode_ == RANKING ? rankingRow(index) : rewardRow(index);
}

TableViewCell* LRankingView::rankingRow(size_t index) {
    auto* row = LRankingCellView::createWithCCB(tableViewContent->contentSize());
    mlib::MScreenManager::setTouchPriorityForAllChildren(row, tableView->touchPriority());
    row->spriteCellTypeIcon()->setVisible(viewType_ != DEPOSIT);
    row->progressStatusPts()->setVisible(viewType_ == DEPOSIT);
    const Kind* kind = kindOf(viewType_);
    if (!kind) {
        engine::expect(false, WRONG_KIND);
        // The row is returned even for an unknown kind, so the table still gets a cell and not
        // null.
        return row;
    }

    row->oneHundredPlus()->setVisible(false);
    static const char* const MEDALS[] = {"misc_rank_1.png", "misc_rank_2.png", "misc_rank_3.png"};
    // The medal goes by the row's place, not by the entry's rank. The player's own row may lose it
    // again further down.
    if (index < 3) {
        row->spriteRank()->setVisible(true);
        mlib::change_sprite_frame(row->spriteRank(), MEDALS[index]);
    }

    LCompetitionRankList* own = ownOf(viewType_);
    const Array<LCompetitionRankList> list = listOf(viewType_);
    // The own row is found from rank and row count, and its data then comes from the own entry,
    // not from the list's copy. The size test matters for the extra row, whose index can equal the
    // list's size.
    const bool isOwn = own && ranking::ownRow(own->rank(), rankRowCount) == index;
    LCompetitionRankList* entry = isOwn ? own : (list && index < list.size() ? list[index] : nullptr);
    // A row past the list's end, which only a list without everybody above the player leaves: a blank row.
    if (!entry) {
        row->setVisible(false);
        return row;
    }

    if (isOwn) {
        row->spriteSelfInfo()->setVisible(true);
        const unsigned rank = own->rank();
        const std::string text = ranking::ownRankText(rank);
        if (!text.empty()) {
            row->oneHundredPlus()->setVisible(true);
            row->oneHundredPlus()->setText(text);
        }
        // Without this a player of rank 0 or beyond 99 whose row falls among the first three, as
        // in a very short list, would wear a medal.
        if (rank == 0 || rank > 99) row->spriteRank()->setVisible(false);
    } else if (entry->rank() >= 4 && entry->rank() <= 100 && index >= 3) {
        // Rows under a medal get no number, and neither do ranks outside 4 to 100.
        row->oneHundredPlus()->setVisible(true);
        row->oneHundredPlus()->setText(std::to_string(entry->rank()));
    }
    row->progressStatus()->setText(valueOf(*entry, viewType_));
    row->userNickname()->setText(nicknameOf(*entry, viewType_, isOwn));
    row->societyName()->setText(entry->guild());
    // The captain is wrapped as a reward because the card's tap hands its data to
    // LReward::showDetail.
    row->cardView()->data(LReward::create(entry->captain()));

    if (entry->isLegend()) lutils::set_legend_name_color(row->userNickname(), "", true);
    if (entry->isVip()) {
        Animation* frames = MFrameAnimation::createAnimation(lutils::get_animation_filename("eff_vip"), VIP_FPS);
        using namespace engine::actions;
        row->spriteVip()->runAction(repeatForever(animate(frames)));
    } else {
        row->spriteVip()->setVisible(false);
    }
    mlib::change_sprite_frame(row->spriteCellTypeIcon(), kind->icon);
    // Once the race has ended the captains are only shown.
    if (isEnded_) row->cardView()->btn()->setEnabled(false);
    return row;
}

TableViewCell* LRankingView::rewardRow(size_t index) {
    auto* row = LRankingRewardCellView::createWithCCB(director().winSize());
    mlib::MScreenManager::setTouchPriorityForAllChildren(row, tableView->touchPriority());
    LCompetitionInfo* info = infoOf(viewType_);
    // The info may have changed since the rows were counted, so the index is checked before the
    // band is read; a stale row comes out hidden.
    if (!info || index >= info->rewards().size()) {
        row->setVisible(false);
        return row;
    }
    const LCompetitionInfo::RankBand& band = info->rewards()[index];
    // Kept on the row as well, because onPrepareShowToolTip counts these prizes to place its tips.
    row->rewards(band.rewards);
    const std::size_t count = band.rewards ? band.rewards.size() : 0;
    // Only four fit; they are placed as four.
    const float shown = static_cast<float>(std::min(count, LRankingRewardCellView::ICONS));
    const float width = row->layerReward()->parent()->width();
    // Each prize shown moves the strip a tenth of the width to the left, which keeps short strips
    // near the right side. At a width of 600 one prize gives x = 480 and four give 300.
    row->layerReward()->setPositionX(width * 0.9f - width * shown * 0.1f);
    for (std::size_t k = 0; k < count && k < LRankingRewardCellView::ICONS; ++k) {
        LCardViewSmallWithNum* icon = row->getViewCards()[k];
        icon->setVisible(true);
        icon->reward(band.rewards[k]);
        icon->reloadData();
    }
    row->lblRankedReward()->setText(ranking::bandTitle(band.ranks));
    return row;
}

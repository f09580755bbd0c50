/*
 * Five pages share one tier list here and differ in the TierListRules that their rules() returns.
 * Entering a page draws what is already held and then requests the tiers; the reply stores tiers
 * and end time, starts the count-down and draws again. The rows are built from activities and
 * userAct, so both must be up to date before the table reloads. An award event from a row redraws
 * the page from the player's record in memory, without a new request.
 */
#include "Classes/views/activity/ActivityTierLists.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "Classes/memory/LMemory.h"
#include "Classes/module/ActivityType.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/activity/LActivityCellView.h"
#include "Classes/views/activity/TimeLeft.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LActDailyAccumulativeDepositView> LActDailyAccumulativeDepositViewLoader;
const LayoutLoader<LActDailyAccumulativeSpendingView> LActDailyAccumulativeSpendingViewLoader;
const LayoutLoader<LActTotalDepositView> LActTotalDepositViewLoader;
const LayoutLoader<LActFirstBuySpecifiedPackageView> LActFirstBuySpecifiedPackageViewLoader;
const LayoutLoader<LActPropSaleView> LActPropSaleViewLoader;

namespace {

constexpr float COUNT_DOWN_SECONDS = 1.0f;
// The same key starts and stops the tick, so schedule and unschedule must both use it.
constexpr const char* COUNT_DOWN = "activity_count_down";

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// Counts claimed tiers from the top and stops at the first gap. With tiers expecting 100, 300 and
// 500, received {100, 300} gives 2, while {300} gives 0 because the first tier is still open. All
// three claimed gives 0 as well, and so does an empty list, so the result is a valid row index
// whenever there are tiers.
unsigned claimedTiersAtStart(const Array<LOperationalActivity>& tiers, const std::vector<unsigned>& received) {
    unsigned claimed = 0;
    for (LOperationalActivity* tier : tiers) {
        if (std::find(received.begin(), received.end(), tier->expect()) == received.end()) break;
        ++claimed;
    }
    return claimed >= tiers.size() ? 0 : claimed;
}

// Of the five lists this one alone zeroes its total first, so a context that is still empty shows
// 0 and not the amount drawn before.
const TierListRules& LActDailyAccumulativeDepositView::rules() const {
    static const TierListRules rules{ACTIVITY_DAILY_ACCUMULATIVE_DEPOSIT,
                                     &LMemory::lastEnterDailyAccumulativeDepositView,
                                     "今日已充值：%u",
                                     "total_deposit",
                                     true,
                                     true};
    return rules;
}

const TierListRules& LActDailyAccumulativeSpendingView::rules() const {
    static const TierListRules rules{ACTIVITY_DAILY_ACCUMULATIVE_SPENDING,
                                     &LMemory::lastEnterDailyAccumulativeSpendingView,
                                     "今日已消费：%u",
                                     "total_spend",
                                     false,
                                     true};
    return rules;
}

const TierListRules& LActTotalDepositView::rules() const {
    static const TierListRules rules{
        ACTIVITY_TOTAL_DEPOSIT, &LMemory::lastEnterTotalDepositView, "已充值：%u", "total_deposit", false, true};
    return rules;
}

// The members left out keep their defaults: no total, so bind() looks for lbltext instead of
// lblDes, and no scrolling to an open tier.
const TierListRules& LActFirstBuySpecifiedPackageView::rules() const {
    static const TierListRules rules{ACTIVITY_FIRST_BUY_PACKAGE, &LMemory::lastEnterFirstBuySpecifiedPackageView};
    return rules;
}

const TierListRules& LActPropSaleView::rules() const {
    static const TierListRules rules{ACTIVITY_ITEM_SALE, &LMemory::lastEnterBuyItemView};
    return rules;
}

void LActivityTierList::bind(engine::Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("lblTime", lblTime);
    // A page has one of the two labels, chosen by its rules. Code that touches lblDes must
    // therefore test totalText first, as reloadData() does.
    if (rules().totalText)
        layout.member("lblDes", lblDes);
    else
        layout.member("lbltext", lbltext);
    layout.tap("onBackTapped", [] {});
}

// Needs the members that bind() has set. The time label stays hidden until a reply brings an end
// time.
void LActivityTierList::onLoaded() {
    engine::Node* content = tableViewContent();
    auto* table = engine::TableView::create(this, content->contentSize());
    table->setDelegate(this);
    table->setFillOrder(engine::TableView::FillOrder::TopDown);
    table->setPosition(0, 0);
    content->addChild(table);
    tableView(table);
    lblTime()->setVisible(false);
}

void LActivityTierList::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    activity_rows::markSeen(rules().lastEnter);
    reloadData();
    getOperationalActivities();
}

void LActivityTierList::getOperationalActivities() {
    auto* request =
        LMessageCenter::SharedInstance()->getOperationalActivities(static_cast<ActivityType_t>(rules().type));
    // The Ref keeps the page alive until the reply has been handled, even if the tab has moved on
    // by then.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->activities(reply.contextArray<LOperationalActivity>());
        self->endTime(reply["end_time"].asUInt());
        // An activity that does not run has no end: there is nothing to count down to.
        if (self->endTime() != 0) {
            self->lblTime()->setVisible(true);
            self->countDown();
            // This closure takes a plain pointer on purpose: a Ref stored in the page's own
            // schedule would make the page keep itself alive.
            self->schedule(
                COUNT_DOWN, [self = self.get()] { self->countDown(); }, COUNT_DOWN_SECONDS);
        }
        self->reloadData();
    });
    request->send();
}

void LActivityTierList::countDown() {
    activity_rows::showTimeLeft(lblTime(), activity_rows::secondsTo(endTime()), [this] { unschedule(COUNT_DOWN); });
}

// Takes the player's record afresh from memory, since a claim may have changed it. Without a
// record it stops early, leaving the rows and the total label as they were.
void LActivityTierList::reloadData() {
    const TierListRules& rule = rules();
    if (rule.zeroesTotal) totalAmount(0);
    userAct(memory().getUserActByType(rule.type));
    if (!userAct()) return;
    if (rule.totalText) {
        const Json::Value& context = userAct()->context();
        // A context that is null or has no entries is skipped, so the label then repeats
        // totalAmount: 0 under zeroesTotal, otherwise the last amount read.
        if (context.isObject() && !context.empty()) totalAmount(countIn(context, rule.totalKey));
        lblDes()->setText(mlib::trf(rule.totalText, totalAmount()));
    }
    tableView()->reloadData();
    if (rule.scrollsToOpenTier) updateContentOffset();
}

void LActivityTierList::updateContentOffset() {
    if (!activities() || !tableView() || !userAct()) return;
    // The reload has shown the top; the list goes on from there to the first tier not yet claimed.
    tableView()->scrollToCell(claimedTiersAtStart(activities(), userAct()->received()));
}

// One row more than there are tiers, left blank at the end: 5 tiers give 6 rows. Without tiers
// there are no rows at all.
size_t LActivityTierList::tableCellCount(engine::TableView*) {
    return activities() && !activities().empty() ? activities().size() + 1 : 0;
}

// Measures a sample row once for each concrete page class and keeps the size for the rest of the
// run. typeid(*this) yields the derived class, so the five pages don't share an entry. The sample
// never joins the scene, so its actions are stopped and it is cleaned up by hand.
Size LActivityTierList::tableCellSize(engine::TableView*) {
    static std::map<std::type_index, Size> sizes;
    const std::type_index kind(typeid(*this));
    if (!sizes.contains(kind)) {
        auto* sample = LActivityCellView::createWithCCB(tableViewContent()->contentSize());
        sizes[kind] = sample->contentSize();
        sample->stopAllActions();
        sample->cleanup();
    }
    return sizes[kind];
}

engine::TableViewCell* LActivityTierList::tableCellAt(engine::TableView* table, size_t index) {
    auto* cell = table->dequeue<LActivityCellView>();
    if (!cell) {
        cell = LActivityCellView::createWithCCB(tableViewContent()->contentSize());
        // Added only when a cell is made; a dequeued cell still has its listener, and a second one
        // would reload the page twice for a tap.
        cell->addEventListener(
            LActivityCellView::EVENT_ACTIVITY_AWARD_TAPPED, [this] { reloadData(); }, this);
    }
    // The index after the last tier is the blank row. Its cell must be given nulls, because a
    // reused cell still holds the tier it showed before.
    const bool isTier = index < activities().size();
    cell->act(isTier ? activities()[index] : nullptr);
    cell->userAct(isTier ? userAct() : nullptr);
    cell->reloadData();
    return cell;
}

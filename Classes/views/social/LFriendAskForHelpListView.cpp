/*
 * Lists the world bosses for which friends have asked for help and leads from a row to the fight.
 * The list view fetches the records when it is shown and every 20 seconds after that, and
 * reloadData filters and sorts them into cards, which the table reads. Each row runs its own
 * one-second timers for the boss's remaining time and the player's cool-down, and asks the list to
 * reload when a boss runs out of time. A tap first refreshes that boss from the server, and attack
 * then decides on the fresh state.
 */
#include "Classes/views/social/LFriendAskForHelpListView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LWorldBossSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/Labels.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/TableRowSize.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "Classes/views/worldboss/LAttackWorldBoss.h"
#include "Classes/views/worldboss/WorldBossRules.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"

using namespace engine;

const LayoutLoader<LInfoBarForBossChances> LInfoBarForBossChancesLoader;
const LayoutLoader<LFriendAskForHelpCellView> LFriendAskForHelpCellViewLoader;
const LayoutLoader<LFriendAskForHelpListView> LFriendAskForHelpListViewLoader;

namespace {

constexpr float TICK_SECONDS = 1.0f;
constexpr float REFRESH_SECONDS = 20;
constexpr float TAP_GUARD_SECONDS = 0.3f;
constexpr float CAPTION_GAP = 10;
constexpr float NOTICE_PADDING = 50;
constexpr int VIP_FRAME_RATE = 12;
constexpr Color3 NAME_FILL{255, 255, 255};
constexpr Color3 NAME_STROKE{0, 0, 0};
constexpr float NAME_STROKE_WIDTH = 2;

LMemory* memory() {
    return LMemory::SharedInstance();
}

LConfig* config() {
    return LConfig::sharedInstance();
}

// Worked out anew from the server time at each call, so the rows do not add up timer errors.
// Callers that show or store the result clamp it at 0.
long long remainingOf(const LUserWorldBossStatus& status) {
    return worldboss::lifeLeft(status.discoverTime(), config()->worldBossLife(), memory()->serverTime());
}

/// The player's cool-down on that friend's boss, by the player's own record.
long long coolDownOf(const LUserWorldBossStatus& status) {
    const LUserWorldBossStatus* own = memory()->worldBossStatus();
    // Without a record of the player's own an empty map is passed, which holds no attack on
    // anyone.
    return worldboss::coolDownLeft(own ? own->getAttackRecord() : std::map<unsigned, unsigned>{}, status.userId(),
                                   config()->worldBossCD(), memory()->serverTime());
}

// A missing record counts as no attacks left, which makes attack offer to buy one.
int attacksLeft() {
    const LUserWorldBossStatus* own = memory()->worldBossStatus();
    return own ? own->fightLeft() : 0;
}

// Null when the list is missing or the user is not in it. Callers have to expect this, because a
// request can outlast the friendship.
LOtherUser* friendWithId(unsigned userId) {
    const Array<LOtherUser> friends = memory()->friends();
    if (!friends) return nullptr;
    for (LOtherUser* other : friends)
        if (other->userId() == userId) return other;
    return nullptr;
}

std::string countDown(long long seconds) {
    // Clamped before the cast: -1 second as an unsigned would become 4294967295.
    return lutils::format_count_down_1(static_cast<unsigned>(std::max(seconds, 0LL)), false);
}

}  // namespace

// ---- The bar ----

void LInfoBarForBossChances::bind(Bindings& layout) {
    layout.member("lblCap", lblCap);
    layout.member("lblTips", lblTips);
}

void LInfoBarForBossChances::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// ---- A row ----

void LFriendAskForHelpCellView::bind(Bindings& layout) {
    layout.member("spriteStageTypeBg", spriteStageTypeBg);
    layout.member("lblFriendName", lblFriendName);
    layout.member("lblTimeDes", lblTimeDes);
    layout.member("lblRemainingTime", lblRemainingTime);
    layout.member("lblCDDes", lblCDDes);
    layout.member("lblCDTime", lblCDTime);
    layout.member("viewHp", viewHp);
    layout.member("progHp", progHp);
    layout.member("layerATK", layerATK);
    layout.member("lblATK", lblATK);
    layout.member("cardBossIcon", cardBossIcon);
    layout.member("spriteVIP", spriteVIP);
}

void LFriendAskForHelpCellView::onLoaded() {
    progHp->setImage("pb_yellow_2.png");
    // The midpoint at the left edge and a change along x alone make the bar shrink towards the
    // left as life is lost.
    progHp->setMidpoint({0, 0});
    progHp->setBarChangeRate({1, 0});
    lutils::arrange_nodes_Horizontal(lblTimeDes, {{CAPTION_GAP, lblRemainingTime}});
    lutils::arrange_nodes_Horizontal(lblCDDes, {{CAPTION_GAP, lblCDTime}});
}

// Just stores the request. reloadData has to follow, as it stops the timers of the old request and
// draws the new one.
void LFriendAskForHelpCellView::userWorldBossStatus(LUserWorldBossStatus* newStatus) {
    status = newStatus;
}

void LFriendAskForHelpCellView::reloadData() {
    // Rows are reused, so the timers of the previous request stop before anything else. Their
    // handlers read status without a test and must not run on a row that has none.
    unschedule(&LFriendAskForHelpCellView::updatedRemainingBossTime);
    unschedule(&LFriendAskForHelpCellView::updatedCDTime);
    // The extra row at the end of the list has no request and stays invisible.
    setVisible(status != nullptr);
    if (!status) return;
    spriteVIP->setVisible(false);
    // Ends the endless animation of the previous owner, which would otherwise run on beside a new
    // one.
    spriteVIP->stopAllActions();
    cardBossIcon->removeAllEventListeners();
    showFriend();
    showBossIcon();

    // A row shows either the cool-down with its timer or the boss's battle ability, never both.
    // The background follows the same choice.
    coolDown = static_cast<int>(std::max(coolDownOf(*status), 0LL));
    const bool isCoolingDown = coolDown > 0;
    lblCDTime->setVisible(isCoolingDown);
    lblCDDes->setVisible(isCoolingDown);
    layerATK->setVisible(!isCoolingDown);
    if (isCoolingDown) {
        lblCDTime->setText(countDown(coolDown));
        schedule(&LFriendAskForHelpCellView::updatedCDTime, TICK_SECONDS);
        spriteStageTypeBg->setImage("bg_cell_brown_4.png");
    } else {
        lblATK->setText(std::to_string(status->battleAbility()));
        spriteStageTypeBg->setImage("bg_cell_brown_2.png");
    }
    const int hpMax = status->hpMax();
    // A boss with no maximum shows an empty bar instead of dividing by zero. 250 of 1000 gives 250
    // × 100 / 1000 = 25 percent.
    progHp->setPercentage(hpMax == 0 ? 0.0f : status->hpLeft() * 100.0f / hpMax);

    remaining = static_cast<int>(std::max(remainingOf(*status), 0LL));
    lblRemainingTime->setText(countDown(remaining));
    // At zero no timer starts, so a row drawn for an expired boss does not ask the list to reload
    // again.
    if (remaining > 0) schedule(&LFriendAskForHelpCellView::updatedRemainingBossTime, TICK_SECONDS);
}

/// A reused row starts from the plain look, so that a requester who is no friend any more shows nobody else's name.
void LFriendAskForHelpCellView::showFriend() {
    lblFriendName->setText("");
    lblFriendName->setFillColor(NAME_FILL);
    lblFriendName->enableStroke(NAME_STROKE, NAME_STROKE_WIDTH);
    const LOtherUser* owner = friendWithId(status->userId());
    if (!owner) return;
    lblFriendName->setText(mlib::tr(owner->nickname()));
    if (owner->isVip()) {
        spriteVIP->setVisible(true);
        spriteVIP->runAction(actions::repeatForever(lutils::animate_sheet("eff_vip", VIP_FRAME_RATE)));
    }
    lutils::set_legend_name_color(lblFriendName, "", owner->isLegend());
}

/// A boss or a card without a row of the tables leaves the icon empty.
void LFriendAskForHelpCellView::showBossIcon() {
    const LWorldBossSpec* boss = status->bossId() != 0 ? LWorldBossSpec::getBossById(status->bossId()) : nullptr;
    LMainSpec* card = boss ? LMainSpec::getCardById(boss->card_id()) : nullptr;
    cardBossIcon->data(card ? LReward::create(LUserCard::create(card)) : nullptr);
}

// Asks for the remaining time anew instead of subtracting one. At zero the timer stops before the
// event goes out, because the list answers the event by reloading its rows, this one included.
void LFriendAskForHelpCellView::updatedRemainingBossTime(float) {
    remaining = static_cast<int>(remainingOf(*status));
    lblRemainingTime->setText(countDown(remaining));
    if (remaining > 0) return;
    unschedule(&LFriendAskForHelpCellView::updatedRemainingBossTime);
    dispatchEvent(EVENT_ATTACK_RECORD);
}

void LFriendAskForHelpCellView::updatedCDTime(float) {
    coolDown = static_cast<int>(coolDownOf(*status));
    lblCDTime->setText(countDown(coolDown));
    if (coolDown > 0) return;
    unschedule(&LFriendAskForHelpCellView::updatedCDTime);
    // Redraws the whole row, which swaps the countdown for the battle ability and the other
    // background.
    reloadData();
}

// ---- The list ----

void LFriendAskForHelpListView::bind(Bindings& layout) {
    layout.member("tableViewContent", tableViewContent);
    layout.member("btnSelectMain", btnSelectMain);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
    layout.member("lblPropEmpty", lblPropEmpty);
    layout.tap("onBackTapped", this, &LFriendAskForHelpListView::onBackTapped);
}

// Builds the table over the content node, with this view as its data source and delegate. The
// notice for an empty list stays hidden until reloadData knows whether there are requests.
void LFriendAskForHelpListView::onLoaded() {
    tableView = TableView::create(this, tableViewContent->contentSize());
    tableView->setDelegate(this);
    tableView->setFillOrder(TableView::FillOrder::TopDown);
    tableViewContent->addChild(tableView);
    spriteStageLabelBg->setVisible(false);
    lblPropEmpty->setVisible(false);
}

void LFriendAskForHelpListView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    updateFriendsBossStatus();
}

void LFriendAskForHelpListView::onTabShown() {
    updateFriendsBossStatus();
    // The second 20 is the delay before the first tick, since the line above has just fetched the
    // records.
    schedule(&LFriendAskForHelpListView::refreshTick, REFRESH_SECONDS, REFRESH_SECONDS);
}

// Ends what the page keeps running outside its own nodes and on its timer, so a hidden page sends
// no more requests.
void LFriendAskForHelpListView::onExitTransitionStart() {
    closeInfoBar();
    stopRefresh();
    Layer::onExitTransitionStart();
}

void LFriendAskForHelpListView::refreshTick(float) {
    updateFriendsBossStatus();
}

void LFriendAskForHelpListView::stopRefresh() {
    unschedule(&LFriendAskForHelpListView::refreshTick);
}

void LFriendAskForHelpListView::closeInfoBar() {
    lutils::forget_info_bar(viewInfoBar);
}

void LFriendAskForHelpListView::onBackTapped() {
    MainScene::switchTab(TAB_HOME, nullptr, true);
}

// The reply is read from LMemory by reloadData, so the callback needs no data. On a failure the
// list stays as it was until the next tick.
void LFriendAskForHelpListView::updateFriendsBossStatus() {
    auto* request = LMessageCenter::SharedInstance()->refreshAttackRecord();
    request->onSuccess([self = Ref(this)] { self->reloadData(); });
    request->send();
}

void LFriendAskForHelpListView::reloadData() {
    // The bar is made on the first reload and again whenever viewInfoBar has been emptied.
    // Otherwise the present one just gets new numbers.
    if (!viewInfoBar) {
        viewInfoBar = LInfoBarForBossChances::createWithCCB(winSize());
        lutils::popup_info_bar(viewInfoBar);
    }
    lutils::arrange_nodes_Horizontal(viewInfoBar->lblTips(), {{CAPTION_GAP, viewInfoBar->lblCap()}});
    // Attacks left out of the allowed number, such as "2/3".
    viewInfoBar->lblCap()->setText(std::to_string(attacksLeft()) + "/" + std::to_string(config()->worldBossTimes()));

    const Array<LUserWorldBossStatus> requests = memory()->attackRecords();
    const bool hasRequests = requests && !requests.empty();
    lblPropEmpty->setVisible(!hasRequests);
    spriteStageLabelBg->setVisible(!hasRequests);
    if (!hasRequests) {
        lblPropEmpty->setPosition(spriteStageLabelBg->position());
        lblPropEmpty->setText(mlib::tr("当前还没有好友向您发送求助信息。"));
        // The text is set before this because the label's height depends on it. A height of 30 on
        // a scale factor of 2 gives (30 + 50) / 2 = 40.
        spriteStageLabelBg->setContentSize(
            {spriteStageLabelBg->width(), (lblPropEmpty->height() + NOTICE_PADDING) / director().contentScaleFactor()});
    }

    // A new array is filled, so the records in LMemory keep their order and number. Bosses without
    // life or without a full second left are passed over.
    auto shown = Array<LUserWorldBossStatus>::create();
    if (requests) {
        for (LUserWorldBossStatus* request : requests) {
            if (request->hpLeft() < 1 || remainingOf(*request) < 1) continue;
            // The cool-down is written to the request before the sort, so the order can rest on a
            // current value.
            request->cdTime(static_cast<int>(std::max(coolDownOf(*request), 0LL)));
            shown.add(request);
        }
    }
    mlib::sort_ccarray(shown, lutils::sort_attack_record);
    // The table reads its count and rows from cards, so these are replaced before it reloads.
    cards(shown);
    tableView->reloadData();
}

// One row more than there are requests: 3 requests give 4 rows, and tableCellAt gives the last one
// no request. An empty list has no rows at all.
size_t LFriendAskForHelpListView::tableCellCount(TableView*) {
    return cards() && !cards().empty() ? cards().size() + 1 : 0;
}

Size LFriendAskForHelpListView::tableCellSize(TableView* table) {
    return rowSizeOf<LFriendAskForHelpCellView>(table);
}

TableViewCell* LFriendAskForHelpListView::tableCellAt(TableView* table, size_t index) {
    auto* cell = table->dequeue<LFriendAskForHelpCellView>();
    if (!cell) {
        cell = LFriendAskForHelpCellView::createWithCCB(tableViewContent->contentSize());
        // Added when a row is made and not when it is reused, so one event causes one reload.
        cell->addEventListener(
            LFriendAskForHelpCellView::EVENT_ATTACK_RECORD, [this] { reloadData(); }, this);
    }
    // For the extra last row the index equals the number of cards, and it gets null instead of a
    // read past the end.
    cell->userWorldBossStatus(index < cards().size() ? cards()[index] : nullptr);
    cell->setTag(static_cast<int>(index));
    cell->reloadData();
    return cell;
}

// Ignores the empty last row and a boss still on cool-down. The life in the row may be up to a
// refresh old, so a boss that seems alive is asked for again before the attack.
void LFriendAskForHelpListView::tableCellTouched(TableView*, TableViewCell* touched) {
    auto* cell = dynamic_cast<LFriendAskForHelpCellView*>(touched);
    LUserWorldBossStatus* request = cell ? cell->userWorldBossStatus() : nullptr;
    if (!request || coolDownOf(*request) >= 1 || remainingOf(*request) < 0) return;
    if (request->hpLeft() < 1) {
        LTextTooltipView::show(mlib::tr("BOSS已被击杀。"));
        return;
    }
    const unsigned ownerId = request->userId();
    auto* refresh = LMessageCenter::SharedInstance()->refreshWorldBossStatusById(ownerId);
    // The Ref holds the request until the reply, since a refresh meanwhile can replace cards and
    // drop it.
    refresh->onSuccess([self = Ref(this), request = Ref(request)] { self->attack(request); });
    refresh->send();
}

// Runs after the refresh and judges by friendWorldBossStatus, not by the row. A boss killed
// meanwhile gives a tooltip and a new list, and a player without attacks gets the offer to buy
// one. Nothing is changed for the fight before both tests have passed.
void LFriendAskForHelpListView::attack(LUserWorldBossStatus* request) {
    const LUserWorldBossStatus* fresh = memory()->friendWorldBossStatus();
    if (!fresh || fresh->hpLeft() <= 0) {
        LTextTooltipView::show(mlib::tr("BOSS已被击杀。"));
        return reloadData();
    }
    if (attacksLeft() <= 0) return offerAttack();
    // The friend joins the formation as candidate. If the owner is no longer a friend or there is
    // no formation, the fight goes on without that step.
    if (LOtherUser* owner = friendWithId(request->userId())) {
        if (LUserFormation* formation = memory()->formation()) formation->useCandidate(owner);
    }
    closeInfoBar();
    lutils::disable_fullscreen(TAP_GUARD_SECONDS);
    // The owner is stored before the band page is pushed, so it is already known when that page
    // opens.
    memory()->worldBossOwner(request->userId());
    stopRefresh();
    // The type is set on the page that pushTab returns. A result of another class is skipped by
    // the cast.
    if (auto* check = cast<LBandAdjustmentView>(MainScene::pushTab(TAB_BAND_ADJUSTMENT, nullptr, true, false)))
        check->type(FIGHT_WORLD_BOSS);
}

// After a purchase the list reloads, so the bar shows the new number of attacks. The fight does
// not start by itself, and the player taps the row again.
void LFriendAskForHelpListView::offerAttack() {
    LAttackWorldBoss::offerBoughtAttack([self = Ref(this)] { self->reloadData(); });
}

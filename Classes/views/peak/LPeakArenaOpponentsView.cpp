/*
 * Drives the first page of the peak arena. The selected team button decides which team refreshBand
 * draws, and the index is written to LMemory, where the card places, the team editor and
 * switchBandSelect find it. Opponents come from the server through getArenaOpponents, while rank,
 * ability, reward and attacks are read from LMemory. Events on LMemory trigger partial refreshes
 * while the page is on screen, and a timer keeps the reward countdown going. The page also takes
 * the guide through its conversations, one step at a time.
 */
#include "Classes/views/peak/LPeakArenaOpponentsView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/arena/LPeakArenaCardViewSmall.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/peak/LPeakArenaDefaultFormationView.h"
#include "Classes/views/peak/PeakRetFun.h"
#include "Classes/views/peak/PeakRules.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/users/LUserCellViewBase.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "mlib/c++/MEvent.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LPeakArenaOpponentsView> LPeakArenaOpponentsViewLoader;

namespace {

// Ten ticks a second keep the shown time at most about a tenth of a second behind.
constexpr float COUNT_DOWN_INTERVAL = 0.1f;
constexpr float EMPTY_PLATE_MARGIN = 50;
constexpr float RIGHT_MARGIN = 20;

// The guide's steps on this page.
constexpr unsigned CONVERSATION_ENTERED = 160;
// The saved conversation id names the last step shown, so each step is started by finding the one
// before it.
constexpr unsigned CONVERSATION_SECOND_TEAM = 161;
constexpr unsigned CONVERSATION_THIRD_TEAM = 162;
constexpr unsigned CONVERSATION_CAPTAIN = 163;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

// Covers a page that is destroyed without its exit transition; otherwise LMemory would keep
// callbacks to a dead object.
LPeakArenaOpponentsView::~LPeakArenaOpponentsView() {
    memory().removeEventListenerFor(this);
}

void LPeakArenaOpponentsView::bind(engine::Bindings& layout) {
    layout.member("bandCardCaptain", bandCardCaptain);
    layout.members("bandCard", bandCards);
    layout.members("btnFormation", btnFormations);
    layout.member("btnChangFormation", btnChangFormation);
    layout.member("layerOpponents", layerOpponents);
    layout.member("btnRefresh", btnRefresh);
    layout.member("lblRank", lblRank);
    layout.member("lblRankDesc", lblRankDesc);
    layout.member("lblAbility", lblAbility);
    layout.member("lblAbilityDesc", lblAbilityDesc);
    layout.member("lblReward", lblReward);
    layout.member("lblRewardDesc", lblRewardDesc);
    layout.member("spBadge", spBadge);
    layout.member("lblPerDay", lblPerDay);
    layout.member("lblTime", lblTime);
    layout.member("lblLeftTimes", lblLeftTimes);
    layout.member("layerLeftTime", layerLeftTime);
    layout.member("lblTheme", lblTheme);
    layout.member("layerLeftTimeNum", layerLeftTimeNum);
    layout.member("emptyLayer", emptyLayer);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
    layout.member("lblTips", lblTips);
    layout.tap("onChangFormationTapped", this, &LPeakArenaOpponentsView::onChangFormationTapped);
    // The three team buttons share one handler, which tells them apart by the sender.
    for (const char* handler : {"onForm1Tapped", "onForm2Tapped", "onForm3Tapped"})
        layout.tap(handler, [this](engine::Control* sender) { onFormationTapped(sender); });
    layout.tap("onRefreshTapped", this, &LPeakArenaOpponentsView::onRefreshTapped);
    layout.tap("onBuyTapped", this, &LPeakArenaOpponentsView::onBuyTapped);
}

void LPeakArenaOpponentsView::onLoaded() {
    // The index is used as a subscript just below, so one left at 3 or more falls back to the
    // first team.
    if (memory().peakArenaSelectFormationIndex() >= peak::TEAM_COUNT) memory().peakArenaSelectFormationIndex(0);
    for (auto& button : btnFormations) button->setSelected(false);
    // selectBtn and the buttons' selected state must agree: onFormationTapped relies on the first,
    // refreshBand on the second.
    selectBtn = btnFormations[memory().peakArenaSelectFormationIndex()];
    selectBtn->setSelected(true);

    const Size size = layerOpponents->contentSize();
    table = LUserTableView::create(LUserTableView::PeakArenaOpponent, size);
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint(layerOpponents->anchorPoint());
    table->setPosition({size.width / 2, size.height});
    // The list hangs from the top of its place.
    table->setAnchorPoint({0.5f, 1});
    layerOpponents->addChild(table);
    btnRefresh->setZOrder(table->zOrder() + 1);
    // A change reported by a cell of the list redraws the team and the figures but does not fetch
    // new opponents.
    table->addEventListener(
        LUserCellViewBase::EVENT_LIST_CHANGED, [this] { reloadData(); }, this);
}

// Listeners on LMemory are added at each entry because onExitTransitionStart removes them. The
// closing reloadData catches up with what changed while the page was away.
void LPeakArenaOpponentsView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    if (!listening) {
        // The slots live as long as the page, so their listeners are added once.
        bandCardCaptain->addEventListener(LCardViewSmall::EVENT_TAPPED, this,
                                          &LPeakArenaOpponentsView::switchBandSelect);
        for (auto& slot : bandCards)
            slot->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LPeakArenaOpponentsView::switchBandSelect);
        listening = true;
    }
    // Sent by the team order popup and by the fight confirmation popup when they close.
    memory().addEventListener(
        "event_peak_arena_formation_changed", [this] { refreshBand(); }, this);
    memory().addEventListener(
        "event_peak_arena_band_refresh",
        [this] {
            refreshBand();
            refreshInfoPanel();
        },
        this);
    memory().addEventListener(
        events::PEAK_ARENA_ATTACK_BOUGHT, [this] { refreshInfoPanel(); }, this);
    memory().addEventListener(
        LMemory::EVENT_DATA_RELOADED_AFTER_DATE_CHANGED, [this] { refreshInfoPanel(); }, this);
    // An outdated list cannot be mended from LMemory, so it is asked for again.
    memory().addEventListener(
        events::PEAK_ARENA_OPPONENT_OUTDATE, [this] { getArenaOpponents(); }, this);
    reloadData();
}

// Stops both sources of refreshes, events and timer; the next entry starts them again.
void LPeakArenaOpponentsView::onExitTransitionStart() {
    memory().removeEventListenerFor(this);
    unschedule(&LPeakArenaOpponentsView::rewardTimeCountDown);
    Layer::onExitTransitionStart();
}

// Works on data already at hand: the opponents' table is left as it is, and the server is not
// asked.
void LPeakArenaOpponentsView::reloadData() {
    refreshBand();
    refreshInfoPanel();
    adjustLeftTimeLayer();
    // Called once by hand so that the time is right at once, before the first tick.
    rewardTimeCountDown(0);
    schedule(&LPeakArenaOpponentsView::rewardTimeCountDown, COUNT_DOWN_INTERVAL);
}

// Acts at step 160 alone: it points at the second team's button and stores 161, so showing the tab
// again does nothing here. From there refreshBand carries on.
void LPeakArenaOpponentsView::tabShown() {
    if (memory().curConversationID() != CONVERSATION_ENTERED) return;
    LDialogView::showConversation(CONVERSATION_SECOND_TEAM, btnFormations[1]);
    memory().curConversationID(CONVERSATION_SECOND_TEAM);
}

void LPeakArenaOpponentsView::getArenaOpponents() {
    auto* request = LMessageCenter::SharedInstance()->getPeakArenaOpponents();
    // The Ref keeps the page alive until the reply. The list must be stored before
    // refreshOpponents, which hands it to the table.
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->opponents = reply.contextArray<LOtherUser>();
        self->refreshOpponents();
        self->refreshInfoPanel();
    });
    request->send();
}

// Takes the team from the buttons rather than from LMemory, so a caller must set the buttons
// first. The first selected one counts, and with none selected it is team 0.
void LPeakArenaOpponentsView::refreshBand() {
    unsigned index = 0;
    while (index < peak::TEAM_COUNT && !btnFormations[index]->isSelected()) ++index;
    if (index == peak::TEAM_COUNT) index = 0;
    const LUserPeakArena* record = memory().userPeakArena();
    const LUserFormation* formation = record ? record->formationAt(index) : nullptr;
    // When there is no team to show, the captain's place is cleared explicitly.
    if (!showTeamStrip(formation, *bandCardCaptain, bandCards)) bandCardCaptain->reloadData(nullptr, false);
    // Stored before the guide's step below, and read later by switchBandSelect to find the
    // formation of a tapped card.
    memory().peakArenaSelectFormationIndex(index);

    // One refresh moves the guide on by a single step, thanks to the else: 161 becomes 162, and
    // the next refresh makes it 163. After that this method leaves the guide alone.
    if (memory().curConversationID() == CONVERSATION_SECOND_TEAM) {
        LDialogView::showConversation(CONVERSATION_THIRD_TEAM, btnFormations[2]);
        memory().curConversationID(CONVERSATION_THIRD_TEAM);
    } else if (memory().curConversationID() == CONVERSATION_THIRD_TEAM) {
        LDialogView::showConversation(CONVERSATION_CAPTAIN, bandCardCaptain);
        memory().curConversationID(CONVERSATION_CAPTAIN);
    }
}

void LPeakArenaOpponentsView::refreshOpponents() {
    table->users(opponents);
    // The notice needs a list that has arrived and is empty; before the first reply there is no
    // list, and so no notice.
    emptyLayer->setVisible(opponents && opponents.empty());
    table->reloadData();
    lblTips->setText(mlib::tr("您排名第一，所向无敌了！"));
    const float scale = engine::director().contentScaleFactor();
    // The plate is measured after the text is set, since its height follows the text. A text 30
    // high at scale 2 gives (30 + 50) / 2 = 40.
    spriteStageLabelBg->setPreferredSize(
        {emptyLayer->width() / scale, (lblTips->height() + EMPTY_PLATE_MARGIN) / scale});
}

// A missing record or daily info counts as 0, so the panel can be drawn before they are there.
void LPeakArenaOpponentsView::refreshInfoPanel() {
    const LUserPeakArena* record = memory().userPeakArena();
    lblRank->setText(std::to_string(memory().peakArenaRank()));
    lblAbility->setText(std::to_string(record ? record->ability() : 0));
    lblReward->setText(std::to_string(record ? record->reward() : 0));
    const LUserDailyInfo* daily = memory().dailyInfo();
    lblLeftTimes->setText(std::to_string(peak::attacksLeft(LConfig::sharedInstance()->peakArenaDailyLimit(),
                                                           daily ? daily->peakArenaCountBought() : 0,
                                                           daily ? daily->peakArenaCount() : 0)));
    // Arranged after the texts are set, as each label's width decides where its neighbour goes.
    lutils::arrange_nodes_Horizontal(lblRankDesc, {{10, lblRank}});
    lutils::arrange_nodes_Horizontal(lblAbilityDesc, {{10, lblAbility}});
    lutils::arrange_nodes_Horizontal(lblRewardDesc, {{5, spBadge}, {2, lblReward}, {1, lblPerDay}});
}

// Holds the row to the right edge: on a page 640 wide, a row of 200 starts at 640 - 20 - 200 =
// 420.
void LPeakArenaOpponentsView::adjustLeftTimeLayer() {
    const float width = lutils::arrange_nodes_Horizontal(lblTheme, {{3, layerLeftTimeNum}});
    layerLeftTime->setPositionX(this->width() - RIGHT_MARGIN - width);
}

// Works the time out from the server's clock at each tick instead of adding up the elapsed time,
// so late or lost ticks cause no drift.
void LPeakArenaOpponentsView::rewardTimeCountDown(float) {
    const unsigned left =
        peak::secondsToReward(LConfig::sharedInstance()->peakArenaRewardTime(), memory().serverTimeStruct());
    lblTime->setText(peak::rewardCountDown(left));
}

void LPeakArenaOpponentsView::onRefreshTapped() {
    getArenaOpponents();
}

void LPeakArenaOpponentsView::onBuyTapped() {
    lutils::buy_peak_arena_attack();
}

void LPeakArenaOpponentsView::onChangFormationTapped() {
    LPeakArenaDefaultFormationView::open();
}

// A tap on the team already shown is ignored. Otherwise the old button must be unselected before
// refreshBand, which takes the first selected one and could still find the old team.
void LPeakArenaOpponentsView::onFormationTapped(engine::Node* sender) {
    auto* tapped = dynamic_cast<engine::Button*>(sender);
    if (!tapped || tapped == selectBtn.get()) return;
    tapped->setSelected(true);
    if (selectBtn) selectBtn->setSelected(false);
    selectBtn = tapped;
    refreshBand();
}

// A tap on a card opens the team editor at that card's place, passed on as text. An empty place,
// or a missing formation, opens the card picker, whose return function pops its tab.
void LPeakArenaOpponentsView::switchBandSelect(mlib::MEvent* event) {
    auto* slot = event->currentTarget<LPeakArenaCardViewSmall>();
    if (!slot) return;
    const LUserPeakArena* record = memory().userPeakArena();
    const LUserFormation* formation = record ? record->formationAt(memory().peakArenaSelectFormationIndex()) : nullptr;
    if (slot->userCard() && formation) {
        const int place = formation->getSlotForRecordId(slot->userCard()->recordId());
        MainScene::pushTab(TAB_PEAK_ARENA_TEAM, engine::String::create(std::to_string(place)));
    } else {
        MainScene::pushTab(TAB_PEAK_ARENA_TEAM_SELECT, PeakRetFun::create([] { MainScene::popTab(); }));
    }
}

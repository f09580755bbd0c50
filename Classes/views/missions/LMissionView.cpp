/*
 * Shows the mission board, which switches between the missions on offer and those already started,
 * and lets the player staff, start, speed up and collect them. The rows come from the layout and
 * live as long as the board; reloadData fills them from LMissions before the table reloads, since
 * the table takes its cell sizes from them. The rows' buttons send requests and leave the redraw
 * to the board, which listens on LMemory for changed missions and for the picker's closing. A
 * scheduled countDown runs through the rows and redraws a row once when its mission has ended.
 */
#include "Classes/views/missions/LMissionView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/missions/LMissionSelectListView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using mlib::tr;

const LayoutLoader<LMissionCellView> LMissionCellViewLoader;
const LayoutLoader<LMissionView> LMissionViewLoader;

// The index is the mission's grade. aspectOfGrade checks it against this table's size alone and
// then reads the other two with it, so all three need the same number of images.
const std::array<const char*, 6> LMissionCellView::GRADE_IMAGES = {"misc_rating_sign_f.png", "misc_rating_sign_d.png",
                                                                   "misc_rating_sign_c.png", "misc_rating_sign_b.png",
                                                                   "misc_rating_sign_a.png", "misc_rating_sign_s.png"};
const std::array<const char*, 6> LMissionCellView::GRADE_CELLBG_IMAGES = {
    "bg_cell_brown_4.png", "bg_cell_gray_1.png",    "bg_cell_green_s9.png",
    "bg_cell_blue_s9.png", "bg_cell_purple_s9.png", "bg_cell_brown_3.png"};
// Grade 4 shares the blue text background of grade 3.
const std::array<const char*, 6> LMissionCellView::GRADE_TEXTBG_IMAGES = {"tbg_gray_s9_1.png",  "tbg_gray_s9_1_1.png",
                                                                          "tbg_green_s9_1.png", "tbg_blue_s9_1.png",
                                                                          "tbg_blue_s9_1.png",  "tbg_brown_s9_6.png"};

namespace {

constexpr float DEFAULT_SLOT_SPACING = 90;
constexpr const char* LIGHT_EFFECT = "eff_light_button";
constexpr int LIGHT_FPS = 12;
constexpr float LIGHT_RISE = 5;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// Mission data may not have come yet.
LMissions& missions() {
    // One empty LMissions is kept for the whole run and returned to each caller until real data is
    // there, so callers may only read from it. The rows do: they ask for formations, coins and
    // started missions.
    static const Ref<LMissions> none = LMissions::create();
    return memory().missions() ? *memory().missions() : *none;
}

unsigned now() {
    return static_cast<unsigned>(memory().serverTime());
}

void changeFrame(Scale9Sprite* plate, const char* image) {
    // The present preferred size goes along with the new frame, so a change of grade changes the
    // picture and not the size of the plate. onLoaded first sets that size to the one from the
    // layout.
    mlib::change_s9sprite_frame(plate, image, plate->preferredSize());
}

}  // namespace

// ---- A row ----

void LMissionCellView::bind(Bindings& layout) {
    layout.member("spriteGrade", spriteGrade);
    layout.member("cellBG", cellBG);
    layout.member("cellBGL", cellBGL);
    layout.member("textBg1", textBg1);
    layout.member("textBg2", textBg2);
    layout.member("costBg", costBg);
    layout.member("scrollContainer", scrollContainer);
    layout.member("lblName", lblName);
    layout.member("lblTimeDesc", lblTimeDesc);
    layout.member("lblTime", lblTime);
    layout.member("lblTimeLeftDesc", lblTimeLeftDesc);
    layout.member("lblTimeLeft", lblTimeLeft);
    layout.member("layerTime", layerTime);
    layout.member("layerReward", layerReward);
    layout.member("layerTimeLeft", layerTimeLeft);
    layout.member("cardViewHolder", cardViewHolder);
    layout.member("rewardView2", rewardView2);
    layout.member("lblNum1", lblNum1);
    layout.member("lblNum2", lblNum2);
    layout.member("rewardPlaceHolder", rewardPlaceHolder);
    layout.member("lblReward", lblReward);
    layout.member("btnReward", btnReward);
    layout.member("btnAssign", btnAssign);
    layout.member("btnBoost", btnBoost);
    layout.member("btnAssignDisable", btnAssignDisable);
    layout.members("cardView", cardViews);
    layout.members("spriteAdd", addIcons);
    layout.tap("onRewardTapped", this, &LMissionCellView::onRewardTapped);
    layout.tap("onAssignTapped", this, &LMissionCellView::onAssignTapped);
    layout.tap("onAssignDisableTapped", this, &LMissionCellView::onAssignDisableTapped);
    layout.tap("onBoostTapped", this, &LMissionCellView::onBoostTapped);
}

void LMissionCellView::onLoaded() {
    for (LCardViewSmall* slot : cardViews)
        slot->addEventListener(
            LCardViewSmall::EVENT_TAPPED, [this, slot] { onViewTapped(slot); }, this);
    rewardView2->addEventListener(
        LCardViewSmall::EVENT_TAPPED, [this] { onShowDetail(); }, this);
    countDown();
    for (Scale9Sprite* plate : {cellBG.get(), cellBGL.get(), textBg1.get(), textBg2.get(), costBg.get()})
        plate->setPreferredSize(plate->contentSize());
    rewardPlaceHolder->setPositionX(lblReward->width());
    lblTimeLeft->setPositionX(lblTimeLeftDesc->width());
    lblTime->setPositionX(lblTimeDesc->width());
}

// hasReloadedAtEnd stays set only if the same started mission, past its end, is given again.
// fillRows gives null first, so each filling of the board lets countDown redraw a finished row
// once more.
void LMissionCellView::uMission(LUserMission* mission) {
    // Another mission in this row has its own end to reach.
    if (mission != mission_ || !mission || mission->isPending() || now() < mission->getEndTime())
        hasReloadedAtEnd = false;
    mission_ = mission;
    reloadData();
}

LVavudMission* LMissionCellView::detail() const {
    return mission_ ? mission_->missionDetail() : nullptr;
}

// The order matters. showState clears the pay figures before showPay may write them, showSlots
// finds out whether the team is complete, which showPay needs, and fitName comes last because it
// measures the name and the backgrounds that earlier steps have set.
void LMissionCellView::reloadData() {
    // A mission whose kind the tables do not know has nothing to show.
    LVavudMission* kind = detail();
    if (!mission_ || !kind) {
        setVisible(false);
        return;
    }
    setVisible(true);
    showState();
    aspectOfGrade(kind->grade());
    lblTime->setText(lutils::get_full_count_down(kind->time()));
    const bool isTeamComplete = showSlots(*kind);
    btnAssignDisable->setVisible(!isTeamComplete);
    showPay(*kind, isTeamComplete);
    lblName->setText(kind->name());
    fitName();
}

void LMissionCellView::showState() {
    const bool isPending = mission_->isPending();
    // The end second itself counts as finished: with an end of 1000, a redraw at 999 offers
    // boosting and one at 1000 the reward.
    const bool isFinished = !isPending && now() >= mission_->getEndTime();
    layerTimeLeft->setVisible(!isPending);
    layerTime->setVisible(isPending);
    btnAssign->setVisible(isPending);
    btnBoost->setVisible(!isPending && !isFinished);
    btnReward->setVisible(isFinished);
    if (isPending) {
        // showPay writes these only for a complete team, so without this a row that held another
        // mission before would keep its figures.
        lblNum1->setText("");
        lblNum2->setText("");
    } else if (isFinished) {
        lblTimeLeft->setText(lutils::get_full_count_down(0));
    } else {
        countDown();
    }
}

/// Whether every place that the mission needs holds a card.
bool LMissionCellView::showSlots(const LVavudMission& kind) {
    // The formation may be shorter than the row, and a place beyond its end counts as empty. With
    // two heroes needed and a formation of one card, the first place shows the card, the second
    // the add icon, further ones are hidden, and the result is false.
    const std::vector<unsigned> team = missions().getFormation(mission_->record_id());
    const unsigned needed = kind.vavud_number();
    bool isComplete = true;
    unsigned shown = 0;
    for (unsigned i = 0; i < SLOTS; ++i) {
        addIcons[i]->setVisible(false);
        cardViews[i]->setVisible(i < needed);
        if (i < needed) ++shown;
        const unsigned recordId = i < team.size() ? team[i] : 0;
        if (recordId == 0) {
            // Clearing matters for hidden places as well, because start() collects the team from
            // the data of all card views, shown or not.
            cardViews[i]->data(nullptr);
            if (i < needed) {
                isComplete = false;
                addIcons[i]->setVisible(true);
            }
            continue;
        }
        cardViews[i]->data(LReward::create(memory().getUserCard(recordId)));
    }
    adjustCardViews(shown);
    return isComplete;
}

void LMissionCellView::showPay(const LVavudMission& kind, bool isTeamComplete) {
    const Array<LReward> others = kind.reward_other();
    const bool hasOther = others && !others.empty();
    if (isTeamComplete) {
        lblNum1->setText(std::to_string(missions().getCoin(mission_->record_id())));
        lblNum2->setText(hasOther ? lutils::get_reward_num(others[0]) : "");
    }
    rewardView2->isIgnoreTips(!isTeamComplete);
    rewardView2->data(hasOther ? others[0] : nullptr);
    // This has to follow the setting by team above, since a prop ignores tips even when the team
    // is complete.
    if (hasOther && others[0]->type() == LReward::Prop) rewardView2->isIgnoreTips(true);
    rewardView2->setVisible(hasOther);
    rewardView2->lblNum()->setVisible(false);
}

/// A name longer than its line takes the tall background, and the row grows with it.
void LMissionCellView::fitName() {
    const bool isTall = lblName->height() >= scrollContainer->height();
    cellBG->setVisible(!isTall);
    cellBGL->setVisible(isTall);
    // LMissionView::tableCellSizeAt reads this size, so the table needs a reload after a new name
    // has changed the row's height.
    setContentSize({width(), (isTall ? cellBGL : cellBG)->height()});
}

void LMissionCellView::aspectOfGrade(unsigned grade) {
    // A grade outside the tables falls back to the look of grade 0: with six images, 5 is the last
    // that is taken as it stands, and 6 becomes 0.
    const unsigned look = grade < GRADE_IMAGES.size() ? grade : 0;
    mlib::change_sprite_frame(spriteGrade, GRADE_IMAGES[look]);
    changeFrame(cellBG, GRADE_CELLBG_IMAGES[look]);
    changeFrame(cellBGL, GRADE_CELLBG_IMAGES[look]);
    for (Scale9Sprite* plate : {textBg1.get(), textBg2.get(), costBg.get()})
        changeFrame(plate, GRADE_TEXTBG_IMAGES[look]);
    cellBGL->setPreferredSize(cellBGL->contentSize());
}

void LMissionCellView::adjustCardViews(unsigned count) {
    const float spacing = cardViews[1] ? cardViews[1]->positionX() - cardViews[0]->positionX() : DEFAULT_SLOT_SPACING;
    // Centres the places in use: each unused one moves the holder right by half a spacing, so at a
    // spacing of 90 one unused place gives 45 and two give 90. A full row stands at 0.
    cardViewHolder->setPositionX((static_cast<float>(SLOTS) - count) * spacing / 2);
}

void LMissionCellView::countDown() {
    if (!mission_ || mission_->isPending()) return;
    // Signed numbers let the difference go below zero after the end; as unsigned values, an end of
    // 100 and a time of 101 would give a huge remainder instead of -1.
    const long left = static_cast<long>(mission_->getEndTime()) - static_cast<long>(now());
    if (left >= 0) {
        lblTimeLeft->setText(lutils::get_full_count_down(static_cast<unsigned>(left)));
        return;
    }
    lblTimeLeft->setText(lutils::get_full_count_down(0));
    // Reached from one second past the end, when showState finds the mission finished and shows
    // the reward button. The flag is set before reloadData runs, so the scheduled calls that
    // follow redraw nothing more.
    if (std::exchange(hasReloadedAtEnd, true)) return;
    reloadData();
}

void LMissionCellView::onViewTapped(LCardViewSmall* slot) {
    if (!mission_) return;
    // Before the start, a tap on a place opens the picker for the whole mission, whether the place
    // is filled or not. Afterwards a tap shows the card held there, with lock, enhancing and
    // equipping turned off.
    if (mission_->isPending()) {
        MainScene::pushTab(TAB_MISSION_SELECT, tabNumber(mission_->record_id()), true, false);
        return;
    }
    auto* card = slot->data() ? dynamic_cast<LUserCard*>(slot->data()->context()) : nullptr;
    if (!card) return;
    auto* view = LCardDetailView::createWithCCB(director().winSize());
    view->showLock(false);
    view->showEnhanceOrEvolve(false);
    view->showEquip(false);
    view->userCard(card);
    lutils::popup_card_detail_view(view);
}

void LMissionCellView::onShowDetail() {
    if (rewardView2->data()) LReward::showDetail(rewardView2->data());
}

void LMissionCellView::onAssignTapped() {
    if (!mission_) return;
    // Finished missions whose reward has not been taken count too, since reloadDataWanted looks
    // for them in this same list. With a limit of 3, three started missions stop a fourth.
    const unsigned started = missions().getWorkingMissions().size();
    if (started >= LConfig::sharedInstance()->missionNumberAccept()) {
        LAlertView::ShowAlertTextWithHighestPriority(tr("正在执行中的任务数量已经达到上限，您可以加速完成任务。"));
        return;
    }
    // The reference keeps the row alive while the alert is open; a key other than BUTTON1 goes on
    // to start().
    LAlertView::ShowAlert(tr("是否确认派遣zu执行该任务？"), "", tr("取消"), tr("确定(OK)"),
                          [self = Ref(this)](const std::string& key) {
                              if (key != LAlertView::BUTTON1) self->start();
                          });
}

void LMissionCellView::start() {
    if (!mission_) return;
    auto team = Array<LUserCard>::create();
    for (LCardViewSmall* slot : cardViews) {
        if (auto* card = slot->data() ? dynamic_cast<LUserCard*>(slot->data()->context()) : nullptr) team.add(card);
    }
    auto* request = LMessageCenter::SharedInstance()->startMission(mission_->record_id(), team);
    // Both handlers are empty apart from the reference, which keeps the row alive until a reply of
    // either kind. The new state is drawn by the board, not here.
    request->onAnyFailure([self = Ref(this)] {});
    request->onSuccess([self = Ref(this)] {});
    request->send();
}

void LMissionCellView::onAssignDisableTapped() {
    if (LVavudMission* kind = detail())
        LAlertView::ShowAlertWithText(
            mlib::trf("执行该任务需要派遣%d名zu，请先选择要派遣的zu。", kind->vavud_number()));
}

void LMissionCellView::onBoostTapped() {
    if (!mission_) return;
    // The price is taken once, at the tap, and handed on, so the amount checked after consent is
    // the amount the player was shown. The request itself names only the mission.
    const unsigned cost = mission_->getBoostCash(now());
    LAlertView::ShowAlertCash(tr("是否花费金币加速完成任务？"), cost, "", tr("取消"), tr("确定(OK)"),
                              [self = Ref(this), cost](const std::string& key) {
                                  if (key != LAlertView::BUTTON1) self->boost(cost);
                              });
}

void LMissionCellView::boost(unsigned cost) {
    if (!mission_ || !lutils::check_cash(static_cast<int>(cost))) return;
    auto* request = LMessageCenter::SharedInstance()->boostMission(mission_->record_id());
    request->onAnyFailure([self = Ref(this)] {});
    request->onSuccess([self = Ref(this)] {});
    request->send();
}

void LMissionCellView::onRewardTapped() {
    if (!mission_) return;
    auto* request = LMessageCenter::SharedInstance()->getMissionReward(mission_->record_id());
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        LRewardsPreview::showRewardsPreview(LRewardsPreview::RECEIVED, reply.contextArray<LComplexReward>());
    });
    request->onAnyFailure([self = Ref(this)] {});
    request->send();
}

// ---- The board ----

void LMissionView::bind(Bindings& layout) {
    layout.member("lblRefreshFree", lblRefreshFree);
    layout.member("lblRefreshCash", lblRefreshCash);
    layout.member("lblInMission", lblInMission);
    layout.member("layerRefresh", layerRefresh);
    layout.member("spriteCash", spriteCash);
    layout.member("layerContainer", layerContainer);
    layout.member("tableContainer", tableContainer);
    layout.member("missionButtonBg", missionButtonBg);
    layout.member("btnMissionWork", btnMissionWork);
    layout.member("btnMissionWorkDisable", btnMissionWorkDisable);
    layout.member("btnMissionPend", btnMissionPend);
    layout.member("btnRefresh", btnRefresh);
    layout.member("lblBtnMission", lblBtnMission);
    layout.members("viewMission", viewMissions);
    layout.tap("onMissionWorking", this, &LMissionView::onMissionWorking);
    layout.tap("onMissionWorkingDisable", this, &LMissionView::onMissionWorkingDisable);
    layout.tap("onMissionPending", this, &LMissionView::onMissionPending);
    layout.tap("onRefreshTapped", this, &LMissionView::onRefreshTapped);
    layout.tap("onClearTapped", this, &LMissionView::onClearTapped);
}

void LMissionView::onLoaded() {
    // Read before reloadData, because fitName may make a row taller. The empty cell at the end of
    // the table uses this size.
    defaultRowSize = viewMissions[0]->contentSize();
    const int z = layerContainer->zOrder() + 1;
    for (Node* part : std::initializer_list<Node*>{missionButtonBg, btnRefresh, btnMissionPend, btnMissionWork,
                                                   btnMissionWorkDisable, layerRefresh})
        part->setZOrder(z);
    lblBtnMission->setZOrder(btnMissionPend->zOrder() + 1);
    // Fills the rows while there is no table yet, which reloadData allows for, so that the row
    // sizes are set when the table first asks for them.
    reloadData();
    // The table shows the rows from now on; they live as long as the board.
    for (LMissionCellView* row : viewMissions) row->removeFromParent(false);

    tableView(TableView::create(this, tableContainer->contentSize()));
    tableView()->setPosition({0, 0});
    tableView()->setFillOrder(TableView::FillOrder::TopDown);
    tableContainer->addChild(tableView());
    tableView()->setDelegate(this);
    tableView()->reloadData();
    mlib::MScreenManager::setTouchPriorityForAllChildren(tableView(), btnRefresh->touchPriority() + 1);
    wantedOffset = workingOffset = tableView()->minContentOffset().y;
}

void LMissionView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // The listeners come before the request, so a change that its reply brings finds them in
    // place.
    memory().addEventListener(
        LMessageCenter::EVENT_MISSION_CHANGED, [this] { reloadData(); }, this);
    memory().addEventListener(
        LMissionSelectListView::EVENT_MISSION_BAND_CHANGED, [this] { reloadData(); }, this);
    LMessageCenter::SharedInstance()->getMissions()->send();
    schedule(&LMissionView::countDown);
}

void LMissionView::onExitTransitionStart() {
    // Entering adds the listeners anew, so leaving has to remove them or the board would reload
    // twice for one event. Doing it first also means that nothing sent during the clearing below
    // can redraw a board that is going away.
    memory().removeEventListenerFor(this);
    // The heroes picked for missions that were never started are forgotten.
    if (LMissions* missions = memory().missions()) missions->clearPendingAssignments();
    FromLayout::onExitTransitionStart();
}

void LMissionView::reloadData() {
    // Without mission data the board hides itself until a reload finds some. The methods for the
    // two modes rely on this check and use the missions without another.
    if (!memory().missions()) {
        setVisible(false);
        return;
    }
    mode_ == WANTED ? reloadDataWanted() : reloadDataWorking();
    if (tableView()) tableView()->reloadData();
    setVisible(true);
}

void LMissionView::fillRows(const Array<LUserMission>& missions) {
    // Emptying all rows first hides those that get no mission now. Filling then stops at the first
    // null or when the rows run out, so missions beyond the number of rows are not shown.
    for (LMissionCellView* row : viewMissions) row->uMission(nullptr);
    for (std::size_t i = 0; i < viewMissions.size() && i < missions.size() && missions[i]; ++i)
        viewMissions[i]->uMission(missions[i]);
}

void LMissionView::reloadDataWorking() {
    if (effBtn()) {
        effBtn()->removeFromParent();
        effBtn(nullptr);
    }
    for (Node* part : std::initializer_list<Node*>{layerRefresh, btnMissionWork, btnRefresh, btnMissionWorkDisable})
        part->setVisible(false);
    btnMissionPend->setVisible(true);
    const Array<LUserMission> started = memory().missions()->getWorkingMissions();
    lblInMission->setText(mlib::trf("任务中(%d/%d)", static_cast<int>(started.size()),
                                    static_cast<int>(LConfig::sharedInstance()->missionNumberAccept())));
    lblBtnMission->setText(tr("任务"));
    fillRows(started);
}

void LMissionView::reloadDataWanted() {
    lblInMission->setText(tr("zu任务"));
    layerRefresh->setVisible(true);
    btnRefresh->setVisible(true);
    btnMissionPend->setVisible(false);
    const Array<LUserMission> started = memory().missions()->getWorkingMissions();
    // The same border as in showState: an end equal to the present second counts as finished, so
    // the light agrees with the reward buttons.
    const bool anyFinished =
        started.count([](const LUserMission* mission) { return mission->getEndTime() <= now(); }) > 0;
    btnMissionWorkDisable->setVisible(started.empty());
    btnMissionWork->setVisible(!started.empty());
    lblBtnMission->setText(mlib::trf("任务中(%d/%d)", static_cast<int>(started.size()),
                                     static_cast<int>(LConfig::sharedInstance()->missionNumberAccept())));
    fillRows(memory().missions()->getPendingMissions());
    showRefreshPrice();
    if (anyFinished) addRewardEffect();
}

void LMissionView::showRefreshPrice() {
    const unsigned free = LConfig::sharedInstance()->missionFreeTimes();
    const unsigned used = memory().dailyInfo() ? memory().dailyInfo()->missionRefreshCount() : 0;
    // Signed, so that more refreshes than free ones give a negative number and not a huge one: 3
    // free and 4 used leave -1 and show the price, while 3 free and 1 used show 2/3. Without daily
    // info, none counts as used.
    const long left = static_cast<long>(free) - static_cast<long>(used);
    const bool isFree = left >= 1;
    lblRefreshFree->setVisible(isFree);
    lblRefreshCash->setVisible(!isFree);
    spriteCash->setVisible(!isFree);
    if (isFree)
        lblRefreshFree->setText(mlib::trf("免费(%d/%u)", static_cast<int>(left), free));
    else
        lblRefreshCash->setText(std::to_string(LConfig::sharedInstance()->missionRefreshCost()));
}

// mode_ changes before reloadData, which fills the rows by it, and the old offset is read before
// the reload can move the table. Leaving the wanted list at -120 for a working list last left at
// -300 stores -120 and sets -300. The table must exist by then.
void LMissionView::switchTo(Mode mode) {
    const Mode leaving = static_cast<Mode>(mode_);
    mode_ = mode;
    (leaving == WANTED ? wantedOffset : workingOffset) = tableView()->contentOffset().y;
    reloadData();
    tableView()->setContentOffset({tableView()->contentOffset().x, mode == WANTED ? wantedOffset : workingOffset});
}

void LMissionView::onMissionWorkingDisable() {
    LAlertView::ShowAlertWithText(tr("尚未拥有进行中的任务。请派遣zu。"));
}

void LMissionView::onRefreshTapped() {
    const unsigned used = memory().dailyInfo() ? memory().dailyInfo()->missionRefreshCount() : 0;
    // The same rule as in showRefreshPrice, so the button acts as its label says: while free
    // refreshes remain there is no question, afterwards the cash is checked before the player is
    // asked.
    if (used < LConfig::sharedInstance()->missionFreeTimes()) return doRefresh();
    if (!lutils::check_cash(static_cast<int>(LConfig::sharedInstance()->missionRefreshCost()))) return;
    LAlertView::ShowAlert(tr("是否确认此次购买"), "", tr("取消"), tr("确定(Confirm)"),
                          [self = Ref(this)](const std::string& key) {
                              if (key != LAlertView::BUTTON1) self->doRefresh();
                          });
}

void LMissionView::doRefresh() {
    auto* request = LMessageCenter::SharedInstance()->refreshMissions();
    // A failed refresh may be tried again.
    request->lock(btnRefresh.get());
    request->send();
}

void LMissionView::countDown() {
    for (LMissionCellView* row : viewMissions) row->countDown();
}

void LMissionView::addRewardEffect() {
    // reloadDataWanted can run many times while a reward waits, so the former light is removed or
    // they would pile up.
    if (effBtn()) effBtn()->removeFromParent();
    Animation* frames = MFrameAnimation::createAnimation(lutils::get_animation_filename(LIGHT_EFFECT), LIGHT_FPS);
    Sprite* light = lutils::get_sprite_for_animation(LIGHT_EFFECT, 2.0f, 0);
    if (!light) return;
    // Stretches the light to the button's width, 80 to 160 giving a scale of 2; the check avoids a
    // division by zero.
    if (light->width() > 0) light->setScaleX(btnMissionWork->width() / light->width());
    light->setPosition(btnMissionWork->positionX(), btnMissionWork->positionY() + LIGHT_RISE);
    light->setAnchorPoint({0.5f, 0.5f});
    btnMissionWork->parent()->addChild(light);
    using namespace engine::actions;
    light->runAction(repeatForever(animate(frames)));
    effBtn(light);
    light->setZOrder(btnMissionPend->zOrder() + 1);
}

size_t LMissionView::tableCellCount(TableView*) {
    // One more than the rows, for the empty cell at the end. The count does not follow the number
    // of missions: rows without one are hidden but keep their size.
    return viewMissions.size() + 1;
}

Size LMissionView::tableCellSizeAt(TableView*, size_t index) {
    return index < viewMissions.size() ? viewMissions[index]->contentSize() : defaultRowSize;
}

TableViewCell* LMissionView::tableCellAt(TableView*, size_t index) {
    // Each index has its own lasting row, so no cells are taken from the table for reuse. The
    // empty cell is built on first need; it is not in viewMissions, so fillRows and countDown do
    // not touch it.
    if (index < viewMissions.size()) return viewMissions[index];
    if (!emptyCell()) {
        emptyCell(LMissionCellView::create());
        emptyCell()->setContentSize(defaultRowSize);
        emptyCell()->setVisible(false);
    }
    return emptyCell();
}

/*
 * Lets the player spend an attempt on a stage already passed without fighting it. The owner gives
 * the panel a campaign and its stages and then calls reloadData, which fills the cells and selects
 * a stage; a tap on a cell moves the selection. onMopup sends the selected stage to the server and
 * shows the coins won in a popup. Closing that popup reads the attempts again and tells the other
 * screens through LMemory how much to refresh.
 */
#include "Classes/views/dreamland/LDreamlandDropDownEntryView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Images.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/dreamland/DreamlandRules.h"
#include "Classes/views/dreamland/LDreamlandCampaignRewardView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;

const LayoutLoader<LDreamlandMopupCellView> LDreamlandMopupCellViewLoader;
const LayoutLoader<LDreamlandDropDownEntryView> LDreamlandDropDownEntryViewLoader;

namespace {

constexpr Color3 OPEN_TEXT{255, 255, 255};
constexpr Color3 CLOSED_TEXT{158, 158, 158};
constexpr Color3 ATTEMPTS_LEFT{100, 255, 118};
constexpr Color3 NO_ATTEMPTS{255, 12, 12};
constexpr int CELL_PRIORITY = -10;
constexpr int SWALLOW_PRIORITY = -9;
constexpr float MOPUP_BLOCK_SECONDS = 0.5f;
// Together with the stage's type, the state picks the cell's image in get_mopup_cell.
constexpr unsigned OPEN = 0, OPEN_CHOSEN = 2, CLOSED = 5, CLOSED_CHOSEN = 6;

LMemory* memory() {
    return LMemory::SharedInstance();
}

void playFanfare() {
    // Remembers the last fanfare across calls, so that two mop-ups in quick succession don't sound
    // over each other.
    static int lastFanfare = LAudio::NOT_PLAYED;
    LAudio::stopEffect(lastFanfare);
    lastFanfare = LAudio::playEffect(AudioEffect_t::BattleDropDownWin);
}

}  // namespace

// ---- A cell ----

void LDreamlandMopupCellView::bind(engine::Bindings& layout) {
    picture.bind(layout);
    layout.member("spriteSelect", spriteSelect);
    layout.member("lblStarNum", lblStarNum);
    layout.member("spriteMask", spriteMask);
    layout.member("btnStage", btnStage);
    layout.tap("onStageTapped", [this] { dispatchEvent(EVENT_TAPPED); });
}

void LDreamlandMopupCellView::onLoaded() {
    picture.cardStageIcon()->isShowForm(false);
}

void LDreamlandMopupCellView::reloadData() {
    const LStageConfigSpec* stage = stageConfig();
    // A cell without a stage keeps its looks; the panel hides such cells itself.
    if (!stage) return;
    const dreamland::Attempts attempts = dreamland::attemptsOf(stage->campaign());
    lblStarNum->setText("X" + std::to_string(stage->stage()));
    lblStarNum->setFillColor(OPEN_TEXT);
    spriteMask->setVisible(false);
    btnStage->setTouchPriority(CELL_PRIORITY);
    const bool isSpent = attempts.left == 0;
    // With stage 3 as the highest passed, stages 1 to 3 can be mopped up and stage 4 is masked.
    const bool isPassed = stage->stage() <= dreamland::passedStage(stage->campaign());
    if (isSpent || !isPassed) {
        lblStarNum->setFillColor(CLOSED_TEXT);
        spriteMask->setVisible(true);
        btnStage->setEnabled(false);
        // Once the attempts are spent, the cell shows as plainly closed even if selected. The
        // chosen look of a closed cell is left for a selected stage that is not passed yet.
        state(!isSpent && isSelect() ? CLOSED_CHOSEN : CLOSED);
    } else {
        btnStage->setEnabled(true);
        state(isSelect() ? OPEN_CHOSEN : OPEN);
    }
    spriteSelect->setImage(lutils::get_mopup_cell(stage->type(), state()));
    picture.show(*stage);
}

void LDreamlandMopupCellView::setSelect(bool selected) {
    isSelect(selected);
    // With no attempts left the cell keeps the closed image that reloadData gave it, so there is
    // nothing to repaint.
    if (stageConfig() && dreamland::attemptsOf(stageConfig()->campaign()).left == 0) return state(CLOSED);
    state(selected ? OPEN_CHOSEN : OPEN);
    spriteSelect->setImage(lutils::get_mopup_cell(stageConfig() ? stageConfig()->type() : 0, state()));
}

// ---- The panel ----

void LDreamlandDropDownEntryView::bind(engine::Bindings& layout) {
    layout.member("placeholderContent", placeholderContent);
    layout.member("btnSwallowTouch", btnSwallowTouch);
    layout.member("lblDreamlandStarNum", lblDreamlandStarNum);
    layout.member("lblDreamlandLeftTimes", lblDreamlandLeftTimes);
    layout.member("btnMopup", btnMopup);
    layout.members("mopupCell", cells);
    layout.tap("OnListVisible", [this] {
        isListVisible = !isListVisible;
        placeholderContent()->setVisible(isListVisible);
    });
    layout.tap("onMopup", this, &LDreamlandDropDownEntryView::onMopup);
}

void LDreamlandDropDownEntryView::onLoaded() {
    for (unsigned slot = 0; slot < CELL_COUNT; ++slot) {
        cells[slot]->index(slot);
        cells[slot]->addEventListener(LDreamlandMopupCellView::EVENT_TAPPED, [this, slot] {
            // The stage is looked up at the time of the tap, not when the listener is added,
            // because the cells are filled later and can be refilled.
            if (const LStageConfigSpec* stage = cells[slot]->stageConfig()) setSelectMopup(stage->stage());
        });
    }
}

void LDreamlandDropDownEntryView::onEnter() {
    Layer::onEnter();
    memory()->addEventListener(
        events::BUY_ENERGY_SUCCESS, [this] { reloadData(); }, this);
}

void LDreamlandDropDownEntryView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    placeholderContent()->setVisible(isListVisible);
    btnSwallowTouch()->setTouchPriority(SWALLOW_PRIORITY);
}

void LDreamlandDropDownEntryView::onExit() {
    memory()->removeEventListenerFor(this);
    Layer::onExit();
}

void LDreamlandDropDownEntryView::setCampaignPack(LCampaignConfigSpec* campaign) {
    campaignSpec(campaign);
    // The highest passed stage is selected first. Without a campaign the selection is -1, which no
    // stage number matches.
    selectedStage = campaign ? static_cast<int>(dreamland::passedStage(campaign->campaign_id())) : -1;
}

void LDreamlandDropDownEntryView::setStagePacks(const Array<LStageConfigSpec>& stages) {
    auto lowestFirst = Array<LStageConfigSpec>::create();
    // Turns the order round, so the list is expected highest first: 3, 2, 1 becomes 1, 2, 3.
    // Counting from size down to 1 keeps the unsigned index from passing below 0, and an empty
    // list stays empty.
    for (size_t index = stages.size(); index > 0; --index) lowestFirst.add(stages[index - 1]);
    stageConfigArray(lowestFirst);
}

void LDreamlandDropDownEntryView::reloadData() {
    const bool hasStages = campaignSpec() && stageConfigArray().size() > 0;
    setVisible(hasStages);
    if (!hasStages) return;
    // The order matters: the attempts come first, then the cells get their stages, and
    // setSelectMopup then marks one of those cells and fills in stageSpec, which onMopup needs.
    reloadInfo();
    reloadProperLayer();
    setSelectMopup(selectedStage);
}

void LDreamlandDropDownEntryView::reloadInfo() {
    const dreamland::Attempts attempts = dreamland::attemptsOf(campaignSpec()->campaign_id());
    // Kept for onMopup, which checks this number before it asks the server. With 1 of 2 attempts
    // used, the label reads "(1/2)".
    attemptsLeft = static_cast<int>(attempts.left);
    lblDreamlandLeftTimes()->setText(engine::format("(%d/%u)", attemptsLeft, attempts.limit));
    lblDreamlandLeftTimes()->setFillColor(attemptsLeft > 0 ? ATTEMPTS_LEFT : NO_ATTEMPTS);
}

void LDreamlandDropDownEntryView::reloadProperLayer() {
    const auto& stages = stageConfigArray();
    // The panel has six places; a dreamland with more stages shows its first six.
    for (unsigned slot = 0; slot < CELL_COUNT; ++slot) {
        LStageConfigSpec* stage = slot < stages.size() ? stages[slot] : nullptr;
        cells[slot]->setVisible(stage);
        if (!stage) continue;
        // The cell's reloadData reads both the selection and the stage, so they are set before it
        // is called.
        cells[slot]->isSelect(static_cast<int>(stage->stage()) == selectedStage);
        cells[slot]->stageConfig(stage);
        cells[slot]->reloadData();
    }
}

void LDreamlandDropDownEntryView::setSelectMopup(int stage) {
    const auto& stages = stageConfigArray();
    // Bounded by both counts, because there may be fewer stages than cells or more.
    for (unsigned slot = 0; slot < std::min<size_t>(stages.size(), CELL_COUNT); ++slot) {
        const int number = static_cast<int>(stages[slot]->stage());
        // The old cell is cleared before the new one is marked. When both are the same, as after
        // reloadData, the cell therefore ends up selected. selectedStage must keep the old number
        // until the loop is done.
        if (number == selectedStage) cells[slot]->setSelect(false);
        if (number == stage) {
            stageSpec(stages[slot]);
            lblDreamlandStarNum()->setText("X" + std::to_string(number));
            cells[slot]->setSelect(true);
        }
    }
    selectedStage = stage;
}

void LDreamlandDropDownEntryView::onMopup() {
    lutils::disable_fullscreen(MOPUP_BLOCK_SECONDS);
    // The request holds this lock, so a tap made while a mop-up is still under way sends no second
    // one. The short screen block above covers quick double taps.
    if (mopping.isHeld()) return;
    if (attemptsLeft <= 0 || !stageSpec()) {
        LAlertView::ShowAlertTextWithHighestPriority(mlib::tr("该关卡已无可攻击次数"));
        return;
    }
    const LStageConfigSpec* stage = stageSpec();
    const unsigned campaign = stage->campaign();
    LHttpRequest* request = LMessageCenter::SharedInstance()->dreamlandMopUp(campaign, stage->stage(), stage->type());
    request->lock(mopping);
    // The campaign is copied into the callback, so the result is settled for the one mopped up
    // even if the panel has been given another since.
    request->onSuccess([self = Ref(this), campaign](LHttpResponse& reply) {
        auto* popup = LDreamlandCampaignRewardView::createWithCCB(engine::winSize());
        popup->reloadData(reply.contextArray<LReward>());
        popup->addEventListener(LDreamlandCampaignRewardView::EVENT_CLOSE,
                                [self, popup, campaign] { self->onRewardClosed(popup, campaign); });
        const float seconds = popup->showEff(true);
        // The view comes with its close button disabled; it is enabled after the length of the
        // victory timeline, so the result can't be dismissed halfway.
        popup->runAction(sequence(delay(seconds), call([popup] { popup->btnClose()->setEnabled(true); })));
        mlib::MScreenManager::popup(popup);
        LAudio::pauseMusic();
        playFanfare();
    });
    request->send();
}

void LDreamlandDropDownEntryView::onRewardClosed(engine::Node* popup, unsigned campaign) {
    mlib::MScreenManager::closePopup(popup);
    // The music stays paused, as after every dreamland result.
    if (dreamland::attemptsOf(campaign).left == 0) {
        // With the last attempt gone the cells have to close as well, so this asks for a full
        // refresh. While attempts remain, the new count is enough, and the panel updates its own
        // before telling the others.
        memory()->dispatchEvent(dreamland::EVENT_MOP_UP_REFRESH_ALL);
    } else {
        reloadInfo();
        memory()->dispatchEvent(dreamland::EVENT_MOP_UP_REFRESH_INFO);
    }
}

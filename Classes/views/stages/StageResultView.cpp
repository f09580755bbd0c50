/*
 * Runs the result screen from the sliding rows through the experience bar and the new levels to
 * the loot. Once the screen has entered, it fills the labels, lets the subclass play its entrance
 * and listens on LMemory for the bar's events. Those events and the player's taps then drive it:
 * nextLevel() is the level being announced, and isLevelUpEnd tells that none is left. The visible
 * layers decide what a tap does.
 */
#include "Classes/views/stages/StageResultView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/ProgressBars.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/LLevelUpView.h"
#include "Classes/views/shared/LRewardView.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr Color3 STAGE_NAME_COLOR{158, 158, 158};
constexpr float BLINK_SECONDS = 1;
constexpr float FADE_SECONDS = 0.5f;
constexpr Point SLIDE{500, 0};
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float SLIDE_STAGGER = 0.2f;
constexpr float LONGER_THAN_ANY_ACTION = 20;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// Coins and experience have rows of their own; the rest are icons.
bool isItem(const LReward* reward) {
    return reward->type() != LReward::Coin && reward->type() != LReward::Exp;
}

// Places the bonus by the amount's width, so the amount's text must be set first.
void showVipBonus(Label* label, const Label* amount, int bonus) {
    label->setVisible(bonus != 0);
    label->setPositionX(amount->positionX() + amount->width());
    label->setText(format("+%u (VIP)", static_cast<unsigned>(bonus)));
}

// The step of zero lets an action begin that has not yet run; the long one carries it past its
// end, so that a call() within its sequence is made too.
void finish(Action* action) {
    action->step(0);
    action->step(LONGER_THAN_ANY_ACTION);
}

}  // namespace

StageResultView::~StageResultView() = default;

void StageResultView::bind(Bindings& layout) {
    layout.member("viewInfo", viewInfo);
    layout.member("viewFadeIn", viewFadeIn);
    layout.member("lblName", lblName);
    layout.member("lblCampaignName", lblCampaignName);
    layout.member("viewCoin", viewCoin);
    layout.member("lblCoin", lblCoin);
    layout.member("lblVipCoin", lblVipCoin);
    layout.member("viewExp", viewExp);
    layout.member("lblExp", lblExp);
    layout.member("lblVipExp", lblVipExp);
    layout.member("viewExpProg", viewExpProg);
    layout.member("progExp", progExp);
    layout.member("lblLevel", lblLevel);
    layout.member("lblExpDes", lblExpDes);
    layout.member("lblExpUp", lblExpUp);
    layout.member("layerLevelUp", layerLevelUp);
    layout.member("viewLevelUp", viewLevelUp);
    layout.member("layerReward", layerReward);
    layout.member("viewReward", viewReward);
    layout.member("lblTapToContinue", lblTapToContinue);
    layout.member("btnClose", btnClose);
    layout.tap("onCloseTapped", this, &StageResultView::onCloseTapped);
}

void StageResultView::onLoaded() {
    progExp->setImage("pb_hp.png");
    // These wait for their turn: viewInfo for slideIn(), the others for the events of the bar.
    for (Node* later : std::initializer_list<Node*>{viewInfo, layerReward, layerLevelUp, lblTapToContinue})
        later->setVisible(false);
    blinkForever(lblTapToContinue);
    lblName->setFillColor(STAGE_NAME_COLOR);
}

void StageResultView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Without a stage nothing is filled, played or listened to.
    if (!stage()) return;
    // From level 10, nextLevel() is 11. A profile now at 12 leaves levels 11 and 12 to announce;
    // one still at 10 leaves none.
    isLevelUpEnd = memory().hostProfile()->level() < nextLevel();
    // A level gained elsewhere may have left the flag set, and the bar would then run up to a level not reached.
    if (isLevelUpEnd) memory().shouldShowLevelUpView(false);
    reloadData();
    playEntrance();
    listenToExpBar();
}

void StageResultView::onExit() {
    // The listeners capture this view, and the shared LMemory must not call them after it has
    // gone.
    memory().removeEventListenerFor(progExp);
    memory().removeEventListenerFor(this);
    Layer::onExit();
}

// ---- The gains ----

unsigned StageResultView::sumOf(unsigned rewardType) const {
    unsigned sum = 0;
    for (const LReward* reward : rewards()) sum += reward->type() == rewardType ? reward->value() : 0;
    return sum;
}

unsigned StageResultView::totalExp() const {
    // With exp() at 120 and an experience reward of 30 the label and the bar both get 150.
    return exp() + sumOf(LReward::Exp);
}

void StageResultView::reloadData() {
    const LCampaignConfigSpec* campaign = stage()->getCampaign();
    lblName->setText(stage()->name());
    lblCampaignName->setText(campaign ? campaign->name() : "");
    lblCoin->setText(std::to_string(sumOf(LReward::Coin)));
    lblExp->setText(std::to_string(totalExp()));
    showVipBonus(lblVipCoin, lblCoin, vipCoin());
    showVipBonus(lblVipExp, lblExp, vipExp());
    // The level before the gain, which also makes update() count by that level's gap until
    // announceLevel() moves it on.
    showLevel(nextLevel() - 1);
    showItems();
    mlib::MScreenManager::refreshPriorityForPopup(this);
}

void StageResultView::showItems() {
    mlib::MGrid* grid = viewReward->grid();
    grid->padding(0);
    viewReward->battleType(LRewardView::CAMPAIGN);
    viewReward->data(rewards().filtered(isItem));

    // The grid fills from its top left corner, and a few icons look better in the middle.
    float freeRight = grid->width(), freeBelow = grid->height();
    for (const Node* icon : grid->nodes()) {
        // The icon that reaches furthest right and the one that reaches lowest set the free room.
        // In a grid of 400 by 200 with icons up to x = 240 and down to y = 120, 160 is free at the
        // right and 120 below.
        freeRight = std::min(freeRight, grid->width() - icon->boundingBox().maxX());
        freeBelow = std::min(freeBelow, icon->boundingBox().minY());
    }
    // The free room is the grid's own; a layout may show the grid smaller.
    const Point shift = Point(freeRight * viewReward->scaleX(), -std::max(freeBelow, 0.f) * viewReward->scaleY()) / 2;
    viewReward->setPosition(viewReward->position() + shift);
}

void StageResultView::showLevel(unsigned level) {
    shownLevel = level;
    lblLevel->setText(std::to_string(level));
}

/// Counts the experience to the next level down as the bar runs.
void StageResultView::update(float) {
    const LLevelConfigSpec* level = LLevelConfigSpec::getLevelSpecByLevel(shownLevel);
    // Without a spec for the level the count stays at 0.
    const double gap = level ? level->expGap() : 0;
    const float percent = progExp->percentage();
    // A gap of 500 at 40 percent leaves 300. Below 1 percent the whole gap is shown.
    lblExpUp->setText(std::to_string(static_cast<long>(percent < 1 ? gap : (100 - percent) / 100 * gap)));
}

// ---- The entrance ----

void StageResultView::blinkForever(Node* node) {
    // Run outside `actions`, since an endless action has no end for a tap to bring it to.
    node->runAction(repeatForever(sequence(fadeIn(BLINK_SECONDS), fadeOut(BLINK_SECONDS))));
}

void StageResultView::runSkippable(Node* node, Action* action) {
    actions.add(node->runAction(action));
}

float StageResultView::slideIn(std::initializer_list<Node*> rows) {
    runSkippable(viewInfo, sequence(delay(0), show()));
    for (Node* child : viewFadeIn->children()) runSkippable(child, fadeIn(FADE_SECONDS));

    // One stagger less than the fade, because the loop adds it before the first row. Three rows
    // start at 0.5, 0.7 and 0.9 seconds, and the last arrives at 1.2.
    float start = FADE_SECONDS - SLIDE_STAGGER;
    for (Node* row : rows) {
        start += SLIDE_STAGGER;
        row->setVisible(false);
        // The row is set back by SLIDE at once, and only its moveBy() returns it to its place in
        // the layout.
        row->setPosition(row->position() - SLIDE);
        runSkippable(row, sequence(delay(start), show(), moveBy(SLIDE_SECONDS, SLIDE)));
    }
    const float arrival = start + SLIDE_SECONDS;
    // The level and experience are read when the bar starts, not when it is planned. update() is
    // scheduled only now, as there is nothing to count before.
    const auto runBar = [this] {
        lutils::play_animation_for_exp(progExp, totalExp(), nextLevel() - 1);
        scheduleUpdate();
    };
    runSkippable(this, sequence(delay(arrival), call(runBar)));
    return arrival;
}

/// False when the bar stands still.
bool StageResultView::finishBarRun() {
    // The Ref keeps the action alive while it is stepped to its end.
    const Ref<Action> run = progExp->actionByTag(lutils::EXP_BAR_ACTION_TAG);
    if (run) finish(run);
    return run;
}

void StageResultView::allAnimationGotoEnd() {
    // The list is emptied before the loop, so a second tap does not finish the same actions again.
    // Finishing the delayed call from slideIn() starts the bar, which is why the bar's own run is
    // finished after the loop: one tap skips both.
    for (Action* action : std::exchange(actions, {})) finish(action);
    finishBarRun();
}

// ---- Levels and loot ----

void StageResultView::listenToExpBar() {
    const auto onFirstNewLevel = [this] {
        announceLevel();
        layerLevelUp->setVisible(true);
        lblTapToContinue->setVisible(true);
    };
    const auto onRewardDue = [this] {
        layerReward->setVisible(true);
        onRewardShown();
    };
    memory().addEventListener(events::LEVEL_UP_START_FOR_EXP_PROG, onFirstNewLevel, this);
    // For the second new level and later ones the layer is already up, so only its content
    // changes.
    memory().addEventListener(events::LEVEL_UP_CONTINUE, this, &StageResultView::announceLevel);
    memory().addEventListener(events::SHOW_REWARD, onRewardDue, this);
}

void StageResultView::announceLevel() {
    // When level 11 is reached, the label turns to 11, the bar starts again from empty, and
    // update() counts by the gap of level 11.
    showLevel(nextLevel());
    progExp->setPercentage(0);
    viewLevelUp->level(nextLevel());
    viewLevelUp->reloadData();
}

void StageResultView::onRewardShown() {
    lblTapToContinue->setVisible(true);
}

void StageResultView::onCloseTapped() {
    // The level layer goes first, so the loot cannot be left while a level is still being
    // announced.
    if (layerLevelUp->isVisible())
        dismissLevel();
    else if (layerReward->isVisible())
        leave();
    else
        allAnimationGotoEnd();
}

void StageResultView::dismissLevel() {
    // A tap during the run to the next level only hurries it, or that level would be skipped.
    if (isLevelUpEnd || finishBarRun()) return;
    // With the profile at 12, the tap on level 11 moves on to 12 and asks the bar to continue; the
    // tap on 12 makes it 13 and ends the levels.
    if (++nextLevel() <= memory().hostProfile()->level())
        return memory().dispatchEvent(events::LEVEL_UP_CONTINUE_FOR_EXP_PROG);

    // The state is settled before the event goes out, so its listeners find the level layer closed
    // and the flag cleared.
    isLevelUpEnd = true;
    layerLevelUp->setVisible(false);
    lblTapToContinue->setVisible(false);
    memory().shouldShowLevelUpView(false);
    memory().dispatchEvent(events::LEVEL_UP_END_FOR_EXP_PROG);
}

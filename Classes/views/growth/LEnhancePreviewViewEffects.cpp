// The show after an enhancement: the materials fly into the target, and its bar fills level by level.

#include <algorithm>

#include "Classes/android/ReyunTracker.h"
#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Colors.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/growth/LEnhancePreviewView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LDialogView.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/ccext/MFrameAnimation.h"

using namespace engine::actions;
using namespace growth;
using engine::Action;

namespace {

/// The flight from a slot of the left column; the right column plays it mirrored.
struct Flight {
    const char* sheet;
    Point anchor;
};
// Row order follows the slots from top to bottom, and launchMaterial() picks a row by index % 3.
// Slot 4 therefore takes row 1, the center flight, and flips it for the right column.
constexpr Flight FLIGHTS[] = {
    {"eff_card_enhance_left_top", {0.15f, 0.735f}},
    {"eff_card_enhance_left_center", {0.14f, 0.45f}},
    {"eff_card_enhance_left_bottom", {0.15f, 0.15625f}},
};
constexpr size_t SLOTS_PER_COLUMN = std::size(FLIGHTS);
constexpr Point BURST_ANCHOR{0.5f, 0.71f};
constexpr float LAUNCH_PAUSE = 0.1f;
/// The burst starts this long before the flights end.
constexpr float BURST_LEAD = 0.5f;
constexpr float ICON_FLIGHT_SECONDS = 0.55f;
constexpr float ICON_ARRIVAL_SCALE = 0.25f;

constexpr float FULL = 100;
// At this speed a whole level takes one second to fill, and a step from 40 to 100 takes 0.6.
constexpr float PERCENT_PER_SECOND = 100;
// The engine already steps the actions once per frame, so update() adds only this factor minus
// one.
constexpr float HURRIED_SPEED = 3;
// The tags are how hurry() finds the two running sequences again.
constexpr int BAR_ACTION_TAG = 2005;
constexpr int SPARK_ACTION_TAG = 2006;

Action* sound(AudioEffect_t effect) {
    return call([effect] { LAudio::playEffect(effect); });
}

}  // namespace

// Slot positions are converted into this view's own coordinates, because the flights, the flying
// icons and the rotating frames are all placed in the view and not in the slot's holder.
void LEnhancePreviewView::initRotateSprite() {
    for (Slot& slot : slots) {
        const Node* holder = slot.viewMaterial->parent();
        slot.position = pointIn(this, holder, holder->anchorPointInPoints());
        slot.spriteRotatingFrame = addRotatingFrame(this, slot.position);
    }
    for (const Flight& flight : FLIGHTS)
        MFrameAnimation::createAnimation(lutils::get_animation_filename(flight.sheet), Effect::SLOW);
}

// Starts everything at once and lets delays set the order. originUserCard carries the state from
// before the enhancement, and the bar raises it level by level. The disabling button stays up
// until reloadData_Target() hides it at the end.
void LEnhancePreviewView::showEnhancedEffects() {
    btnDisableAll->setVisible(true);
    progUpgradeExp->setVisible(false);
    showStats(originUserCard, nullptr);

    const Point center = pointIn(this, placeholderTargetCenter);
    float flightSeconds = 0;
    for (size_t index = 0; index < slots.size(); ++index)
        flightSeconds = std::max(flightSeconds, launchMaterial(index, center));
    // The flash pauses before it plays, and launchMaterial() leaves that pause out of its answer,
    // so it is added here. A longest flight of 1.2 gives 1.2 + 0.1 - 0.5 = 0.8 seconds of waiting;
    // without materials the sum is -0.4 and becomes 0.
    showBurst(center, std::max(flightSeconds + LAUNCH_PAUSE - BURST_LEAD, 0.f));
    fillBar();
    // update() reads the countdown and the spark, both of which fillBar() has just set up.
    scheduleUpdate();
    coverScreen();
}

/// Answers how long the flight lasts; 0 for an empty slot.
float LEnhancePreviewView::launchMaterial(size_t index, Point center) {
    const Slot& slot = slots[index];
    const LReward* shown = slot.viewMaterial->data();
    // Held by a Ref because clearSlot() empties the slot's view, while the star is still read
    // below.
    const Ref<LUserCard> material = shown ? cast<LUserCard>(shown->context()) : nullptr;
    // Has to run before clearSlot(), since the flying icon takes its data from the slot's view.
    if (material) flyIcon(slot, center);
    clearSlot(slot);
    if (!material) return 0;

    const Flight& flight = FLIGHTS[index % SLOTS_PER_COLUMN];
    const Effect flash(flight.sheet, this, slot.position, flight.anchor);
    flash.sprite->setBlend(engine::Blend::screen());
    flash.sprite->setColor(lutils::get_color_by_star(material->star()));
    // A negative scale mirrors the sprite about its anchor, so the flight still starts at the
    // slot.
    if (index >= SLOTS_PER_COLUMN) flash.sprite->setScaleX(-flash.sprite->scaleX());
    flash.sprite->setVisible(false);
    // clearSlot() leaves the rotating frame alone; it goes out here, at the moment the flash
    // appears.
    flash.sprite->runAction(sequence(sound(AudioEffect_t::EnhanceMaterialRotating), delay(LAUNCH_PAUSE), show(),
                                     call([&slot] { slot.spriteRotatingFrame->setVisible(false); }),
                                     sound(AudioEffect_t::EnhanceMaterialBullet), flash.animation, removeSelf()));
    return flash.seconds;
}

void LEnhancePreviewView::flyIcon(const Slot& slot, Point center) {
    auto* icon = LCardViewSmall::createWithCCB(slot.viewMaterial->contentSize());
    icon->data(slot.viewMaterial->data());
    icon->setIgnoresAnchorForPosition(false);
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(slot.position);
    addChild(icon);
    // Icons left of the center turn one way and the others the opposite way, so the two columns
    // mirror each other.
    const float spin = slot.position.x < center.x ? 200 : -200;
    Action* flight = parallel(moveTo(ICON_FLIGHT_SECONDS, center), scaleTo(ICON_FLIGHT_SECONDS, ICON_ARRIVAL_SCALE),
                              rotateBy(ICON_FLIGHT_SECONDS, spin));
    icon->runAction(sequence(easeIn(flight, 2), removeSelf()));
}

void LEnhancePreviewView::showBurst(Point center, float wait) {
    const Effect burst("eff_card_enhance_center", this, center, BURST_ANCHOR);
    burst.sprite->setVisible(false);
    // The dimmer closes when the burst is over, whereas the speed-up cover stays until
    // finishEffects(), as the bar may still be filling.
    burst.sprite->runAction(sequence(delay(wait), show(), sound(AudioEffect_t::EnhanceTarget),
                                     call([this] { runTimeline("surge"); }), burst.animation, hide(),
                                     call([this] { closeCover(controlDimmer); }), removeSelf()));

    const Effect glow("eff_enhance_upgrading", this, center);
    glow.sprite->setVisible(false);
    glow.sprite->runAction(sequence(delay(wait), show(), glow.animation, removeSelf()));
}

// Turns the enhancement into two matching sequences, one for the bar and one for the spark at its
// tip, and records in countdown what update() needs to run the numbers down.
void LEnhancePreviewView::fillBar() {
    steady(lblLv);
    steady(progExp);
    setLevel(originUserCard->level());
    // Assigning the whole struct also resets the fields not named here, so neither the distance
    // nor a hurry from an earlier show carries over.
    countdown = {.progressStart = progExp->percentage(),
                 .levelStart = originUserCard->level(),
                 .costStart = static_cast<float>(plan.cost),
                 .expStart = static_cast<float>(plan.exp)};

    std::vector<Action*> barSteps;
    std::vector<Action*> sparkSteps{show()};
    float from = countdown.progressStart;
    // Each stop is where the bar halts within one level, and a level is passed between two stops.
    // Starting at 40 with stops 100, 100 and 30, the distances are 60, 100 and 30, in total 190,
    // and two levels are passed.
    for (const float stop : calculatePercent(originUserCard, plan.exp, enhanceTargetUserCard->level())) {
        if (!barSteps.empty()) {
            barSteps.push_back(call([this] { onLevelPassed(); }));
            sparkSteps.push_back(place(barTip(0)));
        }
        // Only the first stop is measured from the current fill; exchange() leaves 0 for the later
        // ones, because onLevelPassed() empties the bar.
        const float distance = std::max(stop - std::exchange(from, 0), 0.f);
        const float seconds = distance / PERCENT_PER_SECOND;
        countdown.progressDistance += distance;
        barSteps.push_back(parallel(sound(AudioEffect_t::Enhance5), progressTo(seconds, stop)));
        sparkSteps.push_back(moveTo(seconds, barTip(stop)));
    }
    barSteps.push_back(call([this] { finishEffects(); }));

    // The tip is added to the bar's parent because barTip() answers in that node's coordinates.
    const Effect tip("eff_prog_exp", progExp->parent(), barTip(countdown.progressStart), {0.5f, 0.5f}, Effect::FAST);
    spark = tip.sprite;
    spark->setVisible(false);
    progExp->runAction(sequence(barSteps)->withTag(BAR_ACTION_TAG));
    spark->runAction(parallel(sequence(sparkSteps), tip.animation)->withTag(SPARK_ACTION_TAG));
}

// Takes the bar's position as its left end: at 25 percent of a width of 200 the tip lies 50 to the
// right.
Point LEnhancePreviewView::barTip(float percent) const {
    return progExp->position() + Point{progExp->width() * percent / FULL, 0};
}

void LEnhancePreviewView::onLevelPassed() {
    // Raises the level on originUserCard itself, which update() relies on to count the levels
    // already passed.
    setLevel(++originUserCard->level());
    showStats(originUserCard, nullptr);
    progExp->setPercentage(0);
}

void LEnhancePreviewView::update(float seconds) {
    const float percent = progExp->percentage();
    // Travel is counted in percent across levels. From 40 at level 5 to 50 at level 6 it is 50 +
    // 100 - 40 = 110; of a distance of 190 about 0.42 is left, so a cost of 1000 shows as 421.
    const float travelled = percent + (originUserCard->level() - countdown.levelStart) * FULL - countdown.progressStart;
    const float distance = countdown.progressDistance;
    const float left = distance > 0 ? std::clamp(1 - travelled / distance, 0.f, 1.f) : 0;
    lblCost->setText(std::to_string(std::int64_t(countdown.costStart * left)));
    lblExpExpected->setText(std::to_string(std::int64_t(countdown.expStart * left)));
    updateEachLevelExp(percent);
    // Comes last because the extra step can end the bar and run finishEffects(), whose reloaded
    // labels must not be overwritten by the countdown.
    if (countdown.isHurried) hurry(seconds * (HURRIED_SPEED - 1));
}

void LEnhancePreviewView::updateEachLevelExp(float percent) {
    const unsigned required = requirement(originUserCard, originUserCard->level());
    showExp(static_cast<unsigned>(required * (percent / FULL)), required);
}

void LEnhancePreviewView::coverScreen() {
    if (!controlDimmer) {
        controlDimmer = mlib::MControl::create();
        popupCover(controlDimmer);
    }
    if (!controlSpeedUp) {
        auto* control = mlib::MControl::create();
        // One touch is enough: the flag stays set for the rest of the show, and the next fillBar()
        // resets it.
        control->addEventListener(
            mlib::MControl::EVENT_TOUCH_BEGAN, [this] { countdown.isHurried = true; }, this);
        controlSpeedUp = control;
        popupCover(control);
    }
}

// Steps both sequences by the same extra time, so that the spark keeps to the bar's tip. In a
// frame of 0.02 seconds the extra is 0.04, which makes 0.06 in all.
void LEnhancePreviewView::hurry(float extraSeconds) {
    // The bar comes last, since its end takes the spark away.
    if (Action* steps = spark->actionByTag(SPARK_ACTION_TAG)) steps->step(extraSeconds);
    if (Action* steps = progExp->actionByTag(BAR_ACTION_TAG)) steps->step(extraSeconds);
}

void LEnhancePreviewView::finishEffects() {
    memory().dispatchEvent(events::ENHANCE_FINISH);
    // Needs the spark's parent and position, so it is created before the spark is removed.
    const Effect fading("eff_prog_exp_disappear", spark->parent(), spark->position(), {0.5f, 0.5f}, Effect::FAST);
    fading.sprite->runAction(sequence(fading.animation, removeSelf()));
    spark->removeFromParent();
    // Stopped before the reload, or the next frame would write the countdown over the fresh
    // figures.
    unscheduleUpdate();
    reloadData();
    closeCover(controlSpeedUp);

    const MainScene* main = MainScene::getRunningView();
    if (!guide::isDone(NEWBIE_SEVEN_DAYS) && btnParentClose() && main) {
        ReyunTracker::sharedInstance()->setEvent("kaqianghua");
        LDialogView::showConversation(GUIDE_BACK_HOME, main->btnHomeStage());
    }
    memory().dispatchEvent(events::BAND_CHANGED);
}

/*
 * Animates a number from its old value to its new one, then closes its own popup. Entering fixes
 * the step, so both values must be set before that; a repeating timer then drives the count.
 */
#include "Classes/views/common/LAbilityView.h"

#include "Classes/audio/LAudio.h"
#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;

namespace {

const LayoutLoader<LAbilityView> LAbilityViewLoader;

constexpr int TICKS = 11;
constexpr float TICK_SECONDS = 0.1f;
/// Before the count and after it.
constexpr float PAUSE_SECONDS = 0.3f;

}  // namespace

void LAbilityView::bind(engine::Bindings& layout) {
    layout.member("lblAbility", lblAbility);
    layout.tap("onCloseTapped", this, &LAbilityView::onCloseTapped);
}

void LAbilityView::onEnter() {
    Layer::onEnter();
    // From 100 to 210 the step is 10, and a falling value gets a negative one. Equal values give
    // 0, which ends the count at its first tick.
    step = (ability() - abilityCur()) / TICKS;
    showCurrent();
    runAction(sequence(delay(PAUSE_SECONDS), call([this] { schedule(&LAbilityView::updateAbility, TICK_SECONDS); })));
}

void LAbilityView::updateAbility() {
    LAudio::playEffect(AudioEffect_t::Ability);
    const float next = abilityCur() + step;
    // A step too small to change so large a float would never get there.
    const bool hasEnded = next == abilityCur() || (step > 0 ? next >= ability() : next <= ability());
    // The last tick takes the target itself, so no overshoot or rounding of the float sums remains
    // on show.
    abilityCur(hasEnded ? ability() : next);
    showCurrent();
    if (!hasEnded) return;

    unschedule(&LAbilityView::updateAbility);
    runAction(sequence(delay(PAUSE_SECONDS), call([this] { onCloseTapped(); })));
}

void LAbilityView::showCurrent() {
    if (lblAbility) lblAbility->setText(std::to_string(static_cast<long long>(abilityCur())));
}

void LAbilityView::onCloseTapped() {
    mlib::MScreenManager::closePopup(this);
}

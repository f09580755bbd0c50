/*
 * Slides bars in and out with relative moves, so where a bar starts decides where it stops. The
 * two ways in share slideIn but anchor the bar at opposite ends, and closing hands the bar back to
 * the main scene.
 */
#include "Classes/utils/InfoBars.h"

#include "Classes/memory/LMemory.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace lutils {
namespace {

using namespace engine::actions;

constexpr float PAUSE_SECONDS = 0.1f;
constexpr float SLIDE_SECONDS = 0.2f;
/// A bar's right end stays outside the screen by this much.
constexpr float OVERHANG = 30;
constexpr Point RIGHT_EDGE{640, 0};

engine::Action* slideIn(const engine::Node* bar) {
    // A bar 400 wide waits 0.1 seconds, then moves 370 to the left, leaving 30 outside.
    return sequence(delay(PAUSE_SECONDS), moveBy(SLIDE_SECONDS, {OVERHANG - bar->width(), 0}));
}

}  // namespace

void popup_info_bar(engine::Node* bar) {
    bar->setIgnoresAnchorForPosition(false);
    bar->setAnchorPoint({1, 0});
    const auto announce = [] { LMemory::SharedInstance()->dispatchEvent(events::INFOBAR_SHOW_END); };
    // The event comes last in the sequence, so listeners hear it only after the slide.
    bar->runAction(sequence(slideIn(bar), call(announce)));
    screens::showInfoBar(bar, {screens::infoBarWidth() + bar->width(), 0});
}

void popup_eventInfo_bar(engine::Node* bar) {
    bar->setAnchorPoint({0, 0});
    bar->runAction(slideIn(bar));
    screens::showInfoBar(bar, RIGHT_EDGE);
}

void close_info_bar(engine::Node* bar) {
    if (!bar) return;
    bar->runAction(moveBy(SLIDE_SECONDS, {bar->width(), 0}));
    screens::closeInfoBar(bar);
}

}  // namespace lutils

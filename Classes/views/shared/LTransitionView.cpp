/*
 * Sets up a progress bar once its layout has loaded and forwards percentages to it; without a bar
 * both steps do nothing.
 */
#include "Classes/views/shared/LTransitionView.h"

#include "engine/render/ProgressTimer.h"

const LayoutLoader<LTransitionView> LTransitionViewLoader;

void LTransitionView::bind(engine::Bindings& layout) {
    layout.member("prog", prog);
}

void LTransitionView::onLoaded() {
    if (!prog()) return;
    prog()->setSprite(engine::Sprite::create("pb_yellow.png"));
    prog()->setMidpoint({0, 0});
    // Together with the midpoint at x 0, this rate makes the bar grow from its left edge, in width
    // only.
    prog()->setBarChangeRate({1, 0});
}

void LTransitionView::setProg(unsigned percent) {
    if (prog()) prog()->setPercentage(static_cast<float>(percent));
}

/*
 * Puts up a clear popup whose content stays hidden until the enter transition is over and
 * HIDDEN_SECONDS have passed, while a spinner turns in steps.
 */
#include "Classes/views/common/LLoadingView.h"

#include "engine/actions/Actions.h"
#include "mlib/ccext/MScreenManager.h"

namespace actions = engine::actions;

namespace {

const LayoutLoader<LLoadingView> LLoadingViewLoader;

constexpr float HIDDEN_SECONDS = 0.3f;
constexpr float SPINNER_STEP_SECONDS = 0.12f;
constexpr float SPINNER_STEP_DEGREES = 30;

}  // namespace

LLoadingView* LLoadingView::show() {
    auto* view = createWithCCB(engine::winSize());
    mlib::MScreenManager::popupWithBgColor(view, mlib::MPopupOptions::CLEAR, true);
    return view;
}

void LLoadingView::bind(engine::Bindings& layout) {
    layout.member("viewContent", viewContent);
    layout.member("spriteLoading", spriteLoading);
}

void LLoadingView::onLoaded() {
    viewContent->setVisible(false);
}

void LLoadingView::onEnterTransitionFinished() {
    using namespace actions;
    Layer::onEnterTransitionFinished();
    // A rotation of zero seconds after each delay makes the spinner jump instead of glide: twelve
    // steps of 30 degrees are one turn in 1.44 seconds.
    spriteLoading->runAction(repeatForever(sequence(delay(SPINNER_STEP_SECONDS), rotateBy(0, SPINNER_STEP_DEGREES))));
    // The prefix is needed, since a plain `show` would find this class's static method.
    viewContent->runAction(sequence(delay(HIDDEN_SECONDS), actions::show()));
}

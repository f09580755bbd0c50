/*
 * Opens a popup whose layout node is handed to an LEffectView, which runs the reel inside it. The
 * popup then waits on LMemory for the reel's closing event and closes itself.
 */
#include "Classes/views/protect/LRandomRewardView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/views/protect/LEffectView.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LRandomRewardView> LRandomRewardViewLoader;

namespace {

// The frames lie over the reel, the grey mask under them.
constexpr int UP_DOWN_FRAME_DEPTH = 101, BLUE_FRAME_DEPTH = 100, MASK_DEPTH = 99;

}  // namespace

LRandomRewardView* LRandomRewardView::createRandomRewardView() {
    LRandomRewardView* view = createWithCCB(winSize());
    if (view) mlib::MScreenManager::popupWithBgColor(view, {255, 255, 255, 0});
    return view;
}

LEffectView* LRandomRewardView::effect() const {
    return effect_;
}

void LRandomRewardView::effect(LEffectView* view) {
    effect_ = view;
}

void LRandomRewardView::bind(Bindings& layout) {
    layout.member("node", node);
    layout.member("bgFrame", bgFrame);
    layout.member("maskGrey", maskGrey);
    layout.member("upFrame", upFrame);
    layout.member("downFrame", downFrame);
    layout.member("blueFrame", blueFrame);
}

void LRandomRewardView::onEnter() {
    FromLayout::onEnter();
    upFrame()->setZOrder(UP_DOWN_FRAME_DEPTH);
    downFrame()->setZOrder(UP_DOWN_FRAME_DEPTH);
    blueFrame()->setZOrder(BLUE_FRAME_DEPTH);
    maskGrey()->setZOrder(MASK_DEPTH);

    // Entering again must not build a second reel, nor move the node out of its place twice.
    if (!effect_) {
        effect(LEffectView::create());
        effect_->setZOrder(node()->zOrder());
        effect_->setAnchorPoint({0, 0});
        // The Ref keeps the node alive between leaving its old parent and being taken over by the
        // reel.
        Ref<Node> window = node();
        window->removeFromParent(false);
        effect_->setData(window);
        effect_->start();
        addChild(effect_);
    }
    LMemory::SharedInstance()->addEventListener(
        LEffectView::EVENT_EFFECT,
        [this] {
            // Unsubscribed before closing, so a repeated event cannot close the popup a second
            // time.
            LMemory::SharedInstance()->removeEventListenerFor(this);
            mlib::MScreenManager::closePopup(this);
        },
        this);
}

void LRandomRewardView::onExit() {
    // Covers leaving before the event has come: the listener holds a bare this and must not
    // outlive the view.
    LMemory::SharedInstance()->removeEventListenerFor(this);
    FromLayout::onExit();
}

#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LFadePager.h"
#include "mlib/c++/MEventDispatcher.h"

/// A full-screen popup of pages that fade into each other, with two arrows and a close button ("btnLeft",
/// "btnRight", "viewContent"; "onLeftTapped", "onRightTapped", "onCloseTapped"). Closing posts `closedEvent` first.
class LFadePagerPopup : public engine::Layer,
                        public engine::LayoutClient,
                        public mlib::MEventDispatcher,
                        public LFadePager {
public:
    void reloadData();
    void onEnterTransitionFinished() override;
    void onCloseTapped();

    /// The pages are swiped from wherever the finger lands, a page's button too; a still tap stays the button's.
    bool isScroller() const override { return true; }
    /// The arrows and the close button are not part of a page: a touch on them is theirs alone.
    bool scrollsFrom(const engine::Layer& inner) const override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;
    void touchCancelled(const engine::Touch& touch) override;

protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    virtual const char* closedEvent() const = 0;

    engine::Node* pageHolder() override { return viewContent; }
    void pageAdded(engine::Node* page) override;
    void pagesSettled() override { reloadData(); }

private:
    void onArrowTapped(int direction);
    void refreshPriorities();

    Ref<engine::Button> btnLeft;
    Ref<engine::Button> btnRight;
    Ref<engine::Layer> viewContent;
};

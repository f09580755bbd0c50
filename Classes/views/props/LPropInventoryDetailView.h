#pragma once

#include <string>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MEvent;
}
class LGemBatchFuseView;
class LPropViewSmall;
class LUserProp;

/// The panel beside the props page for the stack tapped: what it is and is worth, and the sale, the opening of a box
/// or the fusing of gems. Its actions end with EVENT_REFRESH_PROPS on it, for the page to redraw.
class LPropInventoryDetailView : public FromLayout<LPropInventoryDetailView, "PropInventoryDetailView.ccbi">,
                                 public mlib::MEventDispatcher {
public:
    LUserProp* propSelected() const { return prop; }
    /// Draws with the next `reloadData`, or when the panel has come in.
    void propSelected(LUserProp* stack);
    void reloadData();
    /// An amount of the client state changed. Only the opening of a box lets it remove the panel.
    void updateProp(unsigned propId, int amount);
    void needRemoveSelf(bool remove) { removesSelf = remove; }

    engine::Button* btnFuse() const { return fuseButton; }
    LGemBatchFuseView* batchFuseView() const { return batchFuse; }
    const std::string& nextGemName() const { return nextName; }

    void onSellTapped();
    void onOpenTapped();
    void onFuseTapped();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showGemButtons();
    void sellOne();
    void openOne();
    void adjust();
    void placeButtons();

    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDesc;
    Ref<engine::Label> lblPrice;
    Ref<LPropViewSmall> viewProp;
    Ref<engine::Button> sellButton;
    Ref<engine::Button> fuseButton;
    Ref<engine::Button> btnFuseDisable;
    Ref<engine::Button> btnOpen;
    Ref<engine::Scale9Sprite> spSeperatorDesc;

    Ref<LUserProp> prop;
    Ref<LGemBatchFuseView> batchFuse;
    std::string nextName;
    unsigned fusedCount = 0;
    bool removesSelf = false;
};

#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LPropViewSmall;
class LUserProp;

/// The popup of one stack of card or equipment fragments: how far they go, the clones that may stand in, and the
/// coins; it sells the whole stack, or fuses one card and shows it. No screen opens it yet.
class LPropFragmentDetailView : public FromLayout<LPropFragmentDetailView, "PropFragmentDetailView.ccbi">,
                                public mlib::MEventDispatcher {
public:
    Property<Ref<LUserProp>> prop;
    /// Sent with the fusion; nothing on the popup changes it.
    Property<bool> isPriority;

    void reloadata();
    void fuseSpiritFragment();
    void onSellTapped();

    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Label> lblName;
    Ref<engine::Label> lblPrice;
    Ref<LPropViewSmall> viewProp;
    Ref<engine::Label> lblProgress;
    Ref<engine::Label> lblUserMagicPropNum;
    Ref<engine::Label> lblTheme;
    Ref<engine::Label> lblPriorityUse;
    Ref<engine::Label> lblFuseCost;
    Ref<engine::Node> LayerFuseCost;
    Ref<engine::Node> LayerPriorityUse;
    Ref<engine::Label> lblFuseCoinCost;
    Ref<engine::Label> lblCollected;
    Ref<engine::Button> fuseButton;
};

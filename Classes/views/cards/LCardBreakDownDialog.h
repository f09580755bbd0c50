#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LUserCard;

/// Confirms the breakdown of one card, sends it, and shows the card bursting into its prop.
class LCardBreakDownDialog : public FromLayout<LCardBreakDownDialog, "CardBreakDownDialog.ccbi">,
                             public mlib::MEventDispatcher {
public:
    /// Posted when the player closes the dialog after the breakdown.
    static constexpr const char* EVENT_VIEW_REFRESH = "cardbreakdown_view_refresh";

    /// Set it before the dialog is shown. Null again once the card is gone.
    Property<Ref<LUserCard>> userCard;
    /// How many props the card yields.
    Property<unsigned> count;
    Property<bool> isSuccess;

    void reloadData();
    /// Centres the row that says what the card yields.
    void adjust();
    void showFuseEffect();
    void showSuccessLayer();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onOkTapped();
    void close();

    void showOffer();
    void onBrokenDown();
    engine::Sprite* addEffect(const char* name, const engine::Node* place);
    engine::Sprite* shownIcon() const;
    void blockTouches();
    void unblockTouches();

    Ref<engine::Button> okButton;
    Ref<engine::Button> cancelButton;
    Ref<engine::Button> btnOk;
    Ref<LCardViewMedium> cardView;
    Ref<LCardViewMedium> viewProp;
    Ref<engine::LayerColor> layerColor;
    Ref<engine::Node> placeholderCardView;
    Ref<engine::Node> placeholderPropView;
    Ref<engine::Sprite> spriteMainIcon;
    Ref<engine::Sprite> spriteEquipIcon;
    Ref<engine::Layer> layerObtain;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblNum;
    Ref<engine::Label> lblGot;
    Ref<engine::Sprite> spriteBlurMask;
    Ref<engine::Layer> blocker;
};

#pragma once

#include <functional>

#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LReward;

/// Reveals, one after the other, the cards and mounts that the player has obtained for the first time.
class LNewCardObtainView : public FromLayout<LNewCardObtainView, "NewCardObtainView.ccbi">,
                           public mlib::MEventDispatcher {
public:
    /// Posted after the last entry. The view does not close itself.
    static constexpr const char* EVENT_NEW_CARD_OBTAIN_VIEW_CLOSE = events::NEW_CARD_OBTAIN_VIEW_CLOSE;

    /// Shows the rewards of `lutils::get_new_obtains` as a popup, closes it after the last and calls `onDone`. With no
    /// rewards it calls `onDone` at once and answers null.
    static LNewCardObtainView* open(Array<LReward> rewards, std::function<void()> onDone);

    /// Set it before the view is shown.
    Property<Array<LReward>> data;

    void reloadData();
    void showAnimation();
    void flipCard(float delay);
    void playNextCardAni();

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();

    engine::Sprite* addEffect(const char* name);
    // Both answer how long their part of the show lasts.
    float playEffects();
    float bringCardIn(float delay);
    void showFace();
    void awaitTap();

    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDes;
    Ref<engine::Label> lblTapToContinue;
    Ref<engine::Layer> layerCard;
    Ref<LCardViewMedium> cardView;
    Ref<engine::Sprite> spriteCardBack;
    Ref<engine::Layer> layerPlaceHolder;
    Ref<engine::Sprite> spriteGot1;  ///< The burst.
    Ref<engine::Sprite> spriteGot2;  ///< The glow.
    unsigned index = 0;
    bool busy = false;
};

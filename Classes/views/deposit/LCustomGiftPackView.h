#pragma once

#include <memory>

#include "Classes/views/common/View.h"
#include "mlib/ccext/MControl.h"

namespace engine {
class BitmapLabel;
}
namespace mlib {
class MEvent;
}
class LCardViewMedium;
class LReward;

/// The personal gift pack that the server offers for a while: its items, the time left, and one button that buys it
/// through the store and, once it is bought, receives it.
class LCustomGiftPackView : public FromLayout<LCustomGiftPackView, "CustomGiftPackView.ccbi"> {
public:
    /// The all-ones time of a pack whose end is not known yet.
    static constexpr unsigned UNKNOWN_TIME = 0xffffffff;

    void reloadData();
    void updateButton();
    void adjust();
    void updateStuff();
    void updateRemainTime(float elapsed);

    void onEnter() override;
    void onExit() override;

    Property<Ref<engine::Layer>> layerContent, layerTitle, layerStuff, layerStuffContainer, layerInfo;
    Property<Ref<engine::Scale9Sprite>> spriteBG, spriteStuffBG;
    Property<Ref<engine::Label>> lblRemainTime;
    Property<Ref<engine::Button>> btnBuy;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onStuffTapped(mlib::MEvent* event);
    void onBuyTapped();
    void onCloseTapped();
    void onBought();
    static void showGotoMailDialogView();

    Size cellSize;
    /// Places the items' tooltips; the items only borrow it.
    std::unique_ptr<mlib::MControlListener> controlListener = std::make_unique<mlib::MControlListener>();
};

/// One item of the pack: its portrait and amount. Currencies explain themselves in a tooltip.
class LCustomGiftPackStuffMediumView
    : public FromLayout<LCustomGiftPackStuffMediumView, "CustomGiftPackStuffMediumView.ccbi", mlib::MControl> {
public:
    LReward* reward() const { return reward_; }
    void reward(LReward* newReward);
    void reloadData();

    Property<Ref<LCardViewMedium>> viewCard;
    Property<Ref<engine::Label>> lblAmount;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LReward> reward_;
};

/// The badge with the pack's advantage in percent, centred in the slot that starts at its head.
class LCustomGiftPackProfitView : public InLayout<LCustomGiftPackProfitView, engine::Layer> {
public:
    void reloadData();
    void adjust() {}
    void onEnter() override;

    Property<Ref<engine::Sprite>> spriteHead, spriteTail;
    Property<Ref<engine::BitmapLabel>> lblProfit;

private:
    void bind(engine::Bindings& layout) override;
};

/*
 * Declares the batch purchase popup, whose slider, text field and total are brought in step by
 * reloadData; the item is given through items() before the popup enters, since the slider's range
 * is set at that moment.
 */
#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "engine/controls/EditBox.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Slider;
}
class LCardViewSmall;
class LComplexReward;
class LHttpResponse;
class LShopConfigSpec;

/// The popup that buys several pieces of an item at once; the count is slid or typed.
class LShopItemBatchView : public FromLayout<LShopItemBatchView, "ShopItemBatchView.ccbi">,
                           public engine::EditBoxDelegate,
                           public mlib::MEventDispatcher {
public:
    /// Posted after a purchase, just before the popup closes.
    static constexpr const char* EVENT_SHOP_BATCH_COIN = "EVENT_SHOP_BATCH_COIN";

    LShopConfigSpec* items() const { return item; }
    // Redraws at once but leaves the slider's range as it is.
    void items(LShopConfigSpec* newItem);
    void reloadData();

    void onEnterTransitionFinished() override;
    void editBoxEditingBegan(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxEditingEnded(engine::EditBox* box) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSliderChanged(float value);
    void onBuyTapped();

    void resetSlider();
    // Reads the count from the text field, not from amount, so it also follows the player's
    // typing.
    unsigned typedCount() const;
    void showTotal();
    void adjustCost();
    void adjustAmount();
    void setButtonsEnabled(bool enabled);
    void sendPurchase();
    void onBought(LHttpResponse& reply);
    void closeAndShowRewards();

    Ref<LCardViewSmall> viewItem;
    Ref<engine::Label> lblName;
    Ref<engine::Label> lblDes;
    Ref<engine::Label> lblMin;
    Ref<engine::Label> lblMax;
    Ref<engine::Node> layerAmount;
    Ref<engine::Label> lblAmountTitle;
    Ref<engine::Node> layerAmountInput;
    Ref<engine::EditBox> editNum;
    Ref<engine::Node> layerCost;
    Ref<engine::Label> lblCostTitle;
    Ref<engine::Node> layerIcon;
    Ref<engine::Label> lblPrice;
    Ref<engine::Label> lblCash;
    // In the order of CURRENCY_ICONS, which binds and shows them by index.
    std::array<Ref<engine::Sprite>, 5> currencyIcons;
    Ref<engine::Node> layerProgressBar;
    Ref<engine::Node> placeholderSlider;
    // Created in onLoaded, so it is null until then.
    Ref<engine::Slider> slider;
    Ref<engine::Button> btnBuy;
    Ref<engine::Button> closeBtn;

    Ref<LShopConfigSpec> item;
    // Filled from the reply and held until the delayed closeAndShowRewards.
    Array<LComplexReward> rewards;
    // The last count the slider reported; typing alone does not change it.
    unsigned amount = 0;
};

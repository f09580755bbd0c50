#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LShopConfigSpec;

/// The shop's front page: the balances, a featured offer, and the doors to the card shop and the item shop.
class LShopEntryView : public FromLayout<LShopEntryView, "ShopEntryView.ccbi">, public LMainSceneTab {
public:
    void reloadData() override;
    void onTabShown() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCardShopTapped();

    void showBalances();
    void showSpecialOffer(LShopConfigSpec* offer);
    void showPager();

    Ref<engine::Label> lblCoin;
    Ref<engine::Label> lblGemCash;
    Ref<engine::Button> btnCard;
    Ref<engine::Button> btnDeposit;
    Ref<engine::Scale9Sprite> spriteDepositBg;
    Ref<engine::Node> btnNewbieCard;
    Ref<engine::Layer> placeHolder;
};

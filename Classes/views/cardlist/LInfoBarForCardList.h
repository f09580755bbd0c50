#pragma once

#include "Classes/views/common/View.h"

/// The bar under the card bag: how full the bag is, and the ways to expand it and to sell cards.
class LInfoBarForCardList : public FromLayout<LInfoBarForCardList, "InfoBarForCardList.ccbi"> {
public:
    /// The kind of cards listed; the bar looks the same for all.
    Property<unsigned> type;

    Property<Ref<engine::Layer>> layerNumber;
    Property<Ref<engine::Label>> lblTips;
    Property<Ref<engine::Label>> lblCap;
    Property<Ref<engine::Button>> btnExpandMain;
    Property<Ref<engine::Button>> btnExpandEquip;
    Property<Ref<engine::Button>> btnSell;
    Property<Ref<engine::Node>> placeExpandHoder;
    Property<Ref<engine::Node>> placeSellHoder;

    void reloadData();

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void placeButtons();
    void showCount();
};

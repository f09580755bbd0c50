#pragma once

#include <vector>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class BitmapLabel;
}

/// The money tree of the events hub: each shake of a day costs the next cash price and brings coin; a lucky one rains
/// coins with fireworks.
class LLevyView : public FromLayout<LLevyView, "LevyView.ccbi">, public mlib::MEventDispatcher {
public:
    void reloadData();
    unsigned getCostNextTime() const;
    void onLevyTapped();
    void playCoinNumEffect(unsigned coin);
    void playCritEffect();

    Property<Ref<engine::Label>> lblCoin, lblCash, lblLevyCoin, lblCost;
    Property<Ref<engine::Button>> btnLevy;
    Property<Ref<engine::Layer>> layerEffectContainer;
    Property<Ref<engine::Sprite>> spriteEffectCoin;
    Property<Ref<engine::BitmapLabel>> lblEffectCoin;

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void refresh(float);
    engine::Point inContainer(const engine::Node* node) const;

    std::array<Ref<engine::Node>, 5> placeholders;
    std::vector<engine::Point> effectPoints;
    engine::Point effectCoinOrigin;
};

/// The cash price of the next levy: the day's count picks from the list of prices, whose last one repeats; a count of
/// an earlier day starts again at the first. An empty list costs nothing.
unsigned levyPriceFor(const std::string& prices, unsigned countToday, bool isCountOfToday);

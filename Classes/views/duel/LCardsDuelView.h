#pragma once

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

/// The cards duel's page of the events hub: the duels left today, the price of the next one, the player's cash, the
/// rules and the button that deals a new duel and opens its scene.
class LCardsDuelView : public FromLayout<LCardsDuelView, "CardsDuelView.ccbi">, public mlib::MEventDispatcher {
public:
    /// Also the page's timer, so that a purchase or a new day shows at once.
    void reloadData();
    unsigned getCostNextTime() const;
    void fixLeftTimePosition();
    void fixCostPosition();
    void startCardsDuel();

    void onEnterTransitionFinished() override;

    Property<Ref<engine::Label>> lblLeftTimesTitle, lblLeftTimes, lblFree, lblCostTitle, lblCost, lblCash;
    Property<Ref<engine::Layer>> layerCost;
    Property<Ref<engine::Sprite>> spriteCostIcon;
    Property<Ref<engine::Button>> btnDes, btnDuel;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onDesTapped();
    void onDuelTapped();
};

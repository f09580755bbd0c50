#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/Control.h"

class LTabButton;
namespace engine {
class Slider;
}
namespace mlib {
class MControl;
}

/// Tab 31: coin or cash for the guild, in whole units that each add a point of contribution and of wealth.
class LGuildDonateView : public FromLayout<LGuildDonateView, "GuildDonateView.ccbi">, public LMainSceneTab {
public:
    enum CostType : unsigned { COST_CASH = 1, COST_COIN = 2 };
    enum Tick : unsigned { TICK_NONE = 0, TICK_DOWN = 1, TICK_UP = 2 };

    void costType(const unsigned& type) { costType_ = type; }
    unsigned costType() const { return costType_; }
    unsigned donateCount() const { return donateCount_; }
    /// One unit of the chosen currency; 0 for another.
    unsigned getDonateCfgValue() const;

    void reloadData() override;
    void onTabShown() override {}
    void resetSlider();
    void createSlider(bool forCash);
    void adjustLayer();
    void updateValue(unsigned amount);
    void donateValue(unsigned step);
    void tickValue(float dt);
    void stopTickValue();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onStepTapped(Tick direction, engine::ControlEvent event);
    void onCurrencyTapped(CostType type);
    void onDonateTapped();
    unsigned balance() const;

    unsigned costType_ = COST_COIN;
    unsigned donateCount_ = 0;
    Tick tickDirection = TICK_NONE;
    float tickElapsed = 0;
    Ref<engine::Slider> slider;

    Ref<engine::Node> nodeCoin, nodeCash, placeholderSlider;
    Ref<engine::Label> lblCost, lblMin, lblMax, lblContribution, lblWealth, lblDesContri, lblDesWealth, lblUnitCash,
        lblUnitCoin, lblMaxTitleCoin, lblMaxTitleCash;
    Ref<mlib::MControl> layerContribution, layerWealth;
    Ref<engine::Button> btnDonate;
    Ref<LTabButton> btnUseCash, btnUseCoin;
    Ref<engine::Sprite> spriteCostChangeType;
    Ref<engine::Layer> layerAdjust, layerBtm;
    std::array<Ref<engine::Label>, 5> lblBtm, lblTop;
};

namespace guild {
/// Units that `amount` of a currency buys, at most what the balance allows; none for a unit of 0.
unsigned donationUnits(unsigned amount, unsigned balance, unsigned unit);
/// How far a held step button moves the slider in one tick.
unsigned heldStep(float heldSeconds, unsigned unit);
}  // namespace guild

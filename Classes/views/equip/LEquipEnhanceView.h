#pragma once

#include <string>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LEquipUpgradeSpec;
class LSceneContext;
class LUserEquipCard;
namespace mlib {
class MControl;
}

/// The level-up page of a piece of equipment in the equipment growth tab: what the next level adds, the coins for one
/// level and for as many as the purse allows, and a label for every level gained.
class LEquipEnhanceView : public InLayout<LEquipEnhanceView>, public LMainSceneTab, public mlib::MEventDispatcher {
public:
    /// Posted when the last level label of a level-up has played.
    static constexpr const char* EVENT_EQUIP_ENHANCE_EFFECT_END = "event_equip_enhance_effect_end";

    Property<Ref<LUserEquipCard>> originUserCard;
    Property<Ref<engine::Button>> btnEnhanceMax;

    void reloadData() override;
    /// The guide's step on this page.
    void onTabShown() override;
    void stopEffects();
    void showEnhancedEffects(unsigned levels);
    void doEnhance();

    /// The page keeps nothing of its own across a battle.
    LSceneContext* saveSceneContext() const;
    void loadSceneContext(const LSceneContext*) {}

    void onExit() override;
    void onExitTransitionStart() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void reloadData_Target(LEquipUpgradeSpec* step);
    void reloadData_CostRequire(LEquipUpgradeSpec* step);
    void reloadData_MaxLevel(LEquipUpgradeSpec* step);
    void showTooltip(mlib::MControl* layer, const std::string& text, const std::string& icon);
    void onLevelUpTapped(bool toMax);
    void onTargetTapped();

    Ref<LCardViewMedium> viewEnhancedCard;
    Ref<engine::Node> placeholderTargetCenter;
    Ref<engine::Label> lblName, lblLevelSrc, lblLevelAdd, lblAttrSrc, lblAttrAdd, lblSubAttr1, lblSubAttr2;
    Ref<engine::Sprite> iconAttr, iconSubAttr1, iconSubAttr2;
    Ref<mlib::MControl> layerLevel, layerEquipAttr, layerSubAttr1, layerSubAttr2;
    Ref<engine::Layer> layerCostRequire, layerMaxLevel;
    Ref<engine::Label> lblCostDes, lblCost, lblCostDesOnce, lblCostOnce, lblCash;
    Ref<engine::Sprite> spriteCost, spriteCostOnce;
    Ref<engine::Button> btnEnhance;

    bool toMax = false;
    int levelSound = -1;
};

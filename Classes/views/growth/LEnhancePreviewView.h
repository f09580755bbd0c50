#pragma once

#include <array>

#include "Classes/views/growth/Altar.h"
#include "Classes/views/growth/EnhanceRules.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace engine {
class ProgressTimer;
}
class LCardViewMedium;
class LCardViewSmall;

/// The altar on which material cards are fed to a target. It previews the gain, sends the request and plays the result.
/// The target and the materials live in the client state, where the lists and the card detail also put them.
class LEnhancePreviewView : public FromLayout<LEnhancePreviewView, "EnhancePreviewView.ccbi">, public LMainSceneTab {
public:
    /// The close button of the screen that holds this page. The guide leads home only from there.
    Property<Weak<engine::Button>> btnParentClose;

    void reloadData() override;
    void onTabShown() override;

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    /// Runs only while the experience bar fills.
    void update(float seconds) override;

private:
    struct Slot {
        Ref<LCardViewSmall> viewMaterial;
        Ref<engine::Sprite> spriteAddMaterial;
        Ref<engine::Sprite> spriteLink;  ///< The light between a filled slot and the target.
        Ref<engine::Label> lblMaxLevel;
        Ref<engine::Label> lblCardNum;
        Ref<engine::Sprite> spriteRotatingFrame;
        Point position;
    };
    /// A figure of the target and, at its right, what the materials would add.
    struct Stat {
        Ref<engine::Label> value;
        Ref<engine::Label> gain;

        void show(int current, int predicted, bool showsGain) const;
    };
    /// Where the count-down of the cost and the experience began.
    struct Countdown {
        float progressDistance = 0;  ///< In percent of the bar.
        float progressStart = 0;
        unsigned levelStart = 0;
        float costStart = 0;
        float expStart = 0;
        bool isHurried = false;
    };

    // LEnhancePreviewView.cpp
    void bind(engine::Bindings& layout) override;
    void bindSlots(engine::Bindings& layout);
    void bindFigures(engine::Bindings& layout);
    void onLoaded() override;
    void onTargetTapped();
    void onSelectTapped();
    void onAutoAddTapped();
    void onEnhanceTapped();
    void autoAddMaterialCards();
    void confirmMaterials();
    void confirmUpgradedEquip();
    void doEnhance();
    void onEnhanced();

    // LEnhancePreviewViewFigures.cpp
    void reloadData_Base();
    void reloadData_Target();
    void reloadData_CostRequire();
    static void clearSlot(const Slot& slot);
    static void fillSlot(const Slot& slot, const cardlist::MaterialStack& stack);
    static void materialActionAdd(const Slot& slot);
    void previewLevelUp(const LUserCard* target);
    void previewGain();
    void showStats(const LUserCard* card, const LUserCard* predicted);
    void showExp(unsigned exp, unsigned required);
    void setLevel(unsigned level);

    // LEnhancePreviewViewEffects.cpp
    void initRotateSprite();
    void showEnhancedEffects();
    float launchMaterial(size_t index, Point center);
    void flyIcon(const Slot& slot, Point center);
    void showBurst(Point center, float wait);
    void fillBar();
    Point barTip(float percent) const;
    void onLevelPassed();
    void updateEachLevelExp(float percent);
    void coverScreen();
    void hurry(float extraSeconds);
    void finishEffects();

    growth::GrowthFlag growthFlag;
    growth::EnhancePlan plan;
    Ref<LUserCard> originUserCard;          ///< The target as it was sent; the effects raise its level.
    Ref<LUserCard> enhanceTargetUserCard;   ///< The target as it is predicted.
    Array<LUserCard> enhanceMaterialCards;  ///< As sent.
    Countdown countdown;
    Ref<engine::Layer> controlDimmer;
    Ref<engine::Layer> controlSpeedUp;
    Ref<engine::Sprite> spark;

    std::array<Slot, cardlist::MATERIAL_SLOTS> slots;
    Ref<LCardViewMedium> viewEnhancedCard;
    Ref<engine::Button> btnSelectCard;
    Ref<engine::Label> lblSelectCard;
    Ref<engine::Node> placeholderTargetCenter;
    Ref<engine::Node> viewHint;
    Ref<engine::Node> viewProgress;
    Ref<engine::Label> lblLv;
    Ref<engine::Label> lblExp;
    Ref<engine::ProgressTimer> progExp;
    Ref<engine::ProgressTimer> progUpgradeExp;
    Ref<engine::Node> viewMainResult;
    Ref<engine::Node> viewEquipResult;
    Stat hp;
    Stat damage;
    Stat equipAttr;
    Ref<engine::Sprite> spriteEquipHP;
    Ref<engine::Sprite> spriteEquipDef;
    Ref<engine::Sprite> spriteEquipDamage;
    Ref<engine::Layer> layerCostRequire;
    Ref<engine::Label> lblExpExpectedDes;
    Ref<engine::Label> lblExpExpected;
    Ref<engine::Label> lblExpRquiredDes;
    Ref<engine::Label> lblExpRquired;
    Ref<engine::Label> lblCostDes;
    Ref<engine::Label> lblCost;
    Ref<engine::Button> btnEnhance;
    Ref<engine::Button> btnAutoAdd;
    Ref<engine::Button> btnDisableAll;
};

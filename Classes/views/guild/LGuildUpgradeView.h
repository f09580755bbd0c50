/*
 * Declares the upgrade page and the small wealth bar. On the page, module(building) is the way in:
 * it stores the choice and runs reloadData, which ends up in the reloadDataFor method of that
 * building. The static helpers only colour and place the nodes they are given and keep no state.
 * The bar stands apart and reads the guild's wealth by itself.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LGuildConfigSpec;
class LModuleTabButton;
class MScrollView;
namespace mlib {
class MControl;
}

/// Tab 30: the guild's four buildings, each with its level, what the next level brings, its price in the guild's
/// wealth and the guild level it needs. The leader and the consultants raise them.
class LGuildUpgradeView : public FromLayout<LGuildUpgradeView, "GuildUpgradeView.ccbi">, public LMainSceneTab {
public:
    unsigned module() const { return module_; }
    // Does more than set the field: the whole page is redrawn and the introduction goes back to
    // its start.
    void module(unsigned building);

    void reloadData() override;
    void onTabShown() override {}
    // The lighter refresh, for when numbers have changed but the chosen building and the locks
    // have not.
    void reloadDataForUpgrade();
    // This and the three after it expect a guild to exist and their panel to be shown already; go
    // through reloadData or reloadDataForUpgrade.
    void reloadDataForGreatHall();
    void reloadDataForShop();
    void reloadDataForShrine();
    void reloadDataForResearch();
    void updateSpriteArrow();
    void openShrine();
    void openResearch();
    void showEffect();
    void showModuleOpenEffect(engine::Node* node);

    static void updateGuildLevelRequire(engine::Label* label, const LGuildConfigSpec* record);
    static void updateCost(engine::Label* label, const LGuildConfigSpec* record);
    static void adjustForCost(engine::Node* title, engine::Node* icon, engine::Node* cost);
    static void adjustForUpgrade(engine::Node* title, engine::Node* current, engine::Node* arrow, engine::Node* next);
    static void adjustForTitleContent(engine::Node* title, engine::Node* content);
    static void constrainPositionTo(engine::Node* node, engine::Node* other);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onUpgradeTapped();
    void claimFreeBadges();
    /// A blocker over the whole screen while the upgrade is under way.
    void openBusyLayer();
    // Does nothing when no blocker is up.
    void closeBusyLayer();
    /// The panel of a building with a next level, or its last-level panel.
    bool showNextLevel(engine::Layer* panel, engine::Layer* maxPanel, unsigned building, const char* levelFormat,
                       const char* introduction);

    // One of the Building ids from 1 to 4, starting at the great hall. Another value would leave
    // every building panel hidden.
    unsigned module_ = 1;
    // The size of the introduction's window, read once in onLoaded and not changed afterwards.
    Size scrollViewSize;
    // Null whenever no blocker is up; openBusyLayer and closeBusyLayer both decide by that.
    Ref<engine::Layer> busyLayer;

    Ref<mlib::MControl> layerWealth;
    Ref<engine::Label> lblGuildWealth, lblLevel, lblIntroduction, lblNextHint;
    // Each of these stays bound while its building is locked; for the shrine and the academy a
    // Disable button is then shown as well and takes the tap.
    Ref<LModuleTabButton> btnGreatHall, btnShop, btnShrine, btnResearch;
    Ref<engine::Button> btnShrineDisable, btnResearchDisable, btnUpgrade;
    Ref<engine::Sprite> spriteGreatHallSelect, spriteGreatHallUnselect, spriteShopSelect, spriteShopUnselect,
        spriteShrineSelect, spriteShrineUnselect, spriteShrineDisable, spriteResearchSelect, spriteResearchUnselect,
        spriteResearchDisable, spriteArrow;
    Ref<MScrollView> scrollView;
    Ref<engine::Layer> layerIntroduction;
    Ref<engine::Node> titleEffectNode;

    // Of layerGreatHall and layerGreatHallMax at most one is visible; the same holds for the pairs
    // of the other buildings. Labels ending in Max belong to the last-level panel.
    Ref<engine::Layer> layerGreatHall, layerGreatHallLimit, layerGreatHallCost, layerGreatHallOpen, layerGreatHallMax;
    Ref<engine::Label> lblMemberLimitTitle, lblMemberLimitCur, lblMemberLimitNext, lblGreatHallCostTitle,
        lblGreatHallCost, lblGreatHallOpenHint, lblMemberLimitTitleMax, lblMemberLimitCurMax;
    Ref<engine::Sprite> spriteMemberLimit, spriteGreatHallCost;

    Ref<engine::Layer> layerShop, layerShopMax;
    Ref<engine::Label> lblShopRequireTitle, lblShopRequire, lblShopCostTitle, lblShopCost;
    Ref<engine::Sprite> spriteShopCost;

    Ref<engine::Layer> layerShrine, layerShrineMax;
    Ref<engine::Label> lblShrineRequireTitle, lblShrineRequire, lblShrineSpiritLevelTitle, lblShrineSpiritLevelCur,
        lblShrineSpiritLevelNext, lblShrineAltarTitle, lblShrineAltarCur, lblShrineAltarNext, lblShrineCostTitle,
        lblShrineCost, lblShrineSpiritLevelTitleMax, lblShrineSpiritLevelCurMax, lblShrineAltarTitleMax,
        lblShrineAltarCurMax;
    Ref<engine::Sprite> spriteShrineSpiritLevel, spriteShrineAltar, spriteShrineCost;

    Ref<engine::Layer> layerResearch, layerResearchMax;
    Ref<engine::Label> lblResearchRequireTitle, lblResearchRequire, lblResearchLevelTitle, lblResearchLevelCur,
        lblResearchLevelNext, lblResearchCostTitle, lblResearchCost, lblResearchLevelTitleMax, lblResearchLevelCurMax;
    Ref<engine::Sprite> spriteResearchLevel, spriteResearchCost;
};

/// The guild's wealth, as it was when the bar came into sight.
class LInfoBarForGuildUpgrade : public InLayout<LInfoBarForGuildUpgrade>, public mlib::MEventDispatcher {
public:
    // Called on each enter; callers may use it to bring the figure up to date in between.
    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<engine::Label> lblWealth;
};

#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LEnhancePreviewView;
class LEvolveEntryView;
class LMainSkillUpgradeView;
class LSceneContext;
class LTabButton;

/// The pages of TAB_GROWTH, as its context.
enum MainSceneGrowth_t : unsigned {
    GROWTH_ENHANCE = 0,
    GROWTH_EVOLVE = 1,
    GROWTH_FUSE = 2,  ///< has no page
    GROWTH_SKILLS = 3,
    GROWTH_CAPTAIN_SKILL = 4,
};

/// The altar tab: the enhance, evolve and skills pages under their buttons. It can save its state in the client
/// state, so that the player finds it as it was after a detour to a battle or the shop.
class LMainSceneGrowthView : public FromLayout<LMainSceneGrowthView, "MainSceneGrowthView.ccbi">, public LMainSceneTab {
public:
    /// A MainSceneGrowth_t. Shows with the next `reloadData`.
    Property<unsigned> curMod;
    /// 1 when the opener chose the page.
    Property<unsigned> type;

    void reloadData() override;
    void onTabShown() override;
    void setModEvolve();

    LSceneContext* saveSceneContext() const;
    void loadSceneContext(const LSceneContext* context);

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onFuseTapped();
    void onCloseTapped();

    /// Tells whether the page changed.
    bool switchMod(MainSceneGrowth_t mod);
    void arrangeButtons();
    void select(const LTabButton* button);
    void showSkillsPage();
    void addCaptainSkillDot();
    bool restoreSavedContext();
    void guideToTabs();

    Ref<LEnhancePreviewView> viewEnhance;
    Ref<LEvolveEntryView> viewEvolve;
    Ref<LMainSkillUpgradeView> viewSkillUpgrade;
    Ref<LTabButton> btnEnhance;
    Ref<LTabButton> btnEvolve;
    Ref<LTabButton> btnInfluence;
    Ref<engine::Button> btnEvolveForNewbie;
    Ref<engine::Button> btnClose;
    Ref<engine::Node> placeEnhanceHoder;
    Ref<engine::Node> placeEvolveHoder;
    Ref<engine::Node> placeInfluenceHoder;
    bool contextRetained = false;
};

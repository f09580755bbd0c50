#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewMedium;
class LCardViewSmall;
class LEquipMaterialFuseDialog;
class LSceneContext;
namespace growth {
class GrowthFlag;
}
namespace mlib {
class MEvent;
}

/// The evolution page of the equipment growth tab: the piece beside what it becomes, its materials with owned and
/// needed counts, and the coins. A tap on a material opens the dialog that fuses it or leads to where it drops; the
/// page keeps that dialog across a battle through the scene context.
class LEquipEvolveView : public InLayout<LEquipEvolveView>, public LMainSceneTab, public mlib::MEventDispatcher {
public:
    /// Posted after an evolution that opened the gems.
    static constexpr const char* EVENT_GEM_OPEN = "event_gem_open";
    static constexpr size_t SLOTS = 5;
    static constexpr size_t STARS = 6;

    LEquipEvolveView();
    ~LEquipEvolveView() override;

    Property<Ref<engine::Button>> btnEvolve;

    void reloadData() override;
    /// The guide's steps on this page.
    void onTabShown() override;
    /// The checks and the request; the material dialog's evolve button calls it too.
    void doEvolve();
    void stopEffects() {}
    void resetAfterEvolving();

    LSceneContext* saveSceneContext() const;
    void loadSceneContext(const LSceneContext* context);

    void onEnter() override;
    void onExit() override;
    void onExitTransitionStart() override;

private:
    struct MaterialSlot {
        Ref<engine::Node> placeholder;
        Ref<LCardViewSmall> view;
        Ref<engine::Label> lblCount, lblNotEnough;
        Ref<engine::Sprite> inBand, lock;
        Ref<engine::Sprite> frame;  ///< the rotating lights of an owned material
    };
    struct Side {
        Ref<LCardViewMedium> card;
        Ref<engine::Label> lblLevel, lblAttr, lblSub1, lblSub2;
        Ref<engine::Sprite> iconAttr, iconSub1, iconSub2;
        Ref<engine::Layer> layer;
        std::array<Ref<engine::Sprite>, STARS> stars;
    };

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void resetSides();
    void showSource();
    void showTarget();
    void showMaterials();
    void adjustCost();
    void reloadMaxLayer();
    void recomputeMaterials();
    void onMaterialTapped(mlib::MEvent* event);
    void onEvolveTapped();
    void openDialog(const LSceneContext* context);
    void showEvolveEffect();
    void showSuitTips();
    void afterEvolve();
    /// A blocker over the whole screen while the evolution is under way and its effect plays.
    void openBlocker();
    void closeBlocker();
    void showDetail(LCardViewMedium* view);

    std::array<MaterialSlot, SLOTS> slots;
    Side src, dst;
    Ref<engine::Node> layerSrcSelectCard, placeholderSrcEffect;
    Ref<engine::Button> btnSrcCard, btnDstCard;
    Ref<engine::Sprite> spriteDstDisable, spriteHideCost;
    Ref<engine::Layer> layerCost, layerEvolveMax;
    Ref<engine::Label> lblCostCoinHide, lblCost, lblMaxLevelDst, lblQualityFiniteDesc, lblMaxQualityDesc;
    Ref<engine::Node> nodePropertyOrg, nodePropertyMax, nodeCardOrg, nodeCardMax;

    Ref<LEquipMaterialFuseDialog> fuseDialog;
    Ref<engine::Layer> blocker;
    bool gemOpened = false;
    std::unique_ptr<growth::GrowthFlag> growthFlag;
};

#pragma once

#include <array>

#include "Classes/views/growth/Altar.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LCardViewMedium;
class LCardViewSmall;
class LEvolveMaterialFuseDialog;
class LPropSpec;
class LSceneContext;
class LUserCard;
class LUserProp;

/// The altar on which a card at its top level turns into its next form. It shows both, with the materials and the cost.
/// The selection lives in the client state, where the list and the card detail also put it.
class LEvolveEntryView : public FromLayout<LEvolveEntryView, "EvolveEntryView.ccbi">, public LMainSceneTab {
public:
    Property<Ref<LCardViewMedium>> viewSrcCard;
    Property<Ref<LCardViewMedium>> viewDstCard;

    void reloadData() override;
    void onTabShown() override;

    // The page's own share of a saved screen: its material dialog.
    LSceneContext* saveSceneContext() const;
    void loadSceneContext(const LSceneContext* context);

    /// Also for the material dialog's evolve button.
    void onEvolveTapped();

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    void onExit() override;

private:
    static constexpr size_t SLOT_COUNT = 5;
    static constexpr size_t STAR_COUNT = 6;

    /// The figures under one of the two cards.
    struct Figures {
        Ref<engine::Layer> layer;
        Ref<engine::Label> level;
        Ref<engine::Label> hp;
        Ref<engine::Label> damage;
        Ref<engine::Label> supply;
        std::array<Ref<engine::Sprite>, STAR_COUNT> stars;

        void bind(engine::Bindings& layout, const std::string& side);
        /// Null hides them. The level is left to the side.
        void show(const LUserCard* card) const;
        void showStars(unsigned count) const;
    };
    struct Slot {
        Ref<LCardViewSmall> icon;
        Ref<engine::Node> placeholder;
        Ref<engine::Label> count;
        Ref<engine::Label> notEnough;
        Ref<engine::Sprite> inBand;
        Ref<engine::Sprite> bandBg;
        Ref<engine::Sprite> lock;
        Ref<engine::Sprite> rotatingFrame;

        void bind(engine::Bindings& layout, const std::string& number);
        void clear() const;
        void showCard(LUserCard* card) const;
        void showProp(const LUserProp* prop, unsigned required) const;
        void showReady(bool isReady, unsigned star) const;
    };

    // LEvolveEntryView.cpp
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onSrcCardTapped();
    void onDstCardTapped();
    void onMaterialTapped(const LCardViewSmall* icon);
    /// On the tapped prop, or as a saved context left it.
    void openFuseDialog(LPropSpec* prop, const LSceneContext* saved);
    void onMaterialsChanged();

    // LEvolveEntryViewFigures.cpp
    void showCards(LUserCard* source, LUserCard* result);
    void showSource(const LUserCard* source);
    void showResult(const LUserCard* source, const LUserCard* result);
    void showCost(const LUserCard* source);
    void showMaterials(LUserCard* source);
    void adjustCost();
    std::array<Node*, 3> costRow() const { return {lblCostCoinHide, spriteHideCost, lblCost}; }

    // LEvolveEntryViewEvolution.cpp
    void checkEvolve();
    void doEvolve();
    void blockInput();
    void showEvolveEffect();
    float dissolveSource();
    float dissolveMaterials();
    void afterEvolve();

    growth::GrowthFlag growthFlag;
    /// Takes every touch while the request and the animation run.
    Ref<engine::Layer> overlay;
    /// Forgotten when it closes, so that a later save keeps nothing of it.
    Ref<LEvolveMaterialFuseDialog> fuseDialog;

    Figures src;
    Figures dst;
    std::array<Slot, SLOT_COUNT> slots;
    Ref<engine::Label> lblSelectCard;
    Ref<engine::Button> btnSrcCard;
    Ref<engine::Node> placeholderSrcEffect;
    Ref<engine::Sprite> spriteDstDisable;
    Ref<engine::Label> lblMaxLevelDst;
    Ref<engine::Layer> layerCost;
    Ref<engine::Label> lblCostCoinHide;
    Ref<engine::Sprite> spriteHideCost;
    Ref<engine::Label> lblCost;
    Ref<engine::Button> btnEvolve;
};

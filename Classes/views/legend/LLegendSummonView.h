#pragma once

#include <array>

#include "Classes/views/common/View.h"

namespace mlib {
class MEvent;
}
class LCardViewMedium;
class LLegendCardMaterialView;

/// Tab 78: the summoning of one legendary card or spirit, with the eight places of the materials that it takes. The
/// screen also owns the summoning's effect: a shot from each material, sparks by the target and a burst at its middle.
class LLegendSummonView : public FromLayout<LLegendSummonView, "LegendSummonView.ccbi"> {
public:
    static constexpr unsigned SLOT_COUNT = 8;

    Property<Ref<engine::Label>> lblTitle;
    Property<Ref<engine::Label>> lblDesc;
    Property<Ref<engine::Sprite>> spriteTargetMask;
    Property<Ref<LCardViewMedium>> viewCardMedium;
    Property<Ref<engine::Button>> btnSummon;

    void reloadData();
    void onEnterTransitionFinished() override;

    void runCallEffectAction();
    struct Bullet {
        bool hasRun;
        float seconds;
        float edgeStart;
    };
    Bullet runBulletEffectAction(unsigned slot, float delay);
    void runShineEdgeAction(bool side, float delay);
    void runShineCenterAction(float delay);
    void afterCallEffect();
    void restore();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onMaterialTapped(mlib::MEvent* event);
    void onSummonTapped();
    void onTargetTapped();
    void clearSummonTitle();

    std::array<Ref<LLegendCardMaterialView>, SLOT_COUNT> slots;
    bool isEffectRunning = false;
    bool isEffectShown = false;
};

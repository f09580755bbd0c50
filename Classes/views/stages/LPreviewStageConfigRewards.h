#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/stages/StageRules.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MGrid;
}

/// The popup that shows what a stage drops and what it does to the team, with a button into the fight. Its close button
/// posts events::SHOP_REWARD_CLOSED on it.
class LPreviewStageConfigRewards : public FromLayout<LPreviewStageConfigRewards, "PreviewStageConfigRewards.ccbi">,
                                   public mlib::MEventDispatcher {
public:
    // Set these before showing it.
    Property<Ref<LStageConfigSpec>> stageConfig;
    Property<ClickType_t> stageTag{CLICK_LOCKED};

    Property<Ref<engine::Button>> btnFight;

    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void fillGrid();
    /// Answers the height that they take.
    float showBuffs();
    void growDownwards(float forRows, float forBuffs);
    void guideToFight();
    void updateFightTouchPriority();

    void onViewTapped(const LReward* tapped);
    void onCloseTapped();
    void onFightTapped();
    void onNoFightTapped();

    Array<LReward> rewards;
    Ref<mlib::MGrid> gridBg;
    Ref<engine::Scale9Sprite> spriteBg;
    Ref<engine::Scale9Sprite> spriteRwdBg;
    Ref<engine::Label> lblDes;
    Ref<engine::Label> lblDrop;
    /// Lies under the fight button, and takes the taps while that is disabled.
    Ref<engine::Button> btnNoFight;
};

#pragma once

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"
#include "engine/scene/Layer.h"

/// The noodle shop of the events hub, also tab 67: a bowl restores energy a few times a day, with a wait between bowls.
class LBlessingView : public FromLayout<LBlessingView, "BlessingView.ccbi"> {
public:
    void reloadData();
    void updateCountDown();
    void countDownStart();
    void countDownStop();
    void changeToOK();
    void playBlessOKSoundEffect();
    void stopBlessOKSoundEffect();
    void onBlessTapped();

    Property<Ref<engine::Label>> lblDesc, lblStatus;
    Property<Ref<engine::Button>> btnBless;
    Property<Ref<engine::Node>> nodeEffect;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void tick(float);
    void playRelease(unsigned energy);

    Ref<engine::Sprite> spriteBlessEff;
    RequestLock blessing;
    int snd_effect_id = -1;
};

/// The white flash of a served bowl: still for a quarter of a second, then a flash up to white and back, then gone.
class LBlessEffortView : public engine::LayerColor {
public:
    static LBlessEffortView* createBlessEffort();
    static LBlessEffortView* createBlessEffortView();
    LBlessEffortView();

    void updateOpacity(float dt);

private:
    float elapsed = 0;
    const float step = 0.083333f;
};

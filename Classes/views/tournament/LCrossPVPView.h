#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "mlib/c++/Json.h"

namespace mlib {
class MEvent;
}
class LPVPChampionView;
class LPVPDetailView;
class LSignUpView;

/// The weekly cross-server tournament: the panel of the player's status, the sign-up, the rounds or the champion,
/// or a line that says why there is nothing to do, with a count-down to the phase's end, after which it asks again.
class LCrossPVPView : public FromLayout<LCrossPVPView, "CrossPVPView.ccbi">, public LMainSceneTab {
public:
    void onTabShown() override {}
    void reloadData() override;
    void onEnterTransitionFinished() override;

    void getPVPStatus();
    void countDown();
    void onSignUpPVP(mlib::MEvent* event);
    void showDoNotParticipate();

    void onCloseTapped();
    void onRecordTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void take(JsonView reply);
    void layOutTips();

    unsigned status = 0;
    unsigned countDownEnd = 0;
    Json::Value context;

    Ref<engine::Node> bg1;
    Ref<engine::Layer> layerTips, layerRecord;
    Ref<engine::Sprite> spriteRecordNotify;
    Ref<engine::Scale9Sprite> spriteBg;
    Ref<engine::Label> lblDes, lblTitle;
    Ref<LSignUpView> viewSignUp;
    Ref<LPVPDetailView> viewPVPDetail;
    Ref<LPVPChampionView> viewChampion;
};

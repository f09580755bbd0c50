#pragma once

#include "Classes/views/campaign/VictoryResults.h"
#include "Classes/views/common/View.h"

namespace engine {
class ProgressTimer;
}
class LLevelUpView;
class LRewardView;

/// The victory screen of a campaign stage: the rating, the earnings, the experience bar with each new level, and the
/// loot. A tap skips what is moving or goes on; the last one leaves for the main scene.
class LCampaignRewardView : public FromLayout<LCampaignRewardView, "CampaignRewardView.ccbi"> {
public:
    ~LCampaignRewardView() override;

    /// Set before the view is shown.
    VictoryResults results;

    /// "s", "a", "b", "c" or "d".
    static std::string getRatingSign(unsigned rating);
    static std::string getRatingImg(unsigned rating);
    static std::string getRatingOuterBgImg(unsigned rating);
    static std::string getRatingInnerBgImg(unsigned rating);

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void update(float seconds) override;

private:
    // LCampaignRewardView.cpp: what it shows
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void reloadData();
    void showLoot();
    void showRewardEffect();
    void showTime();
    void showStamp();
    std::string getStampsTips() const;
    void showLevel(unsigned level);
    void adjustLevel();

    // LCampaignRewardViewSteps.cpp: from the entrance to the way out
    void playEntrance();
    void revealRating(float wait);
    void runSkippable(engine::Node* node, engine::Action* action);
    void allAnimationGotoEnd();
    void announceLevel();
    void onRewardDue();
    void onCloseTapped();
    void dismissLevel();
    void offerFriendship();
    bool TriggerPlotIfNeed();
    void continueNextStepPlot(unsigned conversationId);
    void close();
    void goToCurCampMap();

    Ref<engine::Layer> layerLevelUp, layerReward, viewInfo, viewContent, viewFadeIn, layerLevel, layerPassTime,
        layerStamp;
    Ref<engine::Layer> viewCoin, viewFriendPoint, viewExp, viewExpProg;
    Ref<LLevelUpView> viewLevelUp;
    Ref<LRewardView> viewReward;
    Ref<engine::Label> lblName, lblCampaignName, lblCampaignReward, lblTapToContinue;
    Ref<engine::Label> lblCoin, lblVipCoin, lblExp, lblVipExp, lblFriendPoint, lblLevel, lblExpDes, lblExpUp;
    Ref<engine::Label> lblTotalTime, lblTimeRating, lblStamp, lblPass;
    Ref<engine::ProgressTimer> progExp;
    Ref<engine::Button> btnClose;
    Ref<engine::Sprite> spriteRating, spriteRatingInnerBg, spriteRatingOuterBg;
    Ref<engine::Scale9Sprite> spriteLVBG;

    unsigned shownLevel = 0;
    bool isLevelUpEnd = true;
    /// The entrance, which a tap brings to its end.
    Array<engine::Action> actions;
};

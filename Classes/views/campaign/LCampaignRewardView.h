#pragma once

#include "Classes/views/campaign/VictoryResults.h"
#include "Classes/views/stages/StageResultView.h"

/// The victory screen of a campaign stage. Besides the gains it shows the rating, the time and the stamp, and it leads
/// back to the main scene, by way of the stage's conversation if it has one.
class LCampaignRewardView : public FromLayout<LCampaignRewardView, "CampaignRewardView.ccbi", StageResultView> {
public:
    /// Set before the view is shown.
    void results(const VictoryResults& won);

    /// "s", "a", "b", "c" or "d".
    static std::string getRatingSign(unsigned rating);
    static std::string getRatingImg(unsigned rating);
    static std::string getRatingOuterBgImg(unsigned rating);
    static std::string getRatingInnerBgImg(unsigned rating);

    void update(float seconds) override;

private:
    // LCampaignRewardView.cpp: what it shows
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void reloadData() override;
    void showRewardEffect();
    void showTime();
    void showStamp();
    std::string getStampsTips() const;
    void adjustLevel();

    // LCampaignRewardViewSteps.cpp: from the entrance to the way out
    void playEntrance() override;
    void revealRating(float wait);
    void onRewardShown() override;
    void leave() override;
    void offerFriendship();
    bool TriggerPlotIfNeed();
    void continueNextStepPlot(unsigned conversationId);
    void close();
    void goToCurCampMap();

    Ref<engine::Layer> viewContent, viewFriendPoint, layerLevel, layerPassTime, layerStamp;
    Ref<engine::Label> lblCampaignReward, lblFriendPoint, lblTotalTime, lblTimeRating, lblStamp, lblPass;
    Ref<engine::Sprite> spriteRating, spriteRatingInnerBg, spriteRatingOuterBg;
    Ref<engine::Scale9Sprite> spriteLVBG;

    VictoryResults victory;
};

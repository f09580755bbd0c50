#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/home/EnergyGauge.h"
#include "Classes/views/stages/HeroFightsPlate.h"

class LCampaignMapCellView;
class LCampaignMapPageView;
class MScrollView;

/// The main scene's campaign stage: a paged map for each kind of campaign. It also celebrates a cleared campaign, opens
/// the next one, and runs the guide's steps that start from the map.
class LCampaignEntry : public FromLayout<LCampaignEntry, "CampaignEntry.ccbi"> {
public:
    LCampaignEntry();
    ~LCampaignEntry() override;

    /// The CampaignType on show; setting it does not rebuild the map.
    Property<unsigned> type;
    void switchType(unsigned kind);
    void reloadData();

    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    // LCampaignEntry.cpp
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void setUpBody();
    void setUpMap();
    void onBackTapped();
    void updateOtherCampaignsOpen();
    void tick();
    void updateStamina();
    void updateLeftTimes();
    unsigned rememberedPage() const;
    void reloadMap(unsigned page);
    void buildPages(bool isActivity);
    void turnPage(int step);
    bool shouldIgnoreTap() const;
    void updatePageIndex(unsigned page);
    void onScrollViewPageChanged();
    /// Counted over all pages.
    LCampaignMapCellView* getMapCell(unsigned index) const;
    LCampaignMapCellView* getCurPageCampCellById(unsigned campaignId) const;
    unsigned getCurCampId() const;

    // LCampaignEntryEffects.cpp: a cleared campaign
    bool isClearPending() const;
    bool canShowCampEff() const;
    void showCampEffIfDue();
    void showCampEff();
    void onClearShown();
    void forbidCurrentCampaign();
    void showCampOpenEff();
    void onOpeningShown();

    // LCampaignEntryEffects.cpp: the guide
    void newbieFight();
    void guideToOtherFeatures();
    void guideToFirstCell(unsigned conversation, std::function<void()> whenClosed = {});
    void openHeroCampaignsIfDue();
    void revealTab(engine::Button* tab, std::function<void()> whenShown);
    void showActivityFirstOpenEffect();
    void showOpenEliteEffect();
    void showOpenHeroEffect();

    Ref<MScrollView> scrollBody, scrollView;
    Ref<engine::Layer> containerLayer, layerPage, layerPagePre, layerPageNext, layerHero;
    Ref<engine::Button> btnNormal, btnElite, btnHero, btnActivity, btnPagePre, btnPageNext, btnDisableAll;
    Ref<engine::Label> lblPage;
    HeroFightsPlate heroFights;
    EnergyGauge energy;

    Array<LCampaignMapPageView> campaignPageViews;
    unsigned pageCount = 1;
    bool clearEffShown = false;
    bool stageChanging = false;
    Point elitePos, heroPos, activityPos;
};

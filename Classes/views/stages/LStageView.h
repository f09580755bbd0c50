#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/home/EnergyGauge.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/stages/HeroFightsPlate.h"
#include "Classes/views/stages/StageRules.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LStageCellView;

/// One campaign's stages from the bottom up, and over them its clear rewards and its mop-up. A touch on a stage leads
/// to the fight.
class LStageView : public FromLayout<LStageView, "StageView.ccbi">,
                   public engine::TableViewDataSource,
                   public engine::TableViewDelegate,
                   public mlib::MEventDispatcher,
                   public LMainSceneTab {
public:
    /// Posted on the client state.
    static constexpr const char* EVENT_TAB_HIDDEN = "EVENT_TAB_HIDDEN";

    /// Set it before the view is shown.
    Property<Ref<LCampaignConfigSpec>> campaignConf;

    void reloadData() override;

    void onTabShown() override;
    void onTabHidden() override;
    void onTabWillHide() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onBackTapped();
    void updateStamina();
    void reloadRows();
    void restoreOffset();
    void loadRanks();
    void startTimeTick(float seconds);
    void time_tick();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    template <class Cell>
    Cell* reuseOrCreate(const char* identifier, const std::function<void(Cell*)>& prepare);
    void adopt(LStageCellView* cell);
    engine::TableViewCell* stageCell(const stages::Row& row);
    engine::TableViewCell* lastStageCell(LStageConfigSpec* stage);
    template <class Cell>
    engine::TableViewCell* rewardCell(const char* identifier, const char* claimedEvent);
    engine::TableViewCell* mopupCell();
    void enterStage(LStageConfigSpec* stage);

    // LStageViewGuide.cpp
    void guideToStage();
    void activityDialog();
    LStageCellView* holdListOn(size_t row);
    bool isHeldByGuide() const;
    bool isWhollyInView(const engine::Node* cell) const;

    EnergyGauge energy;
    Ref<engine::Layer> tableViewContent;
    Ref<engine::TableView> tableView;
    Ref<engine::Sprite> spriteLand;
    Ref<engine::Label> lblTitle;
    Ref<engine::Button> btnBack;
    Ref<engine::Layer> layerHero;
    HeroFightsPlate heroFights;

    Array<LStageConfigSpec> stageConfigArray;
    std::vector<stages::Row> rows;
    /// The preview button of a row that the guide wants touched as a whole.
    Weak<engine::Button> mutedPreview;
    /// A button inside a row has acted on the touch that the table is about to report.
    bool shouldCancelTouch = false;
};

#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LCardViewSmall;
class LUserMission;
class LVavudMission;

/// One dispatch mission: its grade, name and time, the heroes sent or to be sent, its pay, and the one action that
/// fits: start it, finish it at once for cash, or claim its pay.
class LMissionCellView : public FromLayout<LMissionCellView, "MissionCellView.ccbi", engine::TableViewCell>,
                         public mlib::MEventDispatcher {
public:
    static constexpr std::size_t SLOTS = 5;
    /// By grade, 0 to 5; any higher grade looks like 0.
    static const std::array<const char*, 6> GRADE_IMAGES, GRADE_CELLBG_IMAGES, GRADE_TEXTBG_IMAGES;

    LUserMission* uMission() const { return mission_; }
    /// Null empties the row.
    void uMission(LUserMission* mission);
    void reloadData();
    void countDown();
    void aspectOfGrade(unsigned grade);
    void adjustCardViews(unsigned count);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    LVavudMission* detail() const;
    void showState();
    bool showSlots(const LVavudMission& kind);
    void showPay(const LVavudMission& kind, bool isTeamComplete);
    void fitName();
    void onViewTapped(LCardViewSmall* slot);
    void onShowDetail();
    void onRewardTapped();
    void onAssignTapped();
    void onAssignDisableTapped();
    void onBoostTapped();
    void start();
    void boost(unsigned cost);

    Ref<LUserMission> mission_;
    bool hasReloadedAtEnd = false;

    Ref<engine::Sprite> spriteGrade;
    Ref<engine::Scale9Sprite> cellBG, cellBGL, textBg1, textBg2, costBg;
    Ref<engine::Layer> scrollContainer, layerTime, layerReward, layerTimeLeft, cardViewHolder;
    Ref<engine::Label> lblName, lblTimeDesc, lblTime, lblTimeLeftDesc, lblTimeLeft, lblNum1, lblNum2, lblReward;
    Ref<LCardViewSmall> rewardView2;
    Ref<engine::Node> rewardPlaceHolder;
    Ref<engine::Button> btnReward, btnAssign, btnBoost, btnAssignDisable;
    std::array<Ref<LCardViewSmall>, SLOTS> cardViews;
    std::array<Ref<engine::Sprite>, SLOTS> addIcons;
};

/// The missions page of the events hub: the missions on offer, with their refresh, or those under way, one list at a
/// time, in three fixed rows that redraw whenever the missions change.
class LMissionView : public FromLayout<LMissionView, "MissionView.ccbi">,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
public:
    enum Mode : unsigned { WANTED = 1, WORKING = 2 };

    Property<Ref<engine::TableView>> tableView;
    Property<Ref<LMissionCellView>> emptyCell;
    Property<Ref<engine::Node>> effBtn;

    void reloadData();
    void reloadDataWanted();
    void reloadDataWorking();
    void doRefresh();
    void countDown();
    void addRewardEffect();
    unsigned mode() const { return mode_; }

    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void fillRows(const Array<LUserMission>& missions);
    void showRefreshPrice();
    void switchTo(Mode mode);
    void onMissionWorking() { switchTo(WORKING); }
    void onMissionPending() { switchTo(WANTED); }
    void onMissionWorkingDisable();
    void onRefreshTapped();
    void onClearTapped() {}

    std::array<Ref<LMissionCellView>, 3> viewMissions;
    Size defaultRowSize;
    unsigned mode_ = WANTED;
    float wantedOffset = 0;
    float workingOffset = 0;

    Ref<engine::Label> lblRefreshFree, lblRefreshCash, lblInMission, lblBtnMission;
    Ref<engine::Layer> layerRefresh, layerContainer, tableContainer;
    Ref<engine::Sprite> spriteCash;
    Ref<engine::Scale9Sprite> missionButtonBg;
    Ref<engine::Button> btnMissionWork, btnMissionWorkDisable, btnMissionPend, btnRefresh;
};

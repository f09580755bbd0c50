#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/stages/StagePicture.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MDragDownView.h"

class LCardViewSmall;
class LDreamlandDropDownEntryView;
class LStageConfigSpec;
class LTabTopForList;
namespace engine {
class Scale9Sprite;
}
namespace mlib {
class MRemoteSprite;
}

/// A stage of a dreamland: its stars, whether it is passed or locked, the moon coins it pays and its boss.
class LDreamlandStageCellView
    : public FromLayout<LDreamlandStageCellView, "DreamlandStageCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    /// Posted when the boss card takes a tap, before the table hears of it.
    static constexpr const char* EVENT_TOUCHED = "event_touched";

    Property<Ref<LStageConfigSpec>> stageConfig;
    Property<bool> isLocked;
    Property<bool> isAchieved;

    void reloadData(bool grey);
    void showStars();
    void silenceBossCard();

private:
    void bind(engine::Bindings& layout) override;
    void onViewTapped();

    StagePicture picture;
    Ref<engine::Sprite> spriteStageTypeBg, spriteStar1, spriteStar2, spriteCompleted, spriteCompletedGray;
    Ref<engine::Node> nodeStars;
    Ref<engine::Layer> layerLock;
    Ref<engine::Label> lblMoonNum;
};

/// Tab 101: the stages of the chosen dreamland, with its rule, its attempts left today and, once a stage is passed,
/// its mop-up.
class LDreamlandStageView : public FromLayout<LDreamlandStageView, "DreamlandStageView.ccbi">,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate,
                            public mlib::MEventDispatcher,
                            public MDragDownViewListener {
public:
    Property<Array<LStageConfigSpec>> stageConfigArray;
    Property<unsigned> limitCount;
    Property<bool> shouldCancelTouch;
    Property<bool> shouldFixPos;
    Property<Ref<engine::TableView>> tableView;

    void reloadData();
    void refreshInfo();
    void refreshDropDownView();
    void refreshTableView();
    void setStageViewPos();

    void dragDownViewAction(MDragDownView* view) override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void setUpRulePanel();
    void openTeam(size_t index);

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    unsigned campaignId = 0;
    Size tableSize;
    Size ruleMin, ruleMax;
    float ruleHeight = 0;

    Ref<LTabTopForList> tabTop;
    Ref<engine::Label> lblMoonNum, lblRemainTimes, lblTitle, lblRuleDesc;
    Ref<engine::Scale9Sprite> spriteRemainTimesBg, spriteRuleDescBG;
    /// The panel's plate lets a little through, and the rule lies over the mop-up: a second plate beneath covers it.
    Ref<engine::Scale9Sprite> spriteRuleDescBacking;
    Ref<engine::Layer> tableViewContent, layerDropDown, layerRuleDesc, layerRuleDescDragBar;
    Ref<engine::Button> btnBack;
    Ref<LDreamlandDropDownEntryView> dropDownView;
    Ref<MDragDownView> viewDragDown;
    Ref<engine::Node> nodeRuleMinSize, nodeRuleMaxSize;
    Ref<engine::Sprite> spriteRuleDescDragIcon;
};

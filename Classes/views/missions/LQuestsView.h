#pragma once

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"

class LUserQuest;
class LCardViewSmall;

/// One quest: what it asks, how far the player has come, and its first reward. A met quest is lit.
class LQuestCellView : public FromLayout<LQuestCellView, "QuestCellView.ccbi", engine::TableViewCell>,
                       public mlib::MEventDispatcher,
                       public mlib::MControlListener {
public:
    /// Null for the blank row at the end.
    Property<Ref<LUserQuest>> quest;
    Property<Size> originSize;

    void reloadData();
    /// Lays the row out for the height of its text.
    void adjust();
    LCardViewSmall* viewImage() const { return viewImage_; }

    void onEnterTransitionFinished() override;
    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showProgress();

    Ref<engine::Layer> layerContainer, layerCCB;
    Ref<engine::Label> lblTitle, lblText, lblNum, lblProgress;
    Ref<engine::Scale9Sprite> bgSelect, bgSelectExt, bgUnselect, bgUnselectExt;
    Ref<engine::Node> nodeCompleted;
    Ref<LCardViewSmall> viewImage_;
};

/// The quests on offer, one of each kind, those that may be claimed first. Tapping a met quest claims its rewards.
class LQuestsView : public FromLayout<LQuestsView, "QuestsView.ccbi">,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate,
                    public mlib::MEventDispatcher {
public:
    Property<Ref<engine::TableView>> table;
    Property<Ref<LQuestCellView>> forSizeQuestsCell;
    /// The next row touch went to a reward icon first.
    Property<bool> shouldCancelTouch;

    engine::Layer* placeholderList() const { return placeholderList_; }
    void reloadData();
    void onBackTapped();
    /// As a page of the events hub, under the hub's own title and close button: the list takes the page's height.
    void showAsHubPage();

    void onEnterTransitionFinished() override;
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    /// Null for the blank row.
    LUserQuest* questAt(size_t index) const;
    LQuestCellView* sizingRow();
    void complete(LUserQuest* quest);
    void closeBlocker();

    Ref<engine::Layer> placeholderList_;
    Ref<engine::Layer> layerTitleBar_;
    Ref<engine::Node> completionBlocker;
    Size lastRowSize;
};

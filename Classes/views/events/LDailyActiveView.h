#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LTableView.h"
#include "mlib/c++/MEventDispatcher.h"

class LDailyActiveConfigsSpec;
class LDailyActiveProgressView;

/// The daily task board, page 0 of the events hub: the day's score with its chests above, and a row for each task.
class LDailyActiveView : public FromLayout<LDailyActiveView, "DailyActiveView.ccbi">,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public mlib::MEventDispatcher {
public:
    /// The board on the stage, or null.
    static LDailyActiveView* getInstance();

    void reloadData();

    /// The rows, in the order that the table of tasks keeps for the player's state.
    Property<Array<LDailyActiveConfigsSpec>> dailyActiveSpecs;
    /// The task whose bar the player opened last; the bar follows it through reused rows.
    Property<Ref<LDailyActiveConfigsSpec>> dailyActiveSpecInfoBar;
    Property<bool> shouldCancelTouch;
    Property<engine::TableView*> tableView;
    Property<Ref<LDailyActiveProgressView>> progressView;
    Property<Ref<engine::Layer>> tableViewContent;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

    LDailyActiveView();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    Size cellSize;
};

#pragma once

#include <map>
#include <string>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"

class LWelfareActivity;
class LWelfareCellView;

/// The welfare offers, a row each as high as its description, with the time left in the rows in sight.
class LActWelfareView : public FromLayout<LActWelfareView, "ActWelfareView.ccbi">,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
public:
    Property<Array<LWelfareActivity>> activities;
    Property<Ref<engine::TableView>> tableView;
    Property<Ref<LWelfareCellView>> tmpCell;
    Property<Ref<engine::Node>> tableViewContent;

    void reloadData();
    void getOperationalActivities();
    void countDown();

    void onEnterTransitionFinished() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    /// Heights by description: rows that say the same are measured once.
    std::map<std::string, Size> sizes;
};

/*
 * Declares the hall of fame tab and the cell for one of its rows. The tab holds the records and
 * acts as data source and delegate of its own table; each cell is given one record and then told
 * to reload. Fetching is separate from drawing: getLegendRecords asks the server, while reloadData
 * works from the records already held.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MControl;
}
class LCardViewMedium;
class LCardViewSmall;
class LLegendRecord;

/// A player who has beaten the legend: the card, the name and when.
class LLegendRecordCellView
    : public FromLayout<LLegendRecordCellView, "LegendRecordCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher {
public:
    // May be null, for the blank row at the end of the list. Setting it is followed by reloadData,
    // which brings the labels and card up to date.
    Property<Ref<LLegendRecord>> record;
    Property<Ref<LCardViewSmall>> viewCard;
    Property<Ref<engine::Label>> lblName;
    Property<Ref<engine::Label>> lblTime;

    void reloadData();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};

/// Tab 83: the hall of fame of the legend's challenge, the first champion at the head and all of them below.
class LLegendRecordsView : public FromLayout<LLegendRecordsView, "LegendRecordsView.ccbi">,
                           public LMainSceneTab,
                           public engine::TableViewDataSource,
                           public engine::TableViewDelegate {
public:
    Property<Array<LLegendRecord>> records;
    Property<Ref<engine::TableView>> tableView;
    Property<Ref<engine::Node>> tableViewContent;
    Property<Ref<mlib::MControl>> abilityLayer;
    Property<Ref<mlib::MControl>> cheerLayer;

    // Sends the request and returns at once; the records change and the view reloads when the
    // reply succeeds.
    void getLegendRecords();
    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
    // Rows take no action when touched.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Layer> layerNoRecords, layerTips, layerRecords;
    Ref<engine::Scale9Sprite> spriteBg;
    Ref<engine::Label> lblDes, lblName, lblLevel, lblAbility, lblCheer, lblGodTitle, lblGodHistoryTItle;
    Ref<LCardViewMedium> viewCard;
};

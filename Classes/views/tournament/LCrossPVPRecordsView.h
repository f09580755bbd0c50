/*
 * Declares a table that shows whatever its owner puts into its properties, and the tab that owns
 * it, fetches the records and passes them on in reloadData.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/shared/LTableView.h"

class LPVPRecord;

/// The player's fights of the tournament, a page each.
class LCrossListView : public LTableView, public engine::TableViewDataSource {
public:
    static LCrossListView* create(Size viewSize) { return make<LCrossListView>(viewSize); }
    explicit LCrossListView(Size viewSize);

    // Must equal the size of records, since tableCellAt looks up a record for each index the table
    // asks for.
    Property<unsigned> cellCount;
    Property<Array<LPVPRecord>> records;
    Property<unsigned> signUpId;
    // Both the size reported to the table and the size new cells are created with.
    Property<Size> rowSize;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;
};

/// Tab 97: the player's fights in this week's tournament, each with its round, result and replay. Opening it counts
/// them all as read.
class LCrossPVPRecordsView : public FromLayout<LCrossPVPRecordsView, "CrossPVPRecordsView.ccbi">, public LMainSceneTab {
public:
    // Loading waits for onEnterTransitionFinished, so nothing is left to do here.
    void onTabShown() override {}
    void reloadData() override;
    void onEnterTransitionFinished() override;
    void onBackTapped();

    LCrossListView* tableView() const { return table; }
    Array<LPVPRecord> records() const { return shown; }
    unsigned signUpId() const { return ownId; }

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onScrollStatus(mlib::MEvent* event);

    Ref<LCrossListView> table;
    Array<LPVPRecord> shown;
    // The sign_up_id of the last reply, 0 until one arrives. The cells use it to tell the player
    // from his opponent.
    unsigned ownId = 0;
    Ref<engine::Layer> layerTips, layerBG;
    Ref<engine::Scale9Sprite> spriteBg;
    Ref<engine::Label> lblDes;
    Ref<engine::Sprite> spriteArrow;
    Ref<engine::Node> tableViewContent;
};

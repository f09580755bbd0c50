/*
 * Declares the table of guild records and the cell that draws one of them. The view is its own
 * table's data source and delegate, and it takes row sizes from a cell kept apart from those on
 * show.
 */
#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"

#include "Classes/module/LGuildEvent.h"

/// What happened in the guild, the server's last record at the top, each row as tall as its text.
class LGuildEventsView : public FromLayout<LGuildEventsView, "GuildEventsView.ccbi">,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public LMainSceneTab {
public:
    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSizeAt(engine::TableView* table, size_t index) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    Ref<engine::Layer> placeholderList;
    // Made in onLoaded(), so reloadData() must not be called earlier.
    Ref<engine::TableView> table;
    // Used for measuring alone; null until the table first asks for a size.
    Ref<class LGuildEventCellView> forSizeGuildCell;
};

/// One record: its sentence and its time.
class LGuildEventCellView : public FromLayout<LGuildEventCellView, "GuildEventCellView.ccbi", engine::TableViewCell>,
                            public mlib::MEventDispatcher {
public:
    // Stores the record without drawing it; call reloadData() next. Null makes the cell invisible.
    void event(LGuildEvent* event) { record = event; }
    void reloadData();
    // Takes the height from lblText, so its text and dimensions must be set before.
    void adjust();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    Ref<LGuildEvent> record;
    Ref<engine::Layer> layerContainer;
    Ref<engine::Label> lblText;
    Ref<engine::Label> lblTime;
    Ref<engine::Scale9Sprite> spriteBG;
};

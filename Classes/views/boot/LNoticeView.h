/*
 * Declares a popup that acts as data source and delegate of its own table, which asks back through
 * the three private overrides for the number, size and content of its rows.
 */
#pragma once

#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"

/// The notice board: a popup that lists the server's notices in rows of one size.
class LNoticeView : public FromLayout<LNoticeView, "NoticeView.ccbi">,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate {
public:
    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onCloseTapped();

    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

    Ref<engine::Node> placeholderList;
    // Built in onLoaded, so reloadData must not be called earlier.
    Ref<engine::TableView> table;
};

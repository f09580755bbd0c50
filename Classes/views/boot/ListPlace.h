#pragma once

#include "engine/controls/TableView.h"

/// A table with the size, position and anchor point of a layout's placeholder. The caller adds it.
inline engine::TableView* createTableAt(engine::Node* placeholder, engine::TableViewDataSource* source) {
    auto* table = engine::TableView::create(source, placeholder->contentSize());
    table->setAnchorPoint(placeholder->anchorPoint());
    table->setPosition(placeholder->position());
    return table;
}

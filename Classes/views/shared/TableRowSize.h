#pragma once

#include "engine/controls/TableView.h"

/// The size of a kind of row in a table: the table's width, and the height that the row's layout has, measured once.
template <class Cell>
engine::Size rowSizeOf(const engine::TableView* table) {
    static const float height = Cell::createWithCCB(table->viewSize())->height();
    return {table->width(), height};
}

#pragma once

#include "engine/base/Prelude.h"

/// The size of every row of a kind, measured once on a row loaded at `size`: a table asks for it at every reload. The
/// measured row runs no actions, which would keep it alive.
template <class Row>
Size measureRow(Size size) {
    static const Size measured = [size] {
        Ref<Row> row = Row::createWithCCB(size);
        row->stopAllActions();
        return row->contentSize();
    }();
    return measured;
}

/*
 * Computes a gift pack's item area, from the item count to the rows, the height and the corner of
 * each cell, with y measured up from the container's bottom.
 */
#include "Classes/views/deposit/GiftPackLayout.h"

#include <algorithm>

namespace giftpack {

namespace {

constexpr float WIDEST_GAP = 40;
constexpr int DIAMOND = 4;

}  // namespace

int rowCount(int items) {
    return items <= 0 ? 0 : (items - 1) / PER_ROW + 1;
}

float stuffHeight(int items) {
    const int rows = rowCount(items);
    return CELL_HEIGHT * rows + MARGIN * (rows + 1);
}

std::vector<Point> itemPlaces(int items, Size container) {
    std::vector<Point> places;
    for (int row = 0, left = items; left > 0; ++row, left -= PER_ROW) {
        const int inRow = std::min(left, PER_ROW);
        const float cells = CELL_WIDTH * inRow;
        // Three cells in a container 640 wide leave 85 for two gaps, so 42.5 is cut to 40; a
        // single item skips the division by zero.
        const float gap = inRow == 1 ? 0 : std::min((container.width - cells - 2 * MARGIN) / (inRow - 1), WIDEST_GAP);
        const float start = std::max((container.width - cells - (inRow - 1) * gap) / 2, MARGIN);
        const float y = container.height - MARGIN - CELL_HEIGHT - (CELL_HEIGHT + MARGIN) * row;
        for (int column = 0; column < inRow; ++column) places.push_back({start + (CELL_WIDTH + gap) * column, y});
    }
    if (items == DIAMOND) {
        // Four items make a row of three and a row of one; lowering the outer two by 125 gives the
        // diamond.
        places[0].y -= CELL_HEIGHT / 2;
        places[2].y -= CELL_HEIGHT / 2;
    }
    return places;
}

}  // namespace giftpack

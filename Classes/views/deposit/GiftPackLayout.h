#pragma once

#include <vector>

#include "engine/base/Prelude.h"

// Where the items of a personal gift pack stand: rows of three, the rows centred, four items as a diamond.
namespace giftpack {

inline constexpr float CELL_WIDTH = 175;
inline constexpr float CELL_HEIGHT = 250;
inline constexpr float MARGIN = 15;
inline constexpr int PER_ROW = 3;

int rowCount(int items);
/// The height of the item area for so many items.
float stuffHeight(int items);
/// The lower-left corner of each item in a container of that size.
std::vector<Point> itemPlaces(int items, Size container);

}  // namespace giftpack

#pragma once

#include <cstdint>

// The arithmetic of the detail viewer's swipe. Progress is in pages, positive towards the next one.
namespace cards {

/// Which page shows at some point of a swipe, and how solid it is.
struct SwipeLook {
    int step;  ///< From the page that the swipe started on: -1, 0 or 1.
    uint8_t opacity;
};

/// The first page fades out over the first half of the way, and its neighbour in over the second.
SwipeLook swipeLook(float progress);
/// Where a released swipe settles: on the page that shows, or one further after a flick.
float settledProgress(float shownOffset, float velocity, float distance);

}  // namespace cards

#pragma once

namespace engine {
class Node;
}

// Invisible covers that swallow touches, above every popup but an urgent alert. A time of 0 lasts until all are closed.
namespace lutils {

void disable_fullscreen(float seconds);
/// Leaves the node's rectangle open.
void disable_fullscreen_except(float seconds, engine::Node* node);
void closeAllDisableFullscreens();

}  // namespace lutils

#pragma once

#include <cstdint>

namespace engine {
class Node;
}

namespace lutils {

/// Whether the centre of `node` lies in `view`, wherever the two are in the tree.
bool is_center_in_view(const engine::Node* node, const engine::Node* view);

// These reach every descendant, but not the node itself.
/// Only an mlib::MSprite can be grey.
void set_gray_for_all_children(engine::Node* node, bool gray);
void set_opacity_for_all_children(engine::Node* node, std::uint8_t opacity);
void fade_in_out_for_all_children(engine::Node* node, bool fadeIn, float seconds);

}  // namespace lutils

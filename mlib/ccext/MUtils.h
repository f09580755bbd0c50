#pragma once

#include <cstdint>
#include <span>

#include "engine/base/Geometry.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

namespace engine {
class Image;
class Node;
class Texture;
}  // namespace engine

namespace mlib {

/// Pixels for one design point, on the current frame or on a given one.
float get_content_scale_factor();
float get_content_scale_factor(engine::Size frame);
/// The size that the game lays out in.
engine::Size get_design_resolution_size();
/// Fits the design area to the frame: at start, and whenever the screen's size changes.
void initialize_resolution();

/// Greys the pixels in place; alpha stays.
void image_to_gray(engine::Image* image);
/// The same for pixels laid out as an image's, on any thread.
void pixels_to_gray(std::span<std::uint8_t> bytes);
/// Greys `image` itself and makes a new texture of it. Null for no image.
engine::Texture* create_gray_texture(engine::Image* image);

/// The top-most ancestor; null for a node without a parent.
engine::Node* get_root_parent_of_node(engine::Node* node);
/// The node's scale times that of each ancestor; 0 for no node.
float get_real_scale(engine::Node* node);
/// In degrees, counter-clockwise from the x axis, from -180 to 180.
float get_angle(engine::Point from, engine::Point to);

}  // namespace mlib

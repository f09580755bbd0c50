/*
 * Derives from the frame's size how many pixels make one design point, and sizes the director's
 * design area by it. A table of known areas is tried first, then a fit to the short and long
 * sides. The rest greys pixel data in place, climbs a node's parents and measures the angle
 * between two points; a null image or node is accepted.
 */
#include "mlib/ccext/MUtils.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace mlib {
namespace {

constexpr float DESIGN_SHORT_SIDE = 640;
constexpr float DESIGN_LONG_SIDE = 960;
constexpr float DEGREES_PER_RADIAN = 57.29578f;

struct KnownScreen {
    long area;
    float factor;
};

// Matched by area, so 480 x 320 and 320 x 480 both give 0.5.
constexpr KnownScreen KNOWN_SCREENS[] = {
    {320 * 240, 0.375f}, {480 * 320, 0.5f},      {640 * 460, 0.71875f},  {800 * 480, 0.75f},
    {854 * 480, 0.75f},  {888 * 540, 0.84375f},  {960 * 540, 0.84375f},  {960 * 640, 1.0f},
    {1024 * 768, 1.0f},  {1184 * 720, 1.125f},   {1280 * 720, 1.125f},   {1280 * 768, 1.2f},
    {1280 * 800, 1.25f}, {1800 * 1080, 1.6875f}, {1920 * 1080, 1.6875f}, {2048 * 1536, 2.0f},
};

/// It has the same area as 960 x 640; its long side tells the two apart.
constexpr KnownScreen SMALL_TABLET = {1024 * 600, 0.9375f};
constexpr float SMALL_TABLET_SIDE_OVER = 1000;

}  // namespace

float get_content_scale_factor() {
    return get_content_scale_factor(engine::director().frameSize());
}

float get_content_scale_factor(engine::Size frame) {
    const auto area = static_cast<long>(frame.width * frame.height);
    // Both names refer into `frame`, a by-value parameter that lives until the return.
    const auto [shortSide, longSide] = std::minmax(frame.width, frame.height);
    // Tested before the table, where 960 x 640 would claim the same area with 1.0.
    if (area == SMALL_TABLET.area && longSide > SMALL_TABLET_SIDE_OVER) return SMALL_TABLET.factor;
    // An unlisted 1440 x 2560 falls through to min(2.25, 2.67) = 2.25, the largest factor at which
    // the whole design area still fits.
    for (const KnownScreen& screen : KNOWN_SCREENS) {
        if (screen.area == area) return screen.factor;
    }
    // A minimised window has no area, and callers divide by the factor.
    return area > 0 ? std::min(shortSide / DESIGN_SHORT_SIDE, longSide / DESIGN_LONG_SIDE) : 1;
}

engine::Size get_design_resolution_size() {
    const engine::Size frame = engine::director().frameSize();
    const float factor = get_content_scale_factor(frame);
    return {frame.width / factor, frame.height / factor};
}

void initialize_resolution() {
    engine::director().setDesignResolution(get_design_resolution_size());
}

void image_to_gray(engine::Image* image) {
    if (image) pixels_to_gray(image->bytes());
}

void pixels_to_gray(std::span<std::uint8_t> bytes) {
    // The length must be a whole number of pixels, since three bytes are read at each step.
    for (std::size_t i = 0; i < bytes.size(); i += engine::Image::BYTES_PER_PIXEL) {
        // The weights add up to 256, so white stays 255; pure red gives 77 * 255 / 256 = 76.
        const auto gray = static_cast<std::uint8_t>((77 * bytes[i] + 151 * bytes[i + 1] + 28 * bytes[i + 2]) / 256);
        std::fill_n(&bytes[i], 3, gray);
    }
}

engine::Texture* create_gray_texture(engine::Image* image) {
    image_to_gray(image);
    return image ? engine::Texture::create(image) : nullptr;
}

engine::Node* get_root_parent_of_node(engine::Node* node) {
    engine::Node* root = node ? node->parent() : nullptr;
    while (root && root->parent()) root = root->parent();
    return root;
}

float get_real_scale(engine::Node* node) {
    float scale = node ? 1 : 0;
    for (; node; node = node->parent()) scale *= node->scale();
    return scale;
}

float get_angle(engine::Point from, engine::Point to) {
    return (to - from).angle() * DEGREES_PER_RADIAN;
}

}  // namespace mlib

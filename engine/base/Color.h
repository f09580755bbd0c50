/*
 * Defines 8-bit colours with and without alpha, both opaque white by default, and a set of named
 * ones.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Color3() = default;
    // Components are cut to 8 bits without clamping, so callers keep them within 0 to 255; 256
    // would become 0.
    constexpr Color3(int r, int g, int b) : r(r), g(g), b(b) {}
    /// From 0xRRGGBB.
    static constexpr Color3 hex(int rgb) { return {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255}; }

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color4() = default;
    constexpr Color4(int r, int g, int b, int a) : r(r), g(g), b(b), a(a) {}
    // Not explicit, so a Color3 can be passed where a Color4 is expected and becomes opaque.
    constexpr Color4(Color3 color, int a = 255) : Color4(color.r, color.g, color.b, a) {}

    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

namespace colors {

constexpr Color3 WHITE{255, 255, 255};
constexpr Color3 BLACK{0, 0, 0};
constexpr Color3 GRAY{166, 166, 166};
constexpr Color3 RED{255, 0, 0};
constexpr Color3 GREEN{0, 255, 0};
constexpr Color3 BLUE{0, 0, 255};
constexpr Color3 YELLOW{255, 255, 0};
// Equal to Color3::hex(0xFF7F00), whose middle byte 0x7F is 127.
constexpr Color3 ORANGE{255, 127, 0};
constexpr Color3 MAGENTA{255, 0, 255};

}  // namespace colors

}  // namespace engine

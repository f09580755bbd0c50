#pragma once

#include <cstdint>
#include <string>

#include "tools/assetgen/recipe/Recipe.h"

namespace assetgen {

/// A colour with straight alpha, each part from 0 to 1.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Color hex(uint32_t rgb) {
        return {(rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, 1};
    }
    /// Reads "gold", "#rrggbb" or "#rrggbbaa", followed by any of "+30" (lighter), "-30" (darker), "/30" (opacity).
    static Color parse(const std::string& text, const Palette& palette);

    Color mix(const Color& other, double share) const;
    /// Towards warm light.
    Color lighter(double share) const;
    /// Towards cool shade; a plain multiply would look muddy.
    Color darker(double share) const;
    /// With its opacity multiplied.
    Color faded(double opacity) const;
};

inline constexpr Color WHITE = Color::hex(0xffffff);
inline constexpr Color BLACK = Color::hex(0x000000);
inline constexpr Color INK = Color::hex(0x0b0a18);
inline constexpr Color CLEAR = {0, 0, 0, 0};

}  // namespace assetgen

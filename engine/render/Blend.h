#pragma once

namespace engine {

/// Blend factors, with the values that OpenGL gives them.
enum class BlendFactor : unsigned {
    Zero = 0,
    One = 1,
    SourceColor = 0x300,
    OneMinusSourceColor = 0x301,
    SourceAlpha = 0x302,
    OneMinusSourceAlpha = 0x303,
    DestinationAlpha = 0x304,
    OneMinusDestinationAlpha = 0x305,
    DestinationColor = 0x306,
    OneMinusDestinationColor = 0x307,
};

/// How a node's pixels are combined with what lies below. Images are always weighted by their alpha; a plain fill only
/// when the source factor is `SourceAlpha`.
struct Blend {
    BlendFactor source = BlendFactor::SourceAlpha;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    static constexpr Blend normal() { return {}; }
    static constexpr Blend additive() { return {BlendFactor::SourceAlpha, BlendFactor::One}; }
    /// A glow that brightens without burning out.
    static constexpr Blend screen() { return {BlendFactor::One, BlendFactor::OneMinusSourceColor}; }
    static constexpr Blend multiply() { return {BlendFactor::DestinationColor, BlendFactor::Zero}; }

    bool operator==(const Blend&) const = default;
};

}  // namespace engine

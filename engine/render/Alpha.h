#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

/// Pixels weighed by their alpha, as the renderer blends them. A pixel is four bytes, red first, read as one
/// little-endian word.
namespace engine::alpha {

/// Red and blue are weighed in one multiplication. The result is exactly (channel * alpha + 127) / 255, which leaves
/// an opaque pixel as it is: without a branch for those, the compiler weighs several pixels at once.
inline std::uint32_t premultiplied(std::uint32_t pixel) {
    static_assert(std::endian::native == std::endian::little);
    const std::uint32_t alpha = pixel >> 24;
    const auto weigh = [alpha](std::uint32_t channels) {
        const std::uint32_t product = channels * alpha + 0x00800080;
        return (product + (product >> 8 & 0x00ff00ff)) >> 8 & 0x00ff00ff;
    };
    return alpha << 24 | weigh(pixel >> 8 & 0xff) << 8 | weigh(pixel & 0x00ff00ff);
}

/// The straight pixel nearest to a weighed one; weighing it again gives the same pixel back.
inline std::uint32_t straight(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return 0;
    const auto unweigh = [alpha](std::uint32_t channel) {
        const std::uint32_t value = (channel * 255 + alpha / 2) / alpha;
        return value > 255 ? 255 : value;
    };
    return alpha << 24 | unweigh(pixel >> 16 & 0xff) << 16 | unweigh(pixel >> 8 & 0xff) << 8 | unweigh(pixel & 0xff);
}

/// Copies a row of straight pixels, weighed; `out` may be `from` itself. In runs of a fixed length, which the
/// compiler weighs side by side. Yields the alphas of the row and-ed together: 255 when every pixel is opaque.
inline std::uint8_t premultiplyRow(const std::uint8_t* from, std::uint8_t* out, std::size_t count) {
    constexpr std::size_t RUN = 8;
    std::uint32_t alphas = 0xff000000;
    std::size_t at = 0;
    for (; at + RUN <= count; at += RUN) {
        std::uint32_t run[RUN];
        std::memcpy(run, from + at * sizeof(std::uint32_t), sizeof run);
        for (std::size_t i = 0; i < RUN; ++i) {
            alphas &= run[i];
            run[i] = premultiplied(run[i]);
        }
        std::memcpy(out + at * sizeof(std::uint32_t), run, sizeof run);
    }
    for (; at < count; ++at) {
        std::uint32_t pixel;
        std::memcpy(&pixel, from + at * sizeof pixel, sizeof pixel);
        alphas &= pixel;
        pixel = premultiplied(pixel);
        std::memcpy(out + at * sizeof pixel, &pixel, sizeof pixel);
    }
    return static_cast<std::uint8_t>(alphas >> 24);
}

}  // namespace engine::alpha

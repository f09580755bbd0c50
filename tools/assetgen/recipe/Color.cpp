/*
 * Resolves colour text to numbers and derives related colours from them. Color::parse hands its
 * text to parseAlias, which peels changes off the end, follows palette names until it reaches a
 * hex value or "none", and applies the changes on the way back. Bad text ends in an Error. The
 * shading methods return new colours, and lighter and darker leave the alpha as it is.
 */
#include "tools/assetgen/recipe/Color.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/recipe/Text.h"

namespace assetgen {
namespace {

Color parseHex(const std::string& text) {
    // The search starts at 1 to skip the '#'. The length check then also refuses short forms such
    // as "#fff".
    const bool isHex = text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!isHex || (text.size() != 7 && text.size() != 9)) throw Error("'" + text + "' is not #rrggbb or #rrggbbaa");
    const Color color = Color::hex(std::stoul(text.substr(1, 6), nullptr, 16));
    return text.size() == 9 ? color.faded(std::stoi(text.substr(7), nullptr, 16) / 255.0) : color;
}

// Changes apply from left to right, because the last one is split off first and the rest is
// resolved before it: "gold+30/50" lightens gold by 0.3, then halves its opacity. The depth grows
// only when a palette name is followed, which stops names that refer to each other in a circle;
// splitting off a change needs no limit, since the text gets shorter.
Color parseAlias(const std::string& text, const Palette& palette, int depth) {
    constexpr int MAX_ALIAS_DEPTH = 8;
    const size_t change = text.find_last_of("+-/");
    if (change != std::string::npos) {
        const Color base = parseAlias(text.substr(0, change), palette, depth);
        const double share = toNumber(text.substr(change + 1)) / 100;
        return text[change] == '+' ? base.lighter(share) : text[change] == '-' ? base.darker(share) : base.faded(share);
    }
    if (text == "none") return CLEAR;
    if (text.starts_with('#')) return parseHex(text);
    const auto found = palette.find(text);
    if (found == palette.end() || depth > MAX_ALIAS_DEPTH) throw Error("no colour '" + text + "'");
    return parseAlias(found->second, palette, depth + 1);
}

}  // namespace

Color Color::parse(const std::string& text, const Palette& palette) {
    return parseAlias(text, palette, 0);
}

Color Color::mix(const Color& other, double share) const {
    return {std::lerp(r, other.r, share), std::lerp(g, other.g, share), std::lerp(b, other.b, share),
            std::lerp(a, other.a, share)};
}

Color Color::lighter(double share) const {
    // Brightening before whitening keeps the hue saturated.
    const auto lift = [share](double part, double light) {
        // A part of 0.5 with a share of 0.3 first rises to 0.605, then moves about 18% of the way
        // to the light, to roughly 0.68 for red.
        return std::lerp(std::min(1.0, part * (1 + 0.7 * share)), light, share * (0.45 + 0.55 * share));
    };
    return {lift(r, 1), lift(g, 0.99), lift(b, 0.94), a};
}

Color Color::darker(double share) const {
    // The weaker parts sink faster, so gold shades to bronze rather than to olive.
    const double strongest = std::max({r, g, b, 0.01});
    // The strongest part has a ratio of 1, so the power leaves it alone and only the blend darkens
    // it. The floor of 0.01 in `strongest` prevents a division by zero for black.
    const auto sink = [&](double part, double shade) {
        return std::lerp(part * std::pow(part / strongest, 0.8 * share), shade, share);
    };
    return {sink(r, 0.02), sink(g, 0.015), sink(b, 0.06), a};
}

Color Color::faded(double opacity) const {
    return {r, g, b, std::clamp(a * opacity, 0.0, 1.0)};
}

}  // namespace assetgen

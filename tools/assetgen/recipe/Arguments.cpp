/*
 * Turns a layer's text values into numbers, lengths and colours for one moment. The number, length
 * and color getters take one comma-separated part, let spanAt pick the two keyframes around the
 * stored time, convert both and blend them. An absent or empty part gives the fallback, while text
 * that cannot be converted throws an Error. The values and the palette are held by reference, so
 * both must outlive the object.
 */
#include "tools/assetgen/recipe/Arguments.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/recipe/Text.h"

namespace assetgen {
namespace {

/// The two keyframes on either side of a moment, and how far it is between them.
struct Span {
    std::string from;
    std::string to;
    double share;
};

// Times outside 0 to 1 stick to the first or last key. For "0>100>0" at time 0.75 the position is
// 1.5, which gives "100", "0" and a share of 0.5, so number returns 50. At time 1 the index is
// already the last key, and the min keeps the second key inside the list.
Span spanAt(const std::string& keyframes, double time) {
    const Words keys = split(keyframes, '>');
    const double position = std::clamp(time, 0.0, 1.0) * static_cast<double>(keys.size() - 1);
    const auto index = static_cast<size_t>(position);
    return {keys[index], keys[std::min(index + 1, keys.size() - 1)], position - static_cast<double>(index)};
}

// With a whole of 200, "50" gives 100 and "24px" gives 24.
double toLength(const std::string& text, double whole) {
    return text.ends_with("px") ? toNumber(text.substr(0, text.size() - 2)) : toNumber(text) * whole / 100;
}

}  // namespace

std::string Arguments::text(const std::string& key) const {
    const auto found = values.find(key);
    return found != values.end() ? found->second : "";
}

std::string Arguments::part(const std::string& key, size_t index) const {
    const Words parts = split(text(key), ',');
    return index < parts.size() ? parts[index] : "";
}

double Arguments::number(const std::string& key, size_t index, double fallback) const {
    if (part(key, index).empty()) return fallback;
    const Span span = spanAt(part(key, index), time);
    return std::lerp(toNumber(span.from), toNumber(span.to), span.share);
}

int Arguments::count(const std::string& key, int most) const {
    // The clamp comes before the cast, because converting a double that does not fit an int is
    // undefined.
    return static_cast<int>(std::clamp<double>(number(key), 0, most));
}

double Arguments::length(const std::string& key, size_t index, double whole, double fallback) const {
    if (part(key, index).empty()) return fallback;
    const Span span = spanAt(part(key, index), time);
    return std::lerp(toLength(span.from, whole), toLength(span.to, whole), span.share);
}

Color Arguments::color(const std::string& key, const Color& fallback) const {
    if (part(key, 0).empty()) return fallback;
    const Span span = spanAt(part(key, 0), time);
    return Color::parse(span.from, palette).mix(Color::parse(span.to, palette), span.share);
}

uint64_t hashOf(const std::string& bytes) {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

double Random::unit() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;  // SplitMix64
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // Keeping the top 53 bits fills the precision of a double, so the result runs from 0 to just
    // below 1.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

}  // namespace assetgen

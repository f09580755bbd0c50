#pragma once

#include <cstdint>
#include <string>

#include "tools/assetgen/recipe/Color.h"
#include "tools/assetgen/recipe/Recipe.h"

namespace assetgen {

/// The values of a layer at one moment. A value may have comma-separated parts, and each part keyframes ("0>100>0").
class Arguments {
public:
    Arguments(const Values& values, const Palette& palette, double time = 0)
        : values(values), palette(palette), time(time) {}

    bool has(const std::string& key) const { return values.count(key) > 0; }
    /// The whole value; empty when it is absent.
    std::string text(const std::string& key) const;
    /// One part of the value; empty when it is absent.
    std::string part(const std::string& key, size_t index) const;

    double number(const std::string& key, size_t index = 0, double fallback = 0) const;
    /// A whole number from 0 to `most`.
    int count(const std::string& key, int most = 2000) const;
    /// A part given in percent of `whole`, or in pixels ("24px").
    double length(const std::string& key, size_t index, double whole, double fallback) const;
    Color color(const std::string& key, const Color& fallback = WHITE) const;

private:
    const Values& values;
    const Palette& palette;
    double time;
};

uint64_t hashOf(const std::string& bytes);

/// Repeatable chance: the same recipe gives the same picture on every machine.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed) {}

    double unit();
    double between(double low, double high) { return low + (high - low) * unit(); }
    /// From -reach to reach.
    double around(double reach) { return between(-reach, reach); }
    int below(int limit) { return static_cast<int>(unit() * limit); }

private:
    uint64_t state;
};

}  // namespace assetgen

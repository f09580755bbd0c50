#pragma once

#include <algorithm>
#include <limits>
#include <map>
#include <string>

// Arithmetic and table texts that several data classes share.

/// The number cut to a whole `T`, or the nearest that `T` can hold: levels and amounts come from the server.
template <class T>
T saturated(double number) {
    return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

/// An attribute at a level, rounded up. Single precision is part of the rule.
float attributeAtLevel(float base, float gainPerLevel, unsigned level);

/// The props of an evolve cost such as "p101,2;m7;p102": count by prop id.
std::map<unsigned, unsigned> parseEvolveProps(const std::string& evolveCost);

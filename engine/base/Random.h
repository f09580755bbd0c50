#pragma once

#include <cstdint>

/// The one source of chance, for the rendering thread. The same seed gives the same numbers on every machine.
namespace engine::random {

void seed(std::uint32_t value);

/// From 0 to 2^31 - 1.
int next();
/// From 0 to count - 1; 0 when there is nothing to choose from.
int below(std::int64_t count);
/// Both ends included.
int between(int lowest, int highest);
/// From 0 up to but excluding 1.
float unit();

}  // namespace engine::random

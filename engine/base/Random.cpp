/*
 * Draws all numbers from one Mersenne Twister, which starts from a random seed until `seed` sets a
 * known one. Each call advances it, so repeating a sequence takes the same calls in the same
 * order.
 */
#include "engine/base/Random.h"

#include <random>

namespace engine::random {
namespace {

std::mt19937& generator() {
    static std::mt19937 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seed(std::uint32_t value) {
    generator().seed(value);
}

int next() {
    // Dropping one of the 32 bits keeps the result from turning negative.
    return static_cast<int>(generator()() >> 1);
}

int below(std::int64_t count) {
    return count > 0 ? static_cast<int>(next() % count) : 0;
}

int between(int lowest, int highest) {
    // Counted in 64 bits, since the full range of int has 2^32 values. Ends in the wrong order,
    // such as 5 and 3, give a count of -1 and so return 5.
    return lowest + below(std::int64_t{highest} - lowest + 1);
}

float unit() {
    constexpr int MANTISSA_BITS = 24;
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return static_cast<float>(generator()() >> (32 - MANTISSA_BITS)) / (1 << MANTISSA_BITS);
}

}  // namespace engine::random

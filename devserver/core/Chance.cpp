/*
 * Draws repeatable numbers by stepping a 64-bit state and mixing its bits; whoever shares a
 * generator also shares its sequence.
 */
#include "devserver/core/Chance.h"

#include <numeric>

namespace server {

// SplitMix64.
std::uint64_t Chance::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Chance::below(int bound) {
    return bound > 0 ? static_cast<int>(next() % bound) : 0;
}

int Chance::weighted(const std::vector<int>& weights) {
    int roll = below(std::accumulate(weights.begin(), weights.end(), 0));
    // With weights 2, 0, 3 a roll of 3 falls to 1, stays 1, then drops to -2: index 2.
    for (std::size_t index = 0; index < weights.size(); ++index) {
        roll -= weights[index];
        if (roll < 0) return index;
    }
    throw std::logic_error("nothing has any weight");
}

Chance& chance() {
    static Chance shared(1);
    return shared;
}

}  // namespace server

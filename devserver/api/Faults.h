#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "devserver/api/Rule.h"

namespace server {

/// Spoils a share of all replies. What befalls a request follows from the seed, its name and the number of its
/// namesakes before it, and so not from the order in which the client's threads happen to arrive.
class Faults {
public:
    Faults() = default;
    Faults(int seed, int percent) : seed_(seed), percent_(percent) {}

    std::optional<Rule> forAction(const std::string& action);
    std::optional<Rule> forFile(const std::string& path);

    /// Many times the game's actions and files.
    static constexpr std::size_t NAMES_COUNTED = 4096;

private:
    /// None when the request is to be left alone.
    std::optional<std::uint64_t> nextSeedFor(const std::string& name);

    int seed_ = 0;
    int percent_ = 0;
    std::map<std::string, int> counts_;
};

/// Removes one value from the reply, or gives it another type, and tells what it did.
std::string mangle(Value& reply, int seed);

}  // namespace server

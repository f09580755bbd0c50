#pragma once
// What the house checks share: where the checkout is, and how their findings are told.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Folders.h"

namespace house {

/// The checkout that the tests were built from.
inline std::filesystem::path checkout() {
    return std::filesystem::canonical(support::fixture("")).parent_path();
}

/// The findings, a line each, for a failed expectation.
inline std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace house

#pragma once

#include <vector>

namespace lutils {

/// Whether the player has cleared this stage of the main campaign.
bool checkOpenConditions(unsigned campaign, unsigned stage);
/// The same for a configured campaign and stage; a missing number reads as 0.
bool checkOpenConditions(const std::vector<unsigned>& threshold);

}  // namespace lutils

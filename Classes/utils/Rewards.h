#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/Prelude.h"

class LReward;

namespace lutils {

/// A currency's quantity and name; empty for an item.
std::string get_reward_tips(const LReward* reward);
/// The count on a reward's icon; empty for none.
std::string get_reward_num(const LReward* reward);
/// The rewards to announce as new, each once, given what the player had collected before.
Array<LReward> get_new_obtains(const Array<LReward>& rewards, const std::set<unsigned>& knownCards,
                               const std::set<unsigned>& knownProps, const std::vector<unsigned>& knownMounts);

}  // namespace lutils

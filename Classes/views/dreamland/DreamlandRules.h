#pragma once

#include <string>

// The counters of a dreamland, as the stage list and its mop-up read them.
namespace dreamland {

/// Posted on the client state after a mop-up: attempts remain, or none do.
inline constexpr const char* EVENT_MOP_UP_REFRESH_INFO = "event_dreamland_mop_up_refresh_info";
inline constexpr const char* EVENT_MOP_UP_REFRESH_ALL = "event_dreamland_mop_up_refresh_all";

struct Attempts {
    unsigned left = 0;   ///< never below 0, even when more were used than the limit allows
    unsigned limit = 0;  ///< of the campaign's stage 1, shared by all its stages
};
Attempts attemptsOf(unsigned campaign);

/// The highest stage passed, 0 for none.
unsigned passedStage(unsigned campaign);
/// The highest stage reached, which decides where the stage list opens.
unsigned reachedStage(unsigned campaign);

/// The element's rule of a dreamland type; empty for another type.
std::string ruleTextOf(unsigned campaignType);

}  // namespace dreamland

#pragma once

#include <functional>
#include <string>

// What the dreamland screens share.
namespace dreamland {

/// The rules of the mode, shown by the entry's and the stage list's help buttons.
std::string rulesText();

/// Fetches the open campaigns in the foreground, unless a fetch is already under way, and runs `done` after a
/// successful reply. The shared busy flag is cleared however the fetch ends.
void fetchOpenCampaigns(std::function<void()> done);

/// The campaign is among the open ones, and the server's clock lies within its window.
bool isWithinWindow(unsigned campaignId);
/// "This dreamland has closed"; its button leads back to the entry.
void alertClosed();

}  // namespace dreamland

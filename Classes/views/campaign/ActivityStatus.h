#pragma once

#include <functional>
#include <string>

class LActivity;

/// Where the server's clock stands in the window of a time-limited campaign, and how to tell the player.
struct ActivityStatus {
    enum Phase { Coming, Running, Closed };

    /// A campaign without a window is closed.
    static ActivityStatus of(const LActivity* window, long now);
    static ActivityStatus ofCampaign(unsigned campaignId);

    Phase phase = Closed;
    /// Until the campaign opens or closes.
    unsigned seconds = 0;

    std::string text() const;
};

namespace campaign {

/// Asks for the windows in the background. `done` runs when they have come.
void refreshActivities(std::function<void()> done = {});
/// The same, unless they were asked for within the last minute.
void refreshActivitiesIfStale();
/// How often a screen calls that.
inline constexpr float ACTIVITY_CHECK_SECONDS = 10;

}  // namespace campaign

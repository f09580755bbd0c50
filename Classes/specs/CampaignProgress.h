#pragma once

/// How far the player has come through the normal, the elite or the hero campaigns.
struct CampaignProgress {
    unsigned campaign = 0;
    unsigned stage = 0;
    unsigned lastCleared = 0;

    /// All zero for any other kind of campaign, and while no player is loaded.
    static CampaignProgress ofPlayer(unsigned campaignType);

    /// Whether the player has reached that campaign and not yet cleared it.
    bool isPlaying(unsigned campaignId) const { return campaignId == campaign && lastCleared < campaign; }
};

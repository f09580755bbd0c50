#pragma once

#include <vector>

// Whether a feature is open to the player. With `show`, a tooltip tells why it is not.
namespace lutils {

/// Whether the player has cleared this stage of the main campaign.
bool checkOpenConditions(unsigned campaign, unsigned stage);
/// The same for a configured campaign and stage; a missing number reads as 0.
bool checkOpenConditions(const std::vector<unsigned>& threshold);
bool checkEliteOpenConditions(unsigned campaign, unsigned stage);

/// By CampaignType.
bool checkOpenConditionsForCampain(unsigned type, bool show);
bool checkOpenConditionsForArena(bool show);
bool checkOpenStageBraveArena(bool show);
bool checkOpenConditionsForPeakArena(bool show);
bool checkOpenConditionsForWorldBoss(bool show);
bool checkOpenConditionsForFriend(bool show);
bool checkOpenConditionsForSpirit(bool show);
bool checkOpenConditionsForDreamland(bool show);
bool checkOpenConditionsForMount(bool show);
bool checkOpenConditionsForEquip(bool show);
/// By EventSlot.
bool checkOpenConditionsForEvent(unsigned event, bool show);
/// By ActivityIdx_t.
bool checkOpenConditionsForActivity(unsigned activity, bool show);
bool check_dreamland_campaign_is_open(unsigned campaignId);

}  // namespace lutils

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Prelude.h"

class LCampaignConfigSpec;
class LHttpResponse;
class LStageConfigSpec;

// The ways into and out of a campaign, which its screens share.
namespace campaign {

/// Whether the stage is the one that a setting names as campaign and stage.
bool isStage(const LStageConfigSpec* stage, const std::vector<unsigned>& setting);
/// Normal, elite and hero campaigns are played in order.
bool isPlayedInOrder(unsigned type);
/// The campaign that the player has come to among those of a type; 0 for a type without an order.
unsigned furthestCampaign(unsigned type);
/// Whether an operational activity opens the campaign right now.
bool isZoneOpen(unsigned campaignId);
/// A time-limited campaign outside its window, or one that only a zone opens.
bool isOutOfSeason(const LCampaignConfigSpec* campaign);
/// Whether the main scene shows a tab over the campaign entry.
bool isEntryCovered();

/// The round picture of a campaign: its own for a time-limited one, else its land's.
std::string emblemOf(const LCampaignConfigSpec* campaign);

/// Notes the campaign that the player chose, and its page of the map.
void choose(LCampaignConfigSpec* campaign);
/// The first opening of a time-limited campaign makes its introduction the guide's next conversation.
void introduceOnce(unsigned campaignId);

// These start the main scene if none runs.
void showEntry(const LCampaignConfigSpec* campaign);
/// The entry with the campaign's stages over it.
void showEntryAndStages(LCampaignConfigSpec* campaign);
/// Goes back to the growth screen that the player left for this fight; false when there was none.
bool returnToGrowth();

/// For a lost connection: tells the player, and runs `retry` on the alert's button. False for any other failure.
bool offerRetry(LHttpResponse& reply, std::function<void()> retry);
/// For a server under maintenance: tells the player and starts the game anew. False for any other failure.
bool rebootIfServerIsDown(LHttpResponse& reply);

}  // namespace campaign

/*
 * Chooses the guide conversation for a cleared stage or an activity campaign. Stages are looked up
 * in a table that joins fixed places with the configured ones that open features; campaigns go
 * through a plain switch. Both answer CONVERSATION_NONE when nothing is to play.
 */
#include "Classes/utils/Conversations.h"

#include "Classes/specs/LConfig.h"

namespace lutils {
namespace {

// The first number of the place is the campaign and the second the stage; further ones are
// ignored.
struct StageConversation {
    LConfig::Numbers campaignAndStage;
    NewbieConversation_t conversation;
};

/// Where two name one stage, the earlier one plays.
std::vector<StageConversation> stageConversations() {
    const auto* config = LConfig::sharedInstance();
    return {
        {{100, 1}, CONVERSATION_AFTER_FIRST_STAGE},
        {{100, 2}, CONVERSATION_AFTER_SECOND_STAGE},
        {{1, 3}, CONVERSATION_AFTER_STAGE_1_3},
        {{1, 4}, CONVERSATION_AFTER_STAGE_1_4},
        {{1, 5}, CONVERSATION_AFTER_STAGE_1_5},
        {{1, 6}, CONVERSATION_AFTER_STAGE_1_6},
        {{101, 10}, CONVERSATION_AFTER_STAGE_101_10},
        {config->openStageFriend(), CONVERSATION_FRIENDS_OPEN},
        {config->openStageElite(), CONVERSATION_ELITE_OPEN},
        {config->openStageHero(), CONVERSATION_HERO_OPEN},
        {config->openStageActivity(), CONVERSATION_ACTIVITY_CAMPAIGNS_OPEN},
        {config->openStageGuild(), CONVERSATION_GUILD_OPEN},
        {config->openStageArena(), CONVERSATION_ARENA_OPEN},
        {config->openStageBraveArena(), CONVERSATION_BRAVE_ARENA_OPEN},
        {config->openMount(), CONVERSATION_MOUNTS_OPEN},
        {config->openStageEquip(), CONVERSATION_EQUIPMENT_OPEN},
        {config->openDreamland(), CONVERSATION_DREAMLAND_OPEN},
        {config->openStageSkillUpgrade(), CONVERSATION_SKILL_UPGRADE_OPEN},
    };
}

}  // namespace

NewbieConversation_t find_camp_reward_conversation(unsigned campaign, unsigned stage) {
    // The table is built once, so the configuration has to be loaded before the first call. The
    // fixed stages come first: if openStageFriend were {1, 3}, clearing stage 3 of campaign 1
    // would still play CONVERSATION_AFTER_STAGE_1_3.
    static const auto table = stageConversations();
    for (const auto& [place, conversation] : table) {
        // A configured place with fewer than two numbers never matches, and the size test must
        // come first to keep the indexing in bounds.
        if (place.size() >= 2 && place[0] == campaign && place[1] == stage) return conversation;
    }
    return CONVERSATION_NONE;
}

NewbieConversation_t getConversationByCampaignId(unsigned campaignId) {
    // Campaign 203 has no entry and plays nothing.
    switch (campaignId) {
        case 201: return CONVERSATION_CAMPAIGN_201;
        case 202: return CONVERSATION_CAMPAIGN_202;
        case 204: return CONVERSATION_CAMPAIGN_204;
        case 205: return CONVERSATION_CAMPAIGN_205;
        case 206: return CONVERSATION_CAMPAIGN_206;
        default: return CONVERSATION_NONE;
    }
}

}  // namespace lutils

#pragma once

#include "Classes/module/NewbieFlag.h"

/// The ids of the guide's conversations, as the dialogue table numbers them.
enum NewbieConversation_t : unsigned {
    CONVERSATION_NONE = 0,
    CONVERSATION_AFTER_FIRST_STAGE = 4,
    CONVERSATION_AFTER_SECOND_STAGE = 10,
    CONVERSATION_DRAW_CARD = 14,
    CONVERSATION_AFTER_STAGE_1_3 = 29,
    CONVERSATION_AFTER_STAGE_101_10 = 44,
    CONVERSATION_AFTER_STAGE_1_6 = 45,
    CONVERSATION_FRIENDS_OPEN = 65,
    CONVERSATION_ACTIVITY_CAMPAIGNS_OPEN = 75,
    CONVERSATION_CAMPAIGN_201 = 78,
    CONVERSATION_CAMPAIGN_202 = 79,
    CONVERSATION_CAMPAIGN_204 = 80,
    CONVERSATION_CAMPAIGN_205 = 81,
    CONVERSATION_CAMPAIGN_206 = 82,
    CONVERSATION_ELITE_OPEN = 84,
    CONVERSATION_ARENA_OPEN = 107,
    CONVERSATION_GUILD_OPEN = 112,
    CONVERSATION_MOUNTS_OPEN = 115,
    CONVERSATION_EQUIPMENT_OPEN = 141,
    CONVERSATION_BRAVE_ARENA_OPEN = 150,
    CONVERSATION_DREAMLAND_OPEN = 153,
    CONVERSATION_SKILL_UPGRADE_OPEN = 156,
    CONVERSATION_HERO_OPEN = 166,
    CONVERSATION_AFTER_STAGE_1_5 = 65534,
    CONVERSATION_AFTER_STAGE_1_4 = 65535,
};

namespace lutils {

/// What plays after a stage's first clearing. The configured stages are those of the first call.
NewbieConversation_t find_camp_reward_conversation(unsigned campaign, unsigned stage);
/// What introduces an activity campaign.
NewbieConversation_t getConversationByCampaignId(unsigned campaignId);
/// For analytics, of which this edition keeps none.
inline void recordUserGuidanceFlag(NewbieFlag_t /*flag*/) {}

}  // namespace lutils

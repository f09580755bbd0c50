#pragma once

#include <string>

#include "mlib/ccext/MAnalysisManager.h"

// The part that the team screens play in the new player's guide.
namespace team {

enum Conversation : unsigned {
    CONVERSATION_DRAG_CARD = 8,
    CONVERSATION_TAP_FIGHT = 9,
    CONVERSATION_PICK_CARD = 23,
    CONVERSATION_SAVE_TEAM = 24,
    CONVERSATION_FIGHT_WITH_TEAM = 28,
    CONVERSATION_EQUIP_SELECT = 143,
};

inline void reportSecondFightStep(const std::string& step) {
    MAnalysisManager::sharedInstance()->logEvent("flagSecondFight.conversationID." + step);
}

inline void reportTeamStep(const std::string& step) {
    MAnalysisManager::sharedInstance()->logEvent("flagBand.conversationID." + step);
}

}  // namespace team

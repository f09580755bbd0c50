#pragma once

#include <functional>

#include "Classes/views/home/Guide.h"

namespace engine {
class Node;
}
class LDialogView;

// The campaign's share of the new player's guide.
namespace campaign {

/// The conversations that the campaign's screens play or hand on; those of won stages are NewbieConversation_t.
enum Talk : unsigned {
    TALK_NONE = 0,
    TALK_ON_THE_ROAD = 2,
    TALK_LANTERN_GOES_OUT = 3,
    TALK_FIRST_CAMPAIGN = 6,
    TALK_FIRST_STAGE = 7,
    TALK_BACK_TO_CAMPAIGN = 26,
    TALK_TO_ENHANCING = 30,
    TALK_TO_EVOLVING = 46,
    TALK_TO_SPIRITS = 54,
    TALK_SPIRITS_AT_HOME = 55,
    TALK_AUTO_MOVE = 74,
    TALK_ACTIVITY_TAB = 76,
    TALK_ACTIVITY_NEXT_PAGE = 77,
    TALK_ELITE_TAB = 85,
    TALK_ELITE_CAMPAIGN = 86,
    TALK_ACTIVITY_DAYS = 88,
    TALK_GUILD_AT_HOME = 113,
    TALK_EQUIPMENT_AT_HOME = 142,
    TALK_TO_SKILLS = 157,
    TALK_SKILLS_AT_ALTAR = 158,
    TALK_HERO_TAB = 167,
    TALK_HERO_CAMPAIGN = 168,
    TALK_HERO_STAGE = 169,
    TALK_HERO_REWARD = 171,
};

/// In the client state only.
void markGuideDone(NewbieFlag_t step);

/// Shows a conversation, pointing at `target` if there is one, and runs `whenClosed` afterwards unless `owner` has gone
/// by then. Answers null, and runs nothing, when the conversation has no lines.
LDialogView* talk(unsigned conversation, engine::Node* owner, std::function<void()> whenClosed,
                  engine::Node* target = nullptr);
/// The same, but `next` runs at once when there is nothing to say.
void talkThen(unsigned conversation, engine::Node* owner, std::function<void()> next);
/// The same in a fight, which runs at natural speed meanwhile.
void talkInBattleThen(unsigned conversation, engine::Node* owner, std::function<void()> next);

}  // namespace campaign

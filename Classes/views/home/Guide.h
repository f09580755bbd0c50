#pragma once

#include <functional>

#include "Classes/module/NewbieFlag.h"

class LDialogView;

/// The state of the new player's guide.
namespace guide {

/// Conversations, and the values of LMemory::curConversationID that tell the next screen to carry on.
enum Step : unsigned {
    NONE = 0,
    SECOND_STAGE = 5,
    SECOND_STAGE_ROW = 7,
    SHOP_BUTTON = 11,
    TEAM_SLOT = 22,
    THIRD_STAGE = 25,
    THIRD_STAGE_ROW = 27,
    ALTAR_BUTTON = 30,
    SEVEN_DAYS_BUTTON = 38,
    SEVEN_DAYS_CLAIM = 39,
    SEVEN_DAYS_REWARDS = 40,
    SEVEN_DAYS_LEAVE = 41,
    CHOOSE_NAME = 42,
    NAME_LATER = 43,
    EVOLVE_BUTTON = 46,
    EVOLVE_ENTERED = 47,
    SPIRIT_BUTTON = 55,
    SPIRIT_ENTERED = 56,
    OUT_OF_ENERGY = 66,
    ARENA_OPENED = 107,
    ARENA_BUTTON = 108,
    ARENA_ENTERED = 109,
    GUILD_BUTTON = 113,
    GUILD_ENTERED = 114,
    MOUNT_BUTTON = 120,
    MOUNT_ENTERED = 121,
    EQUIP_BUTTON = 142,
    EQUIP_SELECT = 143,
    BRAVE_ARENA_OPENED = 150,
    BRAVE_ARENA_BUTTON = 151,
    BRAVE_ARENA_ENTERED = 152,
    DREAMLAND_OPENED = 153,
    DREAMLAND_BUTTON = 154,
    DREAMLAND_ENTERED = 155,
    SKILL_UPGRADE_BUTTON = 157,
    SKILL_UPGRADE_ENTERED = 158,
    HERO_STAGE_PREVIEW = 169,
    HERO_STAGE_FIGHT = 170,
    HERO_STAGE_ENTERED = 171,
};

bool isDone(NewbieFlag_t flag);
bool isAt(Step step);
void goTo(Step step);
/// Ends a step that a screen which does not exist yet would carry on, so that nothing waits for it.
void skip(Step step);
bool isSpiritStepDue();
/// The same for the spirits' lesson, to which the map and the village lead until its flag is set.
void skipSpiritLesson();
/// A conversation that could not be shown counts as closed at once.
void whenClosed(LDialogView* dialog, std::function<void()> next);

}  // namespace guide

#pragma once

#include "devserver/game/Player.h"

namespace server {

/// The bits of "newbie_flag" that the client only reads. It sets the others itself.
enum class GuideStep { Team = 0x20, Legend = 0x80, ThirdStage = 0x8000, DuelEntry = 0x10000, Duel = 0x20000 };

inline constexpr int OPENING_CAMPAIGN = 100;
/// The client sets this bit itself, after its second victory.
inline constexpr int SECOND_FIGHT_DONE = 0x4;
/// Of the first campaign.
inline constexpr int LAST_GUIDED_STAGE = 3;

/// The client hears of it with this reply.
inline void finishGuideStep(Player& player, GuideStep step) {
    Value& flags = player.achievements()["newbie_flag"];
    if (flags.asInt64() & static_cast<int>(step)) return;
    flags = flags.asInt64() | static_cast<int>(step);
    player.push("achievement");
}

}  // namespace server

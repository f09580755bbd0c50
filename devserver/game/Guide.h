#pragma once

#include "devserver/game/Player.h"

namespace server {

/// The bits of "newbie_flag" that the client only reads. It sets the others itself.
enum class GuideStep {
    Shop = 0x10,
    Team = 0x20,
    Legend = 0x80,
    ThirdStage = 0x8000,
    DuelEntry = 0x10000,
    Duel = 0x20000
};
/// The server marks these steps when it sees them done; what the client sends of them is not taken.
inline constexpr std::int64_t SERVER_MARKED_STEPS = [] {
    std::int64_t steps = 0;
    for (const GuideStep step : {GuideStep::Shop, GuideStep::Team, GuideStep::Legend, GuideStep::ThirdStage,
                                 GuideStep::DuelEntry, GuideStep::Duel})
        steps |= static_cast<int>(step);
    return steps;
}();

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

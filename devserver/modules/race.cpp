// The level-up race: after the guide, a player who reaches a level within its days may claim its prize. The states are
// achievements "activity_upgrade", by prize id: 0 running, 1 ready, 2 claimed, 3 missed.

#include "devserver/Module.h"

namespace server {
namespace {

enum PrizeState { RUNNING = 0, READY = 1, CLAIMED = 2, MISSED = 3 };
constexpr Time DAY_SECONDS = 86400;

/// Brings every prize's state up to the player's level and the clock; a reached or settled state stays.
void settle(Player& player) {
    Value& achievements = player.achievements();
    const Time finished = achievements.get("newbie_finish_time", 0).asInt64();
    // The race starts with the end of the guide.
    if (finished == 0) return;
    Value& states = achievements["activity_upgrade"];
    if (!states.isObject()) states = object();
    // The level at which the race began, as the server saw it begin.
    const int startLevel = player.state("race_start_level").asInt();
    for (const Row& prize : tables::rows("upgrade_configs ORDER BY expect")) {
        Value& state = states[key(prize["id"])];
        if (!state.isNull() && state.asInt() != RUNNING) continue;
        const bool isOver = now() >= finished + prize["upgrade_last_time"] * DAY_SECONDS;
        if (prize["expect"] <= startLevel)
            state = MISSED;
        else if (!isOver && player.level() >= prize["expect"])
            state = READY;
        else
            state = isOver ? MISSED : RUNNING;
    }
}

// Levels and the clock move in many places, and any reply may carry the achievements: the states are brought up to
// date before each reply, so that one answered a moment earlier never tells the game of a reached target as running.
const OnReplying replying([](Player& player) { settle(player); });

const Action state("user.receive_upgrade_state", [](Call& call) {
    settle(call.player());
    call.sendAchievements();
});

const Action receive("user.receive_upgrade", [](Call& call) {
    Player& player = call.player();
    const Row& prize = tables::row("upgrade_configs WHERE id = ?", call.number("id"));
    settle(player);
    Value& state = player.achievements()["activity_upgrade"][key(prize["id"])];
    require(state.asInt() == READY, Code::NotAllowed, "the prize is not ready");
    state = CLAIMED;
    call.reply["rewards"] = grant(player, prize.text("reward"));
    call.sendAchievements();
});

}  // namespace
}  // namespace server

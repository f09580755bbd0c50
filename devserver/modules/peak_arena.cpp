// The peak arena's record: three teams, made from the main team when the player first comes in. It is kept in
// state("peak_arena"), and is empty until then.

#include "devserver/Module.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

constexpr int TEAM_COUNT = 3;

bool hasRecord(Player& player) {
    return player.state("peak_arena").isMember("formation_1");
}

const OnLoadAll load([](Player& player, Value& reply) {
    if (hasRecord(player)) reply["userPeakArena"] = player.state("peak_arena");
});

const Action generate("battle.generate_user_peak_arena", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.peak_arena");
    Value& record = player.state("peak_arena");
    if (!hasRecord(player)) {
        record = object({{"reward", 0}});
        const int ability = abilityOf(player, player.formation());
        for (int team = 1; team <= TEAM_COUNT; ++team) {
            Value formation = object({{"captain", player.formation()["captain"]}});
            setSlots(formation, slotsOf(player.formation()));
            record["formation_" + key(team)] = formation;
            record["ability_" + key(team)] = ability;
        }
        record["ability"] = ability;
    }
    call.reply["userPeakArena"] = record;
});

}  // namespace
}  // namespace server

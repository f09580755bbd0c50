// A battle on request, for whoever needs a report to play back.

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"
#include "devserver/battle/Battle.h"

namespace server::battle {
namespace {

Team teamOf(Call& call, const std::string& side) {
    if (call.has(side + "_legion")) return legionTeam(call.number(side + "_legion"));
    Player player = call.has(side) ? Player::withId(call.number(side)) : call.player();
    return playerTeam(player);
}

const Control simulate("simulate", [](Call& call) {
    Team defenders = teamOf(call, "defender");
    if (call.has("loot")) defenders.carry(parseRewards(call.text("loot")));
    const Rules rules{.type = call.has("type") ? static_cast<Type>(call.number("type")) : Type::Campaign,
                      .seed = static_cast<std::uint64_t>(call.has("seed") ? call.wideNumber("seed") : 0)};
    call.reply["battle"] = fight(teamOf(call, "attacker"), defenders, rules).battle;
});

/// Two of the strongest residents, who have the most skills to show.
const OpenAction exhibition("battle.simulate", [](Call& call) {
    constexpr int CONTENDERS = 6;
    populateOnce();
    std::vector<Player> players = residents();
    const std::size_t attacker = players.size() - 1 - chance().below(CONTENDERS);
    call.reply["battle"] =
        fight(playerTeam(players[attacker]), playerTeam(players[attacker - 1]), {.type = Type::Arena}).battle;
});

}  // namespace
}  // namespace server::battle

// The peak arena: three teams to a player, ranked on a ladder of its own. The record is state("peak_arena"): the
// three teams, their abilities and the badges that the rank pays daily; it is made from the main team when the
// player first comes in, and is empty until then. The place is state("peak_arena_rank"), 0 being none yet; whoever
// comes in takes the place at the foot, and the residents stand above, strongest first.
//
// Before a fight the teams may be changed for that fight alone: such changes go to a copy, state("peak_arena_tmp"),
// made from the saved record when the first of them comes, so the saved teams stay as they were.

#include <algorithm>

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

constexpr int TEAM_COUNT = 3;
/// How many places above one's own are offered.
constexpr int RIVALS_ABOVE = 5;
constexpr int RANKING_LENGTH = 50;
/// The daily badges: the first place pays the most, each place below a little less, down to a floor.
constexpr int BADGES_AT_TOP = 200;
constexpr int BADGES_LOST_A_PLACE = 5;
constexpr int BADGES_AT_LEAST = 20;

bool hasRecord(const Player& player) {
    return player.state("peak_arena").isMember("formation_1");
}

int rankOf(const Player& player) {
    return player.state("peak_arena_rank").asInt();
}

int dailyBadges(int rank) {
    if (rank <= 0) return 0;
    return std::max(BADGES_AT_LEAST, BADGES_AT_TOP - (rank - 1) * BADGES_LOST_A_PLACE);
}

void enrol(const Player& player) {
    if (rankOf(player) == 0) player.state("peak_arena_rank") = store::nextId("peak_arena_rank");
}

/// The three teams, each the main team as it is now, unless the player has them already.
Value& recordOf(Player& player) {
    Value& record = player.state("peak_arena");
    if (!hasRecord(player)) {
        record = object({{"reward", 0}, {"week_badges", 0}});
        const int ability = abilityOf(player, player.formation());
        for (int team = 1; team <= TEAM_COUNT; ++team) {
            Value formation = object({{"captain", player.formation()["captain"]}});
            setSlots(formation, slotsOf(player.formation()));
            record["formation_" + key(team)] = formation;
            record["ability_" + key(team)] = ability;
        }
        record["ability"] = ability;
    }
    record["reward"] = dailyBadges(rankOf(player));
    return record;
}

/// The ranked players, best first.
std::vector<Player> ladder() {
    std::vector<Player> ranked;
    for (const Player& player : Player::all())
        if (rankOf(player) != 0) ranked.push_back(player);
    std::sort(ranked.begin(), ranked.end(), [](const Player& a, const Player& b) { return rankOf(a) < rankOf(b); });
    return ranked;
}

/// Another player as the peak arena's lists show him: his place, the badges it pays and his teams' ability.
Value describePeak(Player& player) {
    Value other = player.describe();
    other["ability"] = recordOf(player)["ability"];
    return other;
}

/// The record that a change goes to: the fight's copy when "tmpFormation" is set, else the saved one.
Value& editedRecord(Call& call) {
    Player& player = call.player();
    Value& saved = recordOf(player);
    if (!call.flag("tmpFormation")) return saved;
    Value& copy = player.state("peak_arena_tmp");
    if (!copy.isMember("formation_1")) copy = saved;
    copy["reward"] = saved["reward"];
    return copy;
}

const OnPopulate rankResidents([] {
    const std::vector<Player> weakestFirst = residents();
    std::for_each(weakestFirst.rbegin(), weakestFirst.rend(), enrol);
});

const OnDescribe describeRank([](Player& player, Value& other) {
    other["peak_arena_rank"] = rankOf(player);
    other["peak_arena_badge"] = dailyBadges(rankOf(player));
});

const OnLoadAll load([](Player& player, Value& reply) {
    if (hasRecord(player)) reply["userPeakArena"] = recordOf(player);
});

const Action generate("battle.generate_user_peak_arena", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.peak_arena");
    enrol(player);
    call.reply["userPeakArena"] = recordOf(player);
});

/// Those standing just above the player; nobody for the first.
const Action opponents("battle.get_peak_arena_opponents", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.peak_arena");
    enrol(player);
    const int own = rankOf(player);
    Value listed = array();
    for (Player& other : ladder())
        if (rankOf(other) >= own - RIVALS_ABOVE && rankOf(other) < own) listed.append(describePeak(other));
    call.reply = object({{"opponents", listed}, {"rank", own}, {"userPeakArena", recordOf(player)}});
});

const Action ranking("battle.get_peak_arena_ranking_list", [](Call& call) {
    Value users = array();
    for (Player& player : ladder()) {
        if (static_cast<int>(users.size()) == RANKING_LENGTH) break;
        users.append(describePeak(player));
    }
    call.reply["rank_list"] = users;
});

/// Exchanges two whole teams, "src" and "des" counted from 1, with their abilities.
const Action swapTeams("battle.swap_peak_arena_formation", [](Call& call) {
    call.player().requireOpen("open_stage.peak_arena");
    const int from = call.number("src", 1, TEAM_COUNT);
    const int to = call.number("des", 1, TEAM_COUNT);
    Value& record = editedRecord(call);
    for (const char* field : {"formation_", "ability_"}) std::swap(record[field + key(from)], record[field + key(to)]);
    call.reply["userPeakArena"] = record;
});

/// The peak badges gathered this week, which the weekly gold is paid for.
const Action accumulatedBadge("battle.get_peak_arena_accumulated_badge", [](Call& call) {
    Player& player = call.player();
    call.reply["reward_count"] = hasRecord(player) ? player.state("peak_arena")["week_badges"].asInt() : 0;
});

}  // namespace
}  // namespace server

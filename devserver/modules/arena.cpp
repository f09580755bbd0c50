// The ladder arena's fights and their replays. A player's place is state("arena_rank"); 0 is none yet.

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"

namespace server {
namespace {

constexpr int BADGES_FOR_VICTORY = 20;
constexpr int BADGES_FOR_DEFEAT = 5;

int rankOf(const Player& player) {
    return player.state("arena_rank").asInt();
}

Player holderOf(int rank) {
    for (const Player& player : Player::all())
        if (rankOf(player) == rank) return player;
    refuse(Code::BadRequest, "nobody holds that rank");
}

/// A newcomer starts at the foot of the ladder.
void enrol(const Player& player) {
    if (rankOf(player) == 0) player.state("arena_rank") = store::nextId("arena_rank");
}

void spendAttack(Player& player) {
    const int allowed = config::number("arena.daily_limit") + player.daily()["arena_attack_bought"].asInt();
    require(add(player.daily()["arena_attack"]) <= allowed, Code::NotAllowed, "no arena attacks left today");
    player.countTask(Task::Arena);
}

/// Each record has one fight, under the same id.
void keepRecord(const Player& attacker, const Player& defender, const Value& battle) {
    store::document("arena_record", store::nextId("arena_record")) = object({{"attacker", attacker.id()},
                                                                             {"defender", defender.id()},
                                                                             {"time_stamp", Json::Int64(now())},
                                                                             {"battle", battle}});
}

const OnPopulate rankResidents([] {
    const std::vector<Player> weakestFirst = residents();
    std::for_each(weakestFirst.rbegin(), weakestFirst.rend(), enrol);
});

const OnDescribe describeRank([](Player& player, Value& other) { other["rank"] = rankOf(player); });

const Action challenge("battle.challenge", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.arena");
    Player opponent = call.has("r") ? holderOf(call.number("r", 1)) : Player::withId(call.number("o"));
    require(opponent != player, Code::BadRequest, "nobody fights himself");
    spendAttack(player);
    arrange(player, player.formation(), call.numbers("band"));

    const auto outcome =
        battle::fight(battle::playerTeam(player), battle::playerTeam(opponent), {.type = battle::Type::Arena});
    enrol(player);
    if (outcome.won && rankOf(opponent) != 0 && rankOf(opponent) < rankOf(player))
        std::swap(player.state("arena_rank"), opponent.state("arena_rank"));
    const int badges = outcome.won ? BADGES_FOR_VICTORY : BADGES_FOR_DEFEAT;
    grant(player, Reward{Reward::Badge, badges});
    keepRecord(player, opponent, outcome.battle);

    call.reply = object(
        {{"battle", outcome.battle}, {"badge", badges}, {"rank", rankOf(player)}, {"partners", player.partners()}});
    call.sendUser();
    call.sendDaily();
});

const Action replay("battle.replay_battle_record", [](Call& call) {
    const Value* record = store::find("arena_record", call.number("r"));
    require(record != nullptr, Code::BadRequest, "no such record");
    const int attacker = (*record)["attacker"].asInt(), defender = (*record)["defender"].asInt();
    const int viewer = call.player().id();
    require(viewer == attacker || viewer == defender, Code::NotAllowed, "somebody else's record");

    call.reply["battle"] = (*record)["battle"];
    call.reply["opponent"] = Player::withId(viewer == attacker ? defender : attacker).describe();
});

const Action getDefenceRecords("battle.get_defence_records", [](Call& call) {
    call.reply = object({{"records", array()}, {"opponents", array()}});
});

const Control opponent("arena_opponent", [](Call& call) { call.reply = holderOf(call.number("rank", 1)).describe(); });

const Action confirmFight("battle.confirm_arena_fight", [](Call& call) {
    const auto rankOf = [](const Player& player) { return player.state("arena_rank").asInt(); };
    call.reply["rank"] =
        rankOf(call.player()) == call.number("rs") && rankOf(Player::withId(call.number("o"))) == call.number("r");
});

}  // namespace
}  // namespace server

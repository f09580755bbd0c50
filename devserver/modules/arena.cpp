// The ladder arena: ranks, fights, the team that defends a player's place, and the records of fights. A player's place
// is state("arena_rank"), 0 being none yet; whoever enters the arena or first challenges takes the place at the foot.
// The team that others meet is state("arena_defence"), a formation; until one is set it is the main team.
//
// A record is a document "arena_record" with both players, the ranks each had before and after, the battle and who
// has seen it. Its one fight has the record's own id.

#include <algorithm>

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Ladder.h"
#include "devserver/game/Offers.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

/// What a victory pays, by the place that it leaves the winner in: the higher the place, the more. A defeat pays a
/// quarter of what a victory would at the loser's place.
constexpr struct { int lowestPlace, badges; } BADGES_FOR_VICTORY[] = {{1, 100}, {3, 80}, {10, 60}, {20, 40}};
constexpr int BADGES_BELOW_THE_TOP = 20;
constexpr int DEFEAT_SHARE = 4;
/// How many places above one's own the ladder offers, and below.
constexpr int RIVALS_ABOVE = 6;
constexpr int RIVALS_BELOW = 2;
constexpr int RANKING_LENGTH = 30;
constexpr int RECORDS_KEPT = 20;
constexpr int ARENA_RECORDS = 2;
constexpr int PEAK_ARENA_RECORDS = 11;
/// A fight's result as the client reads a record's fights.
constexpr int FIGHT_WON = 0;
constexpr int FIGHT_LOST = 2;

const Ladder ladder("arena_rank", "nobody holds that rank");

int badgesForVictoryAt(int rank) {
    for (const auto& [lowestPlace, badges] : BADGES_FOR_VICTORY)
        if (rank != 0 && rank <= lowestPlace) return badges;
    return BADGES_BELOW_THE_TOP;
}

/// Beating a player who stands higher takes his place; beating one lower keeps one's own.
int badgesForBeating(int ownRank, int theirRank) {
    return badgesForVictoryAt(theirRank != 0 && theirRank < ownRank ? theirRank : ownRank);
}

bool hasTeam(const Value& formation) {
    const auto slots = slotsOf(formation);
    return std::any_of(slots.begin(), slots.end(), [](int recordId) { return recordId != 0; });
}

/// The team that defends the player's place.
Value& defenceOf(Player& player) {
    Value& defence = player.state("arena_defence");
    if (!hasTeam(defence)) {
        defence = object({{"captain", player.formation()["captain"]}});
        setSlots(defence, slotsOf(player.formation()));
    }
    return defence;
}

Value describeDefence(Player& player) {
    Value& defence = defenceOf(player);
    return object({{"defence_formation", object({{"formation", defence}})}, {"ability", abilityOf(player, defence)}});
}

void spendAttack(Player& player) {
    const int allowed = config::number("arena.daily_limit") + player.daily()["arena_attack_bought"].asInt();
    require(add(player.daily()["arena_attack"]) <= allowed, Code::NotAllowed, "no arena attacks left today");
    player.countTask(Task::Arena);
}

struct Places {
    int attackerBefore, defenderBefore;
};

/// Each record has one fight, under the same id.
int keepRecord(const Player& attacker, const Player& defender, const Places& before, bool won, const Value& battle,
               Time when = now()) {
    const int id = store::nextId("arena_record");
    store::document("arena_record", id) = object({{"attacker", attacker.id()},
                                                  {"defender", defender.id()},
                                                  {"attacker_rank_from", before.attackerBefore},
                                                  {"attacker_rank_to", ladder.rankOf(attacker)},
                                                  {"defender_rank_from", before.defenderBefore},
                                                  {"defender_rank_to", ladder.rankOf(defender)},
                                                  {"won", won},
                                                  {"time_stamp", Json::Int64(when)},
                                                  {"read_by", array()},
                                                  {"battle", battle}});
    return id;
}

struct Fight {
    bool won;
    Value battle;
};

/// The attacker's main team against the defender's defence; the better place goes to a winner who stood lower.
Fight fightFor(Player& attacker, Player& defender, Time when = now()) {
    const auto outcome = battle::fight(battle::playerTeam(attacker),
                                       battle::opposing(attacker, battle::playerTeam(defender, defenceOf(defender))),
                                       {.type = battle::Type::Arena});
    ladder.enrol(attacker);
    const Places before{ladder.rankOf(attacker), ladder.rankOf(defender)};
    if (outcome.won && ladder.rankOf(defender) != 0 && ladder.rankOf(defender) < ladder.rankOf(attacker))
        ladder.swapPlaces(attacker, defender);
    keepRecord(attacker, defender, before, outcome.won, outcome.battle, when);
    return {outcome.won, outcome.battle};
}

/// A record as the player on one side of it reads it: a ladder fight, or a peak arena match of several rounds.
Value recordFor(const Value& record, int recordId, int viewer, int kind) {
    const bool isAttacker = record["attacker"].asInt() == viewer;
    const char* side = isAttacker ? "attacker" : "defender";
    const Value& readers = record["read_by"];
    const bool isRead =
        std::any_of(readers.begin(), readers.end(), [&](const Value& id) { return id.asInt() == viewer; });
    const Player other = Player::withId(record[isAttacker ? "defender" : "attacker"].asInt());
    return object({{"record_id", recordId},
                   {"type", kind},
                   {"time_stamp", record["time_stamp"]},
                   {"attacker", record["attacker"]},
                   {"attacker_name", other.nickname()},
                   {"rank_from", record[std::string(side) + "_rank_from"]},
                   {"rank_to", record[std::string(side) + "_rank_to"]},
                   {"won", record["won"].asBool() == isAttacker},
                   {"is_attacker", isAttacker},
                   {"is_read", isRead},
                   {"records", record.isMember("rounds") ? record["rounds"] : array({recordId})}});
}

const OnPopulate rankResidents([] {
    const std::vector<Player> weakestFirst = residents();
    std::for_each(weakestFirst.rbegin(), weakestFirst.rend(), [](const Player& resident) { ladder.enrol(resident); });
});

/// The game knows the defence from the start, so that it keeps its cards from being sold or fed to others; until one is
/// set the main team defends, and the game knows that one.
const OnLoadAll loadDefence([](Player& player, Value& reply) {
    const Value& defence = player.state("arena_defence");
    if (hasTeam(defence)) reply["defence_formation"] = object({{"formation", defence}});
});

const OnDescribe describeRank([](Player& player, Value& other) { other["rank"] = ladder.rankOf(player); });

/// The strongest and the weakest residents have challenged the veteran, who has not entered the arena himself yet.
const OnVeteran veteran([](Player& player) {
    const Chance untouched = chance();
    std::vector<Player> rivals = residents();
    if (rivals.size() >= 2) {
        const Player challengers[] = {rivals.front(), rivals.back(), rivals[rivals.size() - 2]};
        Time when = now() - 3 * HOUR;
        for (Player challenger : challengers) {
            fightFor(challenger, player, when);
            when += HOUR;
        }
    }
    chance() = untouched;
});

const Action init("battle.init_user_arena", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.arena");
    ladder.enrol(player);
    call.reply = describeDefence(player);
});

const Action opponents("battle.get_opponents", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.arena");
    ladder.enrol(player);
    const int own = ladder.rankOf(player);
    Value listed = array();
    std::vector<int> offered;
    for (Player& other : ladder.ranked()) {
        const int theirs = ladder.rankOf(other);
        if (theirs < own - RIVALS_ABOVE || theirs > own + RIVALS_BELOW) continue;
        // The row shows what a victory over him pays; the player's own, what one pays at his place.
        listed.append(other.describe())["badge"] = badgesForBeating(own, theirs);
        if (other != player) offered.push_back(other.id());
    }
    offer(player, offers::ARENA, offered);
    call.reply = object({{"opponents", listed}, {"rank", own}});
});

const Action ranking("battle.get_ranking_list", [](Call& call) {
    Value users = array();
    for (Player& player : ladder.ranked()) {
        if (static_cast<int>(users.size()) == RANKING_LENGTH) break;
        users.append(player.describe());
    }
    call.reply["users"] = users;
});

/// "b" is the six slots; "c" the captain's slot counted from 1, where 0 leaves the captain as he is.
const Action setDefence("battle.set_arena_defence_band", [](Call& call) {
    Player& player = call.player();
    Value defence = defenceOf(player);
    const std::vector<int> band = call.numbers("b");
    require(static_cast<int>(std::count_if(band.begin(), band.end(), [](int id) { return id != 0; })) < SLOT_COUNT,
            Code::BadRequest, "the sixth slot is kept free");
    arrange(player, defence, band);
    if (const int captainSlot = call.number("c", 0, SLOT_COUNT); captainSlot != 0) {
        const int captain = slotsOf(defence)[captainSlot - 1];
        require(captain != 0, Code::BadRequest, "the captain's slot is empty");
        defence["captain"] = captain;
    }
    player.state("arena_defence") = defence;
    call.reply = describeDefence(player);
});

/// A challenge names, by his place or his id, one of the opponents that the ladder last listed for the player, one
/// that a mail offered to fight back, or a friend, whose row offers a fight too.
const Guard offeredOpponent("battle.challenge", [](Call& call) {
    const Player& player = call.player();
    const int named = call.has("r") ? ladder.holderOf(call.number("r", 1)).id() : call.number("o");
    require(wasOffered(player, offers::ARENA, named) || wasOffered(player, offers::FIGHT_BACK, named) ||
                contains(player.state("friends"), named),
            Code::NotAllowed, "an opponent whom the player was not offered");
});

const Action challenge("battle.challenge", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.arena");
    Player opponent = call.has("r") ? ladder.holderOf(call.number("r", 1)) : Player::withId(call.number("o"));
    require(opponent != player, Code::BadRequest, "nobody fights himself");
    spendAttack(player);
    arrange(player, player.formation(), call.numbers("band"));

    const Fight fight = fightFor(player, opponent);
    if (fight.won) growPartners(player, player.formation());
    const int place = ladder.rankOf(player);
    const int badges = fight.won ? badgesForVictoryAt(place) : badgesForVictoryAt(place) / DEFEAT_SHARE;
    grant(player, Reward{Reward::Badge, badges});

    call.reply = object({{"battle", fight.battle},
                         {"badge", badges},
                         {"rank", ladder.rankOf(player)},
                         {"partners", player.partners()}});
    call.sendUser();
    call.sendDaily();
});

const Action replay("battle.replay_battle_record", [](Call& call) {
    Value* record = store::find("arena_record", call.number("r"));
    require(record != nullptr, Code::BadRequest, "no such record");
    const int attacker = (*record)["attacker"].asInt(), defender = (*record)["defender"].asInt();
    const int viewer = call.player().id();
    require(viewer == attacker || viewer == defender, Code::NotAllowed, "somebody else's record");

    Value& readers = (*record)["read_by"];
    if (std::none_of(readers.begin(), readers.end(), [&](const Value& id) { return id.asInt() == viewer; }))
        readers.append(viewer);
    // Each player watches his fights from his own side, with his own result, as his records list them.
    const Value& battle = (*record)["battle"];
    call.reply["battle"] = viewer == attacker ? battle : battle::seenByDefenders(battle);
    call.reply["opponent"] = Player::withId(viewer == attacker ? defender : attacker).describe();
});

/// The player's own fights of a kind, newest first; `others`, when given, gets the other player of each.
Value fightRecords(int viewer, int kind, Value* others = nullptr) {
    Value records = array();
    if (kind != ARENA_RECORDS && kind != PEAK_ARENA_RECORDS) return records;
    const char* documents = kind == ARENA_RECORDS ? "arena_record" : "peak_record";
    std::vector<int> ids = store::ids(documents);
    std::sort(ids.rbegin(), ids.rend());
    for (const int id : ids) {
        if (static_cast<int>(records.size()) == RECORDS_KEPT) break;
        const Value& record = *store::find(documents, id);
        // A round of a peak arena match is listed with its match.
        if (record["peak"].asBool()) continue;
        const bool isAttacker = record["attacker"].asInt() == viewer;
        if (!isAttacker && record["defender"].asInt() != viewer) continue;
        records.append(recordFor(record, id, viewer, kind));
        if (others) others->append(Player::withId(record[isAttacker ? "defender" : "attacker"].asInt()).describe());
    }
    return records;
}

const Action getDefenceRecords("battle.get_defence_records", [](Call& call) {
    Value others = array();
    const Value records = fightRecords(call.player().id(), call.number("t", 0), &others);
    call.reply = object({{"records", records}, {"opponents", others}});
});

/// The game knows the fights from the start, so that the arenas' red dots tell of a place lost meanwhile.
const OnLoadAll loadRecords([](Player& player, Value& reply) {
    reply["battle_records"] = fightRecords(player.id(), ARENA_RECORDS);
    reply["peak_battle_records"] = fightRecords(player.id(), PEAK_ARENA_RECORDS);
});

/// The fights of a record, each from the second player's side as the client reads it: "legion2" is that player's.
const Action recordDetail("battle.get_defence_record_detail", [](Call& call) {
    const int viewer = call.player().id();
    Value details = array();
    for (const int id : call.distinctIds("r")) {
        const Value* record = store::find("arena_record", id);
        require(record != nullptr, Code::BadRequest, "no such record");
        const Value& fight = *record;
        require(fight["attacker"].asInt() == viewer || fight["defender"].asInt() == viewer, Code::NotAllowed,
                "somebody else's record");
        details.append(object({{"record_id", id},
                               {"match_begin", fight["time_stamp"]},
                               {"player1", fight["attacker"]},
                               {"legion1", fight["battle"]["attacker"]},
                               {"legion2", fight["battle"]["defender"]},
                               {"won", fight["won"].asBool() ? FIGHT_LOST : FIGHT_WON}}));
    }
    call.reply["record_details"] = details;
});

/// A fight set up by a test rather than picked from the ladder's list: the player may challenge him.
const Control opponent("arena_opponent", [](Call& call) {
    Player holder = ladder.holderOf(call.number("rank", 1));
    if (call.hasPlayer()) offer(call.player(), offers::ARENA, {holder.id()});
    call.reply = holder.describe();
});

/// The records of the ladder and of the peak arena that a player has a part in, by the document kind of each.
std::vector<std::pair<const char*, int>> fightRecordsOf(const Player& player) {
    std::vector<std::pair<const char*, int>> found;
    for (const char* kind : {"arena_record", "peak_record"}) {
        for (const int id : store::ids(kind)) {
            const Value& record = *store::find(kind, id);
            if (record["attacker"].asInt() == player.id() || record["defender"].asInt() == player.id())
                found.emplace_back(kind, id);
        }
    }
    return found;
}

const Ladder peakLadder("peak_arena_rank", "nobody holds that peak rank");

/// Notes the player's places and newest fight records, for `fights_forget` to go back to: fights repeated for a
/// measurement then each meet the opponents and find the records that the first one did.
const Control markFights("fights_mark", [](Call& call) {
    Player& player = call.player();
    Value mark = object({{"arena_record", 0}, {"peak_record", 0}});
    for (const auto& [kind, id] : fightRecordsOf(player)) mark[kind] = std::max(mark[kind].asInt(), id);
    mark["arena_rank"] = ladder.rankOf(player);
    mark["peak_arena_rank"] = peakLadder.rankOf(player);
    player.state("fights_mark") = mark;
});

const Control forgetFights("fights_forget", [](Call& call) {
    Player& player = call.player();
    const Value mark = player.state("fights_mark");
    for (const auto& [kind, id] : fightRecordsOf(player))
        if (id > mark[kind].asInt()) store::erase(kind, id);
    for (const Ladder* places : {&ladder, &peakLadder}) {
        const int marked = mark[places == &ladder ? "arena_rank" : "peak_arena_rank"].asInt();
        if (marked != 0 && places->rankOf(player) != marked) places->swapPlaces(player, places->holderOf(marked));
    }
});

const Action confirmFight("battle.confirm_arena_fight", [](Call& call) {
    call.reply["rank"] = ladder.rankOf(call.player()) == call.number("rs") &&
                         ladder.rankOf(Player::withId(call.number("o"))) == call.number("r");
});

}  // namespace
}  // namespace server

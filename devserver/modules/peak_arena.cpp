// The peak arena: three teams to a player, ranked on a ladder of its own. The record is state("peak_arena"): the
// three teams, their abilities and the badges that the rank pays daily. The hall's door makes it, once, from the main
// team and the strongest other cards, and the player's own screens only read it, so that the door's first opening is
// still to come for a player who found the arena's pages before it. The place is state("peak_arena_rank"), 0 being
// none yet; whoever comes in takes the place at the foot, and the residents stand above, strongest first.
//
// Before a fight the teams may be changed for that fight alone: such changes go to a copy, state("peak_arena_tmp"),
// made from the saved record when the first of them comes, so the saved teams stay as they were until a sync.
//
// A match is kept as a document "peak_record" with both players' places before and after; its three rounds are kept
// as the ladder keeps its fights, as "arena_record" documents marked "peak", which the ladder's records pass over.
//
// The place pays its badges every day at "peak.arena_reward_time", and the badges of a week pay gold on Monday at
// 5:00, both by mail. Nothing runs on its own here: what fell due since state("peak_arena_paid") is paid whenever the
// player's record is read, at the start of a day and before a challenge moves anybody's place.

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Ladder.h"
#include "devserver/game/Messages.h"
#include "devserver/game/Offers.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

constexpr int TEAM_COUNT = 3;
constexpr int MAX_CARDS = 5;
/// How many places above one's own are offered.
constexpr int RIVALS_ABOVE = 5;
constexpr int RANKING_LENGTH = 50;
/// The daily badges: the first place pays the most, each place below a little less, down to a floor.
constexpr int BADGES_AT_TOP = 200;
constexpr int BADGES_LOST_A_PLACE = 5;
constexpr int BADGES_AT_LEAST = 20;
/// The mails that bring a day's badges and a week's gold, as the client reads them.
constexpr int DAILY_REWARD_MAIL = 63;
constexpr int WEEKLY_REWARD_MAIL = 64;
/// After Monday's midnight.
constexpr Time WEEKLY_REWARD_AT = 5 * HOUR;
/// A player away for longer is paid for this last stretch only.
constexpr Time LONGEST_MADE_UP_FOR = WEEK + DAY;

const Ladder ladder("peak_arena_rank", "nobody holds that peak rank");

bool hasRecord(const Player& player) {
    return player.state("peak_arena").isMember("formation_1");
}

int dailyBadges(int rank) {
    if (rank <= 0) return 0;
    return std::max(BADGES_AT_LEAST, BADGES_AT_TOP - (rank - 1) * BADGES_LOST_A_PLACE);
}

int supplyOf(const Player& player, int recordId) {
    return tables::card(player.cards().at(recordId)["card_id"].asInt())["supply"];
}

/// A team's free place, which no card takes: the one it had while that stays empty, else the last empty one.
void keepFreePlace(Value& formation) {
    const std::vector<int> slots = slotsOf(formation);
    const int had = formation["friend_pos"].asInt();
    if (had >= 1 && had <= SLOT_COUNT && slots[had - 1] == 0) return;
    for (int position = SLOT_COUNT; position >= 1; --position) {
        if (slots[position - 1] == 0) {
            formation["friend_pos"] = position;
            return;
        }
    }
}

/// A team made of the cards given, in order, as many as the supply cap and the five places allow; the first is the
/// captain.
Value teamOf(Player& player, const std::vector<int>& candidates, std::vector<int>& taken) {
    const int cap = tables::level(player.level())["supply_cap"];
    std::vector<int> members;
    int supply = 0;
    for (const int recordId : candidates) {
        if (static_cast<int>(members.size()) == MAX_CARDS) break;
        if (std::find(taken.begin(), taken.end(), recordId) != taken.end()) continue;
        if (supply + supplyOf(player, recordId) > cap) continue;
        supply += supplyOf(player, recordId);
        members.push_back(recordId);
        taken.push_back(recordId);
    }
    Value formation = object({{"captain", members.empty() ? 0 : members.front()}, {"friend_pos", 0}});
    setSlots(formation, members);
    keepFreePlace(formation);
    return formation;
}

/// The three teams of a new record: the first is the main team, as far as five places and the supply cap allow; the
/// other two are the strongest of the remaining cards. A card stands in one team only.
std::array<Value, TEAM_COUNT> firstTeams(Player& player) {
    const Value& main = player.formation();
    std::vector<int> mainMembers;
    const int mainCaptain = main["captain"].asInt();
    if (mainCaptain != 0 && isInFormation(main, mainCaptain)) mainMembers.push_back(mainCaptain);
    for (const int recordId : slotsOf(main))
        if (recordId != 0 && recordId != mainCaptain) mainMembers.push_back(recordId);

    std::vector<const Value*> others;
    for (const Value& card : player.cards()) others.push_back(&card);
    const auto strength = [](const Value* card) {
        return std::tuple((*card)["level"].asInt(), tables::card((*card)["card_id"].asInt())["star"],
                          -(*card)["record_id"].asInt());
    };
    std::sort(others.begin(), others.end(), [&](const Value* a, const Value* b) { return strength(a) > strength(b); });
    std::vector<int> strongestFirst;
    for (const Value* card : others) strongestFirst.push_back((*card)["record_id"].asInt());

    std::vector<int> taken;
    std::array<Value, TEAM_COUNT> teams;
    teams[0] = teamOf(player, mainMembers, taken);
    // The main team keeps its places.
    if (!taken.empty()) {
        std::vector<int> slots = slotsOf(main);
        for (int& recordId : slots)
            if (std::find(taken.begin(), taken.end(), recordId) == taken.end()) recordId = 0;
        setSlots(teams[0], slots);
        teams[0]["friend_pos"] = main["friend_pos"];
        keepFreePlace(teams[0]);
    }
    for (int team = 1; team < TEAM_COUNT; ++team) teams[team] = teamOf(player, strongestFirst, taken);
    return teams;
}

void refreshAbilities(Player& player, Value& record) {
    int total = 0;
    for (int team = 1; team <= TEAM_COUNT; ++team) {
        const int ability = abilityOf(player, record["formation_" + key(team)]);
        record["ability_" + key(team)] = ability;
        total += ability;
    }
    record["ability"] = total;
}

/// The day's badges of the place held at the reward time, which count towards the week.
void payDay(Player& player, Value& record) {
    const int rank = ladder.rankOf(player);
    const int badges = dailyBadges(rank);
    if (badges == 0) return;
    const Value body = object({{"time", config::number("peak.arena_reward_time")}, {"rank", rank}});
    sendMail(player, object({{"type", DAILY_REWARD_MAIL}, {"subject", ""}, {"body", toText(body)}}),
             {Reward{Reward::PeakBadge, badges}});
    add(record["week_badges"], badges);
}

/// The gold of the week's badges, by the table's ranges; the count starts again.
void payWeek(Player& player, Value& record) {
    const int badges = record["week_badges"].asInt();
    record["week_badges"] = 0;
    const Row* tier = tables::find("peak_arena_week_reward WHERE min_badge <= ? AND ? <= max_badge", badges, badges);
    if (badges <= 0 || !tier) return;
    const Value body = object({{"last_week_reward_count", badges}});
    sendMail(player, object({{"type", WEEKLY_REWARD_MAIL}, {"subject", ""}, {"body", toText(body)}}),
             {Reward::cash((*tier)["reward_cash"])});
}

/// Pays, in their order, the days and weeks that ended since the last payment. The place is the one held all along:
/// only a challenge moves places, and it settles both players first.
void settle(Player& player) {
    if (player.isResident() || !hasRecord(player)) return;
    Value& paid = player.state("peak_arena_paid");
    const Time until = now();
    // A record kept from before payments were made starts being paid now.
    if (!paid.isMember("until")) {
        paid["until"] = Json::Int64(until);
        return;
    }
    const Time from = std::max<Time>(paid["until"].asInt64(), until - LONGEST_MADE_UP_FOR);
    const int rewardTime = config::number("peak.arena_reward_time");
    std::vector<std::pair<Time, bool>> moments;
    for (Time day = startOfDay(from); day <= until; day += DAY) {
        moments.emplace_back(day + rewardTime / 100 * HOUR + rewardTime % 100 * MINUTE, false);
        if (startOfWeek(day) == day) moments.emplace_back(day + WEEKLY_REWARD_AT, true);
    }
    std::sort(moments.begin(), moments.end());
    Value& record = player.state("peak_arena");
    for (const auto& [at, weekly] : moments) {
        if (at <= from || at > until) continue;
        if (weekly) {
            payWeek(player, record);
        } else {
            payDay(player, record);
        }
    }
    paid["until"] = Json::Int64(until);
}

/// The record with its three teams, made on the first call. Only the hall's door and other players' lists make it:
/// the player's own screens read it once it is there.
Value& recordOf(Player& player) {
    Value& record = player.state("peak_arena");
    if (!hasRecord(player)) {
        record = object({{"reward", 0}, {"week_badges", 0}});
        const auto teams = firstTeams(player);
        for (int team = 1; team <= TEAM_COUNT; ++team) record["formation_" + key(team)] = teams[team - 1];
        refreshAbilities(player, record);
        // Paid from now on.
        player.state("peak_arena_paid") = object({{"until", Json::Int64(now())}});
    }
    settle(player);
    record["reward"] = dailyBadges(ladder.rankOf(player));
    return record;
}

Value& ownRecord(Player& player) {
    require(hasRecord(player), Code::NotAllowed, "the peak arena has not been opened yet");
    return recordOf(player);
}

/// The teams that fight: the fight's copy while there is one.
const Value& fightingRecord(Player& player) {
    const Value& copy = player.state("peak_arena_tmp");
    return copy.isMember("formation_1") ? copy : ownRecord(player);
}

/// Another player as the peak arena's lists show him: his place, the badges it pays, his teams' ability, and the
/// cards of each team, captain first.
Value describePeak(Player& player) {
    Value other = player.describe();
    other["ability"] = 0;
    other["cards"] = array();
    if (!hasRecord(player)) return other;
    const Value& record = recordOf(player);
    other["ability"] = record["ability"];
    Value teams = array();
    for (int team = 1; team <= TEAM_COUNT; ++team) {
        const Value& formation = record["formation_" + key(team)];
        Value cards = array();
        const int captain = formation["captain"].asInt();
        if (const Value* card = player.cards().find(captain)) cards.append(*card);
        for (const int recordId : slotsOf(formation))
            if (const Value* card = player.cards().find(recordId); card && recordId != captain) cards.append(*card);
        teams.append(cards);
    }
    other["cards"] = teams;
    return other;
}

/// The record that a change goes to: the fight's copy when "tmpFormation" is set, else the saved one.
Value& editedRecord(Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.peak_arena");
    Value& saved = ownRecord(player);
    if (!call.flag("tmpFormation")) return saved;
    Value& copy = player.state("peak_arena_tmp");
    if (!copy.isMember("formation_1")) copy = saved;
    copy["reward"] = saved["reward"];
    return copy;
}

Value& editedTeam(Call& call, Value& record) {
    return record["formation_" + key(call.number("formation_id", 1, TEAM_COUNT))];
}

const OnPopulate rankResidents([] {
    std::vector<Player> weakestFirst = residents();
    std::for_each(weakestFirst.rbegin(), weakestFirst.rend(), [](Player& resident) {
        ladder.enrol(resident);
        recordOf(resident);
    });
});

const OnDescribe describeRank([](Player& player, Value& other) {
    other["peak_arena_rank"] = ladder.rankOf(player);
    other["peak_arena_badge"] = dailyBadges(ladder.rankOf(player));
});

/// A day's first call pays what fell due, so that the mails come even to a player who stays away from the arena.
const OnNewDay newDay([](Player& player, const Value&) { settle(player); });

/// A game that starts knows of no teams changed for a fight, so a copy left by the last one goes: else the next fight
/// would field it, and a sync save it, while the game shows the saved teams.
const OnLoadAll load([](Player& player, Value& reply) {
    player.state("peak_arena_tmp") = object();
    if (hasRecord(player)) reply["userPeakArena"] = recordOf(player);
});

/// The hall's door opens the arena: the first call makes the record.
const Action generate("battle.generate_user_peak_arena", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.peak_arena");
    ladder.enrol(player);
    call.reply["userPeakArena"] = recordOf(player);
});

/// The saved teams, or with "tmpFormation" those that the coming fight takes.
const Action get("battle.get_user_peak_arena", [](Call& call) {
    Player& player = call.player();
    const bool forFight = call.has("tmpFormation") && call.flag("tmpFormation");
    call.reply["userPeakArena"] = forFight ? fightingRecord(player) : ownRecord(player);
});

/// Those standing just above the player; nobody for the first. The record comes along once the hall has made it.
const Action opponents("battle.get_peak_arena_opponents", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.peak_arena");
    ladder.enrol(player);
    const int own = ladder.rankOf(player);
    Value listed = array();
    std::vector<int> offered;
    for (Player& other : ladder.ranked()) {
        if (ladder.rankOf(other) < own - RIVALS_ABOVE || ladder.rankOf(other) >= own) continue;
        listed.append(describePeak(other));
        offered.push_back(other.id());
    }
    offer(player, offers::PEAK_ARENA, offered);
    call.reply = object({{"opponents", listed}, {"rank", own}});
    if (hasRecord(player)) call.reply["userPeakArena"] = recordOf(player);
});

const Action ranking("battle.get_peak_arena_ranking_list", [](Call& call) {
    Value users = array();
    for (Player& player : ladder.ranked()) {
        if (static_cast<int>(users.size()) == RANKING_LENGTH) break;
        users.append(describePeak(player));
    }
    call.reply["rank_list"] = users;
});

/// Exchanges two whole teams, "src" and "des" counted from 1, with their abilities.
const Action swapTeams("battle.swap_peak_arena_formation", [](Call& call) {
    const int from = call.number("src", 1, TEAM_COUNT);
    const int to = call.number("des", 1, TEAM_COUNT);
    Value& record = editedRecord(call);
    for (const char* field : {"formation_", "ability_"}) std::swap(record[field + key(from)], record[field + key(to)]);
    call.reply["userPeakArena"] = record;
});

/// Puts the "band" into team "formation_id". At most five cards, none of which stands in another team.
const Action setTeam("battle.set_peak_arena_formation", [](Call& call) {
    Player& player = call.player();
    Value& record = editedRecord(call);
    const int number = call.number("formation_id", 1, TEAM_COUNT);
    const std::vector<int> band = call.numbers("band");
    require(std::count_if(band.begin(), band.end(), [](int id) { return id != 0; }) <= MAX_CARDS, Code::BadRequest,
            "a peak team has five cards at most");
    for (int team = 1; team <= TEAM_COUNT; ++team) {
        if (team == number) continue;
        for (const int recordId : band)
            require(!isInFormation(record["formation_" + key(team)], recordId), Code::BadRequest,
                    "a card stands in one team only");
    }
    Value& formation = editedTeam(call, record);
    arrange(player, formation, band);
    keepFreePlace(formation);
    refreshAbilities(player, record);
    call.reply["userPeakArena"] = record;
});

const Action setCaptain("battle.set_peak_arena_captain", [](Call& call) {
    Player& player = call.player();
    Value& record = editedRecord(call);
    Value& formation = editedTeam(call, record);
    const int captain = call.number("captain_id", 1);
    require(isInFormation(formation, captain), Code::BadRequest, "the captain stands in another team");
    formation["captain"] = captain;
    refreshAbilities(player, record);
    call.reply["userPeakArena"] = record;
});

/// The teams changed for the fight become the saved ones.
const Action sync("battle.sync_peak_arena_formation", [](Call& call) {
    Player& player = call.player();
    Value& saved = ownRecord(player);
    Value& copy = player.state("peak_arena_tmp");
    if (copy.isMember("formation_1")) {
        for (int team = 1; team <= TEAM_COUNT; ++team)
            for (const char* field : {"formation_", "ability_"}) saved[field + key(team)] = copy[field + key(team)];
        saved["ability"] = copy["ability"];
    }
    copy = object();
    call.reply["userPeakArena"] = recordOf(player);
});

/// Throws away the teams changed for the fight.
const Action recover("battle.recover_user_peak_arena_band", [](Call& call) {
    Player& player = call.player();
    player.state("peak_arena_tmp") = object();
    call.reply["userPeakArena"] = ownRecord(player);
});

int attacksLeft(Player& player) {
    return config::number("peak.arena.daily_limit") + player.daily()["peak_arena_count_bought"].asInt() -
           player.daily()["peak_arena_count"].asInt();
}

/// "count": an attack is left; "rank": the opponent "o" still holds "r", and the player "rs" when it is given.
const Action confirmFight("battle.confirm_peak_arena_fight", [](Call& call) {
    Player& player = call.player();
    const Player opponent = Player::withId(call.number("o", 1));
    const bool ownRankHolds = !call.has("rs") || call.number("rs") == ladder.rankOf(player);
    call.reply["count"] = attacksLeft(player) > 0;
    call.reply["rank"] = ownRankHolds && ladder.rankOf(opponent) != 0 && ladder.rankOf(opponent) == call.number("r");
});

/// The teams that the other side fields: his own, or, for a player who has not opened the arena, those he would get.
std::array<Value, TEAM_COUNT> defendersOf(Player& defender) {
    if (!hasRecord(defender)) return firstTeams(defender);
    std::array<Value, TEAM_COUNT> teams;
    for (int team = 1; team <= TEAM_COUNT; ++team) teams[team - 1] = recordOf(defender)["formation_" + key(team)];
    return teams;
}

/// A kept round: a fight record as the ladder's records keep theirs, marked as the peak arena's.
int keepRound(const Player& attacker, const Player& defender, const Value& battle, bool won) {
    const int id = store::nextId("arena_record");
    store::document("arena_record", id) = object({{"attacker", attacker.id()},
                                                  {"defender", defender.id()},
                                                  {"won", won},
                                                  {"peak", true},
                                                  {"time_stamp", Json::Int64(now())},
                                                  {"read_by", array()},
                                                  {"battle", battle}});
    return id;
}

/// A challenge names the place of one of the opponents that the peak arena last listed for the player.
const Guard offeredOpponent("battle.challenge_peak_arena_opponent", [](Call& call) {
    const Player holder = ladder.holderOf(call.number("rank", 1));
    require(wasOffered(call.player(), offers::PEAK_ARENA, holder.id()), Code::NotAllowed,
            "a place whose holder the peak arena did not offer");
});

/// Team against team, until one side has won two rounds, which wins the match, and a winner who stood lower takes the
/// better place.
const Action challenge("battle.challenge_peak_arena_opponent", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.peak_arena");
    const Value record = fightingRecord(player);
    Player opponent = ladder.holderOf(call.number("rank", 1));
    require(opponent != player, Code::BadRequest, "nobody fights himself");
    // What the places earned so far is paid before they may change.
    settle(player);
    settle(opponent);
    require(attacksLeft(player) > 0, Code::NotAllowed, "no peak arena attacks left today");
    add(player.daily()["peak_arena_count"]);

    const auto theirs = defendersOf(opponent);
    Value battles = array(), rounds = array();
    int won = 0, lost = 0;
    // The match is over as soon as one side has won two rounds.
    for (int team = 1; team <= TEAM_COUNT && won * 2 <= TEAM_COUNT && lost * 2 <= TEAM_COUNT; ++team) {
        const battle::Outcome outcome =
            battle::fight(battle::playerTeam(player, record["formation_" + key(team)]),
                          battle::opposing(player, battle::playerTeam(opponent, theirs[team - 1])),
                          {.type = battle::Type::PeakArena});
        (outcome.won ? won : lost) += 1;
        battles.append(outcome.battle);
        rounds.append(keepRound(player, opponent, outcome.battle, outcome.won));
    }
    const bool wonMatch = won * 2 > TEAM_COUNT;
    const int before = ladder.rankOf(player), theirsBefore = ladder.rankOf(opponent);
    if (wonMatch && theirsBefore < before) ladder.swapPlaces(player, opponent);

    // One count for both kinds of record, which the client looks up by id in either list.
    const int id = store::nextId("arena_record");
    store::document("peak_record", id) = object({{"attacker", player.id()},
                                                 {"defender", opponent.id()},
                                                 {"attacker_rank_from", before},
                                                 {"attacker_rank_to", ladder.rankOf(player)},
                                                 {"defender_rank_from", theirsBefore},
                                                 {"defender_rank_to", ladder.rankOf(opponent)},
                                                 {"won", wonMatch},
                                                 {"time_stamp", Json::Int64(now())},
                                                 {"read_by", array()},
                                                 {"rounds", rounds}});
    call.reply = object({{"battles", battles}, {"rank", ladder.rankOf(player)}, {"won", wonMatch}});
    call.sendUser();
    call.sendDaily();
});

/// The peak badges gathered this week, which the weekly gold is paid for.
const Action accumulatedBadge("battle.get_peak_arena_accumulated_badge", [](Call& call) {
    Player& player = call.player();
    settle(player);
    call.reply["reward_count"] = hasRecord(player) ? player.state("peak_arena")["week_badges"].asInt() : 0;
});

}  // namespace
}  // namespace server

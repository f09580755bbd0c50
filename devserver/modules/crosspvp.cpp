// The cross-server tournament: one a week, a knockout of at most 32 entrants. The residents enter when the week's
// tournament is first asked for; players sign up until Wednesday 20:00. Then a round is fought every hour: its
// phase opens on the hour, its fights come half an hour later, and after the fifth, the final, the champion is
// known until the week ends.
//
// The week's tournament is store::document("crosspvp", the week's first day): the entrants by sign-up id, the bracket
// of the round to come, the records of fights, the flowers and who gave one. A fight is a document "pvp_record".
// The control call `crosspvp_status` puts the player's screen into one of the statuses 1 to 8.
//
// Once the final is fought every entrant hears by mail how far he came, with that stage's prize from
// cross_pvp_configs; a flower given to the champion is thanked by mail with gold.

#include <algorithm>

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Messages.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

constexpr Code FULL{22704};

enum Status {
    NO_DATA = 0,
    NOT_ELIGIBLE = 1,
    SIGNED_UP = 2,
    SIGN_UP_OPEN = 3,
    NOT_TAKING_PART = 4,
    BETWEEN_ROUNDS = 5,
    KNOCKED_OUT = 6,
    FIGHT_COMING = 7,
    OVER = 8,
};

constexpr int MAX_ENTRANTS = 32;
constexpr int ROUNDS = 5;
/// The client names rounds by number: 12 is the one of 32 to 16, 16 the final.
constexpr int FIRST_ROUND_NUMBER = 12;
/// The name of an entrant's server, as his client gives it.
constexpr WordsRule SERVER_NAME{32, true};
constexpr Time SIGN_UP_LENGTH = 2 * DAY + 20 * HOUR;
constexpr Time FIGHT_AFTER = 30 * MINUTE;
/// The mails of the client's mailbox.
constexpr int RESULT_MAIL = 56;
constexpr int FLOWER_MAIL = 57;
constexpr int FLOWER_CASH = 100;
/// The rows of cross_pvp_configs, by how far an entrant came.
enum Prize { CHAMPION = 1, FINALIST = 2, SEMI_FINALIST = 3, ENTRANT = 4 };

Time weekStart(Time at = now()) {
    return startOfWeek(at);
}

/// When round `index` (from 0) opens, and when it is fought.
Time roundOpens(Time week, int index) {
    return week + SIGN_UP_LENGTH + index * HOUR;
}

Time roundFought(Time week, int index) {
    return roundOpens(week, index) + FIGHT_AFTER;
}

int roundNumber(int index) {
    return FIRST_ROUND_NUMBER + index;
}

/// The team as the client shows an entrant's: "card id,level" for each of the six positions.
std::string bandOf(Player& player, const Value& formation) {
    std::string band;
    for (const int recordId : slotsOf(formation)) {
        const Value* card = recordId ? player.cards().find(recordId) : nullptr;
        if (!band.empty()) band += ";";
        band += card ? key((*card)["card_id"].asInt()) + "," + key((*card)["level"].asInt()) : "0,0";
    }
    return band;
}

/// The entrant as he fights: his team as it was when he signed up or last synced it.
void takeTeam(Player& player, Value& entrant) {
    const Value& formation = player.formation();
    const Value* captain = player.cards().find(formation["captain"].asInt());
    entrant["formation"] = formation;
    entrant["band"] = bandOf(player, formation);
    entrant["battle_ability"] = abilityOf(player, formation);
    entrant["captain_card"] = captain ? (*captain)["card_id"] : Value(0);
    entrant["name"] = player.nickname();
    entrant["level"] = player.level();
    entrant["is_legend"] = player.profile()["is_legend"].asBool();
}

Value& tournament(Time week = weekStart());

void enter(Value& week, Player& player, const std::string& serverName) {
    const int id = store::nextId("pvp_signup");
    Value entrant = object({{"record_id", id}, {"user_id", player.id()}, {"server_name", serverName}});
    takeTeam(player, entrant);
    week["entrants"][key(id)] = entrant;
    week["order"].append(id);
}

Value& tournament(Time week) {
    Value& document = store::document("crosspvp", static_cast<int>(week / DAY));
    if (!document.isMember("entrants")) {
        document = object({{"begin", Json::Int64(week)},
                           {"entrants", object()},
                           {"order", array()},
                           {"fought", 0},
                           {"records", array()},
                           {"flowers", 0},
                           {"presents", array()}});
        for (Player& resident : residents()) enter(document, resident, "Шепчущий лес");
    }
    return document;
}

int entrantOf(const Value& week, const Player& player) {
    for (const Value& id : week["order"])
        if (week["entrants"][key(id.asInt())]["user_id"].asInt() == player.id()) return id.asInt();
    return 0;
}

/// A fighter as a record shows him; empty for a bye.
Value infoOf(const Value& week, int entrant) {
    if (entrant == 0) return object();
    const Value& who = week["entrants"][key(entrant)];
    return object({{"name", who["name"]},
                   {"level", who["level"]},
                   {"server_name", who["server_name"]},
                   {"is_legend", who["is_legend"]},
                   {"ba", who["battle_ability"]},
                   {"captain", who["captain_card"]}});
}

int keepFight(Value& week, int round, int first, int second) {
    bool won = true;
    Value battle;
    if (second != 0) {
        Player a = Player::withId(week["entrants"][key(first)]["user_id"].asInt());
        Player b = Player::withId(week["entrants"][key(second)]["user_id"].asInt());
        // The tournament's own seed: its fights, fought whenever somebody asks after their time, leave the chance
        // of everybody's actions alone.
        const auto seed = static_cast<std::uint64_t>(week["begin"].asInt64()) * MAX_ENTRANTS + week["records"].size();
        const auto outcome = battle::fight(battle::playerTeam(a, week["entrants"][key(first)]["formation"]),
                                           battle::playerTeam(b, week["entrants"][key(second)]["formation"]),
                                           {.type = battle::Type::Tournament, .seed = seed});
        won = outcome.won;
        battle = outcome.battle;
    }
    const int id = store::nextId("pvp_record");
    store::document("pvp_record", id) = object({{"record_id", id},
                                                {"player1", first},
                                                {"player2", second},
                                                {"info1", infoOf(week, first)},
                                                {"info2", infoOf(week, second)},
                                                {"round", round},
                                                {"is_won", won},
                                                {"battle", battle}});
    week["records"].append(id);
    return won ? first : second;
}

/// The fights of an entrant, oldest first.
std::vector<int> fightsOf(const Value& week, int entrant) {
    std::vector<int> ids;
    for (const Value& id : week["records"]) {
        const Value& record = store::document("pvp_record", id.asInt());
        if (record["player1"].asInt() == entrant || record["player2"].asInt() == entrant) ids.push_back(id.asInt());
    }
    return ids;
}

/// Each entrant who plays hears how far he came, with the prize of that stage. A pack of the prizes has one row, read
/// as it stands, so that nobody's draws move.
void awardPrizes(const Value& week) {
    const int champion = week["champion"].asInt();
    for (const Value& id : week["order"]) {
        const int entrant = id.asInt();
        std::optional<Player> player = Player::find(week["entrants"][key(entrant)]["user_id"].asInt());
        if (!player || player->isResident()) continue;
        const auto fights = static_cast<int>(fightsOf(week, entrant).size());
        const Prize prize = entrant == champion    ? CHAMPION
                            : fights == ROUNDS     ? FINALIST
                            : fights == ROUNDS - 1 ? SEMI_FINALIST
                                                   : ENTRANT;
        const Row* row = tables::find("cross_pvp_configs WHERE id = ?", static_cast<int>(prize));
        if (!row) continue;
        Rewards rewards;
        if (const Row* pack = tables::find("reward_packs WHERE reward_id = ?", (*row)["reward"]))
            rewards = parseRewards(pack->text("reward"));
        sendMail(*player,
                 object({{"type", RESULT_MAIL},
                         {"subject", key(prize)},
                         {"body", toText(object({{"record_id", static_cast<int>(prize)}}))}}),
                 rewards);
    }
}

/// Fights every round whose time has come. The bracket is the sign-up order, filled up to 32 with byes.
void catchUp(Value& week, Time at = now()) {
    const Time begin = week["begin"].asInt64();
    if (at < roundOpens(begin, 0)) return;
    if (!week.isMember("bracket")) {
        // The first half of the entrants take the first place of each pair, the rest meet them in order, and the
        // pairs left over are byes.
        Value bracket = array();
        for (int place = 0; place < MAX_ENTRANTS; ++place) bracket.append(0);
        const Value& order = week["order"];
        for (Json::ArrayIndex n = 0; n < order.size() && n < MAX_ENTRANTS; ++n) {
            const auto half = static_cast<Json::ArrayIndex>(MAX_ENTRANTS / 2);
            bracket[n < half ? 2 * n : 2 * (n - half) + 1] = order[n];
        }
        week["bracket"] = bracket;
    }
    while (week["fought"].asInt() < ROUNDS && at >= roundFought(begin, week["fought"].asInt())) {
        const int index = week["fought"].asInt();
        Value next = array();
        const Value& bracket = week["bracket"];
        for (Json::ArrayIndex pair = 0; pair + 1 < bracket.size(); pair += 2) {
            int first = bracket[pair].asInt(), second = bracket[pair + 1].asInt();
            if (first == 0) std::swap(first, second);
            next.append(first == 0 ? 0 : keepFight(week, roundNumber(index), first, second));
        }
        week["bracket"] = next;
        week["fought"] = index + 1;
        if (index + 1 == ROUNDS) {
            week["champion"] = next[0];
            week["final_rid"] = week["records"][week["records"].size() - 1];
            awardPrizes(week);
        }
    }
}

Value entrantView(const Value& week, int entrant) {
    Value who = week["entrants"][key(entrant)];
    who.removeMember("formation");
    who.removeMember("user_id");
    return who;
}

bool lostIn(const Value& record, int entrant) {
    const bool first = record["player1"].asInt() == entrant;
    return record["is_won"].asBool() != first;
}

struct Screen {
    int status = NO_DATA;
    Time countDown = 0;
    Value context = object();
};

Value championContext(const Value& week, const Player& player) {
    const int champion = week["champion"].asInt();
    Value context = object({{"has_champion", champion != 0},
                            {"total_signup", week["order"].size()},
                            {"flowers", week["flowers"]},
                            {"pvp_rid", week["final_rid"]},
                            {"has_signup", entrantOf(week, player) != 0}});
    const Value& presents = week["presents"];
    context["has_present"] =
        std::any_of(presents.begin(), presents.end(), [&](const Value& id) { return id.asInt() == player.id(); });
    if (champion != 0) context["champion"] = entrantView(week, champion);
    return context;
}

/// The round of `index` as the player meets it: before its fight, or after it when it was won.
Screen roundScreen(Value& week, int entrant, int index, bool fought) {
    const Time begin = week["begin"].asInt64();
    Screen screen;
    screen.context = object({{"round", roundNumber(index)}, {"self", entrantView(week, entrant)}});
    if (!fought) {
        screen.status = FIGHT_COMING;
        screen.countDown = roundFought(begin, index);
        // The one to meet: the other half of the player's pair in the bracket.
        const Value& bracket = week["bracket"];
        for (Json::ArrayIndex place = 0; place < bracket.size(); ++place) {
            if (bracket[place].asInt() != entrant) continue;
            const int other = bracket[place ^ 1u].asInt();
            screen.context["oppo"] = other ? entrantView(week, other) : Value();
        }
        return screen;
    }
    const std::vector<int> fights = fightsOf(week, entrant);
    screen.status = BETWEEN_ROUNDS;
    screen.countDown = roundOpens(begin, index + 1);
    screen.context["next_round_time"] = Json::Int64(roundFought(begin, index + 1));
    if (!fights.empty()) {
        Value record = store::document("pvp_record", fights.back());
        record.removeMember("battle");
        screen.context["pvp_record"] = record;
    }
    return screen;
}

/// What the player's screen shows at that time.
Screen screenAt(Player& player, Value& week, Time at) {
    const Time begin = week["begin"].asInt64();
    Screen screen;
    const int entrant = entrantOf(week, player);
    if (at < roundOpens(begin, 0)) {
        const auto gate = config::numbers("open_stage.cross_pvp");
        if (!player.hasCleared(gate.at(0), gate.at(1))) return {NOT_ELIGIBLE, begin + WEEK, object()};
        if (entrant != 0) return {SIGNED_UP, roundOpens(begin, 0), object({{"self", entrantView(week, entrant)}})};
        return {SIGN_UP_OPEN, roundOpens(begin, 0), object()};
    }
    catchUp(week, at);
    const int fought = week["fought"].asInt();
    if (fought == ROUNDS) return {OVER, begin + WEEK, championContext(week, player)};
    if (entrant == 0) return {NOT_TAKING_PART, roundFought(begin, ROUNDS - 1), object()};
    for (const int id : fightsOf(week, entrant)) {
        const Value& record = store::document("pvp_record", id);
        if (!lostIn(record, entrant)) continue;
        const bool first = record["player1"].asInt() == entrant;
        const Value& other = record[first ? "info2" : "info1"];
        return {KNOCKED_OUT, roundFought(begin, ROUNDS - 1),
                object({{"round", record["round"]}, {"oppo_name", other["name"]}})};
    }
    // The round now open is fought or not yet.
    int open = 0;
    while (open + 1 < ROUNDS && at >= roundOpens(begin, open + 1)) ++open;
    return roundScreen(week, entrant, open, fought > open);
}

/// The status forced by the control call, with what the tournament holds for it.
Screen forcedScreen(Player& player, Value& week, int status) {
    const Time begin = week["begin"].asInt64();
    const Time later = now() + HOUR;
    int entrant = entrantOf(week, player);
    switch (status) {
        case NOT_ELIGIBLE:
        case NOT_TAKING_PART:
        case SIGN_UP_OPEN: return {status, later, object()};
        case OVER: {
            catchUp(week, roundFought(begin, ROUNDS - 1));
            return {OVER, later, championContext(week, player)};
        }
        default: break;
    }
    if (entrant == 0) {
        enter(week, player, "Солнечная опушка");
        entrant = entrantOf(week, player);
    }
    if (status == SIGNED_UP) return {SIGNED_UP, later, object({{"self", entrantView(week, entrant)}})};
    if (status == FIGHT_COMING) {
        catchUp(week, roundOpens(begin, 0));
        Screen screen = roundScreen(week, entrant, 0, false);
        screen.countDown = later;
        return screen;
    }
    // Round 1 is fought for this, whatever the clock says.
    catchUp(week, roundFought(begin, 0));
    if (status == KNOCKED_OUT) {
        // The one he met in the first round, or else whoever entered first.
        std::string other = week["entrants"][key(week["order"][0].asInt())]["name"].asString();
        for (const int id : fightsOf(week, entrant)) {
            const Value& record = store::document("pvp_record", id);
            const bool first = record["player1"].asInt() == entrant;
            if (!record[first ? "info2" : "info1"].empty())
                other = record[first ? "info2" : "info1"]["name"].asString();
        }
        return {KNOCKED_OUT, later, object({{"round", roundNumber(0)}, {"oppo_name", other}})};
    }
    Screen screen = roundScreen(week, entrant, 0, true);
    screen.countDown = later;
    return screen;
}

const Action status("crosspvp.get_pvp_status", [](Call& call) {
    Player& player = call.player();
    Value& week = tournament();
    const int forced = player.state("crosspvp")["status"].asInt();
    const Screen screen = forced ? forcedScreen(player, week, forced) : screenAt(player, week, now());
    Value ids = array();
    if (const int entrant = entrantOf(week, player))
        for (const int id : fightsOf(week, entrant)) ids.append(id);
    call.reply = object({{"status", screen.status},
                         {"count_down", Json::Int64(screen.countDown)},
                         {"context", screen.context},
                         {"pvp_rids", ids},
                         {"cur_pvp_begin", week["begin"]}});
});

/// "s" is the name of the player's server, which the others see.
const Action signUp("crosspvp.sign_up_cross_server_pvp", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.cross_pvp");
    Value& week = tournament();
    const Time begin = week["begin"].asInt64();
    require(now() < roundOpens(begin, 0), Code::NotAllowed, "the sign-up is over");
    require(entrantOf(week, player) == 0, Code::NotAllowed, "signed up already");
    require(static_cast<int>(week["order"].size()) < MAX_ENTRANTS, FULL, "the tournament is full");
    enter(week, player, checkedWords(call.text("s"), SERVER_NAME));
    const Screen screen = screenAt(player, week, now());
    call.reply =
        object({{"status", screen.status}, {"count_down", Json::Int64(screen.countDown)}, {"context", screen.context}});
});

/// The entrant takes the player's main team as it is now, until five minutes before his next fight.
const Action changeFormation("crosspvp.change_formation", [](Call& call) {
    Player& player = call.player();
    Value& week = tournament();
    const int entrant = entrantOf(week, player);
    require(entrant != 0, Code::NotAllowed, "not signed up");
    const Time begin = week["begin"].asInt64();
    const int next = week["fought"].asInt();
    require(next < ROUNDS, Code::NotAllowed, "the tournament is over");
    require(now() < roundFought(begin, next) - 5 * MINUTE, Code::NotAllowed, "the fight is too close");
    Value& who = week["entrants"][key(entrant)];
    if (!call.text("s").empty()) who["server_name"] = checkedWords(call.text("s"), SERVER_NAME);
    takeTeam(player, who);
    call.reply["signup"] = entrantView(week, entrant);
});

const Action flower("crosspvp.present_flower", [](Call& call) {
    Player& player = call.player();
    Value& week = tournament();
    catchUp(week);
    require(week["champion"].asInt() != 0, Code::NotAllowed, "no champion yet");
    for (const Value& id : week["presents"])
        require(id.asInt() != player.id(), Code::NotAllowed, "a flower was given already");
    week["presents"].append(player.id());
    week["flowers"] = week["flowers"].asInt() + 1;
    const Value body = object({{"name", week["entrants"][key(week["champion"].asInt())]["name"]}});
    sendMail(player, object({{"type", FLOWER_MAIL}, {"subject", ""}, {"body", toText(body)}}),
             {Reward::cash(FLOWER_CASH)});
    call.reply["flowers"] = week["flowers"];
});

/// The player's fights in this week's tournament.
const Action records("crosspvp.get_pvp_records", [](Call& call) {
    Player& player = call.player();
    Value& week = tournament();
    catchUp(week);
    const int entrant = entrantOf(week, player);
    Value list = array();
    if (entrant != 0) {
        for (const int id : fightsOf(week, entrant)) {
            Value record = store::document("pvp_record", id);
            record.removeMember("battle");
            list.append(record);
        }
    }
    call.reply = object({{"records", list}, {"sign_up_id", entrant}});
});

/// A fight of the tournament, or the champion's final with "is_champion": the player who fought it sees it from his
/// own side, with his own result; anybody else from its first fighter's.
const Action fight("battle.fight_cross_pvp", [](Call& call) {
    Value& week = tournament();
    catchUp(week);
    const int id = call.flag("is_champion") ? week["final_rid"].asInt() : call.number("r", 1);
    const Value* record = store::find("pvp_record", id);
    require(record != nullptr && (*record)["battle"].isObject(), Code::BadRequest, "no such fight");
    const int entrant = entrantOf(week, call.player());
    const bool second = entrant != 0 && (*record)["player2"].asInt() == entrant;
    const Value battle = second ? battle::seenByDefenders((*record)["battle"]) : (*record)["battle"];
    const Value& bottom = (*record)[second ? "info2" : "info1"];
    const Value& top = (*record)[second ? "info1" : "info2"];
    call.reply = object({{"battle", battle},
                         {"name_btm", bottom["name"]},
                         {"name_top", top["name"]},
                         {"spirit_btm", battle["attacker"]["spirit"]["spirit_id"]},
                         {"battlecry_btm", battle["attacker"]["spirit"]["battlecries"]},
                         {"spirit_top", battle["defender"]["spirit"]["spirit_id"]},
                         {"battlecry_top", battle["defender"]["spirit"]["battlecries"]}});
});

/// {"status": 1 to 8} shows the player that status from now on; 0 goes back to the clock's.
const Control force("crosspvp_status",
                    [](Call& call) { call.player().state("crosspvp")["status"] = call.number("status", 0, OVER); });

}  // namespace
}  // namespace server

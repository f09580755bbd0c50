// The weekly challenge of the legend. From Monday to Thursday the players gather badges (the qualification); on Friday
// and Saturday everybody may cheer once for the one with the most, the challenger, which raises his hit points in the
// duel; on Sunday the challenger fights the legend, once. Whoever beats it joins the records for good.
#include <algorithm>

#include "devserver/Module.h"
#include "devserver/game/Messages.h"

namespace server {
namespace {

enum Phase { QUALIFYING = 1, CHEERING = 2, DUEL = 3 };

constexpr int LEGEND_CARD = 21863;
constexpr int RANKING_LENGTH = 20;
/// Each cheer adds this much to the challenger's hit points, in percent.
constexpr double BONUS_A_CHEER = 2.5;
/// The letter that pays a player who cheered, and the stages that a victory has won.
constexpr int CHEER_REWARD_MAIL = 45;
constexpr int STAGES_OF_A_VICTORY = 3;

struct Window {
    int status;
    Time end;
};

Value& legend() {
    return store::document("legend");
}

/// The phase by the calendar, or the one that the control call set while it lasts.
Window windowNow() {
    const Value& set = legend()["phase"];
    if (!set.isNull() && set["end_time"].asInt64() > now()) return {set["status"].asInt(), set["end_time"].asInt64()};
    const Time week = startOfWeek();
    const int weekday = calendar().tm_wday;
    if (weekday == 0) return {DUEL, week + WEEK};
    if (weekday >= 5) return {CHEERING, week + 6 * DAY};
    return {QUALIFYING, week + 4 * DAY};
}

/// What the cheering and the duel of this week have left: who cheered, the challenger, and whether he has fought.
Value& cycle() {
    return legend()["cycles"][key(static_cast<int>(startOfWeek()))];
}

int badgesOf(const Player& player) {
    return player.profile().get("badge", 0).asInt();
}

/// The players with the most badges first; the earlier player goes first among equals.
std::vector<Player> ranking() {
    std::vector<Player> players = Player::all();
    std::stable_sort(players.begin(), players.end(),
                     [](const Player& a, const Player& b) { return badgesOf(a) > badgesOf(b); });
    if (players.size() > RANKING_LENGTH) players.erase(players.begin() + RANKING_LENGTH, players.end());
    return players;
}

std::optional<Player> challenger() {
    if (const Value& chosen = cycle()["challenger"]; chosen.isInt()) return Player::find(chosen.asInt());
    const auto players = ranking();
    return players.empty() ? std::nullopt : std::optional<Player>(players.front());
}

int cheersOf(const Value& cycle) {
    return static_cast<int>(cycle["cheered"].size());
}

double bonusFor(int cheers) {
    return cheers * BONUS_A_CHEER;
}

bool hasCheered(Player& player) {
    return contains(cycle()["cheered"], player.id());
}

Value statusFor(Player& player) {
    const Window window = windowNow();
    Value status = object({{"status", window.status},
                           {"end_time", Json::Int64(window.end)},
                           {"has_cheered", hasCheered(player)},
                           {"mod", bonusFor(cheersOf(cycle()))}});
    if (window.status == QUALIFYING) return status;
    if (auto chosen = challenger()) {
        const int badges = badgesOf(*chosen);
        status["challenger"] = chosen->describe();
        status["cRank"] = object({{"user_id", chosen->id()},
                                  {"badge", badges},
                                  {"challenge_badge", badges},
                                  {"cheers", cheersOf(cycle())},
                                  {"elect_end_time", Json::Int64(startOfWeek() + 4 * DAY)},
                                  {"is_challenge_over", cycle()["is_challenge_over"].asBool()}});
    }
    return status;
}

/// Those who have beaten the legend, the first first.
Value records() {
    return legend().get("records", array());
}

const OnLoadAll loadStatus([](Player& player, Value& reply) { reply["legend_status"] = statusFor(player); });

// The chats colour the champions' names from the start.
const OnLoadAll loadRecords([](Player&, Value& reply) { reply["legend_records"] = records(); });

const Action getStatus("activity.get_legend_status", [](Call& call) { merge(call.reply, statusFor(call.player())); });

const Action cheer("activity.cheer_for_legend_challenger", [](Call& call) {
    Player& player = call.player();
    require(windowNow().status == CHEERING, Code::NotAllowed, "the cheering is over");
    require(challenger().has_value(), Code::NotAllowed, "there is no challenger");
    require(!hasCheered(player), Code::NotAllowed, "the player has cheered already");
    cycle()["cheered"].append(player.id());
    call.reply["fake_mod"] = bonusFor(cheersOf(cycle()));
});

const Action getRanks("activity.get_legend_ranks", [](Call& call) {
    Value ranks = array();
    for (Player& player : ranking()) {
        Value other = player.describe();
        other["legend_rank"] = ranks.size() + 1;
        other["legend_badge"] = badgesOf(player);
        ranks.append(other);
    }
    call.reply["ranks"] = ranks;
    call.reply["status"] = windowNow().status;
});

// Chats ask for the champions too, whose names they colour.
const Action getRecords("activity.get_legend_records", [](Call& call) { call.reply["records"] = records(); });

const OnLegendDuelStart mayFight([](Player& player) {
    require(windowNow().status == DUEL, Code::NotAllowed, "it is not the day of the duel");
    const auto chosen = challenger();
    require(chosen && chosen->id() == player.id(), Code::NotAllowed, "only the challenger fights the legend");
    require(!cycle()["is_challenge_over"].asBool(), Code::NotAllowed, "the challenger has fought already");
});

void addRecord(Player& player) {
    Value& records = legend()["records"];
    const Value* captain = player.cards().find(player.formation()["captain"].asInt());
    records.append(object({{"record_id", records.size() + 1},
                           {"card_id", captain ? (*captain)["card_id"].asInt() : LEGEND_CARD},
                           {"name", player.nickname()},
                           {"time_stamp", Json::Int64(now())},
                           {"level", player.level()},
                           {"battle_ability", player.profile().get("ability", 0)},
                           {"cheers", cheersOf(cycle())}}));
}

/// What a victory pays each player who cheered: the cash of its three stages together, as the letters count it.
int cashForACheer() {
    return config::number("become.god_1st_cash") + config::number("become.god_2nd_cash") +
           config::number("become.god_3rd_cash");
}

/// A victory pays the challenger a copy of the legend's card, and everybody who cheered for him by a letter to take
/// it from, which the game counts when it is taken.
const OnLegendDuelEnd settle([](Player& player, bool isWon, Value& reply) {
    cycle()["is_challenge_over"] = true;
    if (!isWon) return;
    addRecord(player);
    const int cash = cashForACheer();
    const Value body = object({{"name", player.nickname()}, {"won_round", STAGES_OF_A_VICTORY}, {"cash", cash}});
    for (const Value& cheerer : cycle()["cheered"]) {
        if (cheerer.asInt() == player.id()) continue;
        if (auto other = Player::find(cheerer.asInt()))
            sendMail(*other, object({{"type", CHEER_REWARD_MAIL}, {"subject", ""}, {"body", toText(body)}}),
                     {Reward::cash(cash)});
    }
    for (const Value& reward : grant(player, Rewards{{Reward::Card, LEGEND_CARD, 1}})) reply["rewards"].append(reward);
});

/// Sets the phase, "status" 1 to 3, for "seconds" (a day by default); a new cheering forgets the cheers and the duel of
/// before. "challenger" 1 makes the player the challenger of this week, "rival" 1 the best ranked of the others.
const Control setPhase("legend_phase", [](Call& call) {
    const int status = call.number("status", QUALIFYING, DUEL);
    const int seconds = call.has("seconds") ? call.number("seconds", 1) : static_cast<int>(DAY);
    legend()["phase"] = object({{"status", status}, {"end_time", Json::Int64(now() + seconds)}});
    if (status == CHEERING) cycle() = object();
    if (call.has("challenger") && call.flag("challenger")) cycle()["challenger"] = call.player().id();
    if (call.has("rival") && call.flag("rival")) {
        for (Player& other : ranking()) {
            if (other.id() == call.player().id()) continue;
            cycle()["challenger"] = other.id();
            break;
        }
    }
});

/// The player joins the records, as one who has beaten the legend just now.
const Control recordControl("legend_record", [](Call& call) { addRecord(call.player()); });

/// Keeps only the first so many records, so that duels repeated for a measurement each find those of before the first.
const Control forgetRecords("legend_forget", [](Call& call) {
    Value& records = legend()["records"];
    const auto kept = static_cast<Json::ArrayIndex>(call.number("keep", 0));
    while (records.size() > kept) {
        Value removed;
        records.removeIndex(records.size() - 1, &removed);
    }
});

}  // namespace
}  // namespace server

// The ranked competitions of 72-missions.sql. A competition ranks every player of the server, residents too, by its
// measure, and shows the first ten and the player's own place while it runs and until its results stop being shown.
// Once it has ended, the players in the places that its rewards name get their prizes by mail.

#include "devserver/Module.h"

#include "devserver/core/Store.h"
#include "devserver/game/Messages.h"

#include <algorithm>

namespace server {
namespace {

enum Kind { CAMPAIGN = 1, BADGE = 2, LEVEL_UP = 3, DEPOSIT = 4 };
constexpr std::size_t LEADERS = 10;

/// The mail that brings a competition's prize, by kind; the client words it from the place in its body.
int prizeMailOf(int kind) {
    switch (kind) {
        case CAMPAIGN: return 52;
        case BADGE: return 53;
        case LEVEL_UP: return 54;
        default: return 62;
    }
}

/// What a player has reached in a competition; more is better.
long long measure(const Player& player, int kind) {
    switch (kind) {
        case CAMPAIGN: return player.profile()["campaign"].asInt() * 1000LL + player.profile()["stage"].asInt();
        case BADGE: return player.profile()["badge"].asInt();
        case LEVEL_UP: return player.level();
        case DEPOSIT: return player.achievements()["total_cash_deposit"].asInt();
        default: return 0;
    }
}

std::string guildName(Player& player) {
    const int guildId = player.state("guild_info").get("guild_id", 0).asInt();
    return guildId ? store::document("guild", guildId)["name"].asString() : "";
}

Value entry(Player& player, int kind, int rank) {
    const Value captain = player.describe().get("card", Value());
    return object({{"rank", rank},
                   {"uid", player.id()},
                   {"nickname", player.nickname()},
                   {"level", player.level()},
                   {"badge", player.profile()["badge"].asInt()},
                   {"deposit", kind == DEPOSIT ? player.achievements()["total_cash_deposit"].asInt() : 0},
                   {"campaign", "Глава " + std::to_string(player.profile()["campaign"].asInt()) + ", этап " +
                                    std::to_string(player.profile()["stage"].asInt())},
                   {"guild", guildName(player)},
                   {"is_legend", player.profile()["is_legend"].asBool()},
                   {"is_vip", player.isVip()},
                   {"captain", captain}});
}

/// Everybody with something to show, best first; the earlier player wins a tie.
std::vector<Player> ranking(int kind) {
    std::vector<std::pair<long long, Player>> measured;
    for (Player& player : Player::all())
        if (const long long value = measure(player, kind); value > 0) measured.emplace_back(value, player);
    std::stable_sort(measured.begin(), measured.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Player> players;
    for (auto& [value, player] : measured) players.push_back(player);
    return players;
}

/// Whether the competition is on or its results are still shown.
const Row* shown(int kind) {
    const Row* competition = tables::find("competitions WHERE type = ?", kind);
    return competition && (*competition)["start_time"] <= now() && now() < (*competition)["show_time"] ? competition
                                                                                                       : nullptr;
}

/// The first and last place of a band of the rewards: "3" or "4,10".
std::pair<int, int> placesOf(const std::string& band) {
    const std::vector<int> places = splitNumbers(band);
    if (places.empty()) return {0, -1};
    return {places.front(), places.back()};
}

/// Pays the prizes of each competition that has ended, once: nothing runs by itself, so they go at the first request
/// that looks at the competitions or starts a player's day after the end, to the places as they stand then.
void payPrizes() {
    for (const int kind : {CAMPAIGN, BADGE, LEVEL_UP, DEPOSIT}) {
        const Row* competition = tables::find("competitions WHERE type = ?", kind);
        if (!competition || now() < (*competition)["end_time"]) continue;
        Value& paid = store::document("competition_prizes", kind);
        if (paid["start_time"].asInt64() == (*competition)["start_time"]) continue;
        paid["start_time"] = (*competition)["start_time"];
        std::vector<Player> players = ranking(kind);
        for (const Row& band : tables::rows("competition_rewards WHERE type = ? ORDER BY rowid", kind)) {
            const auto [first, last] = placesOf(band.text("rank"));
            for (int place = std::max(first, 1); place <= last && place <= std::ssize(players); ++place) {
                Player& winner = players[place - 1];
                if (winner.isResident()) continue;
                const Value body = object({{"rank_place", place}});
                sendMail(winner, object({{"type", prizeMailOf(kind)}, {"subject", ""}, {"body", toText(body)}}),
                         parseRewards(band.text("reward")));
            }
        }
    }
}

/// The competitions shown now, by type, each with its times and its rewards by rank.
Value shownCompetitions() {
    Value shownOnes = object();
    for (const int kind : {CAMPAIGN, BADGE, LEVEL_UP, DEPOSIT}) {
        const Row* competition = shown(kind);
        if (!competition) continue;
        Value rewards = array();
        for (const Row& band : tables::rows("competition_rewards WHERE type = ? ORDER BY rowid", kind))
            rewards.append(object({{"rank", band.text("rank")}, {"reward", band.text("reward")}}));
        shownOnes[key(kind)] = object({{"type", kind},
                                       {"start_time", (*competition)["start_time"]},
                                       {"end_time", (*competition)["end_time"]},
                                       {"show_time", (*competition)["show_time"]},
                                       {"rewards", rewards}});
    }
    return shownOnes;
}

const Action getShown("activity.get_competition_reward", [](Call& call) {
    payPrizes();
    call.reply = shownCompetitions();
});

/// The activities' list brings the competitions up to date too, so that one shown since the game started is listed.
const OnActivityList listCompetitions([](Player&, Value& reply) {
    payPrizes();
    reply["competitions"] = shownCompetitions();
});

const OnNewDay newDay([](Player&, const Value&) { payPrizes(); });

/// The first ten, and the player's own entry; an unranked player's is an empty array.
const Action rank("activity.competition_rank", [](Call& call) {
    const int kind = call.number("type", CAMPAIGN, DEPOSIT);
    require(shown(kind) != nullptr, Code::NotAllowed, "the competition is not shown");
    payPrizes();
    Player& self = call.player();
    std::vector<Player> players = ranking(kind);
    Value leaders = array();
    Value own = array();
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (i < LEADERS) leaders.append(entry(players[i], kind, static_cast<int>(i) + 1));
        if (players[i] == self) own = entry(self, kind, static_cast<int>(i) + 1);
    }
    call.reply["rank_info"] = leaders;
    call.reply["self_info"] = own;
});

}  // namespace
}  // namespace server

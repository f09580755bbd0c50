// Dispatch missions. state("missions") holds the player's missions as the client reads them: a few on offer (status 1)
// and those under way or done (status 2), each with its record id, kind, team and times.

#include "devserver/Module.h"

#include <algorithm>
#include <cmath>

namespace server {
namespace {

// A mission whose finish time has passed keeps the started status until its reward is taken; then
// its record leaves the list.
constexpr int PENDING = 1;
constexpr int STARTED = 2;
// How many missions one offer draws; not a third status.
constexpr int OFFERED = 3;
constexpr int SECONDS_AN_HOUR = 3600;

// Returns a reference into the player's state, so assigning to it replaces the stored list. A list
// that is missing becomes an empty array here, which is why code that asks whether one was ever
// drawn has to look before calling this.
Value& missionsOf(Player& player) {
    Value& list = player.state("missions")["list"];
    if (!list.isArray()) list = array();
    return list;
}

Value kinds() {
    Value list = array();
    for (const Row& row : tables::rows("vavud_missions ORDER BY id")) {
        list.append(object({{"id", row["id"]},
                            {"grade", row["grade"]},
                            {"name", row.text("name")},
                            {"time", row.real("time")},
                            {"vavud_number", row["vavud_number"]},
                            {"reward_coin", row["reward_coin"]},
                            {"weight", row["weight"]},
                            {"reward_other", row.text("reward_other")}}));
    }
    return list;
}

// The weights are gathered in the order of the rows, so the index drawn from them picks the row.
// With weights 1 and 3 the second kind has three chances in four. Each draw stands alone: one
// offer can hold the same kind twice.
Value drawMission(Player& player) {
    const Rows& rows = tables::rows("vavud_missions ORDER BY id");
    std::vector<int> weights;
    for (const Row& row : rows) weights.push_back(row["weight"]);
    const Row& kind = rows.at(chance().weighted(weights));
    // The id comes from a counter kept beside the list, so it does not depend on which missions
    // are still there. Times, coin and team stay empty until the start fills them in.
    return object({{"record_id", add(player.state("missions")["next_id"], 1)},
                   {"user_id", player.id()},
                   {"mission_id", kind["id"]},
                   {"status", PENDING},
                   {"start_time", 0},
                   {"finish_time", 0},
                   {"reward_coin", 0},
                   {"formation", array()}});
}

/// A new offer in place of the missions on offer; those under way stay.
void drawOffer(Player& player) {
    Value kept = array();
    for (const Value& mission : missionsOf(player))
        if (mission["status"].asInt() != PENDING) kept.append(mission);
    // With two missions under way the new list holds five: those two first, then three fresh
    // offers.
    for (int i = 0; i < OFFERED; ++i) kept.append(drawMission(player));
    missionsOf(player) = kept;
}

// The reference points into the list, so it must not be used once the list has been replaced.
Value& missionWithId(Player& player, int recordId) {
    for (Value& mission : missionsOf(player))
        if (mission["record_id"].asInt() == recordId) return mission;
    refuse(Code::BadRequest, "no such mission");
}

// Finished missions count too until their reward is taken, so they still fill a place under the
// limit on accepted missions.
int startedCount(Player& player) {
    const Value& list = missionsOf(player);
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [](const Value& mission) { return mission["status"].asInt() == STARTED; }));
}

/// The coin that a team earns: the kind's own, and a tenth more for each star of each card.
int expectedCoin(const Row& kind, Player& player, const std::vector<int>& team) {
    int stars = 0;
    for (const int recordId : team) stars += tables::card(player.cards().at(recordId)["card_id"].asInt())["star"];
    // Whole numbers, with the division last: a kind of 200 coins and a team of 7 stars give 200 +
    // 1400 / 10 = 340, while 15 coins and 1 star give 15 + 1 = 16.
    return kind["reward_coin"] + kind["reward_coin"] * stars / 10;
}

/// Each stretch of the time left costs at the rate of its period, in seconds for one cash; rounded up.
int boostCost(int left) {
    const std::vector<int> bounds = config::numbers("vavud_mission_time_period");
    const std::vector<int> rates = config::numbers("vavud_mission_time_kill");
    // The boost action reads a cost of zero as nothing left to shorten and refuses it.
    if (left <= 0 || rates.empty()) return 0;
    double total = 0;
    // Works from the last period down to the first, so the bounds must ascend. With bounds 3600
    // and 7200, rates 60, 120 and 180, and 9000 seconds left: 1800 / 180 = 10, then 3600 / 120 =
    // 30, then 3600 / 60 = 60, which makes 100 cash.
    for (std::size_t period = bounds.size() + 1; period-- > 0;) {
        const int start = period == 0 ? 0 : bounds[period - 1];
        if (left <= start) continue;
        // Periods beyond the list of rates use its last rate.
        const int rate = rates[std::min(period, rates.size() - 1)];
        // A rate of zero makes its period free and must not reach the division.
        if (rate != 0) total += static_cast<double>(left - start) / rate;
        left = start;
    }
    // Rounded once, over the sum, so the fractions of several periods share one rounding.
    return static_cast<int>(std::ceil(total));
}

void replyMissions(Call& call) {
    call.reply["missions"] = missionsOf(call.player());
}

const Action getMissions("activity.get_missions", [](Call& call) {
    Player& player = call.player();
    // Must come before any call of missionsOf, which would turn the null into an empty array and
    // so suppress the first offer. A list that exists but has run empty gets new missions from a
    // refresh.
    if (player.state("missions")["list"].isNull()) drawOffer(player);
    call.reply["vavud_mission"] = kinds();
    replyMissions(call);
});

const Action refresh("activity.refresh_mission", [](Call& call) {
    Player& player = call.player();
    Value& used = player.daily()["mission_refresh_count"];
    // The count is read before it is raised: with one free time, the day's first refresh costs
    // nothing and the second is charged. Free refreshes count as well.
    const int cost =
        used.asInt() < config::number("vavud_mission_free_times") ? 0 : config::number("vavud_mission_refresh_cost");
    if (cost > 0) charge(player, Reward::cash(cost));
    add(used, 1);
    drawOffer(player);
    replyMissions(call);
    call.reply["cost"] = cost;
    call.sendDaily("dailyinfo");
});

const Action expected("activity.get_mission_expected_coin", [](Call& call) {
    Player& player = call.player();
    const Row& kind = tables::row("vavud_missions WHERE id = ?", call.number("m"));
    // The same sum that the start stores, so the figure shown holds as long as the team's stars
    // stay the same.
    call.reply["coin"] = expectedCoin(kind, player, call.distinctIds("f"));
});

const Action start("activity.start_mission", [](Call& call) {
    Player& player = call.player();
    Value& mission = missionWithId(player, call.number("r"));
    require(mission["status"].asInt() == PENDING, Code::NotAllowed, "the mission is under way");
    require(startedCount(player) < config::number("vavud_mission_number_accepted"), Code::NotAllowed, "too many");
    const Row& kind = tables::row("vavud_missions WHERE id = ?", mission["mission_id"].asInt());
    const std::vector<int> team = call.distinctIds("f");
    require(static_cast<int>(team.size()) == kind["vavud_number"], Code::BadRequest, "the team's size");
    Value formation = array();
    for (const int recordId : team) {
        Value& card = player.cards().at(recordId);
        require(!card["in_mission"].asBool(), Code::NotAllowed, "a card is away");
        // The mark keeps the card out of a second mission until the reward action clears it.
        card["in_mission"] = true;
        formation.append(recordId);
    }
    mission["status"] = STARTED;
    mission["start_time"] = static_cast<Json::Int64>(now());
    // The table gives hours, possibly with a fraction: 1.5 becomes 5400 seconds.
    mission["finish_time"] = static_cast<Json::Int64>(now() + std::lround(kind.real("time") * SECONDS_AN_HOUR));
    // Fixed at the start: the reward pays this stored figure, so stars gained later do not change
    // it.
    mission["reward_coin"] = expectedCoin(kind, player, team);
    mission["formation"] = formation;
    replyMissions(call);
});

const Action boost("activity.boost_mission", [](Call& call) {
    Player& player = call.player();
    Value& mission = missionWithId(player, call.number("r"));
    require(mission["status"].asInt() == STARTED, Code::NotAllowed, "not under way");
    const int cost = boostCost(static_cast<int>(mission["finish_time"].asInt64() - now()));
    require(cost > 0, Code::NotAllowed, "finished");
    charge(player, Reward::cash(cost));
    // Ending now satisfies the reward action's check at once; the boost itself grants nothing.
    mission["finish_time"] = static_cast<Json::Int64>(now());
    replyMissions(call);
    call.reply["cost"] = cost;
});

const Action reward("activity.get_mission_reward", [](Call& call) {
    Player& player = call.player();
    Value& mission = missionWithId(player, call.number("r"));
    require(mission["status"].asInt() == STARTED, Code::NotAllowed, "not under way");
    require(mission["finish_time"].asInt64() <= now(), Code::NotAllowed, "not finished");
    const Row& kind = tables::row("vavud_missions WHERE id = ?", mission["mission_id"].asInt());
    // A card may have gone since the start, so one that is not found is skipped.
    for (const Value& recordId : mission["formation"])
        if (Value* card = player.cards().find(recordId.asInt())) (*card)["in_mission"] = false;
    // The coin was settled at the start, but the other rewards are read from the table at the time
    // of the claim.
    Rewards rewards{Reward::coin(mission["reward_coin"].asInt())};
    for (const Reward& other : parseRewards(kind.text("reward_other"))) rewards.push_back(other);
    // Copied out because the mission is a reference into the list that is replaced below.
    const int recordId = mission["record_id"].asInt();
    Value kept = array();
    for (const Value& each : missionsOf(player))
        if (each["record_id"].asInt() != recordId) kept.append(each);
    missionsOf(player) = kept;
    call.reply["rewards"] = grant(player, rewards);
    replyMissions(call);
});

// The game reminds the player of the missions under way when it goes to the background, before the board is opened.
// The load draws no offer: that waits for the board.
const OnLoadAll load([](Player& player, Value& reply) {
    // Reading with a default leaves the list unset, so opening the board still finds null and
    // draws the first offer.
    reply["missions"] =
        object({{"vavud_mission", kinds()}, {"missions", player.state("missions").get("list", array())}});
});

}  // namespace
}  // namespace server

// Protecting the elder: once a day the player signs the protection; each signed day brings a few raids of rogues,
// each after its cool-down, and a won raid leaves a gift to claim; enough days in a row earn an award. The day's part
// lives in the daily record as the client reads it, and the rest in state("protect"):
//
//   "last_day"     the day of the last signing
//   "award_ready"  the run of days is complete and its award not yet claimed
//   "raid"         the position of the raid whose gift waits, from 0
//
// The raids of a day are the entries of "events.protect_cd": the minutes to wait before each, counted from the
// signing and then from the last raid. The same position picks the raid's enemies and coins.

#include "devserver/Module.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

/// What a won raid may leave behind, one drawn at random.
constexpr const char* GIFTS[] = {"coin,3000", "p,106,1", "spirit_soul,50", "cash,10", "rm,3", "re,2"};

Value& protectOf(Player& player) {
    return player.state("protect");
}

int raidsADay() {
    return static_cast<int>(split(config::text("events.protect_cd"), ',').size());
}

/// The entry of a list setting at a raid's position; a list too short is the world's fault.
int entryAt(const std::string& setting, int raid) {
    const auto entries = split(config::text(setting), ',');
    require(raid >= 0 && raid < static_cast<int>(entries.size()), Code::ServerFault, setting + " is too short");
    return toNumber(entries[raid]);
}

/// The position of the next raid of the day.
int nextRaid(Player& player) {
    return raidsADay() - player.daily()["protect_counts"].asInt();
}

bool isSigned(Player& player) {
    return player.daily()["is_protection"].asInt() != 0;
}

void shareDay(Call& call) {
    call.sendDaily();
    call.sendAchievements();
}

const OnNewDay newDay([](Player& player, const Value&) {
    Value& protect = protectOf(player);
    // A day without a signing breaks the run.
    if (protect["last_day"].asInt() < today() - 1) player.achievements()["continuous_protect_days"] = 0;
    if (protect["award_ready"].asBool()) player.daily()["protection_award"] = 1;
});

const Action refresh("user.refresh_protect_data", [](Call& call) { shareDay(call); });

const Action sign("user.protect_tina", [](Call& call) {
    Player& player = call.player();
    require(!isSigned(player), Code::ClaimedToday, "signed today");
    Value& protect = protectOf(player);
    Value& days = player.achievements()["continuous_protect_days"];
    days = protect["last_day"].asInt() == today() - 1 ? days.asInt() + 1 : 1;
    protect["last_day"] = today();

    Value& daily = player.daily();
    daily["is_protection"] = 1;
    daily["protect_counts"] = raidsADay();
    daily["drift_time"] = static_cast<Json::Int64>(now());
    if (days.asInt() >= config::number("events.protect_days")) {
        protect["award_ready"] = true;
        daily["protection_award"] = 1;
    }
    shareDay(call);
});

const Action award("user.protect_award", [](Call& call) {
    Player& player = call.player();
    Value& protect = protectOf(player);
    require(protect["award_ready"].asBool(), Code::NotAllowed, "the run of days is not complete");
    const Row& row = tables::row("protect_reward_configs WHERE level <= ? ORDER BY level DESC", player.level());
    call.reply["rewards"] = grant(player, row.text("reward"));
    call.reply["fakeReards"] = preview(parseRewards(row.text("fake_reward")));
    protect["award_ready"] = false;
    player.daily()["protection_award"] = 0;
    player.achievements()["continuous_protect_days"] = 0;
    shareDay(call);
    call.sendUser();
});

const Action raid("battle.drift_enemy", [](Call& call) {
    Player& player = call.player();
    Value& daily = player.daily();
    require(isSigned(player), Code::NotAllowed, "not signed today");
    require(daily["protect_counts"].asInt() > 0, Code::NotAllowed, "no raid left today");
    require(daily["is_drift"].asInt() == 0, Code::NotAllowed, "a gift waits to be claimed");
    const int position = nextRaid(player);
    const Time waited = now() - daily["drift_time"].asInt64();
    require(waited >= entryAt("events.protect_cd", position) * MINUTE, Code::NotAllowed, "the rogues are not here yet");
    const int enemies = entryAt("events.protect_enemies", position);
    require(call.number("legion_id") == enemies, Code::BadRequest, "not this raid's rogues");
    arrange(player, player.formation(), call.numbers("band"));

    const battle::Outcome outcome =
        battle::fight(battle::playerTeam(player), battle::opposing(player, battle::legionTeam(enemies)));
    add(daily["protect_counts"], -1);
    daily["drift_time"] = static_cast<Json::Int64>(now());
    if (outcome.won) {
        growPartners(player, player.formation());
        const Reward gift =
            parseRewards(chance().pick(std::vector<std::string>(std::begin(GIFTS), std::end(GIFTS))))[0];
        daily["is_drift"] = 1;
        daily["dirft_enemy_reward"] = key(gift.type) + "," + key(gift.value);
        protectOf(player)["raid"] = position;
    }
    call.reply["battle"] = outcome.battle;
    call.reply["partners"] = player.partners();
    call.sendDaily();
});

/// The raid's coins and its gift.
const Action gift("user.receive_gift_enemy", [](Call& call) {
    Player& player = call.player();
    Value& daily = player.daily();
    require(daily["is_drift"].asInt() == 1, Code::NotAllowed, "no gift waits");
    const auto fields = split(daily["dirft_enemy_reward"].asString(), ',');
    require(fields.size() == 2, Code::ServerFault, "a gift without its value");
    const auto type = Reward::Type(toNumber(fields[0]));
    const int value = toNumber(fields[1]);
    Rewards rewards = {Reward::coin(entryAt("events.protect_reward_coin", protectOf(player)["raid"].asInt()))};
    rewards.push_back(Reward{type, value});
    call.reply["rewards"] = grant(player, rewards);
    daily["is_drift"] = 0;
    daily["dirft_enemy_reward"] = "";
    call.sendDaily();
    call.sendUser();
});

/// Sets the event's state: {"days": 2} days protected in a row until yesterday, {"raids": 0} none left today,
/// {"award": true} an award to claim, {"gift": "12,5000"} a gift that waits, {"cool_down_from": TIME}.
const Control set("protect", [](Call& call) {
    Player& player = call.player();
    const Value& parameters = call.parameters();
    Value& daily = player.daily();
    if (parameters.isMember("days")) {
        player.achievements()["continuous_protect_days"] = parameters["days"];
        protectOf(player)["last_day"] = today() - 1;
    }
    if (parameters.isMember("raids")) daily["protect_counts"] = parameters["raids"];
    if (parameters.isMember("award")) {
        protectOf(player)["award_ready"] = parameters["award"];
        daily["protection_award"] = parameters["award"].asBool() ? 1 : 0;
    }
    if (parameters.isMember("gift")) {
        daily["is_drift"] = 1;
        daily["dirft_enemy_reward"] = parameters["gift"];
        protectOf(player)["raid"] = std::max(nextRaid(player) - 1, 0);
    }
    if (parameters.isMember("cool_down_from")) daily["drift_time"] = parameters["cool_down_from"];
});

}  // namespace
}  // namespace server

// More play for cash: energy, arena attacks and admissions to limited stages. Their prices rise through the day.

#include "devserver/Module.h"
#include "devserver/game/Stages.h"

namespace server {
namespace {

constexpr int ENERGY_PER_PURCHASE = 120;

/// Charges the next price of the list, and counts the purchase in the daily record.
void buyNext(Call& call, const std::string& prices, const std::string& counter) {
    Player& player = call.player();
    // The counter is read before it is raised, so it holds the purchases already made today: with
    // two behind him the player pays the price for count 2, and the counter then moves to 3.
    const int price = config::price(prices, player.daily()[counter].asInt());
    charge(player, Reward::cash(price));
    add(player.daily()[counter]);
    call.reply["cash_cost"] = price;
    call.reply["cash"] = balance(player, Reward::Cash);
    call.sendDaily();
}

const Action buyEnergy("shop.buy_energy", [](Call& call) {
    Player& player = call.player();
    buyNext(call, "user.energy_price", "energy_bought");
    player.changeEnergy(ENERGY_PER_PURCHASE);
    player.countTask(Task::BuyEnergy);
    call.reply["energy"] = player.profile()["energy"];
    call.reply["energy_tick"] = player.profile()["energy_tick"];
});

// Raising the counter is the whole effect: spendAttack in arena.cpp adds "arena_attack_bought" to
// the daily limit, so both places must use the same key.
const Action buyArenaAttack("shop.buy_arena_attack",
                            [](Call& call) { buyNext(call, "user.arena_price", "arena_attack_bought"); });

const Action buyPeakArenaAttack("shop.buy_peak_arena_attack",
                                [](Call& call) { buyNext(call, "user.peak.arena_price", "peak_arena_count_bought"); });

/// Today's records by stage. The hero stages share their attempts, and so one record.
Value& admissionsOf(Player& player) {
    return player.daily()["admissions"];
}

// Packs the date into one decimal number, year first: 5 March 2024 gives 2024 * 10000 + 3 * 100 +
// 5 = 20240305. tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
int todayAsDate() {
    const std::tm day = calendar();
    return (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
}

const Action buyAdmission("campaign.buy_stage_admission", [](Call& call) {
    Player& player = call.player();
    const int campaign = call.number("c");
    const int stage = call.number("s");
    const int type = tables::stage(campaign, stage)["type"];
    require(type == ELITE_STAGE || type == HERO_STAGE, Code::NotAllowed, "the stage sells no attempts");
    const bool isHero = type == HERO_STAGE;
    const std::string stageKey = key(campaign) + "-" + key(stage) + "-" + key(type);

    // A reference into the daily record, so the changes below need no writing back. Stage 3 of
    // campaign 2 gets a key starting "2-3-" unless it is a hero stage.
    Value& record = admissionsOf(player)[isHero ? "hero" : stageKey];
    const char* prices = isHero ? "user.hero_times_price" : "user.elite_times_price";
    charge(player, Reward::cash(config::price(prices, record["buy_count"].asInt())));
    add(record["buy_count"]);
    // In the shared hero record the stage bought last replaces the one before, while "buy_count"
    // runs on across them.
    merge(record, object({{"campaign", campaign}, {"stage", stage}, {"type", type}, {"update_time", todayAsDate()}}));
    addAttempt(player, tables::stage(campaign, stage));

    call.reply["admission"] = record;
    call.reply["cash"] = balance(player, Reward::Cash);
    call.sendDaily("dailyinfo");
});

const OnLoadAll load([](Player& player, Value& reply) {
    // Reading with a default avoids admissionsOf, whose operator[] would add an empty member on a
    // day without purchases.
    reply["stage_admission"] = arrayOf(player.daily().get("admissions", array()));
});

}  // namespace
}  // namespace server

// Control calls that reach into any player. Those that watch the traffic are in api/Interference.cpp.

#include "devserver/Module.h"

namespace server {
namespace {

enum ProductType { CASH_PACK, VIP, MONTH_CARD, GROWTH_FUND };

/// How the client names a product among those bought: its id without the store's last part.
std::string boughtName(const std::string& productId) {
    return productId.substr(0, productId.rfind('.'));
}

const Control purchase("purchase", [](Call& call) {
    Player& player = call.player();
    const Row& product = tables::row("iap_configs WHERE product_id = ?", call.text("product_id"));
    Value& achievements = player.achievements();
    Value& bought = achievements["purchased_cash_packs"];
    const Value name = boughtName(product.text("product_id"));
    const bool firstTime = std::find(bought.begin(), bought.end(), name) == bought.end();

    // A cash pack's first purchase counts twice, as its row promises.
    const int cash = product["cash"] + product["bonus"];
    grant(player, Reward::cash(product["type"] == CASH_PACK && firstTime ? 2 * cash : cash));
    switch (product["type"]) {
        case VIP:
            grant(player, Reward{Reward::VipDays, product["time"]});
            player.profile()["is_buy_vip"] = true;
            break;
        case MONTH_CARD: grant(player, Reward{Reward::MonthCardDays, product["time"]}); break;
        case GROWTH_FUND: player.profile()["growth_fund"] = true; break;
    }
    player.profile()["is_paid"] = true;

    add(achievements["total_cash_deposit"], product["cost"] * config::number("recharge.usd_cash"));
    add(achievements["cash_bought"], product["cash"]);
    OnPurchase::run(player, product);
    // After the hooks, to which a product that is not yet listed is a first purchase.
    if (firstTime) player.achievements()["purchased_cash_packs"].append(name);
    player.push("user", player.profile());
    player.push("achievement");
});

const Control give("grant", [](Call& call) {
    call.reply["rewards"] = grant(call.player(), call.text("reward"));
    call.player().push("user", call.player().profile());
});

const Control seed("seed", [](Call& call) { chance() = Chance(call.number("seed")); });

const Control set("set", [](Call& call) {
    Player& player = call.player();
    for (const std::string& name : call.parameters().getMemberNames())
        if (name != "user_id") merge(player.state(name), call.parameters()[name]);
    if (call.has("profile")) player.push("user", player.profile());
    if (call.has("daily")) player.push("daily_info");
    if (call.has("achievements")) player.push("achievement");
});

/// A won fight grows the bonds its team gathers, and fights repeated for a measurement would see one cross a level now
/// and then: the first call notes the bonds, and each later one puts them back as they were then.
const Control keepBonds("bonds_keep", [](Call& call) {
    Player& player = call.player();
    Value& kept = player.state("bonds_kept");
    if (kept.isNull())
        kept = object({{"partners", player.state("partners")}});
    else
        player.state("partners") = kept["partners"];
});

/// The player's next "fights" fights, of any kind that the player starts, are fought against opponents a thousand times
/// as strong: a way to see every defeat of an account that wins them all.
const Control lose("lose", [](Call& call) { call.player().state("losses_to_come") = call.number("fights", 0, 100); });

const Control get("get", [](Call& call) { call.reply["value"] = call.player().state(call.text("state")); });

}  // namespace
}  // namespace server

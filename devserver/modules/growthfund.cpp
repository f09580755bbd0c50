// The growth fund, bought once, pays cash at each step of the player's level; the server's fund pays everybody on the
// server once enough players have bought the first.

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"

#include <algorithm>

namespace server {
namespace {

enum FundType { BOUGHT = 1, SERVER_WIDE = 2 };
constexpr int GROWTH_FUND_PRODUCT = 3;
/// Of the residents, so many bought the fund before the first real player came.
constexpr int RESIDENT_BUYERS = 12;

Value& buyers() {
    return store::document("growth_fund")["buyers"];
}

/// The steps already claimed, by their level or their number of buyers.
Value& receivedOf(const Player& player, int type) {
    Value& received = player.state("growth_fund")[key(type)];
    if (!received.isArray()) received = array();
    return received;
}

bool contains(const Value& list, int value) {
    return std::any_of(list.begin(), list.end(), [value](const Value& it) { return it.asInt() == value; });
}

bool ownsFund(const Player& player) {
    return player.profile()["growth_fund"].asBool();
}

/// What a step of the bought fund pays: its base at the cash rate, in tenths, as the client shows it.
int stepCash(const Row& step) {
    return step["base"] * config::number("recharge.usd_cash") / 10;
}

bool canReceive(const Player& player, int type) {
    const Value& received = receivedOf(player, type);
    if (type == BOUGHT) {
        if (!ownsFund(player)) return false;
        for (const Row& step : tables::rows("growth_fund_configs"))
            if (step["expect_level"] <= player.level() && !contains(received, step["expect_level"])) return true;
        return false;
    }
    for (const Row& step : tables::rows("growth_fund_server_configs"))
        if (step["expect_num"] <= buyers().asInt() && !contains(received, step["expect_num"])) return true;
    return false;
}

Value recordOf(Player& player, int type) {
    return object({{"record_id", player.id() * 10 + type},
                   {"user_id", player.id()},
                   {"type", type},
                   {"received", receivedOf(player, type)},
                   {"canReceive", canReceive(player, type)}});
}

Value recordsOf(Player& player) {
    return array({recordOf(player, BOUGHT), recordOf(player, SERVER_WIDE)});
}

int typeOf(Call& call) {
    return call.number("t", BOUGHT, SERVER_WIDE);
}

const Action getFund("growthfund.get_user_growth_fund", [](Call& call) {
    Player& player = call.player();
    call.reply["user_growth_fund"] = array({recordOf(player, typeOf(call))});
    call.reply["buy_fund_num"] = buyers().asInt();
});

const Action getFunds("growthfund.get_user_growth_funds", [](Call& call) {
    call.reply["user_growth_fund"] = recordsOf(call.player());
    call.reply["buy_fund_num"] = buyers().asInt();
});

const Action receive("growthfund.receive_growth_fund_rewards", [](Call& call) {
    Player& player = call.player();
    const int type = typeOf(call);
    const int expected = call.number("e");
    Value& received = receivedOf(player, type);
    Rewards rewards;
    if (type == BOUGHT) {
        const Row& step =
            tables::row("growth_fund_configs WHERE id = ? AND expect_level = ?", call.number("record_id"), expected);
        require(ownsFund(player), Code::NotAllowed, "the fund is not bought");
        require(player.level() >= expected, Code::NotAllowed, "the level is not reached");
        rewards.push_back(Reward::cash(stepCash(step)));
    } else {
        const Row& step = tables::row("growth_fund_server_configs WHERE id = ? AND expect_num = ?",
                                      call.number("record_id"), expected);
        require(buyers().asInt() >= expected, Code::NotAllowed, "too few buyers");
        rewards = parseRewards(step.text("reward"));
    }
    require(!contains(received, expected), Code::NotAllowed, "the step is claimed");
    received.append(expected);
    call.reply["rewards"] = grant(player, rewards);
    call.reply["user_growth_fund"] = recordsOf(player);
});

/// The fund is sold once; its buyer counts for the whole server.
const OnPurchase buyFund([](Player& player, const Row& product) {
    if (product["type"] != GROWTH_FUND_PRODUCT) return;
    const Value& bought = player.achievements()["purchased_cash_packs"];
    const std::string name = product.text("product_id").substr(0, product.text("product_id").rfind('.'));
    require(std::none_of(bought.begin(), bought.end(), [&name](const Value& it) { return it.asString() == name; }),
            Code::NotAllowed, "the growth fund is bought already");
    add(buyers());
});

const OnLoadAll load([](Player& player, Value& reply) { reply["growthFund"] = recordsOf(player); });

const OnPopulate residentBuyers([] {
    std::vector<Player> all = residents();
    const int count = std::min<int>(RESIDENT_BUYERS, all.size());
    for (int i = 0; i < count; ++i) all[all.size() - 1 - i].profile()["growth_fund"] = true;
    buyers() = buyers().asInt() + count;
});

/// Sets the number of the server's buyers, for the steps of the server's fund.
const Control setBuyers("growth_fund_buyers", [](Call& call) { buyers() = call.number("buyers"); });

}  // namespace
}  // namespace server

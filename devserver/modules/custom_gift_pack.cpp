// A gift pack offered to one player after an event of the game: at a level, or after a bad day of lost runs. It is on
// offer for "customgiftpack.timelimit" hours, bought through the store and then received; what was bought and not
// received in time comes by mail.

#include "devserver/Module.h"
#include "devserver/game/Messages.h"

namespace server {
namespace {

constexpr int GIFT_PACK_PRODUCT = 4;
constexpr int GIFT_PACK_EXPIRED_MAIL = 100;
constexpr int LOSSES_FOR_AN_OFFER = 3;

Value& packOf(const Player& player) {
    return player.state("custom_gift_pack");
}

Time endOf(const Value& pack) {
    return pack["trigger_time"].asInt64() + Time{config::number("customgiftpack.timelimit")} * HOUR;
}

bool isTriggered(const Value& pack) {
    return pack["trigger_time"].asInt64() != 0;
}

bool isBought(const Value& pack) {
    return pack["buy_time"].asInt64() != 0;
}

bool hasExpired(const Value& pack) {
    return now() > endOf(pack);
}

/// The pack is done with: the client hides it, and a later one is announced anew.
void close(Player& player) {
    Value& pack = packOf(player);
    pack = object({{"user_id", player.id()},
                   {"trigger_id", pack["trigger_id"]},
                   {"generate_rule", pack["generate_rule"]},
                   {"trigger_time", 0},
                   {"last_trigger_time", pack["trigger_time"]},
                   {"buy_time", 0},
                   {"gift_pack", ""},
                   {"profit", 0}});
    player.push("custom_gift_pack", pack);
}

void mailItems(Player& player) {
    sendMail(player, object({{"type", GIFT_PACK_EXPIRED_MAIL}, {"subject", ""}, {"body", ""}}),
             parseRewards(packOf(player)["gift_pack"].asString()));
}

/// One offer a day at most, and none while another is on offer or waits to be received.
bool mayOffer(const Player& player) {
    const Value& pack = packOf(player);
    if (isTriggered(pack) && (isBought(pack) || !hasExpired(pack))) return false;
    const Time last = isTriggered(pack) ? pack["trigger_time"].asInt64() : pack["last_trigger_time"].asInt64();
    return last < startOfDay();
}

void offer(Player& player, const Row& trigger) {
    if (!mayOffer(player)) return;
    const Value& old = packOf(player);
    packOf(player) = object({{"user_id", player.id()},
                             {"trigger_id", trigger["id"]},
                             {"generate_rule", trigger["generate_rule"]},
                             {"trigger_time", static_cast<Json::Int64>(now())},
                             {"last_trigger_time", isTriggered(old) ? old["trigger_time"] : old["last_trigger_time"]},
                             {"buy_time", 0},
                             {"gift_pack", trigger.text("gift_pack")},
                             {"profit", trigger["profit"]}});
    player.push("custom_gift_pack", packOf(player));
}

const Action receive("custom_gift_pack.custom_gift_pack_receive", [](Call& call) {
    Player& player = call.player();
    const Value& pack = packOf(player);
    require(isTriggered(pack) && isBought(pack), Code::NotAllowed, "no bought pack");
    if (hasExpired(pack)) {
        mailItems(player);
        call.reply["expired"] = true;
    } else {
        call.reply["rewards"] = grant(player, packOf(player)["gift_pack"].asString());
    }
    close(player);
    call.reply["custom_gift_pack"] = packOf(player);
});

/// Only the pack on offer can be bought, and only at its own price.
const OnPurchase buy([](Player& player, const Row& product) {
    if (product["type"] != GIFT_PACK_PRODUCT) return;
    Value& pack = packOf(player);
    require(isTriggered(pack) && !isBought(pack) && !hasExpired(pack), Code::NotAllowed, "no pack on offer");
    const std::string rule = "customgiftpack.usd_price_" + std::to_string(pack["generate_rule"].asInt());
    require(product["cost"] == config::number(rule), Code::NotAllowed, "the product is not the pack's");
    pack["buy_time"] = static_cast<Json::Int64>(now());
    player.push("custom_gift_pack", pack);
});

const OnLevelUp levelUp([](Player& player) {
    if (player.isResident()) return;
    if (const Row* trigger =
            tables::find("custom_giftpack_trigger WHERE event = 'level' AND level = ?", player.level()))
        offer(player, *trigger);
});

const OnRunLost runLost([](Player& player) {
    if (add(player.daily()["custom_gift_pack_losses"]) < LOSSES_FOR_AN_OFFER) return;
    if (const Row* trigger = tables::find(
            "custom_giftpack_trigger WHERE event = 'losses' AND level <= ? ORDER BY level DESC", player.level()))
        offer(player, *trigger);
});

/// A pack that ran out unbought is closed at midnight, and one bought and never received sends its items by mail.
const OnNewDay newDay([](Player& player, const Value&) {
    const Value& pack = packOf(player);
    if (!isTriggered(pack) || !hasExpired(pack)) return;
    if (isBought(pack)) mailItems(player);
    close(player);
});

const OnLoadAll load([](Player& player, Value& reply) {
    if (!packOf(player).isNull()) reply["custom_gift_pack"] = packOf(player);
});

/// Offers the pack of that trigger now, whatever the day has seen.
const Control trigger("custom_gift_pack_trigger", [](Call& call) {
    Player& player = call.player();
    const Row& row = tables::row("custom_giftpack_trigger WHERE id = ?", call.number("trigger", 1));
    packOf(player) = Value();
    offer(player, row);
});

}  // namespace
}  // namespace server

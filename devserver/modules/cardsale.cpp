// Selling cards and equipment.

#include "devserver/Module.h"
#include "devserver/core/Text.h"

namespace server {
namespace {

/// Answers the price. The card's gear goes with it.
int sellCard(Player& player, int recordId) {
    const Value card = player.cards().at(recordId);
    removeCard(player, recordId);
    return tables::card(card["card_id"].asInt())["price"] * card["level"].asInt();
}

const Action sell("inventory.sell", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.card_sell");
    const auto entries = split(call.text("rids"), ',');
    require(!entries.empty(), Code::BadRequest, "nothing to sell");

    // An entry named twice is refused, since its record is gone by then.
    for (const std::string& entry : entries) {
        if (entry.starts_with('m'))
            grant(player, Reward::coin(sellCard(player, toNumber(entry.substr(1)))));
        else if (entry.starts_with('e'))
            removeEquip(player, toNumber(entry.substr(1)));  // the tables give equipment no price
        else
            refuse(Code::BadRequest, "neither a card nor equipment: " + entry);
    }
    call.reply["coin"] = player.profile()["coin"];
});

}  // namespace
}  // namespace server

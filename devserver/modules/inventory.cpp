// The bag as a whole: reloading its props, and buying room for cards.

#include "devserver/Module.h"

namespace server {
namespace {

// Sent when a consumed card's gems have come back, which no reply lists.
const Action getProps("inventory.get_props", [](Call& call) { call.reply["props"] = call.player().props(); });

const Action expandCardCap("inventory.expand_card_cap", [](Call& call) {
    Player& player = call.player();
    charge(player, Reward::cash(config::number("inv.expand_cost")));
    call.reply["cap"] = add(player.profile()["extra_bag_cap"], config::number("inv.expand_step"));
    call.reply["cash"] = player.profile()["cash"];
});

}  // namespace
}  // namespace server

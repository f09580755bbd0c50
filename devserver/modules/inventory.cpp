// The bag as a whole: reloading its props, selling and opening them, and buying room for cards.

#include "devserver/Module.h"

namespace server {
namespace {

constexpr int NORMAL_BOX = 71;
constexpr int ADVANCED_BOX = 72;
constexpr int LARGEST_OPENING = 99;

const Row& ownedPropRow(const Call& call) {
    const Row* row = tables::find("prop_specs WHERE prop_id = ?", call.number("pid"));
    require(row != nullptr, Code::BadRequest, "no such prop");
    return *row;
}

// A prop is sold whole stacks or part of them, for its price each.
const Action sellProp("inventory.sell_prop", [](Call& call) {
    Player& player = call.player();
    const Row& row = ownedPropRow(call);
    const int amount = call.number("amount", 1);
    charge(player, Reward::prop(row["prop_id"], amount));
    grant(player, Reward::coin(row["price"] * amount));
    call.reply["amount"] = player.propCount(row["prop_id"]);
    call.reply["coin"] = player.profile()["coin"];
});

// A box pays the reward pack that its property names, once for each box opened.
const Action openProp("inventory.open_prop", [](Call& call) {
    Player& player = call.player();
    const Row& row = ownedPropRow(call);
    require(row["family"] == NORMAL_BOX || row["family"] == ADVANCED_BOX, Code::NotAllowed, "not a box");
    const int amount = call.number("amount", 1, row["family"] == ADVANCED_BOX ? 1 : LARGEST_OPENING);
    charge(player, Reward::prop(row["prop_id"], amount));
    Rewards contents;
    for (int box = 0; box < amount; ++box) {
        const Rewards drawn = drawPack(row["property"]);
        contents.insert(contents.end(), drawn.begin(), drawn.end());
    }
    call.reply["rewards"] = grant(player, contents);
    call.reply["amount"] = player.propCount(row["prop_id"]);
    call.sendUser();
});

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

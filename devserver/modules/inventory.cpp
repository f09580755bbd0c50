// The bag as a whole: reloading its props, selling and opening them, and buying room for cards.

#include <algorithm>

#include "devserver/Module.h"

namespace server {
namespace {

constexpr int NORMAL_BOX = 71;
constexpr int ADVANCED_BOX = 72;
constexpr int LARGEST_OPENING = 99;
constexpr int LARGEST_FUSION = 99;
constexpr int CARD_FRAGMENT = 33;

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

struct Spending {
    int cards = 0, clones = 0, own = 0;
};

/// What `quantity` cards take, spending clones first (up to `cap` a card) or the card's own fragments first.
Spending spend(int clones, int owned, int need, int cap, int quantity, bool clonesFirst) {
    Spending spent;
    if (clonesFirst) {
        while (spent.cards < quantity) {
            const int taken = std::min(clones, cap);
            if (owned < need - taken || (taken < cap && owned == 0)) break;
            clones -= taken, owned -= need - taken;
            spent.clones += taken, spent.own += need - taken, ++spent.cards;
        }
        return spent;
    }
    while (spent.cards < quantity && owned >= need) owned -= need, spent.own += need, ++spent.cards;
    if (spent.cards < quantity && owned + std::min(clones, cap) >= need)
        spent.own += owned, spent.clones += need - owned, ++spent.cards;
    return spent;
}

// Cards are fused from their fragments, and universal clones may stand in for part of them.
const Action fragmentFuse("inventory.fragment_fuse", [](Call& call) {
    Player& player = call.player();
    const Row& fragment = ownedPropRow(call);
    require(fragment["family"] == CARD_FRAGMENT, Code::NotAllowed, "not a card fragment");
    const Row& card = tables::card(fragment["property"]);
    const int need = card["fragment_cost"];
    require(need > 0, Code::NotAllowed, "the card is not fused from fragments");
    const int quantity = call.number("fuse_quantity", 1, LARGEST_FUSION);
    const int cloneId = config::number("id.prop.universal_clone");
    const int clones = player.propCount(cloneId);
    Spending spent;
    if (card["fragment_id"] == cloneId) {
        spent = {quantity, quantity * need, 0};
    } else {
        const int cap = static_cast<int>(config::real("fragment.fuse_factor") * need);
        spent = spend(clones, player.propCount(fragment["prop_id"]), need, cap, quantity, call.flag("isUseStoneFirst"));
    }
    require(spent.cards == quantity, Code::NotEnough, "too few fragments");
    charge(player, {Reward::prop(fragment["prop_id"], spent.own), Reward::prop(cloneId, spent.clones),
                    Reward::coin(card["fuse_cost"] * quantity)});
    Value cards = array();
    for (const Value& made : grant(player, Reward{Reward::Card, card["card_id"], quantity}))
        cards.append(made["context"]);
    call.reply["cards"] = cards;
    call.reply["coin"] = player.profile()["coin"];
    call.reply["fragment_count"] = player.propCount(fragment["prop_id"]);
    call.reply["stone_count"] = player.propCount(cloneId);
});

const Action expandCardCap("inventory.expand_card_cap", [](Call& call) {
    Player& player = call.player();
    charge(player, Reward::cash(config::number("inv.expand_cost")));
    call.reply["cap"] = add(player.profile()["extra_bag_cap"], config::number("inv.expand_step"));
    call.reply["cash"] = player.profile()["cash"];
});

}  // namespace
}  // namespace server

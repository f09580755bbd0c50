// Enhancing and evolving cards.

#include <algorithm>
#include <cmath>

#include "devserver/Module.h"
#include "devserver/core/Text.h"

namespace server {
namespace {

// The client answers these by loading the account anew.
constexpr Code ENHANCE_OUT_OF_SYNC{21602};
// Refuses an evolution whose card, or a card offered for it, is not found among the player's own.
constexpr Code EVOLVE_OUT_OF_SYNC{21603};
constexpr int CHARACTER_KIND = 3;

// The caller picks the refusal code, because enhancing and evolving report a missing card
// differently. The reference is to the player's own record, so writes to it last.
Value& ownedCard(Player& player, int recordId, Code ifMissing) {
    Value* card = player.cards().find(recordId);
    require(card != nullptr, ifMissing, "no card " + key(recordId));
    return *card;
}

const Row& rowOf(const Value& card) {
    return tables::card(card["card_id"].asInt());
}

bool isAtTopLevel(const Value& card) {
    return card["level"].asInt() >= rowOf(card)["max_level"];
}

// Base experience times level, with a bonus factor at the top level. With a base of 10, a card of
// level 5 below its top is worth 50; at its top, with a factor of 2, it is worth 100.
int materialExp(const Value& card) {
    const int factor = isAtTopLevel(card) ? config::number("max_level_exp_times") : 1;
    return rowOf(card)["exp"] * card["level"].asInt() * factor;
}

// The target is compared by record id, so another copy of the same card may still be fed to it.
void consume(Player& player, int recordId, const Value& target) {
    require(recordId != target["record_id"].asInt(), Code::BadRequest, "a card cannot feed itself");
    useUpCard(player, recordId);
    add(player.achievements()["main_used"]);
}

const Action upgrade("card.upgrade", [](Call& call) {
    Player& player = call.player();
    require(call.number("t") == CHARACTER_KIND, Code::NotAllowed, "equipment is enhanced with coins alone");
    Value& target = ownedCard(player, call.number("r"), ENHANCE_OUT_OF_SYNC);
    require(!isAtTopLevel(target), Code::NotAllowed, "the card is at its top level");

    int exp = 0;
    for (const int recordId : call.distinctIds("m")) {
        const Value& material = ownedCard(player, recordId, ENHANCE_OUT_OF_SYNC);
        require(rowOf(material)["is_arena"] == rowOf(target)["is_arena"], Code::NotAllowed, "arena cards do not mix");
        // The worth is read before consume, since material refers to the very record that is about
        // to be used up.
        exp += materialExp(material);
        consume(player, recordId, target);
    }
    // In single precision, as the client predicts it.
    const float cost = std::ceil(static_cast<float>(exp) * static_cast<float>(config::real("card.upgrade_cost")));
    // The cost is rounded up: at a rate of 0.5, 101 experience costs 51 coins. The target gains
    // its experience only after this charge.
    charge(player, Reward::coin(static_cast<int>(cost)));
    gainCardExp(target, exp);
    call.reply["card"] = target;
    call.sendUser();
});

/// Takes what the card's recipe names: props from the bag, and exactly the cards that were offered.
void takeEvolveMaterials(Player& player, const Value& card, const std::vector<int>& offered) {
    // Holds card ids, not record ids: a recipe names kinds of cards, while the player offers
    // particular ones.
    std::vector<int> wanted;
    for (const Reward& ingredient : parseRewards(rowOf(card).text("evolve_cost"))) {
        if (ingredient.type == Reward::Card)
            wanted.push_back(ingredient.value);
        else
            charge(player, ingredient);
    }
    std::vector<int> given;
    for (const int recordId : offered) {
        given.push_back(ownedCard(player, recordId, EVOLVE_OUT_OF_SYNC)["card_id"].asInt());
        consume(player, recordId, card);
    }
    // Compares the lists regardless of order but with repeats and length counted. A recipe of 7,
    // 7, 9 accepts 9, 7, 7 and refuses 7, 9.
    require(std::is_permutation(wanted.begin(), wanted.end(), given.begin(), given.end()), Code::NotEnough,
            "these are not the cards of the recipe");
}

const Action evolve("card.evolve", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.evolve");
    Value& card = ownedCard(player, call.number("r"), EVOLVE_OUT_OF_SYNC);
    const Row& row = rowOf(card);
    require(row["evolve_to"] != 0 && isAtTopLevel(card), Code::NotAllowed, "the card is not ready to evolve");

    const Row& price = tables::row("card_Evolve_specs WHERE star = ? AND form = ?", row["star"], row["form"]);
    charge(player, Reward::coin(price["cost"]));
    takeEvolveMaterials(player, card, call.numbers("mrecs", ';'));
    // The reference row was fetched for the form before this change, so the step below calls rowOf
    // again. If that step holds 500 experience, a card with 730 keeps 499, one short of the next
    // level; with 200 it keeps 200.
    changeCard(player, card, row["evolve_to"]);
    // The level stays, as the client's preview promises, so a surplus of experience is cut to what the level can hold.
    if (const Row* step = tables::find("card_upgrade_specs WHERE star = ? AND form = ? AND level = ?",
                                       rowOf(card)["star"], rowOf(card)["form"], card["level"].asInt()))
        card["exp"] = std::min(card["exp"].asInt(), (*step)["exp"] - 1);
    call.reply["card"] = card;
    call.sendUser();
});

}  // namespace
}  // namespace server

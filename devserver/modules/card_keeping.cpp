// Locking a card against loss, and breaking one down into universal clones.

#include "devserver/Module.h"

namespace server {
namespace {

constexpr int CHARACTER_KIND = 3;
constexpr int CLONE_FAMILY = 64;

// Returns a reference into the player's own cards, so what lock writes through it changes the
// stored card.
Value& namedCharacter(Call& call) {
    require(call.number("type") == CHARACTER_KIND, Code::BadRequest, "not a character card");
    return call.player().cards().at(call.number("rid"));
}

const Action lock("inventory.lock", [](Call& call) { namedCharacter(call)["locked"] = call.flag("lock"); });

const Action breakDown("card.card_breakdown", [](Call& call) {
    Player& player = call.player();
    // The yield has to be read while the card still exists, as useUpCard takes it away below. A
    // card without a yield is refused before anything is lost.
    const int clones = tables::card(namedCharacter(call)["card_id"].asInt())["break_down_output"];
    require(clones > 0, Code::NotAllowed, "the card yields nothing");
    useUpCard(player, call.number("rid"));

    const int cloneId = tables::row("prop_specs WHERE family = ?", CLONE_FAMILY)["prop_id"];
    grant(player, Reward::prop(cloneId, clones));
    // Read after the grant, so the new clones are included.
    call.reply["magicprop"] = player.prop(cloneId);
});

}  // namespace
}  // namespace server

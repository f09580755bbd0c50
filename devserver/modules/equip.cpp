// Wearing, levelling and evolving equipment, mounting a mount, and crafting evolution materials.

#include <string>

#include "devserver/Module.h"

namespace server {
namespace {

// The client answers these by loading the account anew.
constexpr Code UPGRADE_OUT_OF_SYNC{21602};
constexpr Code EVOLVE_OUT_OF_SYNC{21603};

constexpr int MOUNT_SLOT = 64;
constexpr int MATERIAL_FAMILY = 41;
/// The gem that comes with the opening of gems, for the slot that the guide then drills: a ruby of the first level.
constexpr int FIRST_GEM_FAMILY = 21;

Value& ownedEquip(Player& player, int recordId, Code ifMissing) {
    Value* equip = player.equips().find(recordId);
    require(equip != nullptr, ifMissing, "no equipment " + key(recordId));
    return *equip;
}

const Row& rowOf(const Value& equip) {
    return tables::equip(equip["card_id"].asInt());
}

/// The member of a card that holds the equipment of a slot code.
const char* slotMember(int slotCode) {
    switch (slotCode) {
        case 4: return "weapon";
        case 8: return "armor";
        case 16: return "necklace";
        default: refuse(Code::BadRequest, "no equipment slot " + key(slotCode));
    }
}

/// A card whose piece has gone wears the one that it came with again, as a new record.
void wearIssuedPiece(Player& player, Value& card, const char* slot) {
    const int issued = tables::card(card["card_id"].asInt())[std::string("equip_") + slot];
    if (issued == 0) {
        card[slot] = 0;
        return;
    }
    Value& piece = addEquip(player, issued);
    piece["main"] = card["record_id"];
    card[slot] = piece["record_id"];
}

/// The cost of the level after `level`, or nothing at the top of the table.
const Row* upgradeStep(const Row& row, int level) {
    return tables::find("equip_upgrade_specs WHERE star = ? AND form = ? AND level = ?", row["star"], row["form"],
                        level);
}

/// The forge's work; changing what a hero wears is open to all.
const Guard forgeOpen({"equip.upgrade", "equip.evolve"}, opensWith("open_stage.equip"));

const Action upgrade("equip.upgrade", [](Call& call) {
    Player& player = call.player();
    Value& equip = ownedEquip(player, call.number("r"), UPGRADE_OUT_OF_SYNC);
    const Row& row = rowOf(equip);
    const bool toMax = call.number("m", 0, 1) == 1;
    int levels = 0;
    while (equip["level"].asInt() < row["max_level"]) {
        const Row* step = upgradeStep(row, equip["level"].asInt());
        if (!step) break;
        // The first level must be paid for; further ones only while the coins last.
        if (levels > 0 && balance(player, Reward::Coin) < (*step)["cost"]) break;
        charge(player, Reward::coin((*step)["cost"]));
        add(equip["level"]);
        ++levels;
        if (!toMax) break;
    }
    require(levels > 0, Code::NotAllowed, "the equipment is at its top level");
    call.reply["card"] = equip;
    call.reply["coin"] = player.profile()["coin"];
});

/// Equipment stops evolving at its last form, and once it has caught up with its wearer's star and form.
bool isCapped(Player& player, const Value& equip) {
    const Row& row = rowOf(equip);
    if (row["evolve_to"] == 0) return true;
    const Value* wearer = player.cards().find(equip["main"].asInt());
    if (!wearer) return false;
    const Row& card = tables::card((*wearer)["card_id"].asInt());
    return row["star"] >= card["star"] && row["form"] >= card["form"];
}

bool hasGemSlot(const Value& equip) {
    for (const Value& slot : equip["gem_info"])
        if (slot["status"].asInt() != GEM_SLOT_LOCKED) return true;
    return false;
}

/// A drill and a gem, for the guide that the opening of gems starts.
Rewards gemOpeningGift() {
    return {Reward::prop(config::number("id.prop.purple_diamond_id")), Reward::prop(gemPropId(FIRST_GEM_FAMILY, 1))};
}

bool ownsGemSlot(const Player& player) {
    for (const Value& equip : player.equips())
        if (hasGemSlot(equip)) return true;
    return false;
}

/// Gems open with the first evolution into a piece with a gem slot while the player already has one. Every
/// evolution gives a slot, and the first one of all is the forge's lesson, which ends by leading back to the
/// campaign: opening gems there would start the gem lesson over it.
const Action evolve("equip.evolve", [](Call& call) {
    Player& player = call.player();
    Value& equip = ownedEquip(player, call.number("r"), EVOLVE_OUT_OF_SYNC);
    const Row& row = rowOf(equip);
    require(equip["level"].asInt() >= row["max_level"], Code::NotAllowed, "the equipment is below its top level");
    require(!isCapped(player, equip), Code::NotAllowed, "the equipment cannot evolve further");
    charge(player, Reward::coin(row["evolve_coin"]));
    charge(player, parseRewards(row.text("evolve_cost")));
    const bool hadGemSlot = ownsGemSlot(player);
    changeEquip(player, equip, row["evolve_to"]);
    if (player.profile()["gem_open_time"].asInt64() == 0 && hadGemSlot && hasGemSlot(equip)) {
        player.profile()["gem_open_time"] = now();
        call.reply["gem_open_reward"] = grant(player, gemOpeningGift());
    }
    call.reply["card"] = equip;
    call.sendUser();
});

/// The lower props that a material is made of, from its "property": "id,count;..." with a count of 1 left out. A
/// gathered material's property is "0".
Rewards recipeOf(const Row& material) {
    Rewards recipe;
    for (const std::string& entry : split(material.text("property"), ';')) {
        const std::vector<int> numbers = splitNumbers(entry);
        if (numbers.empty() || numbers[0] == 0) continue;
        recipe.push_back(Reward::prop(numbers[0], numbers.size() > 1 ? numbers[1] : 1));
    }
    return recipe;
}

/// A material made from lower ones.
const Action materialFuse("equip.material_fuse", [](Call& call) {
    Player& player = call.player();
    const int propId = call.number("m");
    const int count = call.number("c", 1, 999);
    const Row& row = tables::prop(propId);
    const Rewards recipe = recipeOf(row);
    require(row["family"] == MATERIAL_FAMILY && !recipe.empty(), Code::NotAllowed,
            "prop " + key(propId) + " is not crafted");
    charge(player, Reward::coin(row["cost"] * count));
    Value consumed = array();
    for (Reward ingredient : recipe) {
        ingredient.amount *= count;
        charge(player, ingredient);
        consumed.append(player.prop(ingredient.value));
    }
    grant(player, Reward::prop(propId, count));
    call.reply["coin"] = player.profile()["coin"];
    call.reply["consumed"] = consumed;
    call.reply["outcome"] = player.prop(propId);
});

/// Puts a piece on a card. The piece that the card wore stays in the bag; a card that gives the piece up wears what it
/// came with.
const Action equip("equip.equip", [](Call& call) {
    Player& player = call.player();
    Value& card = player.cards().at(call.number("r"));
    Value& piece = player.equips().at(call.number("e"));
    const char* slot = slotMember(rowOf(piece)["type"]);
    require(piece["main"] != card["record_id"], Code::NotAllowed, "the card already wears it");
    require((tables::card(card["card_id"].asInt())["profession"] & rowOf(piece)["profession"]) != 0, Code::NotAllowed,
            "the piece does not suit the card");

    if (Value* worn = player.equips().find(card[slot].asInt())) {
        (*worn)["main"] = 0;
        call.reply["former"] = *worn;
    }
    if (Value* giver = player.cards().find(piece["main"].asInt())) {
        wearIssuedPiece(player, *giver, slot);
        call.reply["other"] = *giver;
    }
    piece["main"] = card["record_id"];
    card[slot] = piece["record_id"];
    call.reply["main"] = card;
    call.reply["equip"] = piece;
});

/// "w", "a" and "n" hold the slot codes of the pieces to take off, 0 for those to keep; "m" is 64 for the mount.
const Action takeoff("equip.takeoff", [](Call& call) {
    Player& player = call.player();
    Value& card = player.cards().at(call.number("r"));
    for (const char* parameter : {"w", "a", "n"}) {
        const int slotCode = call.number(parameter);
        if (slotCode == 0) continue;
        const char* slot = slotMember(slotCode);
        if (Value* worn = player.equips().find(card[slot].asInt())) (*worn)["main"] = 0;
        wearIssuedPiece(player, card, slot);
    }
    if (call.number("m") == MOUNT_SLOT) {
        if (Value* mount = player.mounts().find(card["mount"].asInt())) (*mount)["main"] = 0;
        card["mount"] = 0;
    }
    call.reply["main"] = card;
});

const Action takeoffMount("equip.takeoffmount", [](Call& call) {
    Player& player = call.player();
    Value& card = player.cards().at(call.number("r"));
    require(call.number("m") == MOUNT_SLOT, Code::BadRequest, "only the mount comes off here");
    if (Value* mount = player.mounts().find(card["mount"].asInt())) (*mount)["main"] = 0;
    card["mount"] = 0;
    call.reply["main"] = card;
});

const Action equipMount("equip.equip_mount", [](Call& call) {
    Player& player = call.player();
    Value& card = player.cards().at(call.number("r"));
    Value& mount = player.mounts().at(call.number("m"));
    if (Value* rider = player.cards().find(mount["main"].asInt())) (*rider)["mount"] = 0;
    if (Value* ridden = player.mounts().find(card["mount"].asInt())) (*ridden)["main"] = 0;
    mount["main"] = card["record_id"];
    card["mount"] = mount["record_id"];
    call.reply["main"] = card;
    call.reply["mount"] = mount;
});

// A veteran has met equipment of every star, gems included.
const OnVeteran veteran([](Player& player) {
    Value& openedAt = player.profile()["gem_open_time"];
    if (openedAt.asInt64() == 0) openedAt = player.state("created_at");
});

}  // namespace
}  // namespace server

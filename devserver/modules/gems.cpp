// Gems: fusing four into one of the next level, changing their kind, and the slots of equipment that hold them.

#include "devserver/Module.h"

namespace server {
namespace {

// Gem requests that turn gems into other gems or move them in and out of equipment. A handler
// first resolves the prop through gemOf into a family and level, which in turn pick the row of
// costs. Checks come before charge, and grants or slot changes come after it. A slot goes from
// closed to open by drilling, from open to mounted by mounting, and back to open by unmounting. It
// keeps the gem's family and level but no prop id, so unmounting has to rebuild the id.
constexpr int FIRST_GEM_FAMILY = 21;
constexpr int LAST_GEM_FAMILY = 28;
constexpr int GEMS_PER_FUSE = 4;
constexpr int LARGEST_BATCH = 99;
constexpr int COST_COIN = 1;
constexpr int COST_CASH = 2;

struct Gem {
    int propId, family, level;
};

/// The prop of a gem, or a refusal.
Gem gemOf(int propId) {
    const Row* row = tables::find("prop_specs WHERE prop_id = ?", propId);
    // The null test stands first, so an unknown prop is refused like a prop of another family
    // instead of being read.
    const bool isGem = row && (*row)["family"] >= FIRST_GEM_FAMILY && (*row)["family"] <= LAST_GEM_FAMILY;
    require(isGem, Code::BadRequest, "not a gem: " + key(propId));
    return {propId, (*row)["family"], (*row)["property"]};
}

// A gem may exist as a prop and still have no row here. That is refused with NotAllowed, while
// gemOf answers a prop that is no gem with BadRequest.
const Row& configOf(const Gem& gem) {
    const Row* row = tables::find("gem_configs WHERE gem_family = ? AND level = ?", gem.family, gem.level);
    require(row != nullptr, Code::NotAllowed, "the gem table has no row for " + key(gem.propId));
    return *row;
}

// Returns a reference into the equipment, so assigning to it changes the player's own record.
// Positions count from zero: three slots accept 0 to 2.
Value& slotOf(Value& equip, int position) {
    Value& slots = equip["gem_info"];
    require(position >= 0 && position < static_cast<int>(slots.size()), Code::BadRequest, "no such slot");
    return slots[position];
}

void requireStatus(const Value& slot, int status) {
    require(slot["status"].asInt() == status, Code::NotAllowed, "the slot is not in that state");
}

const Action fuse("equip.fuse", [](Call& call) {
    Player& player = call.player();
    const Gem gem = gemOf(call.number("p"));
    // Without the flag "b" the count "c" is not read and one gem is made.
    const int count = call.flag("b") ? call.number("c", 1, LARGEST_BATCH) : 1;
    require(gem.level < config::number("gem.max_level"), Code::NotAllowed, "the gem is at its top level");
    const int outcome = gemPropId(gem.family, gem.level + 1);
    tables::prop(outcome);
    // The coins follow the row of the gem given up, not of the one made. A batch of 3 takes 12
    // gems and three times that row's fuse_cost, and gives 3.
    charge(player, {Reward::prop(gem.propId, GEMS_PER_FUSE * count), Reward::coin(configOf(gem)["fuse_cost"] * count)});
    grant(player, Reward::prop(outcome, count));
    call.reply["coin"] = player.profile()["coin"];
    call.reply["material"] = player.prop(gem.propId);
    call.reply["outcome"] = player.prop(outcome);
});

// The price is the client's to show and the server's to take, by the old gem's row.
const Action transform("equip.gemTransform", [](Call& call) {
    Player& player = call.player();
    const Gem from = gemOf(call.number("oldGemId"));
    const Gem to = gemOf(call.number("newGemId"));
    require(from.level == to.level && from.family != to.family, Code::NotAllowed, "not another kind of that level");
    // The row itself is not needed. The call refuses a target gem that the table lacks before
    // anything is charged.
    configOf(to);
    const int count = call.number("num", 1);
    const Row& row = configOf(from);
    Rewards prices{Reward::prop(from.propId, count)};
    // A cost type that is neither of these two leaves the old gems as the whole price.
    if (row["transform_cost_type"] == COST_COIN) prices.push_back(Reward::coin(row["transform_cost"] * count));
    if (row["transform_cost_type"] == COST_CASH) prices.push_back(Reward::cash(row["transform_cost"] * count));
    charge(player, prices);
    grant(player, Reward::prop(to.propId, count));
    call.reply["oldUserProp"] = player.prop(from.propId);
    call.reply["newUserProp"] = player.prop(to.propId);
});

const Action drill("equip.drill", [](Call& call) {
    Player& player = call.player();
    const int drillId = config::number("id.prop.purple_diamond_id");
    require(call.number("p") == drillId, Code::BadRequest, "that prop does not drill");
    Value& equip = player.equips().at(call.number("e"));
    Value& slot = slotOf(equip, call.number("pos"));
    requireStatus(slot, GEM_SLOT_CLOSED);
    charge(player, Reward::prop(drillId));
    slot["status"] = GEM_SLOT_OPEN;
    call.reply["equip"] = equip;
    call.reply["drill"] = player.prop(drillId);
});

const Action mount("equip.mount", [](Call& call) {
    Player& player = call.player();
    const Gem gem = gemOf(call.number("p"));
    Value& equip = player.equips().at(call.number("e"));
    Value& slot = slotOf(equip, call.number("pos"));
    requireStatus(slot, GEM_SLOT_OPEN);
    // Only mounted slots count, so a type left in a slot of another status cannot block the gem.
    // The level is ignored: a level 1 gem keeps out a level 5 gem of its family.
    for (const Value& other : equip["gem_info"]) {
        const bool sameKind = other["status"].asInt() == GEM_SLOT_MOUNTED && other["type"].asInt() == gem.family;
        require(!sameKind, Code::NotAllowed, "one gem of a kind to a piece of equipment");
    }
    charge(player, Reward::prop(gem.propId));
    // Replaces the whole slot object. The family and level must both be kept, since unmount
    // derives the returned gem from them.
    slot = object({{"type", gem.family}, {"level", gem.level}, {"status", GEM_SLOT_MOUNTED}});
    add(player.achievements()["gem_mounted"]);
    call.reply["equip"] = equip;
    call.reply["gem"] = player.prop(gem.propId);
});

const Action unmount("equip.unmount", [](Call& call) {
    Player& player = call.player();
    Value& equip = player.equips().at(call.number("e"));
    Value& slot = slotOf(equip, call.number("pos"));
    requireStatus(slot, GEM_SLOT_MOUNTED);
    const Gem gem = gemOf(gemPropId(slot["type"].asInt(), slot["level"].asInt()));
    charge(player, Reward::coin(configOf(gem)["remove_cost"]));
    grant(player, Reward::prop(gem.propId));
    // The slot stays open, so mounting again needs no second drill.
    slot = object({{"type", 0}, {"level", 0}, {"status", GEM_SLOT_OPEN}});
    call.reply["coin"] = player.profile()["coin"];
    call.reply["equip"] = equip;
    call.reply["gem"] = player.prop(gem.propId);
});

}  // namespace
}  // namespace server

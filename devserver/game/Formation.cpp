/*
 * Reads and writes the six slots of a formation record, and checks a new line-up before it
 * replaces the old one. A band is tested in full first, so a refused one leaves the slots and the
 * captain as they were.
 */
#include "devserver/game/Formation.h"

#include "devserver/Module.h"

namespace server {

std::vector<int> slotsOf(const Value& formation) {
    std::vector<int> slots;
    for (int position = 1; position <= SLOT_COUNT; ++position)
        slots.push_back(formation["slot" + key(position)].asInt());
    return slots;
}

void setSlots(Value& formation, std::vector<int> slots) {
    // A shorter list is padded with empty slots and a longer one cut, so the index below stays in
    // range.
    slots.resize(SLOT_COUNT);
    for (int position = 1; position <= SLOT_COUNT; ++position) formation["slot" + key(position)] = slots[position - 1];
}

bool isInFormation(const Value& formation, int recordId) {
    const auto slots = slotsOf(formation);
    // 0 marks an empty slot, so without the first test it would be found in every team with a gap.
    return recordId != 0 && std::find(slots.begin(), slots.end(), recordId) != slots.end();
}

void arrange(Player& player, Value& formation, const std::vector<int>& band) {
    require(band.size() == SLOT_COUNT, Code::BadRequest, "a band has six slots");
    std::vector<int> members = band;
    // Empty slots go first, or two of them would count as a card that stands twice. {5, 0, 0, 0,
    // 5, 0} leaves {5, 5}, whose set has one member, and is refused.
    std::erase(members, 0);
    require(!members.empty(), Code::BadRequest, "the band is empty");
    require(std::set(members.begin(), members.end()).size() == members.size(), Code::BadRequest, "a card stands twice");

    int supply = 0;
    // The lookup also refuses a record id that is not among the player's cards.
    for (const int recordId : members) supply += tables::card(player.cards().at(recordId)["card_id"].asInt())["supply"];
    // Evolving may take a team past the cap; its members can still change places.
    const bool hasNewcomer =
        std::any_of(members.begin(), members.end(), [&](int recordId) { return !isInFormation(formation, recordId); });
    require(!hasNewcomer || supply <= tables::level(player.level())["supply_cap"], Code::NotAllowed, "too much supply");

    setSlots(formation, band);
    // Looked up in the new slots, so this has to follow setSlots. A captain who left, or was never
    // set, gives way to the first filled slot.
    if (!isInFormation(formation, formation["captain"].asInt())) formation["captain"] = members.front();
}

}  // namespace server

/*
 * Finds equipment cards by id or kind and puts them in order for display. Only rows with is_show 1
 * reach the sorted and gallery lists, while getCardsByType also returns hidden ones.
 */
#include "Classes/specs/LEquipSpec.h"

#include "Classes/specs/SpecHelpers.h"
#include "Classes/utils/Names.h"

int compareEquip(const LEquipSpec* a, const LEquipSpec* b) {
    // The ids are passed in swapped order to sort them descending: of two cards with star 3, id
    // 105 comes before 101.
    return specs::order({{a->star(), b->star()}, {b->card_id(), a->card_id()}});
}

int sort_equip_card_for_gallery(const LEquipSpec* a, const LEquipSpec* b) {
    return a->rank() != b->rank() ? specs::order(a->rank(), b->rank()) : compareEquip(a, b);
}

LEquipSpec* LEquipSpec::getEquipById(unsigned id) {
    auto* equip = findBy(&LEquipSpec::card_id, id);
    // The lookup still returns null after logging, so callers must check it.
    if (!equip) mlib::logError("can't find e spec for %u", id);
    return equip;
}

Array<LEquipSpec> LEquipSpec::getCardsByType(unsigned type) {
    return selectBy(&LEquipSpec::type, type);
}

Array<LEquipSpec> LEquipSpec::getCardsSorted(unsigned type) {
    return specs::sorted(select([&](auto* equip) { return equip->type() == type && equip->is_show() == 1; }),
                         compareEquip);
}

Array<LEquipSpec> LEquipSpec::getCardsForGallery(bool sorted) {
    auto listed = selectBy(&LEquipSpec::is_show, 1u);
    return sorted ? specs::sorted(listed, sort_equip_card_for_gallery) : listed;
}

std::string LEquipSpec::getProfessionString() const {
    return lutils::get_profession_name(profession());
}

/*
 * Finds, filters and sorts the equipment, mounts and spirits held in memory. Equipment lists start
 * from ownEquipment, so other players' items stay out, while the two sorted spirit getters reorder
 * the stored list itself and each undoes the other's order. getEquipCard looks up an item by id
 * through remembered list positions, falls back to a search, and finally makes an item for gear
 * that a hero wears but the list lacks.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Lookup.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/SortOrders.h"

#include <tuple>

namespace {

constexpr unsigned MOUNT_SLOT = 64;
constexpr unsigned HIGH_MAX_LEVEL = 30;

/// Leaves out the items that came with other players' profiles. One made on the client names no owner.
Array<LUserEquipCard> ownEquipment(const LMemory& memory) {
    const unsigned playerId = memory.hostProfile() ? memory.hostProfile()->userId() : memory.userId();
    return memory.equipments().filtered(
        [playerId](LUserEquipCard* item) { return item->user_id() == playerId || item->user_id() == 0; });
}

// Puts free items before locked or worn ones, then higher star, higher gem level and lower card id
// first: a free 1-star item precedes a locked 5-star one. Widening to long before the minus keeps
// an unsigned value from wrapping around.
auto equipBreakDownOrder(LUserEquipCard* item) {
    const LUserCard* card = item->asCard();
    return std::tuple(card->locked() || card->isInBand(), -long{item->star()}, -long{card->gem_level()},
                      item->cardId());
}

long starOf(const LUserSpirit* spirit) {
    return spirit->cardSpec() ? spirit->cardSpec()->star() : 0;
}

// Without a spec row the cap is unknown, so the spirit counts as below it and is not offered for
// devouring.
bool isAtMaxLevel(const LUserSpirit* spirit) {
    const LSpiritSpec* row = spirit->cardSpec();
    return row && long{spirit->level()} >= row->maxLevel();
}

}  // namespace

void LMemory::updateEquipments(LUserEquipCard* equipment) {
    appendReplacing(equipments(), &LUserEquipCard::recordId, equipment);
}

// Needs a nonzero id, since 0 would match the first hero with an empty slot.
LUserCard* LMemory::getEquipMainCard(unsigned equipRecordId) const {
    return mainCards().find([id = equipRecordId](LUserCard* card) {
        return card->weapon() == id || card->armor() == id || card->necklace() == id;
    });
}

LUserEquipCard* LMemory::getEquipCard(unsigned equipRecordId) {
    // 0 is what an empty slot holds.
    if (equipRecordId == 0) return nullptr;
    // A bag of many heroes asks for each one's gear: a search through every item of every hero for each took as long
    // as the list. An item found again where it was is the first of that id, as ids are not shared.
    const Array<LUserEquipCard>& items = equipments();
    // A remembered place is only a hint: the list may have changed since, so the id found there is
    // compared before the item is returned.
    if (const auto place = equipmentPlaces_.find(equipRecordId); place != equipmentPlaces_.end()) {
        LUserEquipCard* item = items.at(place->second);
        if (item && item->recordId() == equipRecordId) return item;
    }
    if (auto* item = findBy(items, &LUserEquipCard::recordId, equipRecordId)) {
        equipmentPlaces_.clear();
        // Walking backwards lets the lowest index win if an id occurs twice.
        for (std::size_t index = items.size(); index-- > 0;) equipmentPlaces_[items[index]->recordId()] = index;
        return item;
    }

    // No item has this id, but a hero may still wear it; then an item is made for that slot and
    // stored for later calls.
    LUserCard* wearer = getEquipMainCard(equipRecordId);
    unsigned slot = 0;
    if (!wearer || !wearer->hasEquip(equipRecordId, slot)) return nullptr;
    auto* item = LUserEquipCard::createOriginEquip(equipRecordId, wearer, slot);
    equipments().add(item);
    return item;
}

bool LMemory::hasEquipOverStar(unsigned star) const {
    return ownEquipment(*this).find([star](LUserEquipCard* item) { return item->star() >= star; });
}

Array<engine::Object> LMemory::getEquipByType(unsigned type) const {
    if (type == MOUNT_SLOT) return mounts().as<engine::Object>();
    return ownEquipment(*this)
        .filtered([type](LUserEquipCard* item) { return item->type() == type; })
        .as<engine::Object>();
}

Array<LUserEquipCard> LMemory::getEquipsByMaxLevel() const {
    // Looks at the cap an item can reach, not at its current level.
    return ownEquipment(*this).filtered([](LUserEquipCard* item) { return item->maxLevel() >= HIGH_MAX_LEVEL; });
}

Array<LUserEquipCard> LMemory::getBreakDownEquipCard() const {
    auto items = ownEquipment(*this);
    sortBy(items, equipBreakDownOrder);
    return items;
}

bool LMemory::compareEquipCardBreakDown(LUserEquipCard* a, LUserEquipCard* b) {
    return equipBreakDownOrder(a) < equipBreakDownOrder(b);
}

LUserMount* LMemory::getEquipMountCard(unsigned recordId) const {
    return findBy(mounts(), &LUserMount::recordId, recordId);
}

Array<LUserMount> LMemory::getUserBreakDownMounts() const {
    return mounts();
}

Array<LUserMount> LMemory::getUserMountsCanBreakthrough() const {
    // No mounts at all gives a null array, while mounts of which none is ready give an empty one.
    if (mounts().empty()) return nullptr;
    auto ready = mounts().filtered([](LUserMount* mount) { return mount->isCanBreakthrough(); });
    ready.sort([](LUserMount* a, LUserMount* b) { return lutils::sort_mount_for_breakthrough(a, b) < 0; });
    return ready;
}

// Judges the stored mount with the same record id, so the state of the object passed in does not
// matter.
bool LMemory::isOKForMountTrain(LUserMount* mount) const {
    const LUserMount* held = mount ? getEquipMountCard(mount->recordId()) : nullptr;
    return held && held->isStatusOKForTrain();
}

Array<LUserSpirit> LMemory::getUserSpirits() {
    sortBy(spirits(), [](LUserSpirit* spirit) {
        return std::tuple(!spirit->isInBand(), -starOf(spirit), -long{spirit->level()}, spirit->spirit_id());
    });
    return spirits();
}

Array<LUserSpirit> LMemory::getUserBreakDownSpirits() {
    // true sorts after false, so the captain comes last whatever its star; the others run from low
    // star and level upwards.
    sortBy(spirits(), [captain = getBandSpirit()](LUserSpirit* spirit) {
        return std::tuple(spirit == captain, starOf(spirit), spirit->level(), spirit->spirit_id());
    });
    return spirits();
}

// Offers only spirits at their level cap and out of the band, without the devourer itself; a
// spiritId of 0 accepts any kind.
Array<LUserSpirit> LMemory::getSpiritsToBeDevoured(LUserSpirit* spirit, unsigned spiritId) const {
    return spirits().filtered([=](LUserSpirit* prey) {
        const bool isDevourer = spirit && prey->recordId() == spirit->recordId();
        return !isDevourer && !prey->isInBand() && isAtMaxLevel(prey) &&
               (spiritId == 0 || prey->spirit_id() == spiritId);
    });
}

LUserSpirit* LMemory::getBandSpirit() const {
    const unsigned captain = formation() ? formation()->spirit_captain() : 0;
    return captain == 0 ? nullptr : findBy(spirits(), &LUserSpirit::recordId, captain);
}

bool LMemory::isMySpirit(LUserSpirit* spirit) const {
    if (!spirit) return false;
    // A side tag decides alone; an untagged spirit is looked up by record id, so another object
    // for the same record also counts.
    if (spirit->battle_type() != LUserSpirit::Untagged) return spirit->battle_type() == LUserSpirit::OwnSide;
    return findBy(spirits(), &LUserSpirit::recordId, spirit->recordId());
}

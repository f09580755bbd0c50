/*
 * Supplies the collection book with its titles, pictures, entries and progress. The kind number
 * selects a spec table in entriesOf, and the resulting list goes to progressOf, which asks
 * isCollected about each entry. From there on the entry's dynamic type, not the kind, decides
 * which of the player's records is searched.
 */
#include "Classes/views/cards/Collection.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "mlib/c++/MLocalizationManager.h"

namespace collection {
namespace {

bool lists(const std::vector<unsigned>& ids, unsigned id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::string titleOf(unsigned kind) {
    switch (kind) {
        case KIND_HEROES: return mlib::tr("zu");
        case KIND_EQUIPMENT: return mlib::tr("装备");
        case KIND_SPIRITS_AND_MOUNTS: return mlib::tr("Gorrath&召唤兽");
        default: return {};
    }
}

std::string pictureOf(unsigned kind) {
    switch (kind) {
        case KIND_HEROES: return "bg_gallery_vavud.jpg";
        case KIND_EQUIPMENT: return "bg_gallery_equip.jpg";
        case KIND_SPIRITS_AND_MOUNTS: return "bg_gallery_spirit_and_mount.jpg";
        default: return {};
    }
}

Array<LSpecsBase> entriesOf(unsigned kind, bool sorted) {
    auto entries = Array<LSpecsBase>::create();
    // Generic because each table returns rows of its own type; they all go into one list of the
    // common base.
    const auto append = [&entries](const auto& rows) {
        for (auto* row : rows) entries.add(row);
    };
    if (kind == KIND_HEROES) append(LMainSpec::getCardsForGallery(sorted));
    if (kind == KIND_EQUIPMENT) append(LEquipSpec::getCardsForGallery(sorted));
    if (kind == KIND_SPIRITS_AND_MOUNTS) {
        append(LSpiritSpec::getCardsForGallery(false));
        append(LMountSpec::getCardsForGallery(false));
    }
    return entries;
}

bool isCollected(const LSpecsBase* entry) {
    // Without achievement records, everything counts as not collected.
    const LUserAchievements* records = LMemory::SharedInstance()->achievements();
    if (!records) return false;
    // Heroes and equipment share one record, looked up by card id. Spirits and mounts have a list
    // each, looked up by their own ids.
    if (auto* hero = dynamic_cast<const LMainSpec*>(entry)) return records->collection().contains(hero->cardId());
    if (auto* equip = dynamic_cast<const LEquipSpec*>(entry)) return records->collection().contains(equip->card_id());
    if (auto* spirit = dynamic_cast<const LSpiritSpec*>(entry))
        return lists(records->spiritCollection(), spirit->spiritId());
    if (auto* mount = dynamic_cast<const LMountSpec*>(entry)) return lists(records->mountCollection(), mount->id());
    return false;
}

Progress progressOf(const Array<LSpecsBase>& entries) {
    Progress progress{.total = static_cast<unsigned>(entries.size())};
    // The bool adds 1 for a collected entry and 0 for another.
    for (const LSpecsBase* entry : entries) progress.collected += isCollected(entry);
    return progress;
}

float Progress::percentage() const {
    // An empty list gives 0 rather than a division by zero.
    return total == 0 ? 0 : static_cast<float>(collected) / static_cast<float>(total) * 100;
}

std::string Progress::text() const {
    return engine::format("%u/%u", collected, total);
}

std::string Progress::textWithShare() const {
    // Whole-number division drops the rest: 29999 of 30000 gives 9999 and reads 99.99, where
    // rounding would show 100. The product fits 32 bits up to 429496 collected entries.
    const unsigned hundredths = total == 0 ? 0 : collected * 10000 / total;
    // %g leaves out trailing zeros, so 1 of 2 reads "1/2(50%)".
    return text() + engine::format("(%g%%)", hundredths / 100.0);
}

}  // namespace collection

/*
 * Splits each stage's image column into a list as the row is read, and answers lookups by id, for
 * the last stage and for a chest picture.
 */
#include "Classes/specs/LBraveArenaSpec.h"

#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"

int brave_arena_spec_sort_by_id_asc(const LBraveArenaSpec* a, const LBraveArenaSpec* b) {
    return specs::order(a->id(), b->id());
}

void LBraveArenaSpec::parseRow(const LSpecsResultSet& row) {
    images(mlib::split_string(row.text("image"), ","));
}

LBraveArenaSpec* LBraveArenaSpec::getSpec(unsigned id) {
    return findBy(&LBraveArenaSpec::id, id);
}

Array<LBraveArenaSpec> LBraveArenaSpec::getSpecsAsc() {
    return specs::sorted(getRecords(), brave_arena_spec_sort_by_id_asc);
}

unsigned LBraveArenaSpec::getMaxID() {
    // The ascending order puts the highest id at the end.
    const auto* last = getSpecsAsc().last();
    return last ? last->id() : 0;
}

std::string LBraveArenaSpec::getImage(unsigned index) const {
    // With two images, index 2 already falls back.
    return index < images().size() ? images()[index] : "misc_box_silver_close.png";
}

/*
 * Turns mount rows into values ready for display. Speed and talent stay whole hundredths after
 * parsing and become decimals only in the text getters, while picture paths are built from the
 * image column and the id. The sorted gallery compares the parsed speed, so it relies on parseRow
 * having run.
 */
#include "Classes/specs/LMountSpec.h"

#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"

int sort_mount_card_for_gallery(const LMountSpec* a, const LMountSpec* b) {
    // The id pair is swapped to reverse its direction: of two equally fast mounts, the higher id
    // comes first.
    return specs::order({{a->speed(), b->speed()}, {b->id(), a->id()}});
}

void LMountSpec::parseRow(const LSpecsResultSet& row) {
    speed(specs::toUnsigned(row.text("speed")));
    parseRangeValue(row.text("talent"), talentMin(), talentMax());
}

LMountSpec* LMountSpec::getMountSpecById(unsigned id) {
    return findBy(&LMountSpec::id, id);
}

Array<LMountSpec> LMountSpec::getCardsForGallery(bool sorted) {
    auto listed = selectBy(&LMountSpec::isShow, 1);
    return sorted ? specs::sorted(listed, sort_mount_card_for_gallery) : listed;
}

void LMountSpec::parseRangeValue(const std::string& text, unsigned& low, unsigned& high) {
    low = 0;
    high = 0;
    for (const std::string& item : mlib::split_string(text, ";")) {
        const auto range = specs::splitNumbers(item);
        // Skipping short items keeps range[1] in bounds; a text without a usable item leaves both
        // ends at 0.
        if (range.size() < 2) continue;
        // A low of 0 means that no range has been taken yet, as nothing could be below the initial
        // 0. "100,300;50,200" ends as 50 and 300.
        if (low == 0 || range[0] < low) low = range[0];
        if (range[1] > high) high = range[1];
    }
}

std::string LMountSpec::getSpeed() const {
    return engine::format("%.2f", speed() / 100.0);
}

std::string LMountSpec::getTalentRange() const {
    return engine::format("%.2f - %.2f", talentMin() / 100.0, talentMax() / 100.0);
}

std::string LMountSpec::srcSmallByStar(unsigned star) const {
    return specs::imageStem(image(), id()) + "_" + std::to_string(star) + "_spt.jpg";
}

std::string LMountSpec::srcSmall() const {
    return srcSmallByStar(star());
}

std::string LMountSpec::srcMedium() const {
    return specs::imageStem(image(), id()) + "_m.png";
}

std::string LMountSpec::srcLarge() const {
    return specs::imageStem(image(), id()) + "_l.png";
}

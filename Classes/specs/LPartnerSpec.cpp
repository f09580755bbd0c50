/*
 * Gathers the numbered columns of a partner row into lists and names the attribute that the
 * group's bonus raises.
 */
#include "Classes/specs/LPartnerSpec.h"

#include "Classes/specs/LSpecsResultSet.h"
#include "mlib/c++/MLocalizationManager.h"

void LPartnerSpec::parseRow(const LSpecsResultSet& row) {
    constexpr int PLACES = 5;
    constexpr int LEVELS = 5;
    for (int place = 1; place <= PLACES; ++place) {
        // A zero is dropped, so an index in places need not match the column number: 7, 0, 9, 0, 0
        // becomes {7, 9}.
        if (const unsigned family = row.number("place" + std::to_string(place))) places().push_back(family);
    }
    // Zeros are kept here, so index level - 1 is that level's value.
    for (int level = 1; level <= LEVELS; ++level)
        levelValues().push_back(row.number("lv" + std::to_string(level) + "_value"));
}

LPartnerSpec* LPartnerSpec::getSpecById(unsigned id) {
    return findBy(&LPartnerSpec::id, id);
}

std::string LPartnerSpec::getTypeName(unsigned type) {
    switch (type) {
        case PIERCE: return mlib::tr("破甲");
        case ARMOR: return mlib::tr("护甲");
        case HIT: return mlib::tr("命中");
        case DODGE: return mlib::tr("闪避");
        case CRITICAL: return mlib::tr("暴击");
        case TOUGHNESS: return mlib::tr("韧性");
        default: return {};
    }
}

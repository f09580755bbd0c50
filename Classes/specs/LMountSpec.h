#pragma once

#include "Classes/specs/SpecTable.h"

/// A kind of mount. Speed and talent are in hundredths.
class LMountSpec : public SpecTable<LMountSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "mount_specs"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    TranslatedColumn desc{this, "desc"};
    TranslatedColumn name{this, "name"};
    Column<std::string> image{this, "image"};
    TranslatedColumn origin{this, "origin"};
    Column<std::string> broken{this, "broken"};
    Column<int> isShow{this, "is_show"};  ///< 1: listed in the gallery
    Property<unsigned> star{2};
    Property<unsigned> speed;
    Property<unsigned> talentMin;
    Property<unsigned> talentMax;

    static LMountSpec* getMountSpecById(unsigned id);
    static Array<LMountSpec> getCardsForGallery(bool sorted);
    /// The smallest low and the greatest high of "low,high;low,high...".
    static void parseRangeValue(const std::string& text, unsigned& low, unsigned& high);

    std::string getSpeed() const;
    std::string getTalentRange() const;
    std::string srcSmallByStar(unsigned star) const;
    std::string srcSmall() const;
    std::string srcMedium() const;
    std::string srcLarge() const;

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

/// Speed ascending, then id descending.
int sort_mount_card_for_gallery(const LMountSpec* a, const LMountSpec* b);

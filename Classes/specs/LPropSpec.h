#pragma once

#include "Classes/specs/SpecTable.h"

/// A prop: a consumable, a box, a fragment or a gem.
class LPropSpec : public SpecTable<LPropSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "prop_specs"};
    using SpecTable::SpecTable;

    static constexpr unsigned FAMILY_CARD_FRAGMENT = 33;

    Column<unsigned> prop_id{this, "prop_id"};
    TranslatedColumn name{this, "name"};
    TranslatedColumn desc{this, "desc"};
    TranslatedColumn desc_short{this, "desc_short"};
    Column<unsigned> star{this, "star"};
    Column<unsigned> family{this, "family"};
    Column<unsigned> rank{this, "rank"};
    Column<unsigned> price{this, "price"};           ///< what one sells for
    Column<std::string> property{this, "property"};  ///< a number as text: the card of a fragment, the level of a gem
    Column<unsigned> item_id{this, "item_id"};       ///< the shop item that sells it
    TranslatedColumn origin{this, "origin"};
    Column<std::string> origin_stage{this, "origin_stage"};  ///< "campaign,stage;..."
    Column<unsigned> cost{this, "cost"};
    Column<unsigned> cash{this, "cash"};
    Column<unsigned> shelf{this, "shelf"};
    Property<std::string> imageName;
    Property<std::string> smallSuffix;
    Property<std::string> mediumSuffix;
    Property<unsigned> maskFlags;  ///< bits of IconMask

    static LPropSpec* getPropById(unsigned id);
    static Array<LPropSpec> getPropByFamily(unsigned family);
    static LPropSpec* getPropByProperty(unsigned value);
    static LPropSpec* getPropByFamilyAndProperty(unsigned family, unsigned value);
    static Array<LPropSpec> getBrellanLikeFragments();

    bool isBrellanLikeFragment() const;
    /// The short description, or the full one when there is none.
    std::string getDesc() const;
    std::string srcSmall() const;
    std::string srcMedium() const;
    /// Reads "name;smallSuffix|mediumSuffix#flags"; every part is optional.
    void parseImage(const std::string& image);

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

#pragma once

#include "Classes/specs/SpecTable.h"

/// A partner group: up to five card families whose bonus grows over five levels.
class LPartnerSpec : public SpecTable<LPartnerSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "partner_specs"};
    using SpecTable::SpecTable;

    enum Attribute : unsigned { PIERCE = 1, ARMOR = 2, HIT = 5, DODGE = 6, CRITICAL = 7, TOUGHNESS = 8 };

    Column<unsigned> id{this, "id"};
    TranslatedColumn name{this, "name"};
    Column<int> star{this, "star"};
    Column<unsigned> type{this, "type"};  ///< the attribute that the bonus raises
    Column<int> maxLvl{this, "max_lvl"};
    Property<std::vector<unsigned>> places;       ///< family ids
    Property<std::vector<unsigned>> levelValues;  ///< always five, in hundredths of a percent

    static LPartnerSpec* getSpecById(unsigned id);
    /// The translated name of an attribute; empty for an unknown one.
    static std::string getTypeName(unsigned type);

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

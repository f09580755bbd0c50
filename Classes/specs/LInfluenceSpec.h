/*
 * Maps the bond skill table of the card database to typed columns and offers a lookup by id. Rows
 * need no parsing beyond their columns.
 */
#pragma once

#include "Classes/specs/SpecTable.h"

/// A bond skill, which a card lends to its whole team.
class LInfluenceSpec : public SpecTable<LInfluenceSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "influence_specs"};
    using SpecTable::SpecTable;

    Column<unsigned> influenceId{this, "influence_id"};
    TranslatedColumn name{this, "name"};
    TranslatedColumn desc{this, "desc"};
    Column<std::string> icon{this, "icon"};
    Column<int> type{this, "type"};
    Column<int> profession{this, "profession"};
    Column<int> effect{this, "effect"};
    Column<int> star{this, "star"};

    // LMainSpec::getInfluenceSkill resolves a card's influence column through this.
    static LInfluenceSpec* getSkillById(unsigned id);
};

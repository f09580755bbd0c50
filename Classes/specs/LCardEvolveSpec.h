#pragma once

#include "Classes/specs/SpecTable.h"

/// The coins it costs to evolve a card of one star and form.
class LCardEvolveSpec : public SpecTable<LCardEvolveSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "card_Evolve_specs"};
    using SpecTable::SpecTable;

    Column<unsigned> star{this, "star"};
    Column<unsigned> form{this, "form"};
    Column<int> cost{this, "cost"};

    static LCardEvolveSpec* getSpec(unsigned star, unsigned form);
};

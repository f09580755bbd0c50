#pragma once

#include "Classes/specs/SpecTable.h"

#include <map>

/// A legendary card or spirit and the materials that summon it.
class LLegendCardSpec : public SpecTable<LLegendCardSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "legend_card_specs"};
    using SpecTable::SpecTable;

    enum Kind { KIND_CARD = 1, KIND_SPIRIT = 2 };

    Column<unsigned> cardId{this, "card_id"};  ///< a card id or a spirit id, by type
    Column<int> type{this, "type"};
    Column<int> rank{this, "rank"};
    TranslatedColumn desc{this, "desc"};
    Property<Array<LSpecsBase>> materials;  ///< LMainSpec or LSpiritSpec rows, by type
    Property<std::map<unsigned, unsigned>> materialLevels;

    static LLegendCardSpec* getLegendCardById(unsigned id);
    /// The record list itself, sorted by rank.
    static Array<LLegendCardSpec> getLegendCards();

    /// The LMainSpec or LSpiritSpec row that is summoned.
    LSpecsBase* getSrcSpec() const;
    bool isSpirit() const { return type() == KIND_SPIRIT; }
    unsigned getMaterialLevel(unsigned materialId) const;
    /// Empty when the summoned row is missing.
    std::string getName() const;

private:
    void addMaterial(int place, unsigned materialId);

    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

/// Rank ascending.
int compareLegendCard(const LLegendCardSpec* a, const LLegendCardSpec* b);

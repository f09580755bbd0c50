/*
 * Links each legendary card or spirit to the rows of its materials and to the row it summons. The
 * type column picks the table for both, so one legend never mixes cards and spirits. Links are
 * resolved during parsing, which means the card and spirit tables must already answer lookups by
 * then.
 */
#include "Classes/specs/LLegendCardSpec.h"

#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/specs/SpecHelpers.h"

namespace {

LSpecsBase* rowOfKind(int kind, unsigned id) {
    if (kind == LLegendCardSpec::KIND_CARD) return LMainSpec::getCardById(id);
    if (kind == LLegendCardSpec::KIND_SPIRIT) return LSpiritSpec::getSpiritById(id);
    return nullptr;
}

}  // namespace

int compareLegendCard(const LLegendCardSpec* a, const LLegendCardSpec* b) {
    return specs::order(a->rank(), b->rank());
}

void LLegendCardSpec::parseRow(const LSpecsResultSet& row) {
    constexpr int PLACES = 8;
    // The list is created before the loop because addMaterial appends to it; a row without
    // materials ends up with an empty list.
    materials(Array<LSpecsBase>::create());
    for (int place = 1; place <= PLACES; ++place) {
        const std::string column = "place" + std::to_string(place);
        const unsigned id = row.number(column + "_id");
        const unsigned level = row.number(column + "_level");
        // An id of 0 marks an unused place. Later places are still read, so gaps between them do
        // no harm.
        if (id == 0) continue;
        // The level is stored even if the material's row is not found. Levels are keyed by id, so
        // an id used in two places keeps the level of the later one.
        materialLevels()[id] = level;
        addMaterial(place, id);
    }
}

void LLegendCardSpec::addMaterial(int place, unsigned materialId) {
    // A material that cannot be resolved is logged and left out, so the list may be shorter than
    // the number of used places. An unknown type adds nothing and logs nothing here.
    if (auto* material = rowOfKind(type(), materialId)) {
        materials().add(material);
    } else if (type() == KIND_CARD) {
        mlib::logError("legend spec card at %u, %d, %u", cardId(), place, materialId);
    } else if (isSpirit()) {
        mlib::logError("legend spec spirit at %u, %d, %u", cardId(), place, materialId);
    }
}

LLegendCardSpec* LLegendCardSpec::getLegendCardById(unsigned id) {
    return findBy(&LLegendCardSpec::cardId, id);
}

Array<LLegendCardSpec> LLegendCardSpec::getLegendCards() {
    return specs::sorted(getRecords(), compareLegendCard);
}

LSpecsBase* LLegendCardSpec::getSrcSpec() const {
    return rowOfKind(type(), cardId());
}

unsigned LLegendCardSpec::getMaterialLevel(unsigned materialId) const {
    const auto found = materialLevels().find(materialId);
    return found != materialLevels().end() ? found->second : 0;
}

std::string LLegendCardSpec::getName() const {
    LSpecsBase* source = getSrcSpec();
    // The source comes back as the base type, and the casts find out which table it came from.
    // With no source, neither matches and the name is empty.
    if (const auto* spirit = cast<LSpiritSpec>(source)) return spirit->name();
    if (const auto* card = cast<LMainSpec>(source)) return card->name();
    return {};
}

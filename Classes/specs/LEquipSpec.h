#pragma once

#include "Classes/specs/SpecTable.h"

/// An equipment card.
class LEquipSpec : public SpecTable<LEquipSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "equip_specs"};
    using SpecTable::SpecTable;

    enum Kind : unsigned { KIND_WEAPON = 4, KIND_ARMOR = 8, KIND_NECKLACE = 16 };

    Column<unsigned> card_id{this, "card_id"};
    Column<unsigned> type{this, "type"};  ///< one Kind bit
    Column<unsigned> star{this, "star"};
    Column<unsigned> max_star{this, "max_star"};
    Column<unsigned> form{this, "form"};
    Column<unsigned> max_form{this, "max_form"};
    Column<unsigned> evolve_to{this, "evolve_to"};
    Column<std::string> evolve_cost{this, "evolve_cost"};
    Column<unsigned> evolve_coin{this, "evolve_coin"};
    Column<unsigned> max_level{this, "max_level"};
    TranslatedColumn name{this, "name"};
    TranslatedColumn desc{this, "desc"};
    TranslatedColumn desc2{this, "desc2"};
    Column<unsigned> attr{this, "attr"};
    Column<float> attr_inc{this, "attr_inc"};
    Column<unsigned> attr_1_type{this, "attr_1_type"};
    Column<unsigned> attr_1{this, "attr_1"};
    Column<unsigned> attr_2_type{this, "attr_2_type"};
    Column<unsigned> attr_2{this, "attr_2"};
    Column<std::string> image{this, "image"};
    Column<unsigned> is_show{this, "is_show"};  ///< 1: listed in the gallery
    Column<unsigned> rank{this, "rank"};
    Column<unsigned> profession{this, "profession"};  ///< the professions that it suits, as bits

    /// Logs an error for an unknown id.
    static LEquipSpec* getEquipById(unsigned id);
    static Array<LEquipSpec> getCardsByType(unsigned type);
    /// The listed equipment of one kind.
    static Array<LEquipSpec> getCardsSorted(unsigned type);
    static Array<LEquipSpec> getCardsForGallery(bool sorted);

    std::string getProfessionString() const;
};

/// Star ascending, then id descending.
int compareEquip(const LEquipSpec* a, const LEquipSpec* b);
/// Rank, then as compareEquip.
int sort_equip_card_for_gallery(const LEquipSpec* a, const LEquipSpec* b);

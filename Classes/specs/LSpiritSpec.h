/*
 * Describes the spirit table as typed columns, with lookups that work on the loaded records. The
 * columns fill themselves when a record is constructed from a row; the skill is kept as an id and
 * resolved on request.
 */
#pragma once

#include "Classes/specs/SpecTable.h"

// A forward declaration is enough for the pointer that getSkill returns; code that uses the skill
// must include its header.
class LSkillSpec;

/// A spirit: its skill, attack, fury and up to four battle cries.
class LSpiritSpec : public SpecTable<LSpiritSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "spirit_specs"};
    using SpecTable::SpecTable;

    // The quoted text must match the column name in the table, or the field reads as 0 and an
    // error is logged.
    Column<unsigned> spiritId{this, "spirit_id"};
    TranslatedColumn name{this, "name"};
    Column<std::string> image{this, "image"};
    Column<int> star{this, "star"};
    Column<int> maxLevel{this, "max_level"};
    // The skillId of an LSkillSpec row, see getSkill.
    Column<int> skill{this, "skill"};
    Column<int> atk{this, "atk"};
    Column<int> atkUp{this, "atk_up"};
    Column<int> crit{this, "crit"};
    Column<int> hit{this, "hit"};
    Column<int> initFury{this, "init_fury"};
    Column<int> releaseFury{this, "release_fury"};
    Column<int> battlecry0Type{this, "battlecry0_type"};
    Column<int> battlecry0Level{this, "battlecry0_level"};
    Column<int> battlecry1Type{this, "battlecry1_type"};
    Column<int> battlecry1Level{this, "battlecry1_level"};
    Column<int> battlecry2Type{this, "battlecry2_type"};
    Column<int> battlecry2Level{this, "battlecry2_level"};
    Column<int> battlecry3Type{this, "battlecry3_type"};
    Column<int> battlecry3Level{this, "battlecry3_level"};
    Column<int> battlecryNum{this, "battlecry_num"};
    Column<int> spiritBroken{this, "spirit_broken"};
    Column<int> devourAtk{this, "devour_atk"};
    Column<int> isShow{this, "is_show"};  ///< 1: listed in the gallery

    static LSpiritSpec* getSpiritById(unsigned id);
    // The flag affects only the order; spirits whose isShow is not 1 are left out either way.
    static Array<LSpiritSpec> getCardsForGallery(bool sorted);

    LSkillSpec* getSkill() const;
    std::string srcSmall() const;
    std::string srcMedium() const;
    std::string srcLarge() const;
};

/// Star ascending, then id descending.
int sort_spirit_card_for_gallery(const LSpiritSpec* a, const LSpiritSpec* b);

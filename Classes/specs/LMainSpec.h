#pragma once

#include "Classes/specs/SpecTable.h"

class LInfluenceSpec;
class LPartnerSpec;
class LSkillSpec;

/// A character card: one star and form of one character.
class LMainSpec : public SpecTable<LMainSpec> {
public:
    static constexpr TableName TABLE{CARD_SPECS_DB, "main_specs"};
    using SpecTable::SpecTable;

    enum Kind : unsigned { KIND_HERO = 1, KIND_NPC = 2 };

    Column<unsigned> cardId{this, "card_id"};
    Column<unsigned> familyId{this, "family_id"};  ///< shared by every star and form of a character
    Column<unsigned> type{this, "type"};           ///< bits of Kind
    Column<unsigned> star{this, "star"};
    Column<int> maxStar{this, "max_star"};
    Column<unsigned> form{this, "form"};  ///< 0 is the base form
    Column<int> maxForm{this, "max_form"};
    Column<int> maxLevel{this, "max_level"};
    Column<int> supply{this, "supply"};  ///< cost in a formation
    Column<int> evolveTo{this, "evolve_to"};
    Column<std::string> evolveCost{this, "evolve_cost"};
    Column<int> profession{this, "profession"};
    TranslatedColumn name{this, "name"};
    TranslatedColumn desc{this, "desc"};
    Column<std::string> image{this, "image"};
    TranslatedColumn origin{this, "origin"};
    Column<int> hp{this, "hp"};
    Column<float> hpInc{this, "hp_inc"};
    Column<int> damage{this, "damage"};
    Column<float> damageInc{this, "damage_inc"};
    Column<int> price{this, "price"};
    Column<int> exp{this, "exp"};
    Column<int> pdef{this, "pdef"};
    Column<int> dodge{this, "dodge"};
    Column<int> critical{this, "critical"};
    Column<int> skill{this, "skill"};
    Column<int> specialSkill{this, "special_skill"};
    Column<int> specialSkill2{this, "special_skill2"};
    Column<int> influence{this, "influence"};
    Column<int> fragmentId{this, "fragment_id"};  ///< prop id
    Column<int> fragmentCost{this, "fragment_cost"};
    Column<int> fuseCost{this, "fuse_cost"};
    Column<int> breakDownOutput{this, "break_down_output"};
    Column<int> isShow{this, "is_show"};  ///< 1: listed in the gallery
    Column<int> isArena{this, "is_arena"};
    Column<int> patk{this, "patk"};
    Column<int> toughness{this, "toughness"};
    Column<int> hit{this, "hit"};
    Column<int> healEffect{this, "heal_effect"};
    Column<int> rank{this, "rank"};  ///< first key of the gallery order
    Column<int> equipWeapon{this, "equip_weapon"};
    Column<int> equipArmor{this, "equip_armor"};
    Column<int> equipNecklace{this, "equip_necklace"};
    Column<int> yieldType{this, "yield_type"};
    Column<int> equipbonus1Type{this, "equipbonus1_type"};
    Column<int> equipbonus1Value{this, "equipbonus1_value"};
    Column<int> equipbonus2Type{this, "equipbonus2_type"};
    Column<int> equipbonus2Value{this, "equipbonus2_value"};
    Column<int> equipbonus3Type{this, "equipbonus3_type"};
    Column<int> equipbonus3Value{this, "equipbonus3_value"};
    Column<int> equipbonus4Type{this, "equipbonus4_type"};
    Column<int> equipbonus4Value{this, "equipbonus4_value"};
    Property<Array<LPartnerSpec>> partners;

    /// Logs an error for an unknown id other than 0.
    static LMainSpec* getCardById(unsigned id);
    /// The cards that have one of the mask's Kind bits.
    static Array<LMainSpec> getCardsByType(unsigned mask);
    /// The same, sorted when the mask is exactly one Kind.
    static Array<LMainSpec> getCardsSorted(unsigned mask);
    /// Like getCardsSorted, but only the cards listed in the gallery.
    static Array<LMainSpec> getCardsNotForm(unsigned mask);
    static Array<LMainSpec> getCardsForGallery(bool sorted);
    static LMainSpec* getMinStarCardByFamilyId(unsigned familyId);
    /// The family's base forms.
    static Array<LMainSpec> getCardsByFamilyID(unsigned familyId);
    static Array<LMainSpec> getBrellanLikeCards();

    LSkillSpec* getSkill() const;
    LSkillSpec* getSpecialSkill() const;
    LSkillSpec* getSpecialSkill_2() const;
    LInfluenceSpec* getInfluenceSkill() const;
    /// Whether the card's fragment is the universal clone prop.
    bool isBrellanLike() const;

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

/// Family, star, form.
int compareHero(const LMainSpec* a, const LMainSpec* b);
/// Star, family, form.
int compareNPC(const LMainSpec* a, const LMainSpec* b);
/// Rank, family, star, form.
int sort_main_card_for_gallery(const LMainSpec* a, const LMainSpec* b);

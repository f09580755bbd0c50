#pragma once

#include <map>
#include <string>

#include "Classes/module/LData.h"

class LEquipSpec;
class LGuildTechConfigSpec;
class LMainSpec;
class LSpecsBase;
class LUserEquipCard;
class LUserFormation;
class LUserMount;
class LUserProp;

/// One card: a character, or, by its table row, equipment (or a reward's prop) in card form.
///
/// Owned equipment is always an `LUserEquipCard`, in the client state and in every request. Where a list or a cell
/// wants cards, hand it `LUserEquipCard::asCard()`; `LUserEquipCard::fromCard()` gives the item back.
class LUserCard : public LData<LUserCard> {
public:
    /// The kind codes of the wire.
    enum Kind : unsigned { CharacterKind = 3, EquipKind = 28 };
    enum EquipSlot : unsigned { Weapon = 4, Armor = 8, Necklace = 16 };
    enum SkillKind : unsigned { NormalSkill = 2, ActiveSkill = 4, SpecialSkill = 8 };
    enum SuitBonus : unsigned { SuitHp = 1, SuitDamage = 2, SuitArmor = 3 };
    static constexpr EquipSlot EQUIP_SLOTS[] = {Weapon, Armor, Necklace};

    using LData::create;
    static LUserCard* create(LSpecsBase* spec);
    /// Any kind but `CharacterKind` reads an equipment card. Fields of the other kind keep their values.
    void parseJson(JsonView json, unsigned kind);

    Property<Ref<LSpecsBase>> cardSpec;
    Property<unsigned> recordId;
    Property<unsigned> user_id;
    Property<unsigned> level{1};
    Property<unsigned> exp;
    Property<bool> locked;
    /// The owner of a card that is not the player's: a brave-arena entry or an `LOtherUser`.
    Property<Weak<engine::Object>> context;

    // Characters. The slots and skills hold record ids, 0 for none.
    Property<unsigned> weapon;
    Property<unsigned> armor;
    Property<unsigned> necklace;
    Property<unsigned> mount;
    Property<unsigned> normalSkill;
    Property<unsigned> activeSkill;
    Property<unsigned> specialSkill;
    Property<unsigned> influence;
    Property<bool> inMission;
    Property<bool> inDefence;
    Property<unsigned> peakArenaFormationId;  ///< 1-based; 0 when in no peak-arena team
    Property<unsigned> equipSuitFormTips;
    Property<unsigned> maxSkillLevel{1};

    // Equipment cards.
    Property<unsigned> main;  ///< the wearer's record id
    Property<unsigned> slot_open;
    Property<unsigned> gem_type;
    Property<unsigned> gem_level;
    Property<Ref<LUserEquipCard>> equipItem;  ///< the item that `asCard()` made this card from

    // The row's base values plus mounted gems, filled by `setTotalValue()`.
    int totalHp = 0;
    int totalPatk = 0;
    int totalPdef = 0;
    int totalHit = 0;
    int totalCritical = 0;
    int totalHeal = 0;
    int totalDodge = 0;
    int totalToughness = 0;

    bool isMainCard() const { return mainSpec() != nullptr; }
    bool isEquipCard() const { return equipSpec() != nullptr; }
    /// Null for a card of another kind.
    LMainSpec* mainSpec() const;
    LEquipSpec* equipSpec() const;
    unsigned cardId() const;
    unsigned star() const;
    unsigned maxStar() const;
    unsigned form() const;
    unsigned maxLevel() const;
    unsigned profession() const;
    unsigned mainProfession() const { return profession(); }
    std::string srcSmall() const;
    std::string srcMedium() const;
    std::string srcLarge() const;

    int hp() const;
    int damage() const;
    int attr() const;
    int GetArmor() const { return attr(); }
    unsigned price() const;
    /// The experience the card gives as enhance material.
    unsigned expValue() const;

    void setTotalValue();
    void calculateTotalValueWithEquipId(unsigned equipRecordId);
    /// Needs `setTotalValue()` first.
    int total_hp_calculate() const;
    int total_damage_calculate() const;
    int total_armor_calculate() const;
    LGuildTechConfigSpec* getGuildTechConfigSpec() const;
    int getExtHPByGuildTech() const;
    int getExtDamageByGuildTech() const;
    int getExtArmorByGuildTech() const;

    LUserEquipCard* getUserEquipByType(unsigned slotType) const;
    LUserMount* getUserMount() const;
    unsigned getMainEquipNum() const;
    unsigned getEquipGemLevel() const;
    bool hasEquip(unsigned equipRecordId, unsigned& slotType) const;
    bool hasUpgradeEquip() const;
    /// The gems mounted on the worn equipment, counted by prop.
    Array<LUserProp> getGems() const;

    bool isShowEquipSuit() const;
    bool equip_suit_reach_6_star() const;
    bool equip_suit_reach(unsigned minForm) const;
    bool equip_suit_have(unsigned bonusNumber) const;
    int equip_suit_bonus_attr(unsigned bonusType) const;

    void gainExp(unsigned amount);
    /// The experience still needed for the maximum level.
    unsigned getRemainExp() const;
    /// The props that evolving needs: count by prop id.
    std::map<unsigned, unsigned> getFusePropsMap() const;
    LUserCard* createEvolveTargetCard() const;
    LUserCard* createEnhanceTargetCard() const;

    /// Leaves `kind` alone when nothing matches.
    bool hasSkill(unsigned skillRecordId, unsigned& kind) const;
    unsigned getMaxSkillLevel() const;
    void resetMaxSkillLevel();

    bool isInBand() const;
    bool isInDreamlandBand() const;
    bool isInArenaBand() const;
    bool isInPeakArenaBand() const;
    bool isInSelectPeakArenaBand() const;
    bool isInMisiionBand() const { return inMission(); }
    /// Locked or in a team, and so neither to be sold nor used up.
    bool isBusy() const {
        return locked() || isInBand() || isInArenaBand() || isInPeakArenaBand() || isInMisiionBand();
    }

private:
    std::string imagePath(const char* suffix) const;
    LUserCard* previewAs(LSpecsBase* spec) const;
    bool standsIn(const LUserFormation* team) const;
};

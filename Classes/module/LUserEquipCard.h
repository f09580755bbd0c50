#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/module/LData.h"

class LEquipSpec;
class LUserCard;

/// One weapon, armor or necklace, with its wearer and gem slots.
///
/// This is the only type of owned equipment: the client state holds it and the requests take it. It is not an
/// `LUserCard`; `asCard()` and `fromCard()` cross over for the lists and cells that are written for cards.
class LUserEquipCard : public LData<LUserEquipCard> {
public:
    enum GemSlotStatus : unsigned { SlotLocked = 0, SlotClosed = 1, SlotOpened = 2, SlotMounted = 3 };
    struct GemInfo {
        unsigned family = 0;
        unsigned level = 0;
        unsigned status = SlotLocked;
    };
    static constexpr unsigned GEM_SLOT_COUNT = 4;
    /// The star at which each gem slot unlocks.
    static constexpr unsigned EQUIP_OPEN_SLOT_LEVEL[GEM_SLOT_COUNT] = {3, 4, 5, 6};

    using LData::create;
    static LUserEquipCard* create(LEquipSpec* spec);
    /// The item that a character starts with in a `LUserCard::EquipSlot`; null when it has none.
    static LUserEquipCard* createOriginEquip(unsigned recordId, LUserCard* wearer, unsigned slotType);
    bool initWithSpec(LEquipSpec* spec);
    /// Gem slots are read for `LUserCard::EquipKind` only.
    void parseJson(JsonView json, unsigned kind);

    /// A new equipment card showing the item as it is now, with its first mounted gem. Compare such cards by record id.
    LUserCard* asCard();
    static Array<LUserCard> asCards(Array<LUserEquipCard> items);
    /// The item behind a card from `asCard()`, or a new item like any other equipment card; null for other cards.
    static LUserEquipCard* fromCard(LUserCard* card);

    Property<Ref<LEquipSpec>> cardSpec;
    Property<unsigned> recordId;
    Property<unsigned> user_id;
    Property<unsigned> level{1};
    Property<unsigned> main;  ///< the wearer's record id; 0 for nobody
    Property<std::vector<GemInfo>> gemSet{std::vector<GemInfo>(GEM_SLOT_COUNT)};

    unsigned cardId() const;
    /// A `LUserCard::EquipSlot`.
    unsigned type() const;
    unsigned star() const;
    unsigned maxStar() const;
    unsigned form() const;
    unsigned maxForm() const;
    unsigned maxLevel() const;
    std::string name() const;
    std::string srcSmall() const;
    std::string srcMedium() const;
    std::string srcLarge() const;

    int attr() const;
    int GetArmor() const { return attr(); }
    int hp() const { return 0; }
    int damage() const { return 0; }
    float PAtkInc() const { return percentBonus(1); }
    float PDefInc() const { return percentBonus(2); }
    float HitInc() const { return percentBonus(3); }
    float DodgeInc() const { return percentBonus(4); }
    float CriticalInc() const { return percentBonus(5); }
    float ToughnessInc() const { return percentBonus(6); }
    float HealInc() const { return percentBonus(7); }

    bool canEnhance() const { return level() < maxLevel(); }
    bool canEvolve() const { return level() >= maxLevel() && !hasEvolveToMax(); }
    /// True at the last form, and once the item has caught up with its wearer.
    bool hasEvolveToMax() const;
    /// The props that evolving needs: count by prop id.
    std::map<unsigned, unsigned> getFusePropsMap() const;
    LUserEquipCard* createEvolveTargetCard() const;
    LUserEquipCard* createEnhanceTargetCard() const;

    unsigned getEquipUnlockSlotCount() const;
    static bool isGemSlotLocked(const GemInfo& slot) { return slot.status == SlotLocked; }
    static bool isGemSlotClosed(const GemInfo& slot) { return slot.status == SlotClosed; }
    static bool isGemSlotOpened(const GemInfo& slot) { return slot.status == SlotOpened; }
    static bool isGemSlotMounted(const GemInfo& slot) { return slot.status == SlotMounted; }

private:
    float percentBonus(unsigned attrType) const;
    std::string imagePath(const char* suffix) const;
};

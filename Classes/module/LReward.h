#pragma once

#include <set>
#include <string>
#include <vector>

#include "Classes/module/LData.h"

class LSpecsBase;
class LUserCard;
class LUserEquipCard;
class LUserMount;
class LUserProp;
class LUserSpirit;

/// One reward: an item (`value` is its table id, `amount` how many) or a currency (`value` is the quantity).
class LReward : public engine::Object {
public:
    enum Type : unsigned {
        Card = 1,
        Equip = 2,
        Prop = 3,
        Cash = 11,
        Coin = 12,
        Exp = 13,
        Badge = 14,
        Energy = 15,
        Spirit = 16,
        VipDays = 17,
        SpiritSoul = 18,
        Mount = 19,
        BraveBadge = 20,
        MonthCardDays = 21,
        Moon = 22,
        PeakBadge = 23,
        Renown = 24,
        ShopItem = 99,
        Quest = 100,
        OwnedGem = 1001,  ///< `value` is the gem family
    };
    static bool isItemType(unsigned type);
    /// Experience is none: no icon shows its quantity.
    static bool isCurrencyType(unsigned type);
    /// The type that a word of a reward text stands for ("m", "cash", "exp" ...); 0 for an unknown word.
    static unsigned typeOfKind(const std::string& kind);

    static LReward* create() { return make<LReward>(); }
    static LReward* create(unsigned type, unsigned value, engine::Object* context = nullptr);
    // These answer null for null, and for what is no reward: a card that is no character, a prop that is no gem.
    static LReward* create(LUserCard* card);
    static LReward* create(LUserEquipCard* equip);
    static LReward* create(LUserProp* gem);
    static LReward* create(LUserSpirit* spirit);
    static LReward* create(LUserMount* mount);
    static LReward* create(LSpecsBase* spec);
    /// With a fresh item of the table id as context, where the type is an item's and the id has a row.
    static LReward* createById(unsigned type, unsigned id);
    /// An item of a star that is yet to be drawn.
    static LReward* createRandom(unsigned type, unsigned star);
    static LReward* createWithJson(JsonView json);
    /// Reads a text such as "m,10001,2;cash,500". Unknown kinds and unknown items are left out.
    static Array<LReward> parsePreviewRewards(const std::string& text);

    Property<unsigned> type;
    Property<unsigned> value;  ///< 0 for a random item
    Property<unsigned> amount{1};
    Property<unsigned> param;  ///< the star of a random item
    /// What the reward stands for; null for currencies, random items and ids without a row. Always `cast` it:
    ///   Card    LUserCard
    ///   Equip   LUserEquipCard, or an LUserCard from a composite text (see `equipItem()`)
    ///   Prop    LPropSpec, or an LUserCard holding that row
    ///   Spirit  LUserSpirit
    ///   Mount   LUserMount or LMountSpec
    Property<Ref<engine::Object>> context;

    /// The context as equipment, whichever of its two forms it has; else null.
    LUserEquipCard* equipItem() const;
    std::string getName() const;
    std::string getDes() const;
    /// The quantity to print on the icon.
    int getNum() const;
    /// Whether the new-item pop-up announces rewards of this kind.
    bool isFuncCard() const;
    bool isFirstObtain(const std::set<unsigned>& knownCards, const std::set<unsigned>& knownProps,
                       const std::vector<unsigned>& knownMounts) const;
    static void showDetail(LReward* reward);
};

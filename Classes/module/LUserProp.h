#pragma once

#include <map>

#include "Classes/module/LData.h"

class LEquipSpec;
class LMainSpec;
class LPropSpec;

/// One kind of prop that the player holds, with its amount. What it is follows from its row's family.
class LUserProp : public LData<LUserProp> {
public:
    enum Family : unsigned {
        AttackGem = 21,
        DefenceGem = 22,
        PlainGem = 23,
        HpGem = 24,
        CriticalGem = 25,
        DodgeGem = 26,
        ToughnessGem = 27,
        HitGem = 28,
        CardFragment = 33,
        EquipFragment = 34,
        EquipMaterial = 41,
        CardSoul = 64,
        EquipSoul = 65,
        NormalBox = 71,
        AdvancedBox = 72,
    };
    static bool isGemFamily(unsigned family) { return family >= AttackGem && family <= HitGem; }

    using LData::create;
    static LUserProp* create(unsigned propId, int amount);
    void parseJson(JsonView json);

    unsigned propId() const { return propId_; }
    /// Also looks up the rows.
    void propId(unsigned id);
    Property<int> amount;
    Property<Ref<LPropSpec>> propSpec;
    Property<Ref<LMainSpec>> mainSpec;    ///< what a card fragment fuses into
    Property<Ref<LEquipSpec>> equipSpec;  ///< what an equipment fragment fuses into

    /// Looks up the prop's row, and for a fragment the row it fuses into.
    LPropSpec* getProp();
    /// The row's family; 0 without a row.
    unsigned family() const;
    bool use(unsigned count);

    bool isTypeGem() const { return isGemFamily(family()); }
    bool isBoxNormal() const { return family() == NormalBox; }
    bool isBoxAdvanced() const { return family() == AdvancedBox; }
    bool isBox() const { return isBoxNormal() || isBoxAdvanced(); }
    bool isEquipMaterial() const { return family() == EquipMaterial; }
    bool isEquipMaterialFuseByProp() const;
    /// The recipe of a material that is fused from other props: count by prop id.
    std::map<unsigned, unsigned> getPropFuseMaterials() const;

    unsigned fuseCardId() const;
    unsigned fuseCardStar() const;
    bool isCardFuse() const;

private:
    unsigned propId_ = 0;
};

/// A card-fragment prop as the fusion screen lists it.
class LUserFragment : public engine::Object {
public:
    static LUserFragment* create() { return make<LUserFragment>(); }
    static LUserFragment* create(LUserProp* prop, unsigned soulPropNum);

    Property<bool> isFuse;           ///< `isFragmentFuse()` at creation
    Property<unsigned> soulPropNum;  ///< universal soul fragments held at creation
    Property<Ref<LUserProp>> userProp;
    Property<Ref<LMainSpec>> mainSpec;

    bool isFragmentFuse() const;
    bool isCardFuse() const { return isFuse(); }
    unsigned fuseCardId() const;
    unsigned fuseCardStar() const;
    bool use(unsigned count);
};

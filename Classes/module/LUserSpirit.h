#pragma once

#include <map>
#include <string>

#include "Classes/module/LData.h"

class LBattlecry;
class LSpiritSpec;

/// One owned spirit, with its battle cries and the spirits it has devoured.
class LUserSpirit : public LData<LUserSpirit> {
public:
    /// Whose a brave-arena spirit is; every other spirit is `Untagged`.
    enum BattleType : unsigned { Untagged = 0, OwnSide = 1, OpposingSide = 2 };

    using LData::create;
    /// Null for a null row.
    static LUserSpirit* create(LSpiritSpec* spec);
    void parseJson(JsonView json);
    void parseBattlecries(JsonView json);
    static void parseBattlecryRecord(JsonView json, std::map<std::string, unsigned>& record);

    Property<Ref<LSpiritSpec>> cardSpec;
    Property<unsigned> recordId;
    Property<unsigned> spirit_id;
    Property<unsigned> level{1};
    Property<bool> inBand;
    Property<unsigned> battle_type;
    Property<Array<LBattlecry>> battlecryFixed;         ///< none or one
    Property<Array<LBattlecry>> battlecryFixedRefresh;  ///< its offered replacement
    Property<Array<LBattlecry>> battlecries;            ///< padded to the row's slots with a placeholder
    Property<Array<LBattlecry>> battlecriesRefresh;
    Property<Array<LSpiritSpec>> devouredSpirits;

    bool isInBand() const;
    unsigned attr() const;
    unsigned attrAdditionFromDevour() const;
    bool canBeDevourer() const;
    Array<LBattlecry> getAllBattlecries() const;
    Array<LSpiritSpec> getAllDevouredSpirits() const;
    std::string srcSmall() const;
    std::string srcMedium() const;
    std::string srcLarge() const;
};

#pragma once

#include "Classes/module/LData.h"

#include <map>
#include <string>
#include <vector>

class LGuildBossSpec;

/// The boss at one altar of the guild's shrine: chosen, fed with materials, summoned, then killed or escaped.
class LGuildBossStatus : public LData<LGuildBossStatus> {
public:
    enum Status : unsigned { IDLE = 0, ACTIVATED = 1, SUMMONED = 2 };
    /// The entries of an attack record.
    enum AttackEntry : unsigned { LAST_ATTACK_TIME, COOL_DOWN_START, LAST_DAMAGE, TOTAL_DAMAGE, ATTACK_ENTRIES };
    /// The entries of a bought-attack record.
    enum PurchaseEntry : unsigned { HAS_BOUGHT, TIMES_BOUGHT, PURCHASE_ENTRIES };
    using Record = std::vector<unsigned>;
    static constexpr unsigned MATERIAL_SLOTS = 5;

    using LData::create;
    void parseJson(JsonView json);
    /// An idle altar.
    static LGuildBossStatus* create(unsigned guildId, unsigned altar);
    /// Replaces all that the client state holds, unless the list is null.
    static void updateDatas(JsonView list);
    /// Refreshes the held record in place, or adds it.
    static LGuildBossStatus* updateItemData(JsonView json);
    /// These two replace the records of the members named and keep the others.
    void parseAttackRecords(JsonView json);
    void parseBuyAtkRecords(JsonView json);

    void clear();
    /// Chooses a family at the level proposed for it.
    void selectBoss(unsigned bossFamily);
    LGuildBossSpec* getSpec() const;
    std::string getName() const;

    /// The prop that a slot asks for.
    unsigned getMaterialID(unsigned index) const;
    /// Who filled a slot.
    std::string getNickname(unsigned index) const;
    bool isMaterialFilled(unsigned index) const;
    bool isAllMaterialsFilled() const;

    std::map<unsigned, Record> getAtkRecords() const { return atkRecords(); }
    /// These two are padded with zeros, so every entry can be read.
    Record getAtkRecord(unsigned userId) const;
    Record getBuyRecord(unsigned userId) const;
    /// The damage of each member's latest attack, if it came after the time.
    std::vector<unsigned> getDamagesSince(unsigned time) const;
    /// Seconds; 0 or less when the member may attack.
    int getAtkWaitTime(unsigned userId) const;
    unsigned getNextAtkCost(unsigned userId) const;
    bool hasBoughtAtk(unsigned userId) const { return getBuyRecord(userId)[HAS_BOUGHT] != 0; }

    bool isIdle() const { return status() == IDLE; }
    bool isActived() const { return status() == ACTIVATED; }
    bool hasSummoned() const { return status() == SUMMONED; }
    bool isKilled() const { return hasSummoned() && hpLeft() == 0; }
    bool hasEscaped() const;
    bool canAttack() const;
    bool hasNotifyForUser() const;

    Property<unsigned> guildId;
    Property<unsigned> altar;
    Property<unsigned> status;  ///< A Status.
    Property<unsigned> family;
    Property<unsigned> level;
    Property<unsigned> summonTime;
    Property<unsigned> endTime;  ///< When a living boss escapes.
    Property<unsigned> endOfDay;
    Property<int> hpMax;
    Property<int> hpLeft;
    Property<std::vector<unsigned>> materials;  ///< The prop in each slot; 0 while empty.
    Property<std::vector<unsigned>> user_ids;
    Property<std::vector<std::string>> nicknames;
    Property<std::map<unsigned, Record>> atkRecords;  ///< By user id.
    Property<std::map<unsigned, Record>> buyAtkRecords;
};

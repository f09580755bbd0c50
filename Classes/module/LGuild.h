#pragma once

#include "Classes/module/LData.h"

#include <string>

class LGuildConfigSpec;
class LUserGuildInfo;

/// A guild: the player's own, or one in a ranking or search. Buildings and modules are LGuildConfigSpec::Building.
class LGuild : public LData<LGuild> {
public:
    /// The codes of checkPermission. Those named by their rank guard nothing in the client.
    enum Permission : unsigned {
        HANDLE_APPLICATIONS = 1,
        OFFICER_ACTION_1 = 2,
        OFFICER_ACTION_2 = 3,
        EDIT_INTRODUCTION = 4,
        FOUNDER_ACTION_1 = 10,
        FOUNDER_ACTION_2 = 11,
        FOUNDER_ACTION_3 = 12,
        ACTIVATE_ALTAR = 20,
        MEMBER_ACTION = 21,
        SUMMON_BOSS = 22,
        UPGRADE_BUILDING = 100,  ///< Callers add the building's number; the codes up to 103 are known.
    };

    void parseJson(JsonView json);

    /// The table row of a building at its present level.
    LGuildConfigSpec* getSpec(unsigned building) const;
    unsigned getBossMaxLevel(unsigned family) const;
    bool checkModuleOpen(unsigned module) const;
    bool isShrineAltarOpen(unsigned altar) const;
    bool checkPermission(const LUserGuildInfo* member, unsigned code) const;

    Property<unsigned> guildId;
    Property<unsigned> level;  ///< Also the great hall's.
    Property<unsigned> shopLevel;
    Property<unsigned> wealth;
    Property<unsigned> maxWealth;
    Property<std::string> name;
    Property<unsigned> founder;  ///< A user id.
    Property<std::string> founderName;
    Property<unsigned> memberSize;
    Property<std::string> bulletin;
    Property<unsigned> rank;
    Property<unsigned> usedBadgeId;
    Property<unsigned> memberIncreasedValue;  ///< Places on top of the great hall's member limit.
    Property<bool> canChangeName;
    Property<std::string> introduction;
    Property<unsigned> shrineLevel;
    Property<unsigned> researchLevel;
};

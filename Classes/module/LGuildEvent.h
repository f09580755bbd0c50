/*
 * Declares a log entry that stores a type number with five text parameters and builds its sentence
 * on demand.
 */
#pragma once

#include "Classes/module/LData.h"

#include <string>

class LEFT;

/// One entry of the guild's log.
class LGuildEvent : public LData<LGuildEvent> {
public:
    // These numbers arrive in the JSON and are compared as they stand, so renumbering one would
    // pair events with the wrong sentence.
    enum Type : unsigned {
        FOUNDED = 1,
        JOINED = 2,
        LEFT = 3,
        LEFT_WITH_SUCCESSOR = 4,
        GUILD_UPGRADED = 5,
        SHOP_UPGRADED = 6,
        LEADER_AWAY = 7,
        LEADER_STILL_AWAY = 8,
        LEADER_REPLACED = 9,
        BADGE_BOUGHT = 10,
        BADGE_UNLOCKED = 11,
        BADGES_OPENED = 12,
        APPOINTED = 13,
        SHRINE_UPGRADED = 14,
        RESEARCH_UPGRADED = 15,
        ALTAR_OPENED = 16,
        BOSS_SUMMONED = 17,
        BOSS_KILLED = 18,
        BOSS_ESCAPED = 19,
        TRANSFERRED = 20,
    };

    void parseJson(JsonView json);
    /// Replaces the client state's log, unless the list is null.
    static void updateDatas(JsonView list);

    std::string getFormattedMessage() const;

    Property<unsigned> recordId;
    Property<unsigned> guildId;
    Property<unsigned> timestamp;
    Property<unsigned> type;  ///< A Type.
    // The type decides what each param holds: for JOINED param1 is the player, for BADGE_BOUGHT it
    // is the badge and param2 the buyer.
    Property<std::string> param1;
    Property<std::string> param2;
    Property<std::string> param3;
    Property<std::string> param4;
    Property<std::string> param5;
};

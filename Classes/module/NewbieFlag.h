#pragma once

/// The bits of LUserAchievements::newbieFlag; each is set once its step of the guide is done.
enum NewbieFlag_t : unsigned {
    NEWBIE_OPENING = 0x1,
    NEWBIE_ALTAR = 0x2,
    NEWBIE_SECOND_STAGE = 0x4,
    NEWBIE_SHOP = 0x10,
    NEWBIE_TEAM = 0x20,
    NEWBIE_LEGEND = 0x80,
    NEWBIE_SEVEN_DAYS = 0x2000,
    NEWBIE_SPIRIT = 0x4000,
    NEWBIE_THIRD_STAGE = 0x8000,
    NEWBIE_DUEL_ENTRY = 0x10000,  ///< set by the server with the first duel
    NEWBIE_DUEL = 0x20000,        ///< set by the server with the first duel's first round
    NEWBIE_SKILL_UPGRADE = 0x200000,
    NEWBIE_HERO_CAMPAIGNS = 0x400000,
};

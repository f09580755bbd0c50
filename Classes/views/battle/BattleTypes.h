#pragma once

/// The kinds of fight, as the "type" of a reply's "battle". Any other number plays with the defaults.
enum BattleType_t : unsigned {
    BATTLE_CAMPAIGN = 1,
    BATTLE_ARENA = 2,
    BATTLE_WORLD_BOSS = 3,
    BATTLE_FIRST = 4,
    BATTLE_CARDS_DUEL = 5,
    BATTLE_MOUNT = 6,
    BATTLE_FAIRYLAND = 7,
    BATTLE_CROSS_SERVER = 8,
    BATTLE_BRAVE_ARENA = 9,
    BATTLE_PEAK_ARENA = 11,
};

/// The numbers of the field, of battle reports and of the skill table.
namespace battle {

// Positions 1 to 3 are a side's front row, 4 to 6 its back row.
inline constexpr unsigned ROW_LENGTH = 3;
inline constexpr unsigned SIDE_SIZE = 6;
inline constexpr unsigned SPIRIT_POSITION = 10;

constexpr bool isSlot(unsigned position) {
    return position >= 1 && position <= SIDE_SIZE;
}
constexpr bool isFrontRow(unsigned position) {
    return position <= ROW_LENGTH;
}
/// From 0 at the left.
constexpr unsigned columnOf(unsigned position) {
    return (position + ROW_LENGTH - 1) % ROW_LENGTH;
}

/// The scale of a unit of ordinary size.
inline constexpr float UNIT_SCALE = 0.6f;

enum TroopSize : unsigned { SIZE_DOUBLE = 2, SIZE_HUGE = 3, SIZE_GUILD_BOSS = 4 };

/// What a skill does besides its damage. Most of these rest on a unit for some rounds and have an icon.
enum ExtraEffect : unsigned {
    EXTRA_STUN = 1,
    EXTRA_SHIELD = 2,  ///< Each hit that the unit takes uses one of its rounds.
    EXTRA_DRAIN = 4,
    EXTRA_EXPOSED = 5,
    EXTRA_WEAKENED = 6,
    EXTRA_FURY = 7,
    EXTRA_BLINDED = 9,
    EXTRA_POISON = 10,  ///< The only one that stacks.
    EXTRA_COURAGE = 11,
    EXTRA_FESTERING = 13,
};
/// The index of a buff that does not stack.
inline constexpr unsigned ONLY_BUFF_INDEX = 1;

enum LastingType : unsigned { LASTING_NONE = 0, LASTING_BENEFICIAL = 1, LASTING_HARMFUL = 2 };

/// A skill's `effect_type` that heals.
inline constexpr int EFFECT_HEAL = 3;

/// A skill's `trigger_type`.
enum Trigger : int { TRIGGER_TURNS = 1, TRIGGER_ALLY_DEAD = 2, TRIGGER_DYING = 3, TRIGGER_DYING_FOR_ALLIES = 4 };

/// A skill's `target_type`.
enum TargetType : int {
    TARGET_NEAREST = 1,
    TARGET_COLUMN = 21,
    TARGET_FRONT_ROW = 22,
    TARGET_BACK_ROW = 23,
    TARGET_ALL = 24,
    TARGET_WEAKEST = 31,
};

/// The `type` of a report's reward log.
enum DropType : unsigned {
    DROP_NONE = 0,
    DROP_CARD = 1,
    DROP_EQUIP = 2,
    DROP_PROP = 3,
    DROP_GOLD_CARD = 11,
    DROP_COINS = 12
};

}  // namespace battle

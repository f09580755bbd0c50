#pragma once

#include "Classes/specs/LSkillSpec.h"

// The numbers by which the skill table chooses how a skill is staged.
namespace battle {

/// A skill's `vfx_type`. Those without a name here are staged like the first of their range.
enum Vfx : int {
    VFX_DOUBLE_THROW = 100,
    VFX_AMBUSH = 101,
    VFX_DOUBLE_THROW_FROM_CENTER = 102,
    VFX_AMBUSH_IN_RANKS = 103,
    VFX_SHOT = 200,
    VFX_MELEE = 300,
    VFX_MELEE_TWO_STAGES = 301,
    VFX_TWO_ROWS = 302,
    VFX_TELEPORT = 304,
    VFX_MELEE_UNPREPARED = 305,
    VFX_MELEE_SPARING_SELF = 306,
    VFX_MELEE_FIRST_LATE_SHAKE = 307,
    VFX_MELEE_LAST_LATE_SHAKE = 309,
    VFX_MELEE_LAST = 310,
    VFX_SPELL = 400,
    VFX_SPELL_SHAKING = 401,
    VFX_SPELL_SHAKING_2 = 402,
    VFX_SPELL_LAST = 403,
    VFX_CLOSE_SPELL = 450,
    VFX_TWO_CASTS_APART = 451,
    VFX_ALL_CASTS = 452,
    VFX_TWO_CASTS_APART_2 = 453,
    VFX_TWO_CASTS = 454,
    VFX_TWO_HITS = 455,
    VFX_ONE_CAST = 456,
    VFX_TWO_CHARGES = 457,
    VFX_NO_CAST = 458,
    VFX_RITUAL = 459,
    VFX_MIRROR_STRIKE = 460,
    VFX_RITUAL_FIRST_SHAKING = 461,
    VFX_RITUAL_LAST = 463,
    VFX_BLESSING = 500,
    VFX_BLESSING_2 = 501,
    VFX_EARLY_CAST = 502,
    VFX_BANISH = 503,
};

/// Skills whose ids end in the same two digits are staged alike.
enum Family : unsigned {
    FAMILY_BINDING = 13,
    FAMILY_PAUSED_PAIR = 14,
    FAMILY_PAUSED_PAIR_2 = 19,
    FAMILY_DRILL = 22,
    FAMILY_PAIR = 24,
    FAMILY_BURROW = 26,
    FAMILY_RAM = 27,
    FAMILY_DRILL_2 = 28,
    FAMILY_TREMOR = 42,
    FAMILY_STORM = 44,
    FAMILY_SILENT_STRIKE = 45,
    FAMILY_LINGERING = 46,
    FAMILY_RESURRECTION = 81,
    FAMILY_GAZE = 82,
    FAMILY_FIELD = 84,
    FAMILY_ECLIPSE = 85,
    FAMILY_SNIPE = 86,
    FAMILY_SPACED_PAIR = 99,
};

// Two skills are staged by their own id.
inline constexpr unsigned SKILL_FROM_CENTER = 3;
inline constexpr unsigned SKILL_VANISHING_STRIKE = 75;

/// The difference wraps below 0, which puts skill 3 in family 99 as well.
inline bool isOfFamily(const LSkillSpec* skill, Family family) {
    return (skill->skillId() - family) % 100 == 0;
}

/// The unit itself becomes the missile.
inline bool isDrill(const LSkillSpec* skill) {
    return isOfFamily(skill, FAMILY_DRILL) || isOfFamily(skill, FAMILY_DRILL_2);
}

inline bool strikesFromCenter(const LSkillSpec* skill) {
    return skill->skillId() == SKILL_FROM_CENTER || skill->vfxType() == VFX_DOUBLE_THROW_FROM_CENTER;
}

}  // namespace battle

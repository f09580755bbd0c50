/*
 * Builds teams of fighters from a player's formation or from a legion's rows, adjusts them, and
 * turns them into JSON and back. playerTeam and legionTeam share cardFighter as their starting
 * point and then put more specific stats over its base values. A team leaves here in three forms:
 * describe gives the view of a battle report, condition keeps just wounds and fury for restore to
 * lay over a rebuilt team, and freeze keeps stats and skills as well, so that thaw needs no
 * tables.
 */
#include "devserver/battle/Team.h"

#include "devserver/Module.h"
#include "devserver/game/Formation.h"

namespace server::battle {
namespace {

// freeze writes and thaw reads these names, so both change together; hp_max and speed are also set
// by describeUnit, to the same values.
constexpr std::pair<const char*, int Stats::*> STATS[] = {
    {"hp_max", &Stats::hp},         {"damage", &Stats::damage},
    {"armor", &Stats::armor},       {"speed", &Stats::speed},
    {"pierce", &Stats::pierce},     {"resistance", &Stats::resistance},
    {"hit", &Stats::hit},           {"dodge", &Stats::dodge},
    {"critical", &Stats::critical}, {"toughness", &Stats::toughness},
    {"healing", &Stats::healing}};

/// In the order of SKILL_SLOTS.
constexpr std::pair<const char*, Skill Fighter::*> SKILLS[] = {
    {"skill_id", &Fighter::plain}, {"special_skill_id", &Fighter::special}, {"special_skill_id_2", &Fighter::ultimate}};

int scaled(int value, double factor) {
    // No factor brings a value below 1, and the upper bound keeps the conversion from overflowing.
    return static_cast<int>(std::clamp(value * factor, 1.0, static_cast<double>(INT_MAX / 2)));
}

Value describeUnit(const Fighter& fighter) {
    Value unit = object({{"position", fighter.position},
                         {"record_id", fighter.recordId},
                         {"card_id", fighter.cardId},
                         {"level", fighter.level},
                         {"size", fighter.size},
                         {"speed", fighter.stats.speed},
                         {"hp_max", fighter.stats.hp}});
    if (fighter.wounds > 0) unit["hp_left_wb"] = fighter.hp();
    for (const auto& [name, skill] : SKILLS) unit[name] = (fighter.*skill).id;
    return unit;
}

}  // namespace

Fighter* Team::at(int position) {
    for (Fighter& fighter : fighters)
        if (fighter.position == position) return &fighter;
    return nullptr;
}

int Team::survivors() const {
    return std::count_if(fighters.begin(), fighters.end(), std::mem_fn(&Fighter::isAlive));
}

// Wounds are not considered, so the fallen count in full.
int Team::ability() const {
    int sum = spirit ? spiritDamage(spirit->record) : 0;
    for (const Fighter& fighter : fighters) sum += abilityOf(fighter.stats);
    return sum;
}

void Team::scale(double factor) {
    for (Fighter& fighter : fighters) {
        fighter.stats.hp = scaled(fighter.stats.hp, factor);
        fighter.stats.damage = scaled(fighter.stats.damage, factor);
    }
}

void Team::carry(const Rewards& loot) {
    std::vector<Fighter*> bearers;
    for (Fighter& fighter : fighters) bearers.push_back(&fighter);
    std::stable_sort(bearers.begin(), bearers.end(), [](auto* a, auto* b) { return a->stats.hp > b->stats.hp; });
    // Deals the loot out in turn, the one with the most hit points first: five rewards among three
    // fighters make 2, 2 and 1. A team without fighters takes none.
    for (std::size_t index = 0; index < loot.size() && !bearers.empty(); ++index)
        bearers[index % bearers.size()]->loot.push_back(loot[index]);
}

Fighter cardFighter(int cardId, int level, int position) {
    const Row& row = tables::card(cardId);
    return {.position = position,
            .cardId = cardId,
            .level = level,
            .stats = baseStats(row, level),
            .plain = {row["skill"]},
            .special = {row["special_skill"]},
            .ultimate = {row["special_skill2"]}};
}

Fighter heroFighter(Player& owner, const Value& card, int position) {
    Fighter fighter = cardFighter(card["card_id"].asInt(), card["level"].asInt(), position);
    fighter.recordId = card["record_id"].asInt();
    fighter.stats = heroStats(owner, card);
    // A slot whose skill record is not found keeps the skill that cardFighter took from the card's
    // row.
    for (std::size_t slot = 0; slot < std::size(SKILLS); ++slot) {
        if (const Value* skill = owner.skills().find(card[SKILL_SLOTS[slot]].asInt()))
            fighter.*SKILLS[slot].second = {(*skill)["skill_id"].asInt(), (*skill)["level"].asInt()};
    }
    return fighter;
}

Team playerTeam(Player& player, const Value& formation) {
    Team team;
    const auto slots = slotsOf(formation);
    const auto stats = teamStats(player, formation);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        // An empty slot leaves a gap, not a shift: a card at slot index 2 stands at position 3.
        // The team's stats replace those that heroFighter worked out for the card.
        if (const Value* card = player.cards().find(slots[slot]))
            team.fighters.emplace_back(heroFighter(player, *card, slot + 1)).stats = stats[slot];
    }
    if (const Value* spirit = player.spirits().find(formation["spirit_captain"].asInt()))
        team.spirit = Spirit{*spirit, tables::spirit((*spirit)["spirit_id"].asInt())["init_fury"]};
    return team;
}

Team playerTeam(Player& player) {
    return playerTeam(player, player.formation());
}

Team legionTeam(int legionId) {
    Team team;
    for (const Row& row : tables::rows("legions WHERE legion_id = ? ORDER BY position", legionId)) {
        Fighter& fighter = team.fighters.emplace_back(cardFighter(row["card_id"], row["level"], row["position"]));
        // The legion's row sets hit points and damage; the other stats stay those of the card at
        // its level.
        fighter.stats.hp = row["hp"];
        fighter.stats.damage = row["damage"];
        fighter.size = row["is_boss"] ? DOUBLE : SINGLE;
    }
    // An unknown legion shows itself as a team without fighters.
    require(!team.fighters.empty(), Code::BadRequest, "no legion " + key(legionId));
    return team;
}

Team opposing(Player& player, Team opponents) {
    Value& losses = player.state("losses_to_come");
    // Each call uses up one of the losses through the reference into the player's state; opponents
    // without fighters use up none.
    if (losses.asInt() > 0 && !opponents.fighters.empty()) {
        losses = losses.asInt() - 1;
        opponents.scale(1000);
    }
    return opponents;
}

Value condition(const Team& team) {
    Value state = object({{"wounds", object()}});
    // Fighters without a record, such as a legion's, have no key of their own and are left out.
    for (const Fighter& fighter : team.fighters)
        if (fighter.recordId != 0) state["wounds"][key(fighter.recordId)] = fighter.wounds;
    if (team.spirit) state["fury"] = team.spirit->fury;
    return state;
}

void restore(Team& team, const Value& condition) {
    // A fighter without an entry keeps the wounds it has, as does a spirit its fury.
    for (Fighter& fighter : team.fighters)
        fighter.wounds = condition["wounds"].get(key(fighter.recordId), fighter.wounds).asInt();
    if (team.spirit) team.spirit->fury = condition.get("fury", team.spirit->fury).asInt();
}

// Loot is not kept, so a team must be given it again after thaw.
Value freeze(const Team& team) {
    Value frozen = object({{"fighters", array()}});
    for (const Fighter& fighter : team.fighters) {
        Value& unit = frozen["fighters"].append(describeUnit(fighter));
        unit["wounds"] = fighter.wounds;
        for (const auto& [name, stat] : STATS) unit[name] = fighter.stats.*stat;
        for (const auto& [name, skill] : SKILLS) unit["skill_levels"][name] = (fighter.*skill).level;
    }
    if (team.spirit) merge(frozen, object({{"spirit", team.spirit->record}, {"fury", team.spirit->fury}}));
    return frozen;
}

Team thaw(const Value& frozen) {
    Team team;
    for (const Value& unit : frozen["fighters"]) {
        Fighter fighter{.position = unit["position"].asInt(),
                        .recordId = unit["record_id"].asInt(),
                        .cardId = unit["card_id"].asInt(),
                        .level = unit["level"].asInt(),
                        .size = static_cast<Size>(unit["size"].asInt()),
                        .wounds = unit["wounds"].asInt()};
        for (const auto& [name, stat] : STATS) fighter.stats.*stat = unit[name].asInt();
        for (const auto& [name, skill] : SKILLS)
            fighter.*skill = {unit[name].asInt(), unit["skill_levels"][name].asInt()};
        team.fighters.push_back(fighter);
    }
    if (frozen.isMember("spirit")) team.spirit = Spirit{frozen["spirit"], frozen["fury"].asInt()};
    return team;
}

Value describe(const Team& team) {
    Value side = object({{"units", object()}});
    // The fallen are left out, whereas freeze keeps them.
    for (const Fighter& fighter : team.fighters)
        if (fighter.isAlive()) side["units"][key(fighter.position)] = describeUnit(fighter);
    if (team.spirit) {
        side["spirit"] = team.spirit->record;
        // Set on the copy in side; the team's own record is untouched.
        side["spirit"]["init_fury"] = team.spirit->fury;
    }
    return side;
}

}  // namespace server::battle

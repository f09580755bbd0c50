/*
 * Adds up what a hero and a team fight with, and condenses it into one ability number. heroStats
 * starts from the card's own values, adds equipment, suit and mount, and then runs OnHeroStats.
 * teamStats puts on top what depends on the formation: captain, battlecries and partners. The
 * order matters, since the captain's skill adds a share of what has been summed so far. abilityOf
 * weighs the result, and updateAbility stores it in the profile. growPartners writes the
 * experience that addPartners later reads from state("partners").
 */
#include "devserver/game/Stats.h"

#include "devserver/Module.h"
#include "devserver/game/Formation.h"

namespace server {
namespace {

using Stat = int Stats::*;
using StatCodes = std::map<int, Stat>;

// Each table numbers the stats in its own way.
const StatCodes EQUIP_KINDS{{4, &Stats::damage}, {8, &Stats::armor}, {16, &Stats::hp}};
const StatCodes EQUIP_EXTRAS{{1, &Stats::pierce},   {2, &Stats::resistance}, {3, &Stats::hit},    {4, &Stats::dodge},
                             {5, &Stats::critical}, {6, &Stats::toughness},  {7, &Stats::healing}};
const StatCodes GEM_FAMILIES{{21, &Stats::pierce}, {22, &Stats::resistance}, {24, &Stats::hp}, {25, &Stats::critical},
                             {26, &Stats::dodge},  {27, &Stats::toughness},  {28, &Stats::hit}};
const StatCodes SUITS_AND_CAPTAINS{{1, &Stats::hp}, {2, &Stats::damage}, {3, &Stats::armor}};
const StatCodes MOUNT_BONUSES{{1, &Stats::resistance}, {2, &Stats::hit}, {3, &Stats::toughness}};
const StatCodes CRIES_AND_PARTNERS{
    {CRY_PIERCE, &Stats::pierce}, {CRY_RESISTANCE, &Stats::resistance}, {CRY_HIT, &Stats::hit},
    {CRY_DODGE, &Stats::dodge},   {CRY_CRITICAL, &Stats::critical},     {CRY_TOUGHNESS, &Stats::toughness},
    {CRY_DAMAGE, &Stats::damage}, {CRY_ARMOR, &Stats::armor},           {CRY_HP, &Stats::hp}};

constexpr int SUIT_STAR = 5;
constexpr int FULL_SUIT_STAR = 6;
constexpr int SUIT_BONUSES = 4;
constexpr int PARTNER_PLACES = 5;
constexpr int PARTNER_LEVELS = 5;
constexpr int PARTNER_EXP_A_VICTORY = 1;

// A code that the map lacks adds nothing, so callers need not check it.
void addTo(Stats& stats, const StatCodes& codes, int code, int amount) {
    if (const auto stat = codes.find(code); stat != codes.end()) stats.*stat->second += amount;
}

/// In single precision and rounded up, as on the client.
int atLevel(const Row& row, const std::string& column, int level) {
    // With a base of 100, a gain of 2.5 and level 4, the result is 3 * 2.5 + 100 = 107.5, rounded
    // up to 108. Double precision could put a sum on the other side of a whole number and give a
    // point more or less.
    const float gain = static_cast<float>(row.real(column + "_inc"));
    return static_cast<int>(std::ceil(static_cast<float>(level - 1) * gain + static_cast<float>(row[column])));
}

void addEquipment(Stats& stats, const Value& equip) {
    const Row& row = tables::equip(equip["card_id"].asInt());
    addTo(stats, EQUIP_KINDS, row["type"], atLevel(row, "attr", equip["level"].asInt()));
    // Only the main value above grows with the level; the two extras are fixed.
    addTo(stats, EQUIP_EXTRAS, row["attr_1_type"], row["attr_1"]);
    addTo(stats, EQUIP_EXTRAS, row["attr_2_type"], row["attr_2"]);
    for (const Value& slot : equip["gem_info"]) {
        if (slot["status"].asInt() != GEM_SLOT_MOUNTED) continue;
        const int family = slot["type"].asInt();
        const Row* gem = tables::find("gem_configs WHERE gem_family = ? AND level = ?", family, slot["level"].asInt());
        if (gem) addTo(stats, GEM_FAMILIES, family, (*gem)["effect"]);
    }
}

/// Three pieces of five stars earn a bonus for each form of the least of them; three of six stars earn all four.
int suitBonusCount(const Value& worn) {
    // Starts at the highest count, from which a piece can only lower it; an unfilled slot gives 0.
    // Five-star pieces of form 3, 2 and 5 allow 3, 2 and 3, so the suit earns 2. A piece of fewer
    // stars brings it to 0.
    int count = worn.size() == std::size(EQUIP_SLOTS) ? SUIT_BONUSES : 0;
    for (const Value& equip : worn) {
        const Row& row = tables::equip(equip["card_id"].asInt());
        if (row["star"] < FULL_SUIT_STAR)
            count = std::min(count, row["star"] == SUIT_STAR ? std::min(row["form"], SUIT_BONUSES - 1) : 0);
    }
    return count;
}

void addSuit(Stats& stats, const Row& card, const Value& worn) {
    if (card["max_star"] < SUIT_STAR || card["yield_type"] <= 1) return;
    // The bonuses add up: a count of 3 gives the third, the second and the first.
    for (int number = suitBonusCount(worn); number >= 1; --number) {
        const std::string bonus = "equipbonus" + key(number);
        addTo(stats, SUITS_AND_CAPTAINS, card[bonus + "_type"], card[bonus + "_value"]);
    }
}

/// A mount whose talent is below the standard of its breakthrough level gives a share of the bonuses.
void addRide(Stats& stats, const Value& mount) {
    const int talent = mount["talent"].asInt();
    const int breakthrough = mount["bkth_level"].asInt();
    // Speed 100, talent 8 and level 5 give 100 + 4 * 8 = 132. This part needs no breakthrough.
    stats.speed += mount["speed"].asInt() + (mount["level"].asInt() - 1) * talent;
    if (breakthrough == 0) return;
    const int standard = std::max(config::price("mount.standard_talent", breakthrough - 1), 1);
    // With talent 40 against a standard of 60, a value of 30 gives 30 * 40 / 60 = 20; talent above
    // the standard earns no more than the full 30.
    for (const Row& step : tables::rows("mount_promote WHERE level <= ?", breakthrough))
        addTo(stats, MOUNT_BONUSES, step["promote_type"],
              step["promote_value"] * std::min(talent, standard) / standard);
}

void addCaptainSkill(Stats& stats, const Row& card, const Value& captain) {
    const Row* skill = tables::find("influence_specs WHERE influence_id = ?", captain["influence"].asInt());
    // Professions are bit masks, and one shared bit is enough.
    if (!skill || !((*skill)["profession"] & card["profession"])) return;
    // The skill adds a share of the stat as it stands now, so an effect equal to WHOLE doubles it.
    // The product is taken in a wider type because it may not fit an int.
    if (const auto stat = SUITS_AND_CAPTAINS.find((*skill)["type"]); stat != SUITS_AND_CAPTAINS.end())
        stats.*stat->second += static_cast<long long>(stats.*stat->second) * (*skill)["effect"] / WHOLE;
}

void addBattlecries(Stats& stats, const Value& spirit) {
    Value cries = spirit["battlecries"];
    cries.append(spirit["battlecry_fixed"]);
    for (const Value& cry : cries) addTo(stats, CRIES_AND_PARTNERS, cry["type"].asInt(), cry["value"].asInt());
}

bool isGathered(const Row& group, const std::set<int>& families) {
    for (int place = 1; place <= PARTNER_PLACES; ++place) {
        const int family = group["place" + key(place)];
        // A place of 0 is unused. Families are compared, not cards, so another card of the same
        // family fills the place too.
        if (family != 0 && !families.contains(family)) return false;
    }
    return true;
}

void addPartners(Stats& stats, const Row& card, const std::set<int>& families, const Value& expById) {
    for (const int partnerId : card.numbers("partner")) {
        const Row* group = tables::find("partner_specs WHERE id = ?", partnerId);
        if (!group || !isGathered(*group, families)) continue;
        const int exp = expById[key(partnerId)].asInt();
        // A gathered group starts at level 1 even without experience, and climbs while the next
        // level's threshold is met.
        int level = 1;
        while (level < (*group)["max_lvl"] && exp >= config::number("partner.lv" + key(level + 1) + "_exp")) ++level;
        addTo(stats, CRIES_AND_PARTNERS, (*group)["type"], (*group)["lv" + key(level) + "_value"]);
    }
}

/// The families of the cards in that formation's slots.
std::set<int> familiesOf(Player& player, const Value& formation) {
    std::set<int> families;
    for (const int recordId : slotsOf(formation))
        if (const Value* card = player.cards().find(recordId))
            families.insert(tables::card((*card)["card_id"].asInt())["family_id"]);
    return families;
}

}  // namespace

void growPartners(Player& player, const Value& formation) {
    const std::set<int> families = familiesOf(player, formation);
    // A set, so that a group named by several cards of the team grows only once a call.
    std::set<int> groups;
    for (const int recordId : slotsOf(formation))
        if (const Value* card = player.cards().find(recordId))
            for (const int partnerId : tables::card((*card)["card_id"].asInt()).numbers("partner"))
                groups.insert(partnerId);
    const int gain = PARTNER_EXP_A_VICTORY * (player.isVip() ? 2 : 1);
    for (const int partnerId : groups) {
        const Row* group = tables::find("partner_specs WHERE id = ?", partnerId);
        if (!group || !isGathered(*group, families)) continue;
        const int lastLevel = std::clamp<int>((*group)["max_lvl"], 1, PARTNER_LEVELS);
        const int ceiling = config::number("partner.lv" + key(lastLevel) + "_exp");
        Value& exp = player.state("partners")[key(partnerId)];
        // The inner min stops at the last level's threshold, and the outer max keeps experience
        // that is already above it. With a ceiling of 100 and a gain of 2, 99 becomes 100 and 120
        // stays 120.
        exp = std::max(exp.asInt(), std::min(exp.asInt() + gain, ceiling));
    }
}

// Only hp and damage grow with the level. Armor and speed are not set here; they come in later,
// from equipment, bonuses and the mount.
Stats baseStats(const Row& card, int level) {
    return {.hp = atLevel(card, "hp", level),
            .damage = atLevel(card, "damage", level),
            .pierce = card["patk"],
            .resistance = card["pdef"],
            .hit = card["hit"],
            .dodge = card["dodge"],
            .critical = card["critical"],
            .toughness = card["toughness"],
            .healing = card["heal_effect"]};
}

Stats heroStats(Player& player, const Value& card) {
    const Row& row = tables::card(card["card_id"].asInt());
    const Value worn = wornBy(player, card);
    Stats stats = baseStats(row, card["level"].asInt());
    for (const Value& equip : worn) addEquipment(stats, equip);
    addSuit(stats, row, worn);
    if (const Value* mount = player.mounts().find(card["mount"].asInt())) addRide(stats, *mount);
    OnHeroStats::run(player, row, stats);
    return stats;
}

std::vector<Stats> teamStats(Player& player, const Value& formation) {
    std::vector<const Value*> cards;
    std::set<int> families;
    for (const int recordId : slotsOf(formation)) {
        // An empty slot is kept as null, so that the result has one entry for each slot, in order.
        cards.push_back(player.cards().find(recordId));
        if (cards.back()) families.insert(tables::card((*cards.back())["card_id"].asInt())["family_id"]);
    }
    const Value* captain = player.cards().find(formation["captain"].asInt());
    const Value* spirit = player.spirits().find(formation["spirit_captain"].asInt());

    std::vector<Stats> team;
    for (const Value* card : cards) {
        Stats& stats = team.emplace_back();
        if (!card) continue;
        const Row& row = tables::card((*card)["card_id"].asInt());
        stats = heroStats(player, *card);
        // Comes before battlecries and partners, so that the captain's share is not taken of their
        // bonuses.
        if (captain) addCaptainSkill(stats, row, *captain);
        if (spirit) addBattlecries(stats, *spirit);
        addPartners(stats, row, families, player.state("partners"));
    }
    return team;
}

int spiritDamage(const Value& spirit) {
    const Row& row = tables::spirit(spirit["spirit_id"].asInt());
    // Attack 200, a gain of 15 and level 3 make 230; each devoured spirit then adds its table's
    // devour_atk.
    int damage = row["atk"] + (spirit["level"].asInt() - 1) * row["atk_up"];
    for (const int devoured : numbersOf(spirit["devoured_spirits"])) damage += tables::spirit(devoured)["devour_atk"];
    return damage;
}

int abilityOf(const Stats& stats) {
    const int rates = stats.pierce + stats.resistance + stats.hit + stats.dodge + stats.critical + stats.toughness;
    // With hp 5000, damage 800 and armor 100 this is 1000 + 800 + 200 = 2000. Rates that sum to
    // half of WHOLE add a quarter, 500, and speed 150 adds 3, which makes 2503. Healing does not
    // count.
    const long long plain = stats.hp / 5 + stats.damage + stats.armor * 2;
    return static_cast<int>(plain + plain * rates / (2 * WHOLE) + stats.speed / 50);
}

// On top of the heroes' stats, each skill level above the first counts 15, and the captain
// spirit's damage is added once for the team.
int abilityOf(Player& player, const Value& formation) {
    int ability = 0;
    for (const Stats& stats : teamStats(player, formation)) ability += abilityOf(stats);
    for (const int recordId : slotsOf(formation)) {
        constexpr int PER_SKILL_LEVEL = 15;
        if (const Value* card = player.cards().find(recordId))
            for (const Value& skill : skillsOf(player, *card))
                ability += (skill["level"].asInt() - 1) * PER_SKILL_LEVEL;
    }
    const Value* spirit = player.spirits().find(formation["spirit_captain"].asInt());
    return spirit ? ability + spiritDamage(*spirit) : ability;
}

bool updateAbility(Player& player) {
    const int ability = abilityOf(player, player.formation());
    // exchange stores the new number and hands back the old one, so the answer tells whether it
    // changed.
    return std::exchange(player.profile()["ability"], ability).asInt() != ability;
}

}  // namespace server

/*
 * Fills an empty world with players that no account owns, and offers the building steps that the
 * ready accounts share. Each resident gets a level by its index, a team of grown heroes and, from
 * certain levels on, a spirit and a mount. All of it draws from a generator with a fixed seed,
 * which populateOnce swaps in and out again. The ability is computed last, once cards, formation
 * and companions are in place.
 */
#include "devserver/accounts/Residents.h"

#include "devserver/Module.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Messages.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

constexpr const char* NAMES[] = {
    "Светлячок", "Тимоша",   "Ягодка",  "Пересвет", "Любава",  "Шишкин",   "Дрёма",    "Яромир",
    "Василиса",  "Хвостик",  "Добрыня", "Снежана",  "Лесовик", "Забава",   "Ратибор",  "Малинка",
    "Вьюнок",    "Горислав", "Купава",  "Филин",    "Радомир", "Метелица", "Борислав", "Зарница",
};
// Follows the list of names, so adding one creates another resident and shifts the levels of the
// others. At least two are needed, since createResident divides by the count less one.
constexpr int RESIDENT_COUNT = std::size(NAMES);
constexpr int LOWEST_LEVEL = 2;
constexpr int HIGHEST_LEVEL = 58;
/// Fighter, defender, healer, all-rounder, fighter.
constexpr int TEAM_PROFESSIONS[] = {1, 2, 4, 8, 1};
constexpr int SPIRIT_LEVEL = 20;
constexpr int MOUNT_LEVEL = 30;
constexpr std::uint64_t SEED = 24;
constexpr int WELCOME_BROADCAST = 2;

/// The first row of a line that allows the level, or else its last.
const Row& rowForLevel(const Row& first, int level, const Row& (*byId)(int)) {
    // Walks the line by pointer, so byId must return rows that outlive the call. With forms capped
    // at 20, 40 and 60, level 45 ends at the third.
    const Row* row = &first;
    while ((*row)["max_level"] < level && (*row)["evolve_to"] != 0) row = &byId((*row)["evolve_to"]);
    return *row;
}

/// Stronger players have rarer heroes, and nobody has one twice.
int pickFamily(int profession, int playerLevel, std::set<int>& taken) {
    // Level 2 gives 2 stars and level 30 gives 4. Level 58 would give 6 and is held at 5.
    const int star = std::clamp(2 + playerLevel / 14, 2, 5);
    std::vector<int> families;
    // A family is rated by its lowest form, which must have the wanted stars or one fewer.
    for (const Row& line : tables::rows("SELECT family_id FROM main_specs WHERE type = 1 AND profession = ? "
                                        "GROUP BY family_id HAVING min(star) BETWEEN ? AND ?",
                                        profession, star - 1, star)) {
        if (!taken.contains(line["family_id"])) families.push_back(line["family_id"]);
    }
    // Records the pick in the caller's set, which keeps later calls for the same resident from
    // drawing it. At least one family must be left to pick from.
    return *taken.insert(chance().pick(families)).first;
}

void addCompanions(Player& player, Value& captain) {
    if (player.level() >= SPIRIT_LEVEL) {
        // Level 20 draws among spirits of 3 stars, level 58 among those of 5.
        const Row& row = chance().pick(tables::rows("spirit_specs WHERE star = ?", player.level() / 15 + 2));
        appointSpirit(player, addSpirit(player, row["spirit_id"], player.level() / 2));
    }
    if (player.level() >= MOUNT_LEVEL) {
        Value& mount = addMount(player, chance().pick(tables::rows("mount_specs"))["id"]);
        mount["level"] = player.level() / 4;
        saddle(captain, mount);
    }
}

void createResident(int index) {
    // Spreads the levels evenly, rounding down: index 0 gets 2, index 10 gets 2 + 560 / 23 = 26,
    // and index 23 gets 58.
    const int level = LOWEST_LEVEL + (HIGHEST_LEVEL - LOWEST_LEVEL) * index / (RESIDENT_COUNT - 1);
    Player player = Player::create(0, config::numbers("user.first_cards").at(0));
    merge(player.profile(), object({{"nickname", NAMES[index]},
                                    {"level", level},
                                    {"is_guest", false},
                                    {"badge", 40 * level},
                                    {"vip_time", index % 4 == 3 ? now() + 365 * DAY : 0}}));
    const int firstCard = player.formation()["captain"].asInt();

    std::set<int> families;
    std::vector<int> team;
    for (const int profession : TEAM_PROFESSIONS) {
        // Tested before each hero is added: level 2 stops with two heroes, level 4 with three, and
        // from level 12 on all five join.
        if (std::ssize(team) > 1 + level / 4) break;
        team.push_back(addGrownHero(player, pickFamily(profession, level, families), level)["record_id"].asInt());
    }
    // formTeam makes the first hero captain, so turning the list varies who leads. Index 7 with
    // five heroes turns it by two, and the healer leads.
    std::rotate(team.begin(), team.begin() + index % team.size(), team.end());
    formTeam(player, team);
    removeCard(player, firstCard);
    addCompanions(player, player.cards().at(team.front()));
    updateAbility(player);
}

}  // namespace

void populateOnce() {
    // Any player at all counts, so this has to run before the first one is created.
    if (!store::ids("player").empty()) return;
    // The same residents in every world, whatever was drawn before.
    const Chance earlier = std::exchange(chance(), Chance(SEED));
    for (int index = 0; index < RESIDENT_COUNT; ++index) createResident(index);
    broadcast(WELCOME_BROADCAST, {NAMES[0]});
    // Runs while the fixed seed is still in force, so what the hooks draw is repeatable too.
    OnPopulate::run();
    chance() = earlier;
}

std::vector<Player> residents() {
    auto players = Player::all();
    std::erase_if(players, [](const Player& player) { return !player.isResident(); });
    return players;
}

Value& addGrownHero(Player& player, int family, int level) {
    // The lowest card id of the family serves as its first form, from which rowForLevel climbs.
    const Row& first = tables::row("main_specs WHERE family_id = ? ORDER BY card_id LIMIT 1", family);
    Value& card = addCard(player, rowForLevel(first, level, tables::card)["card_id"], level);
    // Read back from the card, so that gear and skills follow the level it really has.
    level = card["level"].asInt();
    for (const char* slot : EQUIP_SLOTS) {
        Value& equip = player.equips().at(card[slot].asInt());
        // Gear trails the hero by five levels but never falls below 1: a hero at 60 gets 55, one
        // at 3 gets 1.
        const int equipLevel = std::max(level - 5, 1);
        const Row& row = rowForLevel(tables::equip(equip["card_id"].asInt()), equipLevel, tables::equip);
        changeEquip(player, equip, row["card_id"]);
        // The last form of a line may allow less than the level asked for, so its own limit
        // applies.
        equip["level"] = std::min(equipLevel, row["max_level"]);
    }
    // Slots without a skill are passed over. A hero at level 60 gets skills of level 1 + 60 / 15 =
    // 5.
    for (const char* slot : SKILL_SLOTS)
        if (Value* skill = player.skills().find(card.get(slot, 0).asInt())) (*skill)["level"] = 1 + level / 15;
    return card;
}

void formTeam(Player& player, const std::vector<int>& recordIds) {
    // Positions count from 1 and are listed in the order of filling: the hero with the most hit
    // points takes position 2, the next one position 1. There is room for six.
    constexpr int POSITIONS[] = {2, 1, 3, 5, 4, 6};
    const auto hp = [&](int recordId) { return heroStats(player, player.cards().at(recordId)).hp; };
    std::vector<int> members = recordIds;
    // Sorts a copy, since the caller's order still decides the captain below. Equal hit points
    // keep that order.
    std::stable_sort(members.begin(), members.end(), [&](int a, int b) { return hp(a) > hp(b); });

    std::vector<int> slots(SLOT_COUNT);
    for (std::size_t index = 0; index < members.size(); ++index) slots.at(POSITIONS[index] - 1) = members[index];
    setSlots(player.formation(), slots);
    player.formation()["captain"] = recordIds.at(0);
}

void appointSpirit(Player& player, Value& spirit) {
    // Compares addresses, so `spirit` must be a reference into this player's own spirits. A copy
    // would leave every one of them unmarked.
    for (Value& other : player.spirits()) other["in_band"] = &other == &spirit;
    player.formation()["spirit_captain"] = spirit["record_id"];
}

// Writes both ends of the link but releases no earlier pairing, so card and mount should both be
// free.
void saddle(Value& card, Value& mount) {
    card["mount"] = mount["record_id"];
    mount["main"] = card["record_id"];
}

}  // namespace server

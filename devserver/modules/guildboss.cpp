// Fighting the guild's summoned bosses: an attack every few minutes, or one bought for cash at once, renown for the
// damage, and for a kill in time the damage ranking's rewards and the kill's reward for every member: the killer's
// with the fight, the others' by mail.
#include "devserver/Module.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Messages.h"
#include "devserver/game/Offers.h"
#include "devserver/game/Stats.h"
#include "devserver/modules/BossFights.h"
#include "devserver/modules/GuildBosses.h"
#include "devserver/modules/Guilds.h"

#include <algorithm>

namespace server {
namespace {

using namespace guildbosses;
using guilds::requireGuild;

// Attacking or buying against a boss with no hit points left is refused with this code. Buying
// also gives it when no boss is summoned at the altar, where an attack gives NotAllowed.
constexpr Code BOSS_KILLED{24601};
constexpr Code BOSS_ESCAPED{24602};
/// A boss is worn down by many members, not felled by one.
constexpr int ROUNDS_AN_ATTACK = 8;
// The table's coefficient counts ten-thousandths of renown for a point of damage: 50 gives 50 /
// 10000 = 0.005, so 2000 damage would be worth 10. Being a double, it keeps the division from
// dropping the fraction.
constexpr double RENOWN_DIVISOR = 10000.0;

// The caller's own guild. The request may name a guild in "g", but only to confirm it: any other
// id is refused, so no one reads another guild's altars this way.
Value& guildFor(Call& call) {
    Value& guild = requireGuild(call.player());
    if (call.has("g")) require(call.number("g") == guild["guild_id"].asInt(), Code::NotAllowed, "another guild");
    return guild;
}

void replyBosses(Call& call, Value& guild) {
    call.reply["bosses"] = describeAltars(guild);
}

/// A member's record on the boss, padded to its four entries.
Value& recordOf(Value& boss, const Player& player) {
    // Indexing creates a missing entry as null, and the first append turns that into an array. A
    // newcomer thus gets four zeros, which the cooldown and the damage total both rely on.
    Value& record = boss["attack_records"][key(player.id())];
    while (record.size() < 4) record.append(0);
    return record;
}

// A member's purchases for this boss, padded with zeros to two entries: whether a bought attack is
// waiting, and how many were bought so far. The reference points into the boss, so writing to it
// changes the guild's data.
Value& purchaseOf(Value& boss, const Player& player) {
    Value& record = boss["buy_atk_records"][key(player.id())];
    while (record.size() < 2) record.append(0);
    return record;
}

/// Members by their total damage, highest first.
std::vector<std::pair<int, int>> standings(const Value& boss) {
    std::vector<std::pair<int, int>> list;
    const Value& records = boss["attack_records"];
    // A boss nobody has attacked may have no records object yet, and its ranking is then empty.
    if (!records.isObject()) return list;
    for (const auto& name : records.getMemberNames())
        list.emplace_back(std::stoi(name), records[name][TOTAL_DAMAGE].asInt());
    // The sort is stable, so members with equal damage keep the order of their keys, which is by
    // text and not by number. Payment and the ranking screen both use this list and so agree on
    // such ties.
    std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.second > b.second; });
    return list;
}

/// Every member but the killer, whose share comes with the fight, hears by mail.
void payForKill(Value& guild, const Value& boss, const Player& killer) {
    const int family = boss["family"].asInt();
    const int level = boss["level"].asInt();
    Value& killed = guild["boss_kills"][key(family)];
    // Keeps the highest level beaten in the family: a kill at level 3 after one at level 5 leaves
    // 5.
    killed = std::max(killed.asInt(), level);
    const Row& row = tables::row("guild_boss WHERE family = ? AND level = ?", family, level);
    // This pays for the kill itself and goes through the guild's members, whether or not they
    // attacked. The loop below pays for damage and goes through the attack records instead, the
    // killer's included.
    for (const int memberId : numbersOf(guild["members"])) {
        std::optional<Player> member = Player::find(memberId);
        if (!member || member->isResident() || *member == killer) continue;
        sendMail(*member,
                 object({{"type", 1},
                         {"subject", "Гильдия одолела босса"},
                         {"body", row.text("name") + " повержен. Награда ждёт каждого участника гильдии."}}),
                 parseRewards(row.text("reward")));
    }
    int rank = 0;
    for (const auto& [userId, damage] : standings(boss)) {
        // The rank is counted before anyone is skipped, so a resident or a player who is not found
        // still holds a place. If the second is a resident, the third is still paid as third.
        ++rank;
        const Row* tier = tables::find("guild_boss_billboard WHERE family = ? AND expect_min <= ? AND ? <= expect_max",
                                       family, rank, rank);
        std::optional<Player> attacker = Player::find(userId);
        // A rank outside the table's ranges for this family earns no letter.
        if (!tier || !attacker || attacker->isResident()) continue;
        sendMail(*attacker,
                 object({{"type", 1},
                         {"subject", "Награда за урон по боссу гильдии"},
                         {"body", "Ваше место по урону: " + std::to_string(rank) + ". Примите награду!"}}),
                 parseRewards(tier->text("reward")));
    }
}

// Builds the boss's side from the legion in the table, with the damage of earlier attacks carried
// over. Only the front fighter stands for the boss's shared hit points; an empty legion is
// returned as it is.
battle::Team bossTeam(const Value& boss, const Row& row) {
    battle::Team team = battle::legionTeam(row["legion_id"]);
    if (!team.fighters.empty()) {
        battle::Fighter& body = team.fighters.front();
        body.size = battle::GUILD_BOSS;
        body.stats.hp = boss["hp_max"].asInt();
        // Hit points stay at the full value and the loss is given as wounds: with hp_max 1000 and
        // hp_left 400 the boss enters with 600 wounds.
        body.wounds = boss["hp_max"].asInt() - boss["hp_left"].asInt();
    }
    return team;
}

const Action status("guildboss.get_guild_bosses_status", [](Call& call) {
    Value& guild = guildFor(call);
    replyBosses(call, guild);
    call.reply["guild_boss_kill_mxlvs"] = killedLevels(guild);
    call.reply["user_guild_boss_notify"] = notices(guild, call.player());
});

// Buys one attack that skips the cooldown. It is only stored here, and a fight called with "c" set
// uses it up, so at most one can wait at a time.
const Action buy("guildboss.buy_attack", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    Value& boss = altarOf(guild, call.number("a", 1, 3));
    require(boss["status"].asInt() == SUMMONED && boss["hp_left"].asInt() > 0, BOSS_KILLED);
    require(now() < boss["end_time"].asInt64(), BOSS_ESCAPED);
    Value& purchase = purchaseOf(boss, player);
    require(purchase[HAS_BOUGHT].asInt() == 0, Code::NotAllowed, "an attack bought is still unused");
    // The price is looked up by the number of earlier purchases on this boss, 0 for the first, so
    // the count must be raised only after the charge.
    charge(player, Reward::cash(config::price("guild.boss_atk_cost", purchase[TIMES_BOUGHT].asInt())));
    purchase[HAS_BOUGHT] = 1;
    purchase[TIMES_BOUGHT] = purchase[TIMES_BOUGHT].asInt() + 1;
    call.reply["cash"] = player.profile()["cash"];
    replyBosses(call, guild);
});

/// The captain borrowed for the fight is a friend's or one of those offered.
const Guard offeredHelper("guildboss.fight_guild_boss", helperOfferedIn("f"));

// One attack on the guild's shared boss. The order matters: the attack is paid for by a purchase
// or the cooldown, the battle is fought, the damage is booked, and only then is a kill settled,
// because the ranking reads the booked totals.
const Action fight("guildboss.fight_guild_boss", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    Value& boss = altarOf(guild, call.number("a", 1, 3));
    require(boss["status"].asInt() == SUMMONED, Code::NotAllowed, "no boss stands at the altar");
    require(boss["hp_left"].asInt() > 0, BOSS_KILLED);
    require(now() < boss["end_time"].asInt64(), BOSS_ESCAPED);
    Value& record = recordOf(boss, player);
    Value& purchase = purchaseOf(boss, player);
    if (call.has("c") && call.flag("c")) {
        require(purchase[HAS_BOUGHT].asInt() != 0, Code::NotAllowed, "no attack was bought");
        // A bought attack leaves the cooldown's start alone, so the free attack becomes ready when
        // it would have anyway.
        purchase[HAS_BOUGHT] = 0;
    } else {
        // The setting is in minutes. A new record has 0 as its start, so a member's first free
        // attack is ready at once.
        const Time ready = record[COOL_DOWN_START].asInt64() + config::number("guild.boss_cd") * MINUTE;
        require(now() >= ready, Code::NotAllowed, "the attack is cooling down");
        record[COOL_DOWN_START] = static_cast<Json::Int64>(now());
    }

    const Row& row =
        tables::row("guild_boss WHERE family = ? AND level = ?", boss["family"].asInt(), boss["level"].asInt());
    const battle::Outcome outcome = battle::fight(bossAttackers(call, player), bossTeam(boss, row),
                                                  {.type = battle::Type::GuildBoss,
                                                   .maxRounds = ROUNDS_AN_ATTACK,
                                                   .renownPerDamage = row["renown_coefficient"] / RENOWN_DIVISOR});
    // Damage is cut to what the boss had left: a blow of 500 against 400 counts as 400. The hit
    // points so end at exactly 0, and the ranking credits no more than was taken.
    const int damage = std::min(outcome.damage, boss["hp_left"].asInt());
    boss["hp_left"] = boss["hp_left"].asInt() - damage;
    record[LAST_ATTACK_TIME] = static_cast<Json::Int64>(now());
    record[LAST_DAMAGE] = damage;
    record[TOTAL_DAMAGE] = record[TOTAL_DAMAGE].asInt() + damage;
    if (outcome.won) growPartners(player, player.formation());
    Rewards rewards{{Reward::Renown, outcome.renown}};
    // Reached once for each boss brought down, since a fight is refused at the start when no hit
    // points are left.
    if (boss["hp_left"].asInt() <= 0) {
        payForKill(guild, boss, player);
        // The killer's share joins the renown in one grant, so the reply's "rewards" covers both.
        const Rewards share = parseRewards(row.text("reward"));
        rewards.insert(rewards.end(), share.begin(), share.end());
    }

    call.reply["battle"] = outcome.battle;
    call.reply["renown"] = outcome.renown;
    call.reply["rewards"] = grant(player, rewards);
    call.reply["cur_boss"] = boss;
    replyBosses(call, guild);
    // Read after payForKill, so a kill just made already counts; a family never beaten gives 0.
    const Value& killed = guild["boss_kills"].get(key(boss["family"].asInt()), 0);
    call.reply["boss_kill_mxlv"] =
        object({{"guild_id", guild["guild_id"]}, {"family", boss["family"]}, {"level", killed}});
    call.reply["partners"] = player.partners();
    call.sendUser("user");
});

// A player who is no longer found still gets a line, with an empty nickname and a random_id of 0,
// so the ranks below do not shift.
Value rankEntry(const Value& guild, int altar, int userId, int rank, int damage) {
    const std::optional<Player> member = Player::find(userId);
    return object({{"guild_id", guild["guild_id"]},
                   {"altar", altar},
                   {"user_id", userId},
                   {"random_id", member ? member->profile().get("random_id", 0) : Value(0)},
                   {"rank", rank},
                   {"nickname", member ? member->nickname() : ""},
                   {"damage", damage}});
}

const Action ranks("guildboss.get_guild_boss_ranks", [](Call& call) {
    Value& guild = guildFor(call);
    const int number = call.number("a", 1, 3);
    Value& boss = altarOf(guild, number);
    Value& list = call.reply["ranks"] = array();
    int rank = 0;
    for (const auto& [userId, damage] : standings(boss)) {
        list.append(rankEntry(guild, number, userId, ++rank, damage));
        // "self_rank" appears only if the caller has a record on this boss. It repeats the rank
        // that the line above has just raised.
        if (userId == call.player().id()) call.reply["self_rank"] = rankEntry(guild, number, userId, rank, damage);
    }
});

}  // namespace
}  // namespace server

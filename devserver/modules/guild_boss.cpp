// The guild's shrine: its leaders choose a boss for an altar, the members fill its five materials, and the leaders
// summon it, which the fights of guildboss.cpp then wear down.
#include "devserver/Module.h"
#include "devserver/battle/Battle.h"
#include "devserver/modules/GuildBosses.h"
#include "devserver/modules/Guilds.h"

namespace server {
namespace guildbosses {

namespace {

// Each altar's state is one Json record under guild["altars"], and it moves from idle through
// activated to summoned as leaders and members act. Nothing runs at midnight: altarOf puts back an
// idle record when it next meets one whose time is over, so code here reaches altars through it.
// The flags that silence a member's notice sit beside the records under guild["notices"] and are
// cleared with them. The client's actions change the record only after their checks, and a control
// can set up a summoned boss directly.
enum Activation { ACTIVATED_NOW = 0, ALTAR_TAKEN = 1, BOSS_AT_OTHER_ALTAR = 2 };
enum Filling { FILLED_NOW = 0, ALREADY_FILLED = 2 };
// The type of the shrine's rows in guild_configs: param_1 there is read as the number of open
// altars, param_2 as the highest boss level.
constexpr int SHRINE = 3;
/// A guild's boss stands up to many members' attacks, so it has that many times its unit's health.
constexpr int HP_FACTOR = 8;

// Level 0 means a shrine not yet open. It gives 0 altars without a table lookup, so altarOf then
// refuses every number and the lists come out empty.
int altarsOpen(const Value& guild) {
    const int level = guild["shrine_level"].asInt();
    if (level == 0) return 0;
    return tables::row("guild_configs WHERE type = ? AND level = ?", SHRINE, level)["param_1"];
}

Value idle(const Value& guild, int altar) {
    Value boss = object({{"guild_id", guild["guild_id"]},
                         {"altar", altar},
                         {"status", IDLE},
                         {"family", 0},
                         {"level", 1},
                         {"hp_max", 0},
                         {"hp_left", 0},
                         {"summon_time", 0},
                         {"end_time", 0},
                         {"end_of_day", 0},
                         {"attack_records", object()},
                         {"buy_atk_records", object()}});
    // A filled slot holds the id of its material, so 0 stands for an empty one.
    for (int slot = 1; slot <= MATERIAL_SLOTS; ++slot) {
        boss["material_" + key(slot)] = 0;
        boss["user_id_" + key(slot)] = 0;
        boss["nickname_" + key(slot)] = "";
    }
    return boss;
}

/// An altar is idle again once the day on which it was opened is over, but a boss summoned there stays for the whole
/// life that its count-down shows, past midnight too, unless it has been killed.
bool isOver(const Value& boss) {
    // An idle record has 0 here and is never over. Example: a boss summoned at 23:50 with 60
    // minutes of life keeps its altar until 00:50, but if it is killed at 00:10 the altar is over
    // at once. One killed before midnight still holds its altar until midnight.
    const Json::Int64 endOfDay = boss["end_of_day"].asInt64();
    if (endOfDay == 0 || now() < endOfDay) return false;
    const bool lives =
        boss["status"].asInt() == SUMMONED && boss["hp_left"].asInt() > 0 && now() < boss["end_time"].asInt64();
    return !lives;
}

}  // namespace

// Returns a reference into the guild's own record, so what callers write to it is kept there. The
// range is checked first, because indexing a Json object with an absent key would add an entry for
// an altar that is not open.
Value& altarOf(Value& guild, int altar) {
    require(altar >= 1 && altar <= altarsOpen(guild), Code::BadRequest, "the shrine has no such altar");
    Value& boss = guild["altars"][key(altar)];
    // An altar used for the first time reads as null, not as an object, and gets its idle record
    // here. The notices go with the old record, or a member who ignored the last boss would miss
    // the notice of the next one.
    if (!boss.isObject() || isOver(boss)) {
        boss = idle(guild, altar);
        guild["notices"][key(altar)] = object();
    }
    return boss;
}

// The guild is not const because going through altarOf may reset altars on the way, so the list
// shows no boss whose time is over.
Value describeAltars(Value& guild) {
    Value list = array();
    for (int altar = 1; altar <= altarsOpen(guild); ++altar) list.append(altarOf(guild, altar));
    return list;
}

// The keys of boss_kills are family numbers as text, and std::stoi throws on a key that does not
// begin with a number. A guild without kills gives an empty list.
Value killedLevels(const Value& guild) {
    Value list = array();
    const Value& killed = guild["boss_kills"];
    if (!killed.isObject()) return list;
    for (const auto& family : killed.getMemberNames())
        list.append(object(
            {{"guild_id", guild["guild_id"]}, {"family", std::stoi(family)}, {"level", killed[family].asInt()}}));
    return list;
}

// altarOf has to come first, since it may clear the flags read next. The notice is active only
// between opening and summoning, so a summon ends it for everybody without touching the flags.
Value noticeOf(Value& guild, const Player& player, int altar) {
    const Value& boss = altarOf(guild, altar);
    const bool ignored = guild["notices"][key(altar)].get(key(player.id()), false).asBool();
    return object({{"user_id", player.id()},
                   {"altar", altar},
                   {"active", boss["status"].asInt() == ACTIVATED && !ignored ? 1 : 0}});
}

Value notices(Value& guild, const Player& player) {
    Value list = array();
    for (int altar = 1; altar <= altarsOpen(guild); ++altar) list.append(noticeOf(guild, player, altar));
    return list;
}

namespace {

using guilds::requireGuild;
using guilds::requireRole;
using guilds::ROLE_CONSULTANT;
using guilds::ROLE_LEADER;

const Row& bossRow(int family, int level) {
    return tables::row("guild_boss WHERE family = ? AND level = ?", family, level);
}

// The lower of the shrine's limit and the family's top row: with param_2 at 5 and rows up to level
// 8 the result is 5. A family without rows gives 0, which is below the lowest level that activate
// takes.
int highestLevel(const Value& guild, int family) {
    const int shrine = guild["shrine_level"].asInt();
    const int maxLevel = tables::row("guild_configs WHERE type = ? AND level = ?", SHRINE, shrine)["param_2"];
    const Row* top = tables::find("guild_boss WHERE family = ? ORDER BY level DESC", family);
    return std::min(maxLevel, top ? (*top)["level"] : 0);
}

const Action activate("guild.guild_boss_active", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    requireRole(player, {ROLE_LEADER, ROLE_CONSULTANT});
    const int number = call.number("a", 1, 3);
    const int family = call.number("f", 1);
    const int level = call.number("l", 1, highestLevel(guild, family));
    // The row itself is not used. The lookup stands before any change so that a family and level
    // without a row fail here, not later in fill or summon.
    bossRow(family, level);
    Value& boss = altarOf(guild, number);
    int outcome = ACTIVATED_NOW;
    // A taken altar or a boss already at another one is no error but an outcome in the reply. The
    // altar's own state is judged first, and the loop stops at the first hit: with family 2 at
    // altar 1, opening altar 3 for family 2 gives BOSS_AT_OTHER_ALTAR.
    if (boss["status"].asInt() != IDLE) outcome = ALTAR_TAKEN;
    for (int other = 1; outcome == ACTIVATED_NOW && other <= altarsOpen(guild); ++other) {
        const Value& there = altarOf(guild, other);
        if (other != number && there["status"].asInt() != IDLE && there["family"].asInt() == family)
            outcome = BOSS_AT_OTHER_ALTAR;
    }
    if (outcome == ACTIVATED_NOW) {
        boss["status"] = ACTIVATED;
        boss["family"] = family;
        boss["level"] = level;
        // The coming midnight. Setting it makes isOver apply to this record, which until now held
        // 0.
        boss["end_of_day"] = static_cast<Json::Int64>(startOfDay() + DAY);
        // The member who opened the altar needs no notice of it.
        guild["notices"][key(number)] = object();
        guild["notices"][key(number)][key(player.id())] = true;
    }
    call.reply["actived"] = outcome;
    call.reply["boss"] = boss;
    call.reply["notify"] = noticeOf(guild, player, number);
});

// Any member may fill a slot, with no role asked for. The material comes from the boss's row, so
// the request names only the altar and the slot.
const Action fill("guild.guild_boss_material_fill", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    const int number = call.number("a", 1, 3);
    const int slot = call.number("s", 1, MATERIAL_SLOTS);
    Value& boss = altarOf(guild, number);
    require(boss["status"].asInt() == ACTIVATED, Code::NotAllowed, "the altar takes no materials");
    const int material = bossRow(boss["family"].asInt(), boss["level"].asInt())["material_" + key(slot)];
    int outcome = ALREADY_FILLED;
    // A slot already holding the right id costs nothing, so a second member filling it loses no
    // material. The charge comes before the writes, so if it throws, the slot stays empty.
    if (boss["material_" + key(slot)].asInt() != material) {
        charge(player, Reward::prop(material, 1));
        boss["material_" + key(slot)] = material;
        boss["user_id_" + key(slot)] = player.id();
        boss["nickname_" + key(slot)] = player.nickname();
        outcome = FILLED_NOW;
    }
    call.reply["filled"] = outcome;
    call.reply["boss"] = boss;
    call.reply["prop"] = player.prop(material);
});

const Action summon("guild.guild_boss_summon", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    requireRole(player, {ROLE_LEADER, ROLE_CONSULTANT});
    Value& boss = altarOf(guild, call.number("a", 1, 3));
    require(boss["status"].asInt() == ACTIVATED, Code::NotAllowed, "the altar has not been opened");
    const Row& row = bossRow(boss["family"].asInt(), boss["level"].asInt());
    // Each slot is compared with the row again, and the first one that differs stops the summon
    // before the record changes.
    for (int slot = 1; slot <= MATERIAL_SLOTS; ++slot)
        require(boss["material_" + key(slot)].asInt() == row["material_" + key(slot)], Code::NotAllowed,
                "a material is missing");
    const std::vector<battle::Fighter> fighters = battle::legionTeam(row["legion_id"]).fighters;
    // Only the first fighter of the legion counts: 5000 health makes a boss of 40000. An empty
    // legion gives 0, which isOver treats like a killed boss.
    const int hp = fighters.empty() ? 0 : fighters.front().stats.hp * HP_FACTOR;
    boss["status"] = SUMMONED;
    boss["hp_max"] = hp;
    boss["hp_left"] = hp;
    boss["summon_time"] = static_cast<Json::Int64>(now());
    // The life counts from the summon, not from the opening, and end_of_day keeps the value set by
    // activate. isOver weighs the two against each other.
    boss["end_time"] = static_cast<Json::Int64>(now() + config::number("guild.boss_life") * MINUTE);
    call.reply["boss"] = boss;
});

const Action ignoreNotice("guild.guild_boss_active_notify_ignore", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    const int number = call.number("a", 1, 3);
    // Called for its range check and its reset. Were the flag written to an altar whose day is
    // over, the altarOf inside noticeOf would clear it again.
    altarOf(guild, number);
    guild["notices"][key(number)][key(player.id())] = true;
    call.reply["notify"] = noticeOf(guild, player, number);
});

// Summons a boss at once at an altar of the player's guild, its shrine raised to open it: {"altar": 1, "family": 1,
// "level": 1}, and "hp_left" to wound it, "minutes_left" to shorten its life or "damages" ({"17": 900}) to rank those
// players as having dealt so much.
const Control summonControl("guild_boss", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    const Value& parameters = call.parameters();
    const int number = parameters.get("altar", 1).asInt();
    // Altar 1 asks for shrine level 1, altar 2 for 3 and altar 3 for 5, and a higher shrine is
    // left as it is. This must come before altarOf, which refuses an altar the shrine has not
    // opened.
    guild["shrine_level"] = std::max(guild["shrine_level"].asInt(), 2 * number - 1);
    const int family = parameters.get("family", 1).asInt();
    const int level = parameters.get("level", 1).asInt();
    const Row& row = bossRow(family, level);
    Value& boss = altarOf(guild, number);
    boss["status"] = SUMMONED;
    boss["family"] = family;
    boss["level"] = level;
    // The slots are marked as filled without charging anybody, and the users and nicknames beside
    // them are left alone.
    for (int slot = 1; slot <= MATERIAL_SLOTS; ++slot) boss["material_" + key(slot)] = row["material_" + key(slot)];
    const std::vector<battle::Fighter> fighters = battle::legionTeam(row["legion_id"]).fighters;
    boss["hp_max"] = fighters.empty() ? 0 : fighters.front().stats.hp * HP_FACTOR;
    boss["hp_left"] = parameters.get("hp_left", boss["hp_max"]).asInt();
    boss["summon_time"] = static_cast<Json::Int64>(now());
    const int minutes = parameters.get("minutes_left", config::number("guild.boss_life")).asInt();
    boss["end_time"] = static_cast<Json::Int64>(now() + minutes * MINUTE);
    boss["end_of_day"] = static_cast<Json::Int64>(startOfDay() + DAY);
    const Value& damages = parameters["damages"];
    // Without "damages" the value is null, whose list of members is empty, so nothing is ranked.
    // Records already on the altar stay, apart from the totals named here.
    for (const std::string& userId : damages.getMemberNames())
        boss["attack_records"][userId][TOTAL_DAMAGE] = damages[userId].asInt();
});

}  // namespace
}  // namespace guildbosses
}  // namespace server

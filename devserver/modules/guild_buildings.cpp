// The guild's buildings, its treasury, its technologies and its badges. Every action checks membership and role here.

#include "devserver/Module.h"
#include "devserver/modules/Guilds.h"

namespace server {
namespace guilds {
namespace {

// Members turn cash or coin into the guild's wealth and their own contribution; wealth then pays
// for buildings, while contribution and renown pay for technologies. Building levels are the
// gates: the great hall limits the other buildings and the badges, and the research level limits
// both learning a technology and its effect. The guild's record is shared by its members, while
// contributions and learnt technologies lie in each player's state. The actions check before they
// take payment, and the energy rule reads the technologies through working.
enum Currency { CASH = 1, COIN = 2 };
// These numbers are at once the request's "t", the type in guild_configs and, less one, the index
// into the events of upgrade, so they must stay in step.
enum Building { GREAT_HALL = 1, SHOP = 2, SHRINE = 3, RESEARCH = 4 };
enum Event { GUILD_UPGRADED = 5, SHOP_UPGRADED = 6, BADGE_BOUGHT = 10, SHRINE_UPGRADED = 14, RESEARCH_UPGRADED = 15 };

// The default stands for RESEARCH; upgrade lets through only the four numbers of Building.
const char* levelKey(int building) {
    switch (building) {
        case GREAT_HALL: return "level";
        case SHOP: return "shop_level";
        case SHRINE: return "shrine_level";
        default: return "research_level";
    }
}

// Appends at the end, so the oldest event comes first. It carries a single parameter, which is why
// buyBadge, with three, builds its own record.
void addEvent(Value& guild, int type, const std::string& param) {
    Value& events = guild["events"];
    events.append(object({{"record_id", store::nextId("guild_event")},
                          {"guild_id", guild["guild_id"]},
                          {"timestamp", static_cast<Json::Int64>(now())},
                          {"type", type},
                          {"param1", param}}));
}

/// Each unit of coin or cash is a point of the member's contribution and of the guild's wealth.
const Action donate("guild.donate", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    const int units = call.number("a", 1, 100000);
    const int currency = call.number("t", CASH, COIN);
    // The price of one unit in the chosen currency. At 100 coins a unit, a gift of 3 costs 300
    // coins and adds 3, not 300, to the contributions and the wealth.
    const int unit = config::number(currency == CASH ? "guild.donate_cash" : "guild.donate_coin");
    // A price of 0 or less closes that currency; without this check a price of 0 would give
    // contribution for nothing.
    require(unit > 0, Code::NotAllowed, "donations are closed");
    charge(player, currency == CASH ? Reward::cash(units * unit) : Reward::coin(units * unit));
    Value& info = player.state("guild_info");
    // This is the balance that learn spends from; the total and today's sum are not lowered by
    // spending.
    add(info["contribution"], units);
    add(info["total_contribution"], units);
    add(info["contribution_today"], units);
    add(guild["wealth"], units);
    call.reply["guild"] = describe(guild);
    call.reply["info"] = info;
    call.sendUser();
});

/// A building's row at its level holds the price and the guild level of the step to the next one.
const Action upgrade("guild.upgrade", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    requireRole(player, {ROLE_LEADER, ROLE_CONSULTANT});
    const int building = call.number("t", GREAT_HALL, RESEARCH);
    const int level = guild[levelKey(building)].asInt();
    // Level 0 is a building not yet opened. It cannot be bought open here: openBuildings is called
    // for that when the great hall rises.
    require(level > 0, Code::NotAllowed, "the building is not open");
    const Row& current = tables::row("guild_configs WHERE type = ? AND level = ?", building, level);
    require(tables::find("guild_configs WHERE type = ? AND level = ?", building, level + 1) != nullptr,
            Code::NotAllowed, "the building is at its highest level");
    // The great hall is exempt, as its own level is the measure for the others.
    require(building == GREAT_HALL || guild["level"].asInt() >= current["guild_level"], Code{21508},
            "the great hall is too low");
    require(guild["wealth"].asInt() >= current["upgrade_cost"], Code::NotAllowed, "not enough wealth");
    add(guild["wealth"], -current["upgrade_cost"]);
    guild[levelKey(building)] = level + 1;
    // Taken after the new level is written and before openBuildings, so only what openBuildings
    // raises counts as opened. An upgrade of the shrine itself from 2 to 3 reads 3 both times and
    // reports 0. If both rise at once, the shrine is the one reported.
    const int wasShrine = guild["shrine_level"].asInt();
    const int wasResearch = guild["research_level"].asInt();
    if (building == GREAT_HALL) openBuildings(guild);
    call.reply["open_module"] = guild["shrine_level"].asInt() > wasShrine       ? SHRINE
                                : guild["research_level"].asInt() > wasResearch ? RESEARCH
                                                                                : 0;
    // In the order of Building, which counts from 1: SHRINE is 3, so index 2 gives
    // SHRINE_UPGRADED.
    const int events[] = {GUILD_UPGRADED, SHOP_UPGRADED, SHRINE_UPGRADED, RESEARCH_UPGRADED};
    addEvent(guild, events[building - 1], std::to_string(level + 1));
    call.reply["guild"] = describe(guild);
});

/// The price, the seats and the names come from the tables and the buyer's record, not from the request.
const Action buyBadge("guild.buy_badge", [](Call& call) {
    // No role is asked for: any member may pay for a badge, which then belongs to the guild.
    Player& player = call.player();
    Value& guild = requireGuild(player);
    const int badgeId = call.number("bid", 1);
    const Row& badge = tables::row("guild_icon_configs WHERE id = ?", badgeId);
    require(guild["level"].asInt() >= badge["guild_level"], Code{21508}, "the guild is too low for the badge");
    // Tells whether the guild had the badge before this call, so a first purchase replies false. A
    // repeated one replies true and neither charges nor adds seats again.
    const bool gotten = contains(guild["badges"], badgeId);
    call.reply["badgeIsGotten"] = gotten;
    if (!gotten) {
        // A free badge skips the charge but is still recorded, with its seats and its event.
        if (badge["cost_diamond"] > 0) charge(player, Reward::cash(badge["cost_diamond"]));
        guild["badges"].append(badgeId);
        add(guild["member_increased_value"], badge["member_inc"]);
        Value& events = guild["events"];
        events.append(object({{"record_id", store::nextId("guild_event")},
                              {"guild_id", guild["guild_id"]},
                              {"timestamp", static_cast<Json::Int64>(now())},
                              {"type", BADGE_BOUGHT},
                              {"param1", badge.text("name")},
                              {"param2", player.nickname()},
                              {"param3", std::to_string(badge["member_inc"])}}));
    }
    call.sendUser();
});

const Action useBadge("guild.use_badge", [](Call& call) {
    Value& guild = requireGuild(call.player());
    requireRole(call.player(), {ROLE_LEADER, ROLE_CONSULTANT});
    const int badgeId = call.number("id", 1);
    // find gives null for an id without a row, so such a badge counts as owned only if it is in
    // the guild's list.
    const Row* badge = tables::find("guild_icon_configs WHERE id = ?", badgeId);
    // A free badge is the guild's once its level reaches the badge's.
    const bool owned = contains(guild["badges"], badgeId) ||
                       (badge && (*badge)["cost_diamond"] == 0 && guild["level"].asInt() >= (*badge)["guild_level"]);
    require(owned, Code::NotAllowed, "the guild has not that badge");
    guild["used_badge_id"] = badgeId;
});

// The types of the two technologies that change the energy rule, as stored in guild_techs and
// guild_tech_configs.
enum Technology { ENERGY_RECOVERY = 1, ENERGY_LIMIT = 2 };

// Points into the player's own list, or is null if the type was never learnt. The pointer must not
// be used after learn has replaced that list.
Value* learnt(Player& player, int type) {
    for (Value& each : player.state("guild_techs"))
        if (each["type"].asInt() == type) return &each;
    return nullptr;
}

/// What a technology gives now: the learnt level, as far as the guild's academy reaches.
const Row* working(Player& player, int type) {
    const Value* guild = guildOf(player);
    const Value* record = learnt(player, type);
    if (!guild || !record) return nullptr;
    const int level = std::min((*record)["level"].asInt(), (*guild)["research_level"].asInt());
    return level > 0 ? tables::find("guild_tech_configs WHERE type = ? AND level = ?", type, level) : nullptr;
}

const Action learn("guild.guild_tech_learn", [](Call& call) {
    Player& player = call.player();
    const Value& guild = requireGuild(player);
    const int type = call.number("t", 1);
    const Value* record = learnt(player, type);
    // A technology not yet learnt counts as level 0, and its row at level 0 holds the price of the
    // first step.
    const int level = record ? (*record)["level"].asInt() : 0;
    require(level < guild["research_level"].asInt(), Code::NotAllowed, "the academy is too low");
    const Row& current = tables::row("guild_tech_configs WHERE type = ? AND level = ?", type, level);
    require(tables::find("guild_tech_configs WHERE type = ? AND level = ?", type, level + 1) != nullptr,
            Code::NotAllowed, "the technology is at its highest level");
    Value& info = player.state("guild_info");
    // Checked before the renown is charged, so a member short of contribution does not lose
    // renown.
    require(info["contribution"].asInt() >= current["upgrade_cost_contribution"], Code::NotEnough,
            "not enough contribution");
    charge(player, Reward{Reward::Renown, current["upgrade_cost_renown"]});
    add(info["contribution"], -current["upgrade_cost_contribution"]);
    Value learnt = object({{"user_id", player.id()}, {"type", type}, {"level", level + 1}});
    // The list is rebuilt without the old record of this type, so each type has one record, at its
    // new level.
    Value kept = array();
    for (const Value& each : player.state("guild_techs"))
        if (each["type"].asInt() != type) kept.append(each);
    kept.append(learnt);
    player.state("guild_techs") = kept;
    call.reply["guild_tech"] = learnt;
    call.reply["contribution"] = info["contribution"];
    call.reply["renown"] = player.profile()["renown"];
});

// The two effects are independent: one raises the energy limit, the other shortens the interval of
// recovery, and a technology that is not working leaves its part of the rule as it was.
const OnEnergyRule technologies([](Player& player, EnergyRule& rule) {
    if (const Row* limit = working(player, ENERGY_LIMIT)) rule.limit += (*limit)["param_1"];
    if (const Row* recovery = working(player, ENERGY_RECOVERY)) rule.interval -= (*recovery)["param_1"];
});

// Lists only the badges recorded by buyBadge; free ones that useBadge allows by guild level alone
// are not added.
const Action badgeIds("guild.get_badge_ids",
                      [](Call& call) { call.reply["badge_ids"] = requireGuild(call.player())["badges"]; });

}  // namespace
}  // namespace guilds
}  // namespace server

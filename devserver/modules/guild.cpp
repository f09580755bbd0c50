// Guilds: a guild is a document of its own (store "guild"), and a player's membership is the state "guild_info" in the
// shape that the client reads. Every right is checked here: membership, role, the application's guild, the seats.

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"
#include "devserver/modules/GuildBosses.h"
#include "devserver/modules/Guilds.h"

namespace server {
namespace guilds {
namespace {

// Handles guild requests by keeping two records in step: the guild's list of member ids, and the
// guild id and role in a player's own state. join and leave change both sides, and neither checks
// rights or seats, so their callers must do that first. A typical handler finds the guild through
// requireGuild, checks the role, changes the document and replies with a fresh description.
// Players other than the caller learn of a change through push. The leader is recorded twice, as
// the guild's founder and as a role, and whatever moves the lead must set both.
constexpr Code HAS_NO_GUILD{20009};
constexpr Code APPLICATION_GONE{21501};
constexpr Code ALREADY_IN_GUILD{21502};
constexpr Code NOT_IN_GUILD{21505};
constexpr Code NEEDS_NAME_TO_FOUND{21509};
constexpr Code NEEDS_NAME_TO_JOIN{21543};

constexpr int LONGEST_NAME = 15;
constexpr int LONGEST_CHAT_LINE = 150;
constexpr int LONGEST_BULLETIN = 999;
constexpr WordsRule PARAGRAPHS{LONGEST_BULLETIN, true, true};
constexpr int KEPT_CHAT_LINES = 30;
constexpr int KEPT_EVENTS = 50;
constexpr int SUGGESTED_GUILDS = 10;

// These numbers are written into the stored events, so changing one would change the meaning of
// events already kept. The parameters depend on the type: LEFT_WITH_SUCCESSOR carries the leaver
// and then the successor, APPOINTED the member and then the number of the role.
enum Event {
    FOUNDED = 1,
    JOINED = 2,
    LEFT = 3,
    LEFT_WITH_SUCCESSOR = 4,
    APPOINTED = 13,
    TRANSFERRED = 20,
};

enum Pay { PAY_CASH = 1, PAY_COIN = 2 };

// Returns the player's own state, made on first use, with guild id 0 standing for no guild. The
// user id is written on each call, so even a caller that only reads touches the state.
Value& membership(const Player& player) {
    Value& info = player.state("guild_info");
    if (!info.isObject()) info = object({{"guild_id", 0}, {"role", 0}});
    info["user_id"] = player.id();
    return info;
}

/// Names that read alike are one name.
bool nameTaken(const std::string& name, int exceptId = 0) {
    const std::string wanted = nameKey(name);
    // exceptId lets a guild be compared with the others but not with itself when it is renamed.
    // Its default, 0, is the id that stands for no guild, so a new name is compared with every
    // guild.
    for (const int id : store::ids("guild"))
        if (id != exceptId && nameKey(store::document("guild", id)["name"].asString()) == wanted) return true;
    return false;
}

void addEvent(Value& guild, int type, const std::vector<std::string>& params) {
    Value event = object({{"record_id", store::nextId("guild_event")},
                          {"guild_id", guild["guild_id"]},
                          {"timestamp", static_cast<Json::Int64>(now())},
                          {"type", type}});
    // Parameters are numbered from 1: two names become param1 and param2. After the append the
    // oldest events go from the front, so a 51st event pushes out the first.
    int index = 1;
    for (const std::string& param : params) event["param" + std::to_string(index++)] = param;
    Value& events = guild["events"];
    events.append(event);
    while (events.size() > KEPT_EVENTS) events.removeIndex(0, nullptr);
}

// founder names the present leader, not whoever first made the guild: quitting and transferring
// rewrite it.
Player leaderOf(const Value& guild) {
    return Player::withId(guild["founder"].asInt());
}

Value describeMember(Player& member) {
    Value described = member.describe();
    // The defaults matter here, because a membership made on first use, or left behind by leave,
    // has no contribution fields.
    const Value& info = membership(member);
    for (const char* name : {"role", "contribution", "total_contribution", "contribution_today"})
        described[name] = info.get(name, 0);
    const int lastDay = member.achievements().get("last_login", 0).asInt();
    // Whole days since the last login: a login on day 100 shows as 3 on day 103. Residents, and
    // players with no login recorded, show 0.
    described["offline_time"] = member.isResident() || lastDay == 0 ? 0 : today() - lastDay;
    return described;
}

// Callers must have checked that the player has no guild and that a seat is free. The membership
// is replaced whole, so contributions start from zero even for somebody who comes back.
void join(Value& guild, Player& player, int role) {
    Value& info = membership(player);
    info = object({{"user_id", player.id()},
                   {"guild_id", guild["guild_id"]},
                   {"role", role},
                   {"contribution", 0},
                   {"total_contribution", 0},
                   {"read_events", ""}});
    addOnce(guild["members"], player.id());
    // Whoever joins takes back no application elsewhere.
    for (const int id : store::ids("guild")) {
        // The loop covers the joined guild too, so an application still waiting there is dropped
        // with those elsewhere.
        Value& applications = store::document("guild", id)["applications"];
        Value kept = array();
        for (const Value& each : applications)
            if (each["user_id"].asInt() != player.id()) kept.append(each);
        applications = kept;
    }
    player.push("guild_info", info);
    // Described after the id went into the member list, so that member_size counts the newcomer.
    player.push("guild", describe(guild));
}

// Leaves the founder as it is and keeps a guild that has become empty. Naming a successor and
// erasing the guild are the work of the quit handler, which must name the successor before calling
// this.
void leave(Value& guild, Player& player) {
    removeNumber(guild["members"], player.id());
    membership(player) = object({{"user_id", player.id()}, {"guild_id", 0}, {"role", 0}});
    // Takes back a guild record still waiting among the player's pushes, so that it does not
    // arrive together with the news of leaving.
    player.state("pushes").removeMember("guild");
    player.push("clr_g", membership(player));
}

// The pointer leads into the guild's own list and is null when the record is absent.
// removeApplication replaces that list, so the pointer must not be used afterwards.
Value* applicationIn(Value& guild, int recordId) {
    for (Value& each : guild["applications"])
        if (each["record_id"].asInt() == recordId) return &each;
    return nullptr;
}

void removeApplication(Value& guild, int recordId) {
    Value kept = array();
    for (const Value& each : guild["applications"])
        if (each["record_id"].asInt() != recordId) kept.append(each);
    guild["applications"] = kept;
}

/// The highest total contribution, then the highest level; none when the guild has nobody else.
std::optional<Player> successorOf(const Value& guild, int leaving) {
    std::optional<Player> best;
    for (const int id : numbersOf(guild["members"])) {
        if (id == leaving) continue;
        Player candidate = Player::withId(id);
        // Pairs compare contribution first and level second: 500 at level 10 beats 300 at level
        // 40. The strict comparison below keeps the member listed earlier when both are equal.
        const auto merit = [](Player& each) {
            return std::pair(membership(each)["total_contribution"].asInt(), each.level());
        };
        if (!best || merit(candidate) > merit(*best)) best = candidate;
    }
    return best;
}

int rankOf(int guildId);
Value applicationsOf(Value& guild);

/// The leader and the consultants hear of new applications with their next reply.
void tellOfficers(Value& guild) {
    // The list is built once, and officers are sent the whole of it instead of the new application
    // alone, so a later push needs nothing from an earlier one.
    const Value applications = applicationsOf(guild);
    for (const int id : numbersOf(guild["members"])) {
        Player officer = Player::withId(id);
        if (roleOf(officer) == ROLE_LEADER || roleOf(officer) == ROLE_CONSULTANT)
            officer.push("guild_app", applications);
    }
}

}  // namespace

// ---- What the rest of the server and the tests may use ----

int memberLimit(const Value& guild) {
    // Seats are the hall's param_1 for the guild's level plus the guild's own increase: 20 and 5
    // give 25. A level without a hall row counts as 0 seats before the increase.
    const Row* hall = tables::find("guild_configs WHERE type = 1 AND level = ?", guild["level"].asInt());
    return (hall ? (*hall)["param_1"] : 0) + guild["member_increased_value"].asInt();
}

// Null both for a player without a guild and for one whose guild is no longer in the store.
// Handlers that answer such players with an empty reply use this; those that must refuse use
// requireGuild.
Value* guildOf(const Player& player) {
    const int id = membership(player)["guild_id"].asInt();
    return id ? store::find("guild", id) : nullptr;
}

Value& requireGuild(const Player& player) {
    Value* guild = guildOf(player);
    require(guild != nullptr, NOT_IN_GUILD, "not in a guild");
    return *guild;
}

int roleOf(const Player& player) {
    return membership(player)["role"].asInt();
}

// Roles are matched one by one and have no order, so a leader is refused too unless ROLE_LEADER is
// in the list.
void requireRole(const Player& player, std::initializer_list<int> roles) {
    const int role = roleOf(player);
    require(std::find(roles.begin(), roles.end(), role) != roles.end(), Code::NotAllowed, "the role forbids it");
}

// Walks the halls of all levels up to the guild's own, so a guild founded at level 3 also gets
// what levels 1 and 2 open. Only a building at level 0 is raised, to 1, so calling this again
// leaves developed buildings alone.
void openBuildings(Value& guild) {
    for (const Row& hall : tables::rows("guild_configs WHERE type = 1 AND level <= ?", guild["level"].asInt())) {
        const std::string opened = hall.text("param_2");
        if (opened == "3" && guild["shrine_level"].asInt() == 0) guild["shrine_level"] = 1;
        if (opened == "4" && guild["research_level"].asInt() == 0) guild["research_level"] = 1;
    }
}

// Copies a fixed list of fields, which keeps members, applications, chat and events out of what
// other players are shown. A field that the document lacks is sent as null.
Value describe(const Value& guild) {
    Value described = object();
    for (const char* name :
         {"guild_id", "name", "level", "shop_level", "shrine_level", "research_level", "wealth", "max_wealth",
          "founder", "bulletin", "introduction", "used_badge_id", "member_increased_value", "can_change_name"})
        described[name] = guild.get(name, Value());
    described["member_size"] = static_cast<int>(guild["members"].size());
    // A leader who is not found gives an empty name, so the guild can still be listed.
    const std::optional<Player> leader = Player::find(guild["founder"].asInt());
    described["founder_name"] = leader ? leader->nickname() : "";
    return described;
}

// Charges nothing and checks neither the name nor the founder's membership; callers do so first.
// The document must be filled and its buildings opened before join, because join pushes a
// description of the guild to the founder.
Value& found(Player& founder, const std::string& name, int level) {
    const int id = store::nextId("guild");
    Value& guild = store::document("guild", id);
    guild = object({{"guild_id", id},
                    {"name", name},
                    {"level", level},
                    {"shop_level", 1},
                    {"shrine_level", 0},
                    {"research_level", 0},
                    {"wealth", 0},
                    {"founder", founder.id()},
                    {"bulletin", ""},
                    {"introduction", ""},
                    {"used_badge_id", 1},
                    {"member_increased_value", 0},
                    {"can_change_name", false},
                    {"members", array()},
                    {"applications", array()},
                    {"chat", array()},
                    {"events", array()},
                    {"badges", array({1})}});
    openBuildings(guild);
    join(guild, founder, ROLE_LEADER);
    addEvent(guild, FOUNDED, {founder.nickname()});
    return guild;
}

void apply(Player& player, int guildId) {
    require(membership(player)["guild_id"].asInt() == 0, ALREADY_IN_GUILD);
    require(!player.nickname().empty(), NEEDS_NAME_TO_JOIN);
    Value* guild = store::find("guild", guildId);
    // A list shown a while ago may still hold a guild whose last member has left since.
    require(guild != nullptr, Code::NotAllowed, "no such guild");
    // Checked again when the application is answered, since other applicants may take the seats in
    // between.
    require(static_cast<int>((*guild)["members"].size()) < memberLimit(*guild), Code::NotAllowed, "the guild is full");
    // Applying twice succeeds quietly: the first application keeps its record id and time, and the
    // officers are not told again.
    for (const Value& each : (*guild)["applications"])
        if (each["user_id"].asInt() == player.id()) return;
    (*guild)["applications"].append(object({{"record_id", store::nextId("guild_application")},
                                            {"user_id", player.id()},
                                            {"timestamp", static_cast<Json::Int64>(now())},
                                            {"status", 0}}));
    tellOfficers(*guild);
}

// Elites may answer applications as well, though tellOfficers pushes new ones to the leader and
// the consultants alone.
void answer(Player& officer, int recordId, bool approve) {
    Value& guild = requireGuild(officer);
    requireRole(officer, {ROLE_LEADER, ROLE_CONSULTANT, ROLE_ELITE});
    Value* application = applicationIn(guild, recordId);
    require(application != nullptr, APPLICATION_GONE, "no such application");
    // The applicant is read from the record before the next line replaces the list that the
    // pointer leads into.
    Player applicant = Player::withId((*application)["user_id"].asInt());
    // The application goes whether it is approved or turned down; a refusal ends right after this.
    removeApplication(guild, recordId);
    if (!approve) return;
    require(membership(applicant)["guild_id"].asInt() == 0, APPLICATION_GONE, "the applicant joined elsewhere");
    require(static_cast<int>(guild["members"].size()) < memberLimit(guild), Code::NotAllowed, "the guild is full");
    join(guild, applicant, ROLE_MEMBER);
    addEvent(guild, JOINED, {applicant.nickname()});
}

namespace {

// Takes the text as it is; write is the way in that checks words and length first. The nickname
// and VIP mark are copied into the line, so older lines keep what was true when they were written.
// A 31st line pushes out the oldest.
void addLine(Player& writer, const std::string& text) {
    Value& guild = requireGuild(writer);
    Value& chat = guild["chat"];
    chat.append(object({{"chat_id", store::nextId("guild_chat")},
                        {"user_id", writer.id()},
                        {"guild_id", guild["guild_id"]},
                        {"timestamp", static_cast<Json::Int64>(now())},
                        {"message", text},
                        {"nickname", writer.nickname()},
                        {"is_vip", writer.isVip()},
                        {"random_id", writer.profile().get("random_id", 0)}}));
    while (chat.size() > KEPT_CHAT_LINES) chat.removeIndex(0, nullptr);
}

}  // namespace

void write(Player& writer, const std::string& text) {
    addLine(writer, checkedWords(text, {LONGEST_CHAT_LINE, false, true}));
}

namespace {

// Counts from 1, so the guild at the front of the order gets 1, and 0 means that the id is not in
// the ranking. The whole ranking is sorted anew on each call.
int rankOf(int guildId) {
    const std::vector<int> order = ranking();
    const auto found = std::find(order.begin(), order.end(), guildId);
    return found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
}

Value describeRanked(const Value& guild) {
    Value described = describe(guild);
    described["rank"] = rankOf(guild["guild_id"].asInt());
    return described;
}

Value applicationsOf(Value& guild) {
    Value list = array();
    for (const Value& each : guild["applications"]) {
        // An applicant whose account is not found is left out of the reply, but the application
        // stays in the document.
        std::optional<Player> applicant = Player::find(each["user_id"].asInt());
        if (!applicant) continue;
        Value described = applicant->describe();
        for (const char* name : {"record_id", "timestamp", "status"}) described[name] = each[name];
        list.append(described);
    }
    return list;
}

Value membersOf(const Value& guild) {
    Value list = array();
    for (const int id : numbersOf(guild["members"])) {
        Player member = Player::withId(id);
        list.append(describeMember(member));
    }
    return list;
}

Value chatAfter(const Value& guild, int maxId) {
    Value lines = array();
    for (const Value& line : guild["chat"])
        if (line["chat_id"].asInt() > maxId) lines.append(line);
    return lines;
}

/// The records a member's client keeps beside the guild: the names they have in the guild's own reply, and in the
/// account's load.
struct SideRecord {
    const char* inInfo;
    const char* inLoad;
    Value (*make)(Player& player, Value& guild);
};

// One table feeds both replyGuildInfo and the load hook, so a record added here reaches the client
// by both ways under its two names. A plain member gets an empty list of applications, not a
// missing field.
const SideRecord SIDE_RECORDS[] = {
    {"applications", "guild_app",
     [](Player& player, Value& guild) { return roleOf(player) == ROLE_MEMBER ? array() : applicationsOf(guild); }},
    {"events", "guild_events", [](Player&, Value& guild) { return guild["events"]; }},
    {"bosses", "guild_bosses", [](Player&, Value& guild) { return guildbosses::describeAltars(guild); }},
    {"killed_mxlvs", "guild_boss_kill_mxlvs", [](Player&, Value& guild) { return guildbosses::killedLevels(guild); }},
    {"user_boss_notify", "user_guild_boss_notify",
     [](Player& player, Value& guild) { return guildbosses::notices(guild, player); }},
    {"user_techs", "user_guild_techs",
     [](Player& player, Value&) {
         // Techs that were never stored are null and go out as an empty list, so the client reads
         // a list either way.
         return player.state("guild_techs").isNull() ? array() : player.state("guild_techs");
     }},
};

/// What the client reads of a member's guild, with the records that only officers need.
void replyGuildInfo(Call& call) {
    Player& player = call.player();
    // Sent before the guild is looked up, so a player without one still gets an answer, with guild
    // id 0 and nothing beside it.
    call.reply["info"] = membership(player);
    Value* guild = guildOf(player);
    if (!guild) return;
    call.reply["guild"] = describeRanked(*guild);
    for (const SideRecord& record : SIDE_RECORDS) call.reply[record.inInfo] = record.make(player, *guild);
}

// Does not check that the two players share a guild; kick, appoint and transfer test the member
// list themselves.
Player other(Call& call, const char* parameter) {
    return Player::withId(call.number(parameter, 1));
}

// ---- Finding and joining ----

const Action isJoin("guild.is_join", [](Call& call) { require(guildOf(call.player()) != nullptr, HAS_NO_GUILD); });

const Action getInfo("user.get_guildinfo", replyGuildInfo);

const Action getGuild("guild.get_guild", replyGuildInfo);

const Action randomGuilds("guild.get_random_guilds", [](Call& call) {
    const int own = membership(call.player())["guild_id"].asInt();
    Value list = array();
    for (const int id : ranking()) {
        const Value& guild = store::document("guild", id);
        // Full guilds and the player's own are skipped before counting, so they use up none of the
        // ten places. The rest come in ranking order.
        if (id == own || static_cast<int>(guild["members"].size()) >= memberLimit(guild)) continue;
        if (static_cast<int>(list.size()) < SUGGESTED_GUILDS) list.append(describeRanked(guild));
    }
    call.reply["guilds"] = list;
});

const Action fuzzyLookup("guild.fuzzy_lookup", [](Call& call) {
    // Matches any part of a name without regard to case, and finding nothing gives an empty list.
    // lookup instead compares whole names by nameKey and refuses when none fits.
    const std::string wanted = lowered(checkedWords(call.text("n"), {LONGEST_NAME}));
    Value list = array();
    for (const int id : ranking()) {
        const Value& guild = store::document("guild", id);
        if (lowered(guild["name"].asString()).find(wanted) != std::string::npos) list.append(describeRanked(guild));
    }
    call.reply["guilds"] = list;
});

const Action lookup("guild.lookup", [](Call& call) {
    const std::string wanted = nameKey(checkedWords(call.text("n"), {LONGEST_NAME}));
    for (const int id : ranking()) {
        const Value& guild = store::document("guild", id);
        if (nameKey(guild["name"].asString()) == wanted) call.reply["guild"] = describeRanked(guild);
    }
    // The reply itself serves as the sign that the loop found a guild.
    require(call.reply.isMember("guild"), Code::BadRequest, "no such guild");
});

const Action ranks("guild.get_guild_ranks", [](Call& call) {
    Value list = array();
    for (const int id : ranking()) list.append(describeRanked(store::document("guild", id)));
    call.reply["ranks"] = list;
});

const Action create("guild.create", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.guild");
    require(membership(player)["guild_id"].asInt() == 0, ALREADY_IN_GUILD);
    require(!player.nickname().empty(), NEEDS_NAME_TO_FOUND);
    const std::string name = checkedWords(call.text("n"), {LONGEST_NAME});
    // The membership, nickname and name are settled before the charge, because found makes the
    // guild without checks of its own.
    require(!nameTaken(name), Code::NameTaken);
    const int pay = call.number("t", PAY_CASH, PAY_COIN);
    charge(player, pay == PAY_CASH ? Reward::cash(config::number("guild.found_cash"))
                                   : Reward::coin(config::number("guild.found_coin")));
    Value& guild = found(player, name, 1);
    call.reply["info"] = membership(player);
    call.reply["guild"] = describeRanked(guild);
    call.reply["cash"] = player.profile()["cash"];
    call.reply["coin"] = player.profile()["coin"];
});

const Action applyTo("guild.apply", [](Call& call) {
    call.player().requireOpen("open_stage.guild");
    apply(call.player(), call.number("g", 1));
});

const Action getApplications("guild.get_applications", [](Call& call) {
    Value& guild = requireGuild(call.player());
    requireRole(call.player(), {ROLE_LEADER, ROLE_CONSULTANT, ROLE_ELITE});
    call.reply["applications"] = applicationsOf(guild);
});

// Only 1 approves; 0 and 2 both turn the application down.
const Action process("guild.process_application",
                     [](Call& call) { answer(call.player(), call.number("r", 1), call.number("s", 0, 2) == 1); });

// ---- Members and roles ----

const Action getMembers("guild.get_members", [](Call& call) {
    const Value* guild = guildOf(call.player());
    call.reply["members"] = guild ? membersOf(*guild) : array();
});

const Action quit("guild.quit", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    // Taken now because leave sets the player's own guild id to 0, and the erasure below still
    // needs the number.
    const int guildId = guild["guild_id"].asInt();
    if (roleOf(player) == ROLE_LEADER) {
        // The successor is chosen and given both the role and the founder field while the leader
        // is still in the guild. With nobody else there the lead goes to no one, and the guild is
        // erased below once its last member is out.
        if (std::optional<Player> successor = successorOf(guild, player.id())) {
            membership(*successor)["role"] = ROLE_LEADER;
            successor->push("guild_info", membership(*successor));
            guild["founder"] = successor->id();
            addEvent(guild, LEFT_WITH_SUCCESSOR, {player.nickname(), successor->nickname()});
        }
    } else {
        addEvent(guild, LEFT, {player.nickname()});
    }
    // Technologies stay learnt; without a guild's academy they do nothing.
    leave(guild, player);
    // The reference guild may point to nothing after this, so the reply is made from the player's
    // own state.
    if (guild["members"].empty()) store::erase("guild", guildId);
    call.reply["info"] = membership(player);
});

const Action kick("guild.kick", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    Player member = other(call, "k");
    require(member != player, Code::NotAllowed, "nobody kicks themselves");
    // Not the code of a player outside a guild: to the officer's client that would mean the officer was sent away.
    require(contains(guild["members"], member.id()), Code::NotAllowed, "not of this guild");
    const int role = roleOf(player);
    // A leader may send away anybody else, a consultant plain members only, and elites nobody.
    const bool mayKick = role == ROLE_LEADER || (role == ROLE_CONSULTANT && roleOf(member) == ROLE_MEMBER);
    require(mayKick, Code::NotAllowed, "the role forbids kicking that member");
    // Recorded as an ordinary departure, the same type that quit uses. The kicked player gets the
    // news through the push that leave makes.
    addEvent(guild, LEFT, {member.nickname()});
    leave(guild, member);
});

const Action appoint("guild.appoint", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    requireRole(player, {ROLE_LEADER});
    Player member = other(call, "m");
    const int role = call.number("r");
    require(role == ROLE_MEMBER || role == ROLE_ELITE || role == ROLE_CONSULTANT, Code::BadRequest, "not a role");
    require(member != player, Code::NotAllowed, "the leader keeps the lead");
    require(contains(guild["members"], member.id()), Code::NotAllowed, "not of this guild");
    // The limit matters only when the number of consultants would grow, so appointing a consultant
    // to the same role again passes even with the places full. With a limit of 2, one existing
    // consultant leaves room and two do not.
    if (role == ROLE_CONSULTANT && roleOf(member) != ROLE_CONSULTANT) {
        int consultants = 0;
        for (const int id : numbersOf(guild["members"])) consultants += roleOf(Player::withId(id)) == ROLE_CONSULTANT;
        require(consultants < config::number("guild.consultant_number"), Code::NotAllowed, "consultants are full");
    }
    // Membership is changed before the push and the reply below, which both carry the new role.
    membership(member)["role"] = role;
    member.push("guild_info", membership(member));
    addEvent(guild, APPOINTED, {member.nickname(), std::to_string(role)});
    call.reply["appointedMember"] = membership(member);
});

const Action transfer("guild.transfer", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    requireRole(player, {ROLE_LEADER});
    Player heir = other(call, "tuid");
    require(heir != player && contains(guild["members"], heir.id()), Code::NotAllowed, "not another member");
    // The role and the founder field must change together: requireRole reads the first, leaderOf
    // the second. The former leader becomes a plain member, whatever the number of consultants.
    membership(heir)["role"] = ROLE_LEADER;
    membership(player)["role"] = ROLE_MEMBER;
    heir.push("guild_info", membership(heir));
    guild["founder"] = heir.id();
    addEvent(guild, TRANSFERRED, {player.nickname(), heir.nickname()});
    call.reply["info"] = membership(player);
    call.reply["guild"] = describeRanked(guild);
});

// ---- The bulletin, the check-in and the chat ----

const Action broadcast("guild.broadcast", [](Call& call) {
    Value& guild = requireGuild(call.player());
    requireRole(call.player(), {ROLE_LEADER, ROLE_CONSULTANT});
    guild["bulletin"] = checkedWords(call.text("b"), PARAGRAPHS);
    call.reply["guild"] = describeRanked(guild);
});

const Action introduce("guild.update_introduction", [](Call& call) {
    Value& guild = requireGuild(call.player());
    requireRole(call.player(), {ROLE_LEADER, ROLE_CONSULTANT});
    guild["introduction"] = checkedWords(call.text("i"), PARAGRAPHS);
    call.reply["guild"] = describeRanked(guild);
});

const Action rename("guild.change_guild_name", [](Call& call) {
    Value& guild = requireGuild(call.player());
    requireRole(call.player(), {ROLE_LEADER});
    require(guild["can_change_name"].asBool(), Code::NotAllowed, "no renaming is offered");
    const std::string name = checkedWords(call.text("n"), {LONGEST_NAME});
    // The guild's own id is excepted, so the leader may respell the present name in a way that
    // reads alike.
    require(!nameTaken(name, guild["guild_id"].asInt()), Code::NameTaken);
    guild["name"] = name;
    // The offer is used up by a successful change. A refused name does not get this far, so the
    // leader can try another.
    guild["can_change_name"] = false;
    call.reply["guild"] = describeRanked(guild);
});

/// The day's own reward of a check-in: coins, renown, or now and then one of the offerings that summon a guild's boss,
/// as the altar tells a member who has none.
Reward dayOfCheckIn() {
    // Half of the rolls give 1000 to 3000 coins in steps of 500, a quarter 5 to 20 renown in steps
    // of 5, and the last quarter an offering. A roll of 60, for example, gives renown.
    const int roll = chance().below(100);
    if (roll < 50) return Reward::coin(1000 + 500 * chance().below(5));
    if (roll < 75) return {Reward::Renown, 5 + 5 * chance().below(4)};
    const int slot = 1 + chance().below(5);
    // The first row in this order decides the boss, so the offerings come from the lowest level of
    // the first family. With no boss in the table the reward falls back to 1000 coins.
    const Row* boss = tables::find("guild_boss ORDER BY family, level");
    return boss ? Reward::prop((*boss)["material_" + std::to_string(slot)]) : Reward::coin(1000);
}

const Action checkin("guild.checkin", [](Call& call) {
    Player& player = call.player();
    requireGuild(player);
    Value& daily = player.daily();
    require(!daily["guild_is_checkined"].asBool(), Code::ClaimedToday);
    Rewards rewards = {{Reward::Renown, config::number("guild.sign_in_reward_renown")}};
    // Must stay second, after the fixed renown: the day's record below takes granted[1] as the
    // day's own reward.
    rewards.push_back(dayOfCheckIn());
    const Value granted = grant(player, rewards);
    // Set once the rewards are granted; the check above reads it to refuse a second check-in on
    // the same day.
    daily["guild_is_checkined"] = 1;
    daily["guild_checkined_reward"] = array({granted[1]});
    call.reply["rewards"] = granted;
    call.sendDaily();
});

// Without a guild this gives an empty list, while sending a line refuses, since addLine requires a
// guild.
const Action getChat("guild.get_guild_chat_messages", [](Call& call) {
    const Value* guild = guildOf(call.player());
    call.reply["guildchatmessages"] = guild ? chatAfter(*guild, call.number("maxId")) : array();
});

const Action sendChat("guild.send_guild_chat_messages", [](Call& call) {
    write(call.player(), call.text("text"));
    call.reply["guildchatmessages"] = chatAfter(requireGuild(call.player()), call.number("maxId"));
});

const Action getEvents("guild.get_events",
                       [](Call& call) { call.reply["events"] = requireGuild(call.player())["events"]; });

const Action readEvents("guild.read_events", [](Call& call) {
    requireGuild(call.player());
    // The marks live in the membership, so joining a guild empties them and leaving drops them.
    membership(call.player())["read_events"] = checkedWords(call.text("rs"), {100000, true});
});

// ---- Loading, residents and control calls ----

// A member's game knows the guild's events, bosses and technologies from the start, as its own request gives them.
const OnLoadAll load([](Player& player, Value& reply) {
    // Sent to players without a guild too, so that the client learns of guild id 0 from the load
    // itself.
    reply["ginfo"] = membership(player);
    Value* guild = guildOf(player);
    if (!guild) return;
    reply["guild"] = describeRanked(*guild);
    for (const SideRecord& record : SIDE_RECORDS) reply[record.inLoad] = record.make(player, *guild);
});

const OnDescribe describeGuild([](Player& player, Value& other) {
    if (const Value* guild = guildOf(player)) {
        other["guild_id"] = (*guild)["guild_id"];
        other["guild_name"] = (*guild)["name"];
    }
});

/// Two guilds of residents, one full and one with free seats. Two residents stay free to apply anywhere.
const OnPopulate foundResidentGuilds([] {
    std::vector<Player> all = residents();
    // The highest index used below is 23, so with fewer than 24 residents no guild is founded.
    if (all.size() < 24) return;
    Value& full = found(all[19], "Полнолуние", 1);
    // Residents 0 to 18 join number 19, which makes 20 members: the leader, two consultants and 17
    // plain members. Of the first 24, numbers 20 and 22 are in neither guild.
    for (int index = 0; index < 19; ++index) join(full, all[index], index < 2 ? ROLE_CONSULTANT : ROLE_MEMBER);
    full["bulletin"] = "Каждый вечер — охота у старого дуба.";
    full["introduction"] = "Стая, что ходит под луной.";
    full["used_badge_id"] = 2;
    Value& grove = found(all[23], "Дубрава", 3);
    join(grove, all[21], ROLE_CONSULTANT);
    grove["bulletin"] = "Новичкам рады! Отмечайтесь каждый день.";
    grove["introduction"] = "Старейшая гильдия леса. Ищем смелых зверей.";
    grove["wealth"] = 1200;
    grove["used_badge_id"] = 3;
    grove["badges"] = array({1, 2, 3});
});

// Goes through the same checks as a player's own application, except for the opened stage that
// guild.apply also asks for.
const Control applyControl("guild_apply", [](Call& call) { apply(call.player(), call.number("guild_id", 1)); });

/// The leader of the guild that the player applied to lets them in.
const Control acceptControl("guild_accept", [](Call& call) {
    Player& applicant = call.player();
    for (const int id : store::ids("guild")) {
        Value& guild = store::document("guild", id);
        for (const Value& each : guild["applications"]) {
            if (each["user_id"].asInt() != applicant.id()) continue;
            Player leader = leaderOf(guild);
            // This call replaces the list that the loop is walking, so the return must follow at
            // once. The leader answers by the usual way, so a full guild still refuses.
            answer(leader, each["record_id"].asInt(), true);
            return;
        }
    }
    refuse(Code::BadRequest, "no application of that player");
});

/// The player founds a guild of that level, for nothing, and leads it; up to `members` residents who belong to no
/// guild join it.
const Control foundControl("guild_found", [](Call& call) {
    Player& player = call.player();
    require(membership(player)["guild_id"].asInt() == 0, ALREADY_IN_GUILD);
    const std::string name = call.text("name");
    require(!nameTaken(name), Code::NameTaken);
    const int level = call.number("level", 1);
    // The level needs its hall row, because memberLimit takes the guild's seats from it.
    require(!tables::rows("guild_configs WHERE type = 1 AND level = ?", level).empty(), Code::BadRequest,
            "no such level");
    int wanted = call.has("members") ? call.number("members", 0, 20) : 0;
    Value& guild = found(player, name, level);
    for (Player& resident : residents()) {
        // Stops when enough residents have joined; if too few are free, the guild simply gets
        // fewer.
        if (wanted == 0) break;
        if (membership(resident)["guild_id"].asInt() != 0) continue;
        join(guild, resident, ROLE_MEMBER);
        --wanted;
    }
});

/// As after two guilds came to share a name: the leader may choose a new one, once.
const Control renameControl("guild_offer_rename",
                            [](Call& call) { requireGuild(call.player())["can_change_name"] = true; });

const Control chatControl("guild_chat", [](Call& call) { write(call.player(), call.text("text")); });

/// As another server or an older client could leave them: a name, a bulletin or a chat line of any text, unchecked.
const Control setControl("guild_set", [](Call& call) {
    const Value& parameters = call.parameters();
    if (parameters.isMember("guild_id")) {
        Value* guild = store::find("guild", call.number("guild_id"));
        require(guild != nullptr, Code::BadRequest, "no such guild");
        for (const char* name : {"name", "bulletin", "introduction"})
            if (parameters.isMember(name)) (*guild)[name] = parameters[name].asString();
        // Goes through addEvent, so these events get record ids and the present time, and count
        // towards the number kept.
        for (const Value& event : parameters["events"]) {
            std::vector<std::string> params;
            for (const Value& param : event["params"]) params.push_back(param.asString());
            addEvent(*guild, event["type"].asInt(), params);
        }
    }
    // Calls addLine directly to pass over the check of words that write makes. The caller must
    // still be in a guild, which need not be the one named by guild_id.
    if (parameters.isMember("line")) addLine(call.player(), parameters["line"].asString());
});

}  // namespace

// Orders by level, then wealth, then age: the id is negated so that, with the rest equal, guild 3
// stands before guild 8. Ids differ, so no two guilds tie and the order is the same on each call
// while the guilds do not change.
std::vector<int> ranking() {
    std::vector<int> order = store::ids("guild");
    const auto merit = [](int id) {
        const Value& guild = store::document("guild", id);
        return std::tuple(guild["level"].asInt(), guild["wealth"].asInt(), -id);
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return merit(a) > merit(b); });
    return order;
}

}  // namespace guilds
}  // namespace server

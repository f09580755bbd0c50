// Every action that reaches another player, a guild or a boss, tried by those who have no right to it: each is refused
// with its code, or answered without effect, and all that it could have touched stays as it was.
#include "devserver/game/Messages.h"
#include "devserver/modules/Guilds.h"
#include "tests/devserver/ServerTest.h"

#include <set>

namespace server {
namespace {

// The codes are pinned as numbers, since a number in rc is what the game receives. Each tells one
// particular reason apart from the general NotAllowed and BadRequest.
constexpr Code APPLICATION_GONE{21501};
constexpr Code ALREADY_IN_GUILD{21502};
constexpr Code NOT_IN_GUILD{21505};
constexpr Code ALREADY_FRIENDS{21108};
constexpr Code NO_ATTACKS_LEFT{21901};
constexpr Code BOSS_KILLED{21902};
constexpr Code COOLING_DOWN{21903};
constexpr Code BOSS_GONE{21904};
constexpr Code GUILD_BOSS_KILLED{24601};
constexpr int FULL_GUILD = 1;
// Players of the world outside the cast who are free to apply to a guild. Each leaves an open
// application with one of the two guilds, and both are part of the snapshot, because an accepted
// or refused application would change them as well.
constexpr int FREE_RESIDENT = 21;
constexpr int OTHER_FREE_RESIDENT = 23;
/// A veteran's many cards and their gear, which none of these actions reaches.
const std::set<std::string> RECORDS = {"cards", "equips", "skills", "spirits", "mounts"};

// What is needed to send requests as one player again after another has logged in. The name serves
// the failure messages only.
struct Actor {
    std::string name;
    int id = 0;
    std::string signature;
};

// The constructor builds one world, largely through the same actions that the cases try, and the
// single test runs its cases against it. As no case may change anything, one set-up serves them
// all. Requests go out as whoever logged in last or was chosen by as(), so the order of the steps
// below matters.
class Rights : public ServerTest {
protected:
    /// The leader's guild "Лисья нора" holds a plain member, an elite and a consultant, and has kicked a member; an
    /// outsider leads a guild of its own. The leader and the member are friends.
    Rights() {
        // The login makes the leader the current player, so the guild created next is the leader's
        // own.
        leader = newcomer("leader");
        send("guild.create", object({{"n", "Лисья нора"}, {"t", 1}}));
        guild = guilds::requireGuild(Player::withId(leader.id))["guild_id"].asInt();
        member = newcomer("member");
        elite = newcomer("elite");
        consultant = newcomer("consultant");
        kicked = newcomer("kicked");
        // All four join in the regular way, by an application and its acceptance. The kicked one
        // therefore was a real member before being thrown out below.
        for (const Actor* each : {&member, &elite, &consultant, &kicked}) {
            api::control("guild_apply", object({{"user_id", each->id}, {"guild_id", guild}}));
            api::control("guild_accept", object({{"user_id", each->id}}));
        }
        outsider = newcomer("outsider");
        send("guild.create", object({{"n", "Чужая застава"}, {"t", 1}}));
        otherGuild = guilds::requireGuild(Player::withId(outsider.id))["guild_id"].asInt();

        // The outsider logged in last, so the leader must be chosen again before handing out
        // roles.
        as(leader);
        expectOk("guild.appoint", object({{"m", elite.id}, {"r", guilds::ROLE_ELITE}}));
        expectOk("guild.appoint", object({{"m", consultant.id}, {"r", guilds::ROLE_CONSULTANT}}));
        expectOk("guild.kick", object({{"k", kicked.id}}));
        // Made after the members were accepted, so each guild has exactly one open application and
        // the first in its list is the right one. With one in each guild, the cases can try an
        // officer on the other guild's application.
        api::control("guild_apply", object({{"user_id", FREE_RESIDENT}, {"guild_id", guild}}));
        api::control("guild_apply", object({{"user_id", OTHER_FREE_RESIDENT}, {"guild_id", otherGuild}}));
        application = send("guild.get_applications")["applications"][0]["record_id"].asInt();
        as(outsider);
        otherApplication = send("guild.get_applications")["applications"][0]["record_id"].asInt();
        as(leader);
        // With a new name on offer, the consultant and the elite are refused for their rank and
        // not for want of the offer.
        api::control("guild_offer_rename", object({{"user_id", leader.id}}));
        // Uses up the leader's check-in of the day, so that the case that repeats it gets
        // ClaimedToday.
        expectOk("guild.checkin");

        // Friends, a gift taken, a request of the kicked member to the outsider, and a message.
        as(member);
        expectOk("friend.request", object({{"f", leader.id}}));
        as(leader);
        expectOk("friend.approve", object({{"f", member.id}}));
        // The gift is given and then claimed by the member. A second claim must therefore be
        // refused, and claiming all energy must succeed without adding any.
        expectOk("friend.give_energy", object({{"f", member.id}}));
        as(member);
        expectOk("friend.claim_energy", object({{"f", leader.id}}));
        expectOk("mail.friend_send_message", object({{"uid", leader.id}, {"message", "привет"}}));
        as(kicked);
        // Left unanswered: the cases let the sender try to approve or ignore a request that is the
        // outsider's to answer.
        expectOk("friend.request", object({{"f", outsider.id}}));

        // Two mails with attachments for the leader, one of them claimed, a notice claimed with all notices, and a mail
        // for the kicked member.
        store::transact([&] {
            Player player = Player::withId(leader.id);
            const Value letter = object({{"type", 1}, {"subject", "Подарок"}, {"body", "Примите."}});
            // This mail keeps its attachment unclaimed, so a stranger who tries to read, claim or
            // delete it has something to gain. The leader's own attempt to clear it must leave it
            // in place as well.
            openMail = sendMail(player, letter, {Reward::coin(100)})["mail_id"].asInt();
            claimedMail = sendMail(player, letter, {Reward::coin(100)})["mail_id"].asInt();
            sendMail(player, object({{"type", 10}, {"subject", "Награда"}, {"body", "Примите."}}), {Reward::coin(100)});
            // Gives the kicked member a mailbox that is not empty, so a deletion that strikes the
            // wrong owner's mail would show.
            Player away = Player::withId(kicked.id);
            sendMail(away, letter);
        });
        as(leader);
        expectOk("mail.claim_mail", object({{"m", claimedMail}}));
        // Claims the mail of type 10, so the case that claims all notices again finds nothing to
        // pay.
        expectOk("mail.claim_all_notice");

        // A boss summoned at the first altar and fought once, an attack bought, and the second altar opened; the other
        // guild's boss is killed.
        store::transact([&] { store::document("guild", guild)["shrine_level"] = 3; });
        // The bosses are placed by control rather than summoned, so the tests do not depend on
        // materials for the first altar. The outsider's boss has no health left, which gives the
        // cases a killed one.
        api::control("guild_boss", object({{"user_id", leader.id}, {"altar", 1}, {"family", 1}, {"level", 1}}));
        api::control("guild_boss",
                     object({{"user_id", outsider.id}, {"altar", 1}, {"family", 1}, {"level", 1}, {"hp_left", 0}}));
        // The leader's attack is now used, so the cases expect another fight to be refused, with
        // or without the extra parameter c.
        expectOk("guildboss.fight_guild_boss", object({{"a", 1}}));
        // Opens the second altar for family 2. A case later asks for family 3 at the same altar
        // and must get Ok while the choice stays as it is.
        expectOk("guild.guild_boss_active", object({{"a", 2}, {"f", 2}, {"l", 1}}));
        // Grants the one piece that the first slot takes. The case that fills this slot again is
        // answered with Ok and must take nothing.
        api::control("grant", object({{"user_id", leader.id}, {"reward", "p,801,1"}}));
        expectOk("guild.guild_boss_material_fill", object({{"a", 2}, {"s", 1}}));
        as(member);
        // The member buys an attack, so a second purchase is refused.
        expectOk("guildboss.buy_attack", object({{"a", 1}}));

        // World bosses: the leader's, attacked once; the outsider's, killed; the elite's, with no attacks left; the
        // consultant's, gone.
        api::control("world_boss", object({{"user_id", leader.id}, {"boss_id", 1}}));
        as(leader);
        // The first attack starts the cool-down. The clock does not move afterwards, so the
        // leader's next attack falls within it.
        expectOk("activity.fight_world_boss", object({{"u", leader.id}}));
        api::control("world_boss", object({{"user_id", outsider.id}, {"boss_id", 1}, {"hp_left", 0}}));
        api::control("world_boss", object({{"user_id", elite.id}, {"boss_id", 1}}));
        // Five fights are marked as done for the day, which leaves the elite with a living boss
        // and no attacks.
        api::control("set", object({{"user_id", elite.id}, {"daily", object({{"world_boss_fights", 5}})}}));
        // Summoned ten hours ago, the boss is past its time, which the cases expect as BOSS_GONE.
        api::control("world_boss", object({{"user_id", consultant.id}, {"boss_id", 1}, {"minutes_ago", 600}}));
        // What the setup left to tell each of them goes with their first reply.
        for (const Actor* each : {&leader, &member, &elite, &consultant, &kicked, &outsider}) {
            // Otherwise a player's first case would deliver the waiting news, and the change this
            // makes to the stored player would look like an effect of the refused action.
            as(*each);
            send("user.get_profile");
        }
    }

    // Creates a new veteran and leaves the fixture acting as that player. The id and the signature
    // are copied, so as() can return to them later.
    Actor newcomer(const std::string& name) {
        logIn("veteran");
        return {name, userId, signature};
    }
    // Switches who the following requests come from, without a new login.
    void as(const Actor& actor) {
        userId = actor.id;
        signature = actor.signature;
    }
    // The assertion sits in a method of its own because googletest's fatal assertions return from
    // the function they stand in and cannot be used in a constructor. On a failure only this
    // method ends: the set-up goes on, but the test is marked as failed with the action's name.
    void expectOk(const std::string& action, const Value& parameters = object()) {
        ASSERT_EQ(codeOf(action, parameters), Code::Ok) << action;
    }

    /// All that the cases could reach, as stored: the players of the cast and the applicants, but for the records
    /// that no case touches, every guild and the world boss's day.
    Value snapshot() {
        // The result is one flat object with a key for each document, such as "player 21" or
        // "guild 1", so that two snapshots can be compared as a whole and a difference named by
        // its document. It is read in one transaction.
        Value all = object();
        store::transact([&] {
            for (const int id : {leader.id, member.id, elite.id, consultant.id, kicked.id, outsider.id, FREE_RESIDENT,
                                 OTHER_FREE_RESIDENT})
                for (const Value& player = *store::find("player", id); const auto& name : player.getMemberNames())
                    if (!RECORDS.contains(name)) all["player " + key(id)][name] = withoutNulls(player[name]);
            // Takes in all guilds, not just the two of the set-up, so an application that slips
            // into the full guild or a newly founded guild would be seen.
            for (const int id : store::ids("guild")) all["guild " + key(id)] = withoutNulls(*store::find("guild", id));
            // The document may not exist. It is then left out, and an action that creates it shows
            // up as a new one.
            if (const Value* day = store::find("world_boss", 0)) all["world_boss"] = *day;
        });
        return all;
    }
    /// A member that holds null reads as one that is not there, which is what a look-up by indexing leaves behind.
    static Value withoutNulls(const Value& value) {
        // Only objects are searched. Arrays and plain values are kept as they are, so a null
        // inside an array still counts as a difference.
        if (!value.isObject()) return value;
        // Starts as an empty object, so an object with nothing but nulls becomes {} and is not
        // dropped: {"a":null,"b":{"c":null}} turns into {"b":{}}.
        Value kept = object();
        for (const auto& name : value.getMemberNames())
            if (!value[name].isNull()) kept[name] = withoutNulls(value[name]);
        return kept;
    }
    /// What differs, by document and member, for the failure's message.
    static std::string differences(const Value& before, const Value& after) {
        // Only words the message; whether anything changed is decided by comparing the two
        // snapshots in the test. For a player with changed coins the text names the player's
        // document and the member that holds them.
        std::string found;
        for (const auto& name : after.getMemberNames()) {
            // A document that is new as a whole is named once, without going through its members.
            // For a document in both snapshots, a member that was not there before is compared as
            // null and so is named too.
            if (!before.isMember(name))
                found += " new " + name + ";";
            else if (before[name] != after[name])
                for (const auto& member : after[name].getMemberNames())
                    if (before[name].get(member, Value()) != after[name][member])
                        found += " " + name + "." + member + ";";
        }
        for (const auto& name : before.getMemberNames())
            if (!after.isMember(name)) found += " gone " + name + ";";
        return found;
    }

    // The players are filled in by the constructor; the test's cases refer to these very objects.
    Actor leader, member, elite, consultant, kicked, outsider;
    int guild = 0;
    int otherGuild = 0;
    int application = 0;
    int otherApplication = 0;
    int openMail = 0;
    int claimedMail = 0;
};

// One attempt: who makes it, what is sent, and the code that must come back. The actor is a
// reference to a member of the fixture, so a case must not outlive the fixture. The parameters are
// fixed when the case is built, which has to be after the set-up has assigned the ids.
struct Case {
    const Actor& actor;
    std::string action;
    Value parameters;
    Code code;
};

TEST_F(Rights, NobodyActsWhereTheyDoNotBelong) {
    // Above the largest int, 2147483647. Cut down to 32 bits it would become 1215752191, which
    // looks like an ordinary id, so the server has to reject the text itself as a bad request.
    const std::string huge = "99999999999";
    // Most rows lack one thing, such as membership, rank, ownership or a valid number, while the
    // rest of the request would do. Rows that expect Code::Ok are requests answered without
    // effect: they repeat what is already done, like filling a filled slot, or name mail that is
    // not the sender's or may not be cleared. A new row needs its precondition in the constructor,
    // or it may be refused for another reason than the one it tests.
    const std::vector<Case> cases = {
        // Joining and founding.
        {kicked, "guild.apply", object({{"g", FULL_GUILD}}), Code::NotAllowed},
        // As a guild whose last member left after the list was shown.
        {kicked, "guild.apply", object({{"g", 999}}), Code::NotAllowed},
        {kicked, "guild.apply", object({{"g", -1}}), Code::BadRequest},
        {member, "guild.apply", object({{"g", otherGuild}}), ALREADY_IN_GUILD},
        {member, "guild.create", object({{"n", "Своя нора"}, {"t", 1}}), ALREADY_IN_GUILD},
        // Applications.
        {member, "guild.get_applications", object(), Code::NotAllowed},
        {member, "guild.process_application", object({{"r", application}, {"s", 1}}), Code::NotAllowed},
        {kicked, "guild.process_application", object({{"r", application}, {"s", 1}}), NOT_IN_GUILD},
        {outsider, "guild.process_application", object({{"r", application}, {"s", 1}}), APPLICATION_GONE},
        {outsider, "guild.process_application", object({{"r", application}, {"s", 2}}), APPLICATION_GONE},
        {leader, "guild.process_application", object({{"r", application}, {"s", 7}}), Code::BadRequest},
        {leader, "guild.process_application", object({{"r", otherApplication}, {"s", 1}}), APPLICATION_GONE},
        {elite, "guild.process_application", object({{"r", otherApplication}, {"s", 2}}), APPLICATION_GONE},
        // Kicking.
        {member, "guild.kick", object({{"k", elite.id}}), Code::NotAllowed},
        {elite, "guild.kick", object({{"k", member.id}}), Code::NotAllowed},
        {consultant, "guild.kick", object({{"k", elite.id}}), Code::NotAllowed},
        {consultant, "guild.kick", object({{"k", leader.id}}), Code::NotAllowed},
        {leader, "guild.kick", object({{"k", leader.id}}), Code::NotAllowed},
        // The member may have left since the leader's list was drawn; the leader stays in the guild.
        {leader, "guild.kick", object({{"k", kicked.id}}), Code::NotAllowed},
        {leader, "guild.kick", object({{"k", outsider.id}}), Code::NotAllowed},
        {leader, "guild.kick", object({{"k", huge}}), Code::BadRequest},
        {outsider, "guild.kick", object({{"k", member.id}}), Code::NotAllowed},
        {kicked, "guild.kick", object({{"k", member.id}}), NOT_IN_GUILD},
        // Roles and the lead.
        {elite, "guild.appoint", object({{"m", member.id}, {"r", guilds::ROLE_ELITE}}), Code::NotAllowed},
        {consultant, "guild.appoint", object({{"m", member.id}, {"r", guilds::ROLE_CONSULTANT}}), Code::NotAllowed},
        {outsider, "guild.appoint", object({{"m", member.id}, {"r", guilds::ROLE_ELITE}}), Code::NotAllowed},
        {leader, "guild.appoint", object({{"m", kicked.id}, {"r", guilds::ROLE_ELITE}}), Code::NotAllowed},
        {leader, "guild.appoint", object({{"m", member.id}, {"r", guilds::ROLE_LEADER}}), Code::BadRequest},
        {leader, "guild.appoint", object({{"m", member.id}, {"r", -1}}), Code::BadRequest},
        {leader, "guild.appoint", object({{"m", member.id}, {"r", huge}}), Code::BadRequest},
        {consultant, "guild.transfer", object({{"tuid", consultant.id}}), Code::NotAllowed},
        {elite, "guild.transfer", object({{"tuid", elite.id}}), Code::NotAllowed},
        {outsider, "guild.transfer", object({{"tuid", member.id}}), Code::NotAllowed},
        {leader, "guild.transfer", object({{"tuid", kicked.id}}), Code::NotAllowed},
        {leader, "guild.transfer", object({{"tuid", leader.id}}), Code::NotAllowed},
        // Words for the whole guild.
        {elite, "guild.broadcast", object({{"b", "мой текст"}}), Code::NotAllowed},
        {member, "guild.update_introduction", object({{"i", "мой текст"}}), Code::NotAllowed},
        {elite, "guild.update_introduction", object({{"i", "мой текст"}}), Code::NotAllowed},
        {kicked, "guild.broadcast", object({{"b", "мой текст"}}), NOT_IN_GUILD},
        {consultant, "guild.change_guild_name", object({{"n", "Новое имя"}}), Code::NotAllowed},
        {elite, "guild.change_guild_name", object({{"n", "Новое имя"}}), Code::NotAllowed},
        {outsider, "guild.change_guild_name", object({{"n", "Новое имя"}}), Code::NotAllowed},
        {kicked, "guild.send_guild_chat_messages", object({{"text", "я вернулся"}}), NOT_IN_GUILD},
        {kicked, "guild.get_events", object(), NOT_IN_GUILD},
        {kicked, "guild.read_events", object({{"rs", "1,2"}}), NOT_IN_GUILD},
        {kicked, "guild.quit", object(), NOT_IN_GUILD},
        // The check-in, the buildings, the badges and the academy.
        {leader, "guild.checkin", object(), Code::ClaimedToday},
        {kicked, "guild.checkin", object(), NOT_IN_GUILD},
        {member, "guild.upgrade", object({{"t", 1}}), Code::NotAllowed},
        {elite, "guild.upgrade", object({{"t", 1}}), Code::NotAllowed},
        {member, "guild.use_badge", object({{"id", 1}}), Code::NotAllowed},
        {elite, "guild.use_badge", object({{"id", 1}}), Code::NotAllowed},
        {kicked, "guild.buy_badge", object({{"bid", 2}}), NOT_IN_GUILD},
        {kicked, "guild.get_badge_ids", object(), NOT_IN_GUILD},
        {kicked, "guild.donate", object({{"a", 1}, {"t", 1}}), NOT_IN_GUILD},
        {member, "guild.donate", object({{"a", 0}, {"t", 1}}), Code::BadRequest},
        {member, "guild.donate", object({{"a", -5}, {"t", 1}}), Code::BadRequest},
        {member, "guild.donate", object({{"a", 100001}, {"t", 2}}), Code::BadRequest},
        {member, "guild.donate", object({{"a", huge}, {"t", 1}}), Code::BadRequest},
        {kicked, "guild.guild_tech_learn", object({{"t", 1}}), NOT_IN_GUILD},
        // The guild's boss.
        {member, "guild.guild_boss_active", object({{"a", 3}, {"f", 3}, {"l", 1}}), Code::NotAllowed},
        {elite, "guild.guild_boss_active", object({{"a", 3}, {"f", 3}, {"l", 1}}), Code::NotAllowed},
        {kicked, "guild.guild_boss_active", object({{"a", 1}, {"f", 3}, {"l", 1}}), NOT_IN_GUILD},
        {leader, "guild.guild_boss_active", object({{"a", 2}, {"f", 3}, {"l", 1}}), Code::Ok},
        {leader, "guild.guild_boss_active", object({{"a", 0}, {"f", 3}, {"l", 1}}), Code::BadRequest},
        {leader, "guild.guild_boss_active", object({{"a", 2}, {"f", 3}, {"l", huge}}), Code::BadRequest},
        {leader, "guild.guild_boss_material_fill", object({{"a", 2}, {"s", 1}}), Code::Ok},
        {kicked, "guild.guild_boss_material_fill", object({{"a", 2}, {"s", 2}}), NOT_IN_GUILD},
        {outsider, "guild.guild_boss_material_fill", object({{"a", 2}, {"s", 2}}), Code::BadRequest},
        {leader, "guild.guild_boss_material_fill", object({{"a", 2}, {"s", 6}}), Code::BadRequest},
        {member, "guild.guild_boss_summon", object({{"a", 2}}), Code::NotAllowed},
        {kicked, "guild.guild_boss_summon", object({{"a", 2}}), NOT_IN_GUILD},
        {kicked, "guild.guild_boss_active_notify_ignore", object({{"a", 2}}), NOT_IN_GUILD},
        {outsider, "guildboss.get_guild_bosses_status", object({{"g", guild}}), Code::NotAllowed},
        {outsider, "guildboss.get_guild_boss_ranks", object({{"g", guild}, {"a", 1}}), Code::NotAllowed},
        {kicked, "guildboss.get_guild_bosses_status", object(), NOT_IN_GUILD},
        {kicked, "guildboss.fight_guild_boss", object({{"a", 1}}), NOT_IN_GUILD},
        {kicked, "guildboss.buy_attack", object({{"a", 1}}), NOT_IN_GUILD},
        {outsider, "guildboss.fight_guild_boss", object({{"a", 1}}), GUILD_BOSS_KILLED},
        {outsider, "guildboss.buy_attack", object({{"a", 1}}), GUILD_BOSS_KILLED},
        {outsider, "guildboss.fight_guild_boss", object({{"a", 2}}), Code::BadRequest},
        {leader, "guildboss.fight_guild_boss", object({{"a", 1}}), Code::NotAllowed},
        {leader, "guildboss.fight_guild_boss", object({{"a", 1}, {"c", 1}}), Code::NotAllowed},
        {member, "guildboss.buy_attack", object({{"a", 1}}), Code::NotAllowed},
        {member, "guildboss.fight_guild_boss", object({{"a", 2}}), Code::NotAllowed},
        // Friends.
        {kicked, "friend.approve", object({{"f", leader.id}}), Code::NotAllowed},
        {kicked, "friend.approve", object({{"f", outsider.id}}), Code::NotAllowed},
        {kicked, "friend.ignore", object({{"f", outsider.id}}), Code::NotAllowed},
        {kicked, "friend.delete", object({{"f", leader.id}}), Code::NotAllowed},
        {kicked, "friend.give_energy", object({{"f", leader.id}}), Code::NotAllowed},
        {kicked, "friend.claim_energy", object({{"f", leader.id}}), Code::NotAllowed},
        {member, "friend.claim_energy", object({{"f", leader.id}}), Code::NotAllowed},
        {member, "friend.receive_all_energy", object(), Code::Ok},
        {leader, "friend.request", object({{"f", leader.id}}), Code::BadRequest},
        {leader, "friend.request", object({{"f", member.id}}), ALREADY_FRIENDS},
        {leader, "friend.request", object({{"f", 999999}}), Code::BadRequest},
        {leader, "friend.request", object({{"f", -1}}), Code::BadRequest},
        {leader, "friend.request", object({{"f", huge}}), Code::BadRequest},
        // Mail.
        {kicked, "mail.get_mail", object({{"m", openMail}}), Code::BadRequest},
        {kicked, "mail.claim_mail", object({{"m", openMail}}), Code::BadRequest},
        {kicked, "mail.delete_mail", object({{"m", openMail}}), Code::BadRequest},
        {kicked, "mail.clear_mail", object({{"mids", key(openMail) + "," + key(leader.id)}}), Code::Ok},
        {kicked, "mail.delete_friend_mails", object({{"friendId", member.id}}), Code::Ok},
        {leader, "mail.claim_mail", object({{"m", claimedMail}}), Code::NotAllowed},
        {leader, "mail.claim_all_notice", object(), Code::Ok},
        {leader, "mail.clear_mail", object({{"mids", key(openMail) + "," + key(leader.id)}}), Code::Ok},
        {leader, "mail.clear_mail", object({{"mids", "-5," + key(leader.id)}}), Code::BadRequest},
        {leader, "mail.clear_mail", object({{"mids", huge + "," + key(leader.id)}}), Code::BadRequest},
        {kicked, "mail.friend_send_message", object({{"uid", leader.id}, {"message", "эй"}}), Code::NotAllowed},
        {outsider, "mail.friend_send_message", object({{"uid", member.id}, {"message", "эй"}}), Code::NotAllowed},
        {elite, "mail.friend_send_message", object({{"uid", kicked.id}, {"message", "эй"}}), Code::NotAllowed},
        {elite, "mail.friend_send_message", object({{"uid", elite.id}, {"message", "себе"}}), Code::NotAllowed},
        // The world boss.
        {kicked, "activity.fight_world_boss", object({{"u", leader.id}}), Code::NotAllowed},
        {kicked, "user.get_boss_status_by_user_id", object({{"user_id", leader.id}}), Code::NotAllowed},
        {leader, "activity.fight_world_boss", object({{"u", leader.id}}), COOLING_DOWN},
        {leader, "activity.fight_world_boss", object({{"u", -1}}), Code::BadRequest},
        {leader, "activity.fight_world_boss", object({{"u", 999999}}), Code::BadRequest},
        {outsider, "activity.fight_world_boss", object({{"u", outsider.id}}), BOSS_KILLED},
        {elite, "activity.fight_world_boss", object({{"u", elite.id}}), NO_ATTACKS_LEFT},
        {consultant, "activity.fight_world_boss", object({{"u", consultant.id}}), BOSS_GONE},
        {kicked, "activity.fight_world_boss", object({{"u", kicked.id}}), BOSS_GONE},
    };
    // All cases run even if some fail, since only non-fatal expectations are used here.
    for (const Case& each : cases) {
        as(each.actor);
        // Taken anew for each case, so a change is reported against the case that made it and does
        // not spoil those that follow.
        const Value before = snapshot();
        // Compared as int, so that a failure prints the numeric codes next to the actor, the
        // action and its parameters.
        EXPECT_EQ(int(codeOf(each.action, each.parameters)), int(each.code))
            << each.actor.name << " " << each.action << " " << each.parameters.toStyledString();
        const Value after = snapshot();
        // Checked whatever the code was: a request that is refused properly but has already
        // written something fails here, as does an Ok that was meant to have no effect.
        EXPECT_TRUE(before == after) << each.actor.name << " " << each.action << " changed"
                                     << differences(before, after);
    }
}

}  // namespace
}  // namespace server

/*
 * Keeps each player's mailbox as one list in the player's state, and serves reading, deleting,
 * claiming and writing letters from it. Requests that name a mail look it up among the caller's
 * own, while bulk removals rebuild the list without the mails they drop. Attachments leave a mail
 * through a single claim step, shared by the single and the collective claim. A friend's message
 * is stored twice, once in each box, and both copies are trimmed by conversation. The last
 * handlers let a control call place mails and messages for testing.
 */
#include "devserver/Module.h"
#include "devserver/core/Text.h"
#include "devserver/game/Messages.h"
#include "devserver/game/Offers.h"

#include <set>

namespace server {
namespace {

constexpr int FRIEND_MESSAGE = 30;
// A bit, not a whole value: reading and claiming add it with OR, so a status of 1 becomes 3 and
// reading twice changes nothing.
constexpr int STATUS_READ = 2;
/// In characters, as the client's box counts them.
constexpr int LONGEST_MESSAGE = 150;
/// A conversation keeps its newest letters in each box, so that no one fills another's mailbox without end.
constexpr int LETTERS_KEPT = 50;
/// The types that the mailbox lists as notices.
const std::set<int> NOTICE_TYPES = {10, 11, 12, 22, 23, 24, 41, 45, 46, 48, 57, 63, 64, 65, 66};

// A reference to the stored list itself, so changes made through it are changes to the mailbox.
Value& mails(const Player& player) {
    return player.state("mails");
}

/// The player's own mail of that id; any other id refuses the request.
Value& ownMail(Player& player, int mailId) {
    for (Value& mail : mails(player))
        if (mail["mail_id"].asInt() == mailId) return mail;
    // The function has no value to return here, so it relies on refuse not coming back.
    refuse(Code::BadRequest, "no such mail of the player's");
}

// Removes the mails that meet the condition and keeps the rest in order. The whole list is
// replaced, so a reference to a mail taken earlier must not be used afterwards. The condition is
// asked once for each mail, from front to back, which trimConversation relies on to count.
void removeWhere(Player& player, const std::function<bool(const Value&)>& condition) {
    Value kept = array();
    for (const Value& mail : mails(player))
        if (!condition(mail)) kept.append(mail);
    mails(player) = kept;
}

// A mail without the attachments member counts as having nothing to claim, just like one with an
// empty list.
bool hasUnclaimed(const Value& mail) {
    return !mail["claimed"].asBool() && !mail["attachments"].empty();
}

/// The other side of a friend's message, whichever way it went.
int correspondent(const Player& player, const Value& mail) {
    const int from = mail["from_id"].asInt();
    // A sent copy has the player as from_id and the friend as user_id, which write sets; a
    // received letter has the friend as from_id.
    return from == player.id() ? mail["user_id"].asInt() : from;
}

Rewards attachmentsOf(const Value& mail) {
    Rewards rewards;
    for (const Value& entry : mail["attachments"])
        rewards.push_back({Reward::Type(entry["type"].asInt()), entry["value"].asInt(), entry["amount"].asInt()});
    return rewards;
}

/// Gives the attachments once: a claimed mail keeps none.
Value claim(Player& player, Value& mail) {
    require(hasUnclaimed(mail), Code::NotAllowed, "nothing to claim");
    // The rewards are read out first, because the attachments are removed from the mail before the
    // grant.
    const Rewards rewards = attachmentsOf(mail);
    mail["claimed"] = true;
    mail.removeMember("attachments");
    mail["status"] = mail["status"].asInt() | STATUS_READ;
    return grant(player, rewards);
}

bool areGuildMates(const Player& one, const Player& other) {
    const Value& mine = one.state("guild_info");
    const Value& theirs = other.state("guild_info");
    const int guild = mine.isObject() ? mine.get("guild_id", 0).asInt() : 0;
    // Guild 0 stands for none, so two players without a guild are not mates.
    return guild != 0 && theirs.isObject() && theirs.get("guild_id", 0).asInt() == guild;
}

/// Drops the oldest letters between the two beyond the newest `kept`.
void trimConversation(Player& player, int other, int kept) {
    int left = 0;
    for (const Value& mail : mails(player))
        if (mail["type"].asInt() == FRIEND_MESSAGE && correspondent(player, mail) == other) ++left;
    if (left <= kept) return;
    // With 52 letters and 50 to keep the surplus is 2, and the first two matching letters from the
    // front are dropped. Other mails in between are left alone.
    int surplus = left - kept;
    removeWhere(player, [&](const Value& mail) {
        const bool drops =
            surplus > 0 && mail["type"].asInt() == FRIEND_MESSAGE && correspondent(player, mail) == other;
        if (drops) --surplus;
        return drops;
    });
}

// Sends a friend's message and returns the sender's own copy. The writer needs a nickname, and the
// receiver must be in the writer's friend list or in the same guild; these checks come before
// either box is touched.
Value& write(Player& sender, Player& receiver, const std::string& text) {
    require(receiver != sender, Code::NotAllowed, "nobody writes to themselves");
    require(contains(sender.state("friends"), receiver.id()) || areGuildMates(sender, receiver), Code::NotAllowed,
            "neither a friend nor of the same guild");
    require(!sender.nickname().empty(), Code::NotAllowed, "a player without a name");
    checkedWords(text, {LONGEST_MESSAGE, false, true});
    const Value message = object({{"type", FRIEND_MESSAGE},
                                  {"from_id", sender.id()},
                                  {"from", sender.nickname()},
                                  {"subject", ""},
                                  {"body", text}});
    sendMail(receiver, message);
    trimConversation(receiver, sender.id(), LETTERS_KEPT);
    // The sender keeps a copy of its own, read, addressed to the friend.
    trimConversation(sender, receiver.id(), LETTERS_KEPT - 1);
    // The trim above left room for one, so 49 letters and this copy make 50. Trimming after this
    // line would rebuild the list and leave the reference to the copy dangling.
    Value& copy = sendMail(sender, message);
    // Without this, correspondent could not tell to whom the copy was sent.
    copy["user_id"] = receiver.id();
    copy["status"] = STATUS_READ;
    sender.state("pushes").removeMember("mail");
    return copy;
}

const Action getMails("mail.get_mails", [](Call& call) {
    Player& player = call.player();
    // "max" is the highest mail id the client already has: with 40, the mails from 41 on are sent.
    // Without it the whole box goes out.
    const int newest = call.has("max") ? call.number("max") : 0;
    Value& newer = call.reply["mails"] = array();
    std::set<int> friendsWritten;
    for (const Value& mail : mails(player)) {
        if (mail["mail_id"].asInt() > newest) newer.append(mail);
        // Gathered from the whole box, not just the newer mails, so the list of correspondents is
        // complete on each call. The set names each friend once.
        if (mail["type"].asInt() == FRIEND_MESSAGE) friendsWritten.insert(correspondent(player, mail));
    }
    Value& correspondents = call.reply["sendmessagefriends"] = array();
    for (const int userId : friendsWritten)
        if (std::optional<Player> other = Player::find(userId)) correspondents.append(other->describe());
});

const Action getMail("mail.get_mail", [](Call& call) {
    Value& mail = ownMail(call.player(), call.number("m"));
    // Marked before it is copied into the reply, so the client sees it as read.
    mail["status"] = mail["status"].asInt() | STATUS_READ;
    call.reply["mail"] = mail;
});

const Action deleteMail("mail.delete_mail", [](Call& call) {
    Player& player = call.player();
    // ownMail refuses an id that is not in the player's box. The id is copied out as a number,
    // because the removal replaces the list that the mail lives in.
    const int mailId = ownMail(player, call.number("m"))["mail_id"].asInt();
    removeWhere(player, [mailId](const Value& mail) { return mail["mail_id"].asInt() == mailId; });
});

// Empties the conversation with one friend, both received letters and sent copies, in the caller's
// box only. The friend's box keeps its own, and no match is not an error.
const Action deleteFriendMails("mail.delete_friend_mails", [](Call& call) {
    Player& player = call.player();
    const int friendId = call.number("friendId");
    removeWhere(player, [&](const Value& mail) {
        return mail["type"].asInt() == FRIEND_MESSAGE && correspondent(player, mail) == friendId;
    });
});

const Action sendMessage("mail.friend_send_message", [](Call& call) {
    Player& player = call.player();
    Player other = Player::withId(call.number("uid"));
    call.reply["mail"] = write(player, other, call.text("message"));
});

const Action claimMail("mail.claim_mail", [](Call& call) {
    Player& player = call.player();
    Value& mail = ownMail(player, call.number("m"));
    // Claiming comes first, so the mail in the reply is already marked claimed and has no
    // attachments.
    call.reply["rewards"] = claim(player, mail);
    call.reply["mail"] = mail;
    call.sendUser();
});

const Action claimAllNotice("mail.claim_all_notice", [](Call& call) {
    Player& player = call.player();
    Value& rewards = call.reply["rewards"] = array();
    Value& claimed = call.reply["mails"] = object();
    for (Value& mail : mails(player)) {
        // Other types are passed over here and can still be claimed one by one.
        if (!NOTICE_TYPES.contains(mail["type"].asInt()) || !hasUnclaimed(mail)) continue;
        for (const Value& reward : claim(player, mail)) rewards.append(reward);
        claimed[key(mail["mail_id"].asInt())] = mail;
    }
    call.sendUser();
});

/// "mids" is "MAIL,USER;MAIL,USER": only the player's own mails go, and only those with nothing left to claim.
const Action clearMail("mail.clear_mail", [](Call& call) {
    Player& player = call.player();
    std::set<int> named;
    // Only the first id of each pair is used: "12,5;13,5" names mails 12 and 13. Pairs with no
    // mail id are skipped.
    for (const std::string& pair : split(call.text("mids"), ';')) {
        const std::vector<std::string> ids = split(pair, ',');
        if (ids.empty() || ids[0].empty()) continue;
        require(ids[0].find_first_not_of("0123456789") == std::string::npos && ids[0].size() < 10, Code::BadRequest,
                "a mail id that is no number");
        // At most nine digits got through the check above, so the largest value is 999999999,
        // which fits an int.
        named.insert(std::stoi(ids[0]));
    }
    // A named mail that still has something to claim stays, without an error.
    removeWhere(player,
                [&](const Value& mail) { return named.contains(mail["mail_id"].asInt()) && !hasUnclaimed(mail); });
});

/// The sender of an arena mail, to be fought back.
const Action getOpponent("battle.get_opponent", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.arena");
    Player other = Player::withId(call.number("o"));
    require(other != player, Code::BadRequest, "nobody fights himself");
    const Value& box = mails(player);
    require(
        std::any_of(box.begin(), box.end(), [&](const Value& mail) { return mail["from_id"].asInt() == other.id(); }),
        Code::NotAllowed, "no mail of the player's came from him");
    // The offer lists everyone who has sent a mail in this box, not just the opponent asked for.
    // The player's own id is left out, because copies of sent messages carry it, and so is 0, a
    // mail without a sender.
    std::vector<int> senders;
    for (const Value& mail : box)
        if (const int sender = mail["from_id"].asInt(); sender != 0 && sender != player.id()) senders.push_back(sender);
    offer(player, offers::FIGHT_BACK, senders);
    call.reply["opponent"] = other.describe();
});

// A mail or notice arrives; with "from" a friend writes.
const Control mailControl("mail", [](Call& call) {
    const Value& parameters = call.parameters();
    Value mail = object({{"type", parameters.get("type", 1)},
                         {"from_id", parameters.get("from_id", 0)},
                         {"from", parameters.get("from", "")},
                         {"subject", parameters.get("subject", "")},
                         {"body", parameters.get("body", "")}});
    // The age travels inside the mail and is taken out again once the mail is stored: 2 sets the
    // timestamp two days back.
    if (parameters.isMember("days_ago")) mail["days_ago"] = parameters["days_ago"];
    Value& sent = sendMail(call.player(), mail, parseRewards(parameters.get("attachments", "").asString()));
    if (sent.isMember("days_ago")) {
        sent["timestamp"] = static_cast<Json::Int64>(now() - sent["days_ago"].asInt64() * DAY);
        sent.removeMember("days_ago");
    }
    call.reply["mail_id"] = sent["mail_id"];
});

// The roles are turned round: the player named in "from" writes to the caller, under the same
// rules as a real message.
const Control messageControl("friend_message", [](Call& call) {
    Player other = Player::withId(call.number("from", 1));
    write(other, call.player(), call.text("text"));
});

}  // namespace
}  // namespace server

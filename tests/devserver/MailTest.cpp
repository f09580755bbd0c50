/*
 * Checks the server's mail calls as the logged-in "veteran". Letters are planted through
 * api::control, which names the receiver, while send and codeOf act for the player and so meet the
 * server's rules on ownership, attachments and friendship. Because the player's own calls show
 * just his box, the friend's box is read with the control "get".
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

constexpr int FRIEND = 5;

class Mail : public ServerTest {
protected:
    Mail() { logIn("veteran"); }

    // Attachments are written as "name,amount", and an empty text makes a letter with nothing to
    // claim. The id returned is what with() passes on.
    int mailTo(int receiver, const std::string& attachments = "", int type = 1) {
        return api::control("mail", object({{"user_id", receiver},
                                            {"type", type},
                                            {"subject", "Письмо"},
                                            {"attachments", attachments}}))["mail_id"]
            .asInt();
    }
    Value box() { return send("mail.get_mails", object({{"max", 0}}))["mails"]; }
    Value with(int mailId) { return object({{"m", mailId}}); }
};

TEST_F(Mail, OnlyTheRecipientReadsClaimsOrDeletesAMail) {
    const int theirs = mailTo(FRIEND, "coin,100");
    for (const char* action : {"mail.get_mail", "mail.claim_mail", "mail.delete_mail"})
        EXPECT_EQ(codeOf(action, with(theirs)), Code::BadRequest) << action;
    // Each pair is "mail id,receiver id". It names the true receiver, so a refusal can rest only
    // on who is asking; the friend's box, still holding one mail, is the proof.
    send("mail.clear_mail", object({{"mids", key(theirs) + "," + key(FRIEND)}}));
    EXPECT_EQ(api::control("get", object({{"user_id", FRIEND}, {"state", "mails"}}))["value"].size(), 1u);
    EXPECT_TRUE(box().empty());
}

TEST_F(Mail, AttachmentsAreClaimedOnceAndClearingKeepsThoseStillWaiting) {
    const int coin = profile()["coin"].asInt();
    const int gift = mailTo(userId, "coin,100");
    const int letter = mailTo(userId);
    const int notice = mailTo(userId, "coin,50", 23);
    EXPECT_EQ(send("mail.get_mail", with(letter))["mail"]["status"], 2);

    const Value claimed = send("mail.claim_mail", with(gift));
    EXPECT_TRUE(claimed["mail"]["claimed"].asBool());
    EXPECT_FALSE(claimed["mail"].isMember("attachments"));
    // Claimed already, or nothing to claim: both are NotAllowed, unlike the BadRequest for another
    // player's mail.
    EXPECT_EQ(codeOf("mail.claim_mail", with(gift)), Code::NotAllowed);
    EXPECT_EQ(codeOf("mail.claim_mail", with(letter)), Code::NotAllowed);
    EXPECT_EQ(profile()["coin"].asInt(), coin + 100);

    const int waiting = mailTo(userId, "coin,7");
    // Three pairs joined by ";": a claimed mail, a read one without attachments, and one whose 7
    // coins are unclaimed.
    send("mail.clear_mail", object({{"mids", key(gift) + "," + key(userId) + ";" + key(letter) + "," + key(userId) +
                                                 ";" + key(waiting) + "," + key(userId)}}));
    std::vector<int> left;
    for (const Value& mail : box()) left.push_back(mail["mail_id"].asInt());
    // The notice was not in the list; the waiting mail was, but its attachment kept it.
    EXPECT_THAT(left, testing::ElementsAre(notice, waiting));
    EXPECT_EQ(codeOf("mail.clear_mail", object({{"mids", "x,1"}})), Code::BadRequest);

    // Only notices are claimed together.
    const Value all = send("mail.claim_all_notice");
    EXPECT_EQ(all["rewards"].size(), 1u);
    EXPECT_TRUE(all["mails"][key(notice)]["claimed"].asBool());
    // 100 from the gift and 50 from the notice; the waiting 7 are not paid.
    EXPECT_EQ(profile()["coin"].asInt(), coin + 150);
    EXPECT_TRUE(send("mail.claim_all_notice")["rewards"].empty());
}

TEST_F(Mail, MessagesGoBetweenFriendsOnlyAndEachSideDeletesItsOwnThread) {
    const Value text = object({{"uid", FRIEND}, {"message", "Привет!"}});
    EXPECT_EQ(codeOf("mail.friend_send_message", text), Code::NotAllowed);
    api::control("befriend", object({{"user_id", userId}, {"from", FRIEND}}));
    // Tried after befriending, so that BadRequest comes from the text and not from the missing
    // friendship.
    EXPECT_EQ(codeOf("mail.friend_send_message", object({{"uid", FRIEND}, {"message", ""}})), Code::BadRequest);
    EXPECT_EQ(codeOf("mail.friend_send_message", object({{"uid", FRIEND}, {"message", std::string(500, 'a')}})),
              Code::BadRequest);

    const Value sent = send("mail.friend_send_message", text)["mail"];
    EXPECT_EQ(sent["user_id"], FRIEND);
    EXPECT_EQ(sent["from_id"], userId);
    api::control("friend_message", object({{"user_id", userId}, {"from", FRIEND}, {"text", "И тебе!"}}));
    const Value reply = send("mail.get_mails", object({{"max", 0}}));
    // The box holds both sides of the thread: the message sent and the answer.
    EXPECT_EQ(reply["mails"].size(), 2u);
    ASSERT_EQ(reply["sendmessagefriends"].size(), 1u);
    EXPECT_EQ(reply["sendmessagefriends"][0]["user_id"], FRIEND);

    send("mail.delete_friend_mails", object({{"friendId", FRIEND}}));
    EXPECT_TRUE(box().empty());
    // The friend's copies of both messages outlive the player's deletion.
    EXPECT_EQ(api::control("get", object({{"user_id", FRIEND}, {"state", "mails"}}))["value"].size(), 2u);
}

}  // namespace
}  // namespace server

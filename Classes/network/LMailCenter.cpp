/*
 * Fetches, sends, deletes and claims mail, and keeps the list in memory in step with the server.
 * Fetching is incremental: getMails sends the highest id held, and parseMails adds what lies above
 * it, raises that mark and sorts the list. The other methods touch single mails or groups, and do
 * so when a successful reply arrives.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LMail.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/network/Replies.h"

#include <algorithm>

using namespace replies;

namespace {

// A mail already held under the same id stays and the new object is dropped. This matters after
// sendFriendMessage, which adds a mail without raising maxMailId, so a later fetch may bring it
// again.
void addNewMail(LMail* mail) {
    if (!memory().getMail(mail->mailId())) memory().mails().add(mail);
}

void parseMails(Reply& reply) {
    // Against the id held before the reply, whose mails need not come in order.
    const unsigned highestHeld = memory().maxMailId();
    for (auto* mail : reply["mails"].objects<LMail>()) {
        // With 40 held and 43, 41, 38 arriving, 43 raises the mark, 41 is still added because it
        // is compared with 40, and 38 is skipped.
        if (mail->mailId() <= highestHeld) continue;
        memory().maxMailId(std::max(memory().maxMailId(), mail->mailId()));
        addNewMail(mail);
    }
    memory().sendMessagefriends(reply["sendmessagefriends"].objects<LOtherUser>());
    // Oldest first, whatever the order of arrival.
    memory().mails().sort([](LMail* a, LMail* b) { return a->timestamp() < b->timestamp(); });
}

// Mail 41 of user 7 gives "41,7"; clearAllMail joins such pairs with semicolons.
std::string mailField(const LMail* mail) {
    return std::to_string(mail->mailId()) + "," + std::to_string(mail->userId());
}

}  // namespace

LHttpRequest* LMessageCenter::getMails(unsigned maxMailId) {
    return createRequest("mail", "get_mails", SIGNED, BACKGROUND)
        ->with("max", maxMailId != 0 ? maxMailId : memory().maxMailId())
        ->onReply(parseMails);
}

LHttpRequest* LMessageCenter::getMail(LMail* mail) {
    return createRequest("mail", "get_mail")->with("m", mail->mailId())->onReply([mail = Ref(mail)](Reply& reply) {
        mail->parseJson(reply["mail"]);
    });
}

LHttpRequest* LMessageCenter::deleteMail(LMail* mail) {
    return createRequest("mail", "delete_mail")->with("m", mail->mailId())->onReply([mail = Ref(mail)](Reply&) {
        memory().mails().remove(mail);
    });
}

LHttpRequest* LMessageCenter::deleteFriendMails(unsigned friendId) {
    return createRequest("mail", "delete_friend_mails")->with("friendId", friendId)->onReply([friendId](Reply&) {
        // Looked up when the reply arrives, so messages received since the request was made go
        // too.
        for (auto* message : memory().getFriendMessages(friendId)) memory().mails().remove(message);
    });
}

LHttpRequest* LMessageCenter::sendFriendMessage(unsigned friendId, const std::string& text) {
    return createRequest("mail", "friend_send_message")
        ->with("uid", friendId)
        ->with("message", text)
        ->onReply([](Reply& reply) { addNewMail(LMail::createWithJson(reply["mail"])); });
}

LHttpRequest* LMessageCenter::clearAllMail(Set<LMail> mails) {
    return createRequest("mail", "clear_mail")
        ->with("mids", joined(mails, ';', mailField))
        ->onReply([mails = mails.values()](Reply&) {
            for (auto* mail : mails) {
                // All the ids are sent, but a mail whose rewards are still unclaimed stays in the
                // list.
                if (!mail->attachementsRewards() || mail->claimed()) memory().mails().remove(mail);
            }
        });
}

LHttpRequest* LMessageCenter::claimMail(LMail* mail) {
    return createRequest("mail", "claim_mail")->with("m", mail->mailId())->onReply([mail = Ref(mail)](Reply& reply) {
        mail->parseJson(reply["mail"]);
        grantComplexRewards(reply);
    });
}

LHttpRequest* LMessageCenter::claimAllNotice() {
    return createRequest("mail", "claim_all_notice")->onReply([](Reply& reply) {
        // The rewards are granted once for the whole reply, not for each mail.
        grantComplexRewards(reply);
        for (auto* mail : memory().getNoticeMails()) {
            // The reply keys its mails by id as text, so mail 41 is found under "41"; a notice
            // without an entry is left as it was.
            if (auto claimed = reply["mails"][std::to_string(mail->mailId())]) mail->parseJson(claimed);
        }
    });
}

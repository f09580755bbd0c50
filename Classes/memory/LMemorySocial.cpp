/*
 * Searches the friend, mail and legend lists and hands out broadcast lines. The mail queries
 * filter mails() afresh: notices on one side, the rest on the other, with a friend conversation
 * folded into its newest message. The unread checks run on those results, so for a friend they see
 * just the newest message. Broadcasts form a queue, and a request for more goes out once it is
 * empty.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Lookup.h"
#include "Classes/memory/MemoryHooks.h"
#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LLegendRecord.h"
#include "Classes/module/LMail.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/OpenConditions.h"
#include "engine/base/Random.h"
#include "mlib/c++/MLocalizationManager.h"

namespace {

/// Oldest first.
bool compareMailSendTime(const LMail* a, const LMail* b) {
    return a->timestamp() < b->timestamp();
}

bool isUnread(const LMail* mail) {
    return !mail->isRead();
}

/// Null without tips.
LBroadcastMessage* randomTip() {
    const auto& tips = LMemory::g_tips;
    if (tips.empty()) return nullptr;
    return LBroadcastMessage::createWithString(mlib::tr(tips[engine::random::below(std::ssize(tips))]));
}

}  // namespace

bool LMemory::isFriend(unsigned friendId) const {
    return getFriendById(friendId);
}

LOtherUser* LMemory::getFriendById(unsigned friendId) const {
    return findBy(friends(), &LOtherUser::userId, friendId);
}

LLegendRecord* LMemory::getLegendByName(const std::string& name) const {
    return legendRecords().find([&](LLegendRecord* record) { return record->nickname() == name; });
}

LMail* LMemory::getMail(unsigned mailId) const {
    return findBy(mails(), &LMail::mailId, mailId);
}

Array<LMail> LMemory::getNoticeMails() const {
    return mails().filtered([](LMail* mail) { return mail->isNotice() && mail->shouldShow(); });
}

Array<LMail> LMemory::getGeneralMails() const {
    // Friend messages are taken out here and return below as one entry per correspondent.
    auto list = getGeneralMailsAll().filtered(
        [](LMail* mail) { return mail->type() != LMail::FRIEND_MESSAGE && mail->shouldShow(); });
    for (auto* correspondent : sendMessagefriends()) {
        // getFriendMessages() sorts oldest first, which makes last() the newest; a correspondent
        // without messages adds nothing.
        if (LMail* newest = getFriendMessages(correspondent->userId()).last()) {
            // Written to the mail record itself, even though this method is const.
            newest->otherUser(correspondent);
            list.add(newest);
        }
    }
    list.sort(compareMailSendTime);
    return list;
}

Array<LMail> LMemory::getGeneralMailsAll() const {
    return mails().filtered([](LMail* mail) { return !mail->isNotice(); });
}

Array<LMail> LMemory::getFriendMessages(unsigned friendId) const {
    auto thread = mails().filtered([friendId](LMail* mail) {
        return mail->type() == LMail::FRIEND_MESSAGE && (mail->fromId() == friendId || mail->userId() == friendId);
    });
    thread.sort(compareMailSendTime);
    return thread;
}

LBroadcastMessage* LMemory::getNextBroadcastMessage() {
    LBroadcastMessage* message = broadcasts().empty() ? randomTip() : broadcasts().first();
    broadcasts().remove(message);
    // Checked after the removal, so taking the last queued message already asks for more, and so
    // does a call that had to fall back on a tip.
    if (broadcasts().empty()) requests::pollBroadcasts();
    return message;
}

void LMemory::addLocalBroadcastMessage(LBroadcastMessage* message) {
    // Placed in front, so getNextBroadcastMessage() returns it before those already waiting.
    broadcasts().insert(0, message);
}

bool LMemory::hasFriendNotification() const {
    // Compares counts, not ids: 2 read of 3 requests gives true, 3 of 3 gives false.
    return friend_request_read_num() < friendRequests().size();
}

bool LMemory::hasFriendNotify() const {
    return hasFriendNotification() && lutils::checkOpenConditions(LConfig::sharedInstance()->openStageFriend());
}

bool LMemory::hasNewMail() const {
    return hasNewNoticeMail() || hasNewGeneralMail();
}

bool LMemory::hasNewNoticeMail() const {
    return getNoticeMails().find(isUnread);
}

bool LMemory::hasNewGeneralMail() const {
    return getGeneralMails().find(isUnread);
}

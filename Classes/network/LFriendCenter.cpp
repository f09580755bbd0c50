/*
 * Builds the friend requests and keeps the friend list, the pending requests, the search results
 * and the player's energy in memory() in step with the replies. Some replies bring a whole list,
 * which replaces the stored one; others only confirm an action on one user, and the handler then
 * edits the stored list itself using the captured user id. Exact and fuzzy lookups share one
 * result list, so each search replaces the last.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/memory/Lookup.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/network/Replies.h"
#include "mlib/c++/mlib_utils.h"

using namespace replies;

namespace {

/// The latest search text, in lower case.
std::string searchKey;

/// The exact match first, then the highest level.
bool compareUserSearchResults(const LOtherUser* a, const LOtherUser* b) {
    // Pairs compare their first member before the second, and true ranks above false. Searching
    // "ann" puts "Ann" at level 3, as (true, 3), ahead of "Annie" at level 90, as (false, 90).
    const auto merit = [](const LOtherUser* user) {
        return std::pair(mlib::to_lowercase(user->nickname()) == searchKey, user->level());
    };
    return merit(a) > merit(b);
}

/// Takes a player out of a list and answers the record, or null.
LOtherUser* takeOut(Array<LOtherUser> list, unsigned userId) {
    LOtherUser* user = findBy(list, &LOtherUser::userId, userId);
    list.remove(user);
    return user;
}

void readFriends(Reply& reply) {
    memory().friends(reply["friends"].objects<LOtherUser>());
}

void readRequests(Reply& reply) {
    memory().friendRequests(reply["requests"].objects<LOtherUser>());
}

void readReadCount(const Reply& reply) {
    memory().friend_request_read_num(reply["request_read_num"].asUInt());
}

void readEnergy(Reply& reply) {
    player()->energy(reply["energy"].asUInt());
    player()->energyTick(reply["tick"].asUInt());
    readDaily(reply);
}

void readEnergyAndFriends(Reply& reply) {
    readEnergy(reply);
    readFriends(reply);
}

}  // namespace

LHttpRequest* LMessageCenter::lookupUser(const std::string& name) {
    return createRequest("friend", "lookup")->with("n", name)->onReply([](Reply& reply) {
        // A single hit is wrapped in a list so that it lands in the same place as fuzzy results.
        memory().lookupFound(Array<LOtherUser>::create({reply["user"].object<LOtherUser>()}));
    });
}

LHttpRequest* LMessageCenter::fuzzyLookupUser(const std::string& text) {
    // The key lives at file level because the comparator receives only the two users. It is
    // lowered here to match the lowered nicknames, while the request carries the text as typed.
    searchKey = mlib::to_lowercase(text);
    return createRequest("friend", "fuzzy_lookup")->with("n", text)->onReply([](Reply& reply) {
        memory().lookupFound(reply["users"].objects<LOtherUser>());
        memory().lookupFound().sort(compareUserSearchResults);
    });
}

LHttpRequest* LMessageCenter::getFriends() {
    return createRequest("friend", "get_list")->onReply(readFriends);
}

LHttpRequest* LMessageCenter::getFriendRequests(bool isByUser) {
    return createRequest("friend", "get_requests")->with("is_by_user", isByUser)->onReply([](Reply& reply) {
        readRequests(reply);
        readReadCount(reply);
    });
}

LHttpRequest* LMessageCenter::clearFriendRequests() {
    return createRequest("friend", "clear_friend_requests")->onReply([](Reply& reply) {
        // The list is emptied locally; only the read count is taken from the reply.
        memory().friendRequests(nullptr);
        readReadCount(reply);
    });
}

LHttpRequest* LMessageCenter::requestToAddFriend(unsigned userId) {
    return createRequest("friend", "request")->with("f", userId)->onReply(readRequests);
}

LHttpRequest* LMessageCenter::approveFriendRequest(unsigned userId) {
    return createRequest("friend", "approve")->with("f", userId)->onReply([userId](Reply& reply) {
        readReadCount(reply);
        // The same record moves from the requests to the friends. If the id is not among the
        // stored requests, takeOut answers null and nothing is added.
        if (LOtherUser* asker = takeOut(memory().friendRequests(), userId)) memory().friends().add(asker);
    });
}

LHttpRequest* LMessageCenter::ignoreFriendRequest(unsigned userId) {
    return createRequest("friend", "ignore")->with("f", userId)->onReply([userId](Reply& reply) {
        readReadCount(reply);
        takeOut(memory().friendRequests(), userId);
    });
}

LHttpRequest* LMessageCenter::deleteFriend(unsigned userId) {
    return createRequest("friend", "delete")->with("f", userId)->onReply([userId](Reply&) {
        takeOut(memory().friends(), userId);
    });
}

LHttpRequest* LMessageCenter::giveEnergyToFriend(unsigned userId) {
    return createRequest("friend", "give_energy")->with("f", userId);
}

LHttpRequest* LMessageCenter::claimEnergy(unsigned userId) {
    return createRequest("friend", "claim_energy")->with("f", userId)->onReply([userId](Reply& reply) {
        readEnergy(reply);
        // This handler reads no friend list, so the claimed gift is zeroed on the stored friend by
        // hand. The bulk claims below replace the whole list instead.
        if (LOtherUser* giver = memory().getFriendById(userId)) giver->energy(0);
    });
}

LHttpRequest* LMessageCenter::recVsGiveEnergy() {
    return createRequest("friend", "recvsgive_energy")->onReply(readEnergyAndFriends);
}

LHttpRequest* LMessageCenter::receiveEnergy() {
    return createRequest("friend", "receive_all_energy")->onReply(readEnergyAndFriends);
}

LHttpRequest* LMessageCenter::giveEnergy() {
    // Giving leaves the player's own energy alone, so only the daily data and the friends are
    // read.
    return createRequest("friend", "give_all_energy")->onReply([](Reply& reply) {
        readDaily(reply);
        readFriends(reply);
    });
}

/*
 * Remembers which user ids the server showed a player, so that a later request can be held to
 * them. Lists are stored by kind, oldest first, and an id counts as offered while any kept list
 * has it. The helper guard builds on this and also lets friends through.
 */
#include "devserver/game/Offers.h"

#include <algorithm>

#include "devserver/api/Call.h"
#include "devserver/core/Refusal.h"

namespace server {
namespace {

/// Kept apart from the records that the client reads, which it may never write.
Value& offersOf(const Player& player, const std::string& kind) {
    Value& lists = player.state("offers")[kind];
    // The first use of a kind finds no array and starts an empty one, so callers can append and
    // search at once.
    if (!lists.isArray()) lists = array();
    return lists;
}

}  // namespace

void offer(Player& player, const std::string& kind, const std::vector<int>& userIds, int listsKept) {
    Value& lists = offersOf(player, kind);
    Value list = array();
    for (const int userId : userIds) list.append(userId);
    lists.append(list);
    // At least the newest list stays, even if the caller asks for 0. With two kept, a third offer
    // drops the first.
    while (static_cast<int>(lists.size()) > std::max(listsKept, 1)) {
        Value oldest;
        lists.removeIndex(0, &oldest);
    }
}

bool wasOffered(const Player& player, const std::string& kind, int userId) {
    const Value& lists = offersOf(player, kind);
    return std::any_of(lists.begin(), lists.end(), [userId](const Value& list) {
        return std::any_of(list.begin(), list.end(), [userId](const Value& id) { return id.asInt() == userId; });
    });
}

void requireOfferedHelper(const Player& player, int userId) {
    // The action itself answers a player who names himself.
    if (userId == 0 || userId == player.id()) return;
    // Friends need no offer; anyone else must be in a kept list of helpers.
    require(contains(player.state("friends"), userId) || wasOffered(player, offers::HELPERS, userId), Code::NotAllowed,
            "a helper that the player was not offered");
}

Handler helperOfferedIn(const std::string& parameter) {
    // The name is captured by copy, because the handler runs after this function's argument may be
    // gone.
    return [parameter](Call& call) {
        // A request without the parameter borrows nobody and passes.
        if (call.has(parameter)) requireOfferedHelper(call.player(), call.number(parameter));
    };
}

}  // namespace server

#include "devserver/Module.h"

namespace server {
namespace {

Value describeAll(const Value& userIds) {
    Value players = array();
    for (const int userId : numbersOf(userIds)) players.append(Player::withId(userId).describe());
    return players;
}

const Action getList("friend.get_list",
                     [](Call& call) { call.reply["friends"] = describeAll(call.player().state("friends")); });

const Action getRequests("friend.get_requests", [](Call& call) {
    call.reply["requests"] = describeAll(call.player().state("friend_requests"));
});

const Action refreshAttackRecord("user.refresh_attack_record", [](Call& call) {
    call.reply["friends"] = describeAll(call.player().state("friends"));
    call.reply["worldBossStatus"] = array();
});

}  // namespace
}  // namespace server

#include "devserver/Module.h"

namespace server {
namespace {

constexpr Code LIST_FULL{21106};
constexpr Code THEIR_LIST_FULL{21107};
constexpr Code ALREADY_FRIENDS{21108};

bool lists(const Value& userIds, const Player& player) {
    const auto ids = numbersOf(userIds);
    return std::find(ids.begin(), ids.end(), player.id()) != ids.end();
}

bool hasRoomForFriend(const Player& player) {
    return static_cast<int>(player.state("friends").size()) < tables::level(player.level())["friend_cap"];
}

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

const Action request("friend.request", [](Call& call) {
    Player& player = call.player();
    const Player other = Player::withId(call.number("f"));
    require(other != player, Code::BadRequest, "nobody is their own friend");
    require(!lists(player.state("friends"), other), ALREADY_FRIENDS);
    require(hasRoomForFriend(player), LIST_FULL);
    require(hasRoomForFriend(other), THEIR_LIST_FULL);
    if (!lists(other.state("friend_requests"), player)) {
        other.state("friend_requests").append(player.id());
        other.push("freq");
    }
    call.reply["requests"] = describeAll(player.state("friend_requests"));
});

const Action refreshAttackRecord("user.refresh_attack_record", [](Call& call) {
    call.reply["friends"] = describeAll(call.player().state("friends"));
    call.reply["worldBossStatus"] = array();
});

}  // namespace
}  // namespace server

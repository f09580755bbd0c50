/*
 * Keeps friendships, friend requests and gifts of energy between players. Each change touches the
 * saved state of both sides: a request lies with the player who is asked, a friendship stands in
 * both friend lists, and a gift waits with the receiver under the giver's id. Requests go through
 * ask and end in befriend or are dropped; gifts go through give and then take, and the day's
 * record limits both steps. The actions serve the client, while the controls at the end run the
 * same helpers with another player as the one who acts.
 */
#include "devserver/Module.h"

#include <algorithm>
#include <cctype>

namespace server {
namespace {

constexpr Code GIFT_LIMIT{21105};
// The full list is named from the acting side: LIST_FULL means the asker's list in ask and the
// approving player's in approve, THEIR_LIST_FULL the other one's.
constexpr Code LIST_FULL{21106};
constexpr Code THEIR_LIST_FULL{21107};
constexpr Code ALREADY_FRIENDS{21108};
constexpr int SEARCH_RESULTS = 20;
constexpr int LONGEST_SEARCH = 20;  // the longest name

bool lists(const Value& userIds, const Player& player) {
    return contains(userIds, player.id());
}

// The cap comes from the player's level and is itself reachable: with a cap of 20, a player with
// 19 friends still has room and one with 20 has none.
bool hasRoomForFriend(const Player& player) {
    return static_cast<int>(player.state("friends").size()) < tables::level(player.level())["friend_cap"];
}

/// The energy that each friend has given and the player has not yet taken, by the giver's id.
Value& gifts(const Player& player) {
    return player.state("friend_gifts");
}

/// The friends whom the player has given energy today.
Value& givenToday(Player& player) {
    return player.daily()["energy_given"];
}

Value describeAll(const Value& userIds) {
    Value players = array();
    for (const int userId : numbersOf(userIds)) players.append(Player::withId(userId).describe());
    return players;
}

/// Friends as their row reads them: "energy" is what the friend has given and the player has not yet taken.
Value describeFriends(Player& player) {
    Value friends = array();
    for (const int friendId : numbersOf(player.state("friends"))) {
        Value other = Player::withId(friendId).describe();
        other["energy"] = gifts(player).get(key(friendId), 0);
        other["is_given"] = contains(givenToday(player), friendId);
        friends.append(std::move(other));
    }
    return friends;
}

// Membership is tested before the lookup, so an id that is not in the list is refused as no
// friend, whether or not such a player exists.
Player requireFriend(Player& player, int friendId) {
    require(contains(player.state("friends"), friendId), Code::NotAllowed, "not a friend");
    return Player::withId(friendId);
}

// Writes both lists, since the rest of the code reads friendship from either side alone. Requests
// are cleared in both directions, because the two may have asked each other. The caps are not
// tested here; approve does that before it calls.
void befriend(Player& one, Player& other) {
    addOnce(one.state("friends"), other.id());
    addOnce(other.state("friends"), one.id());
    removeNumber(one.state("friend_requests"), other.id());
    removeNumber(other.state("friend_requests"), one.id());
    one.push("f");
    other.push("f");
}

// Only the asker's list is searched for an existing friendship, which suffices while befriend and
// the delete action keep both lists alike. Asking again while the first request waits is no error,
// but adds nothing and sends no second push.
void ask(Player& asker, Player& other) {
    require(other != asker, Code::BadRequest, "nobody is their own friend");
    require(!lists(asker.state("friends"), other), ALREADY_FRIENDS);
    require(hasRoomForFriend(asker), LIST_FULL);
    require(hasRoomForFriend(other), THEIR_LIST_FULL);
    if (addOnce(other.state("friend_requests"), asker.id())) other.push("freq");
}

/// Keeps the count of requests read within those that are left.
void replyReadCount(Call& call) {
    Player& player = call.player();
    Value& read = player.state("friend_request_read");
    // Call this after the list has changed: with 3 requests read and one of them ignored, 2 remain
    // and the count drops to 2.
    read = std::min<int>(read.asInt(), static_cast<int>(player.state("friend_requests").size()));
    call.reply["request_read_num"] = read;
}

/// Once a day to each friend; a second gift on the same day leaves the first one waiting as it is.
void give(Player& giver, Player& receiver) {
    if (!addOnce(givenToday(giver), receiver.id())) return;
    // The gift is set, not added, so one still waiting from an earlier day is replaced: with a
    // gift of 5, the receiver finds 5 and not 10.
    gifts(receiver)[key(giver.id())] = config::number("friend.send_energy");
    giver.countTask(Task::DonateEnergy);
    receiver.push("f");
}

/// Takes one friend's gift within the daily limit, and answers the energy gained.
int take(Player& player, int giverId) {
    const int amount = gifts(player).get(key(giverId), 0).asInt();
    // Both refusals come before the first change, so a refused claim leaves the gift waiting and
    // the day's count as it was.
    require(amount > 0, Code::NotAllowed, "no gift waits");
    require(player.daily()["energy_received"].asInt() < config::number("friend.send_limit"), GIFT_LIMIT);
    // The limit counts gifts, not energy: three gifts of 5 bring the count to 3.
    add(player.daily()["energy_received"]);
    gifts(player).removeMember(key(giverId));
    player.changeEnergy(amount);
    return amount;
}

int takeAll(Player& player) {
    int received = 0;
    for (const int friendId : numbersOf(player.state("friends"))) {
        // These two tests mirror the refusals in take, so that an empty or exhausted round ends
        // quietly with what was gained. With a limit of 10 and 9 already taken, one more gift is
        // taken and the later friends' gifts stay waiting.
        if (gifts(player).get(key(friendId), 0).asInt() <= 0) continue;
        if (player.daily()["energy_received"].asInt() >= config::number("friend.send_limit")) break;
        received += take(player, friendId);
    }
    return received;
}

void giveAll(Player& player) {
    for (const int friendId : numbersOf(player.state("friends"))) {
        // give would ignore a repeat by itself; testing here spares the friend's lookup.
        if (contains(givenToday(player), friendId)) continue;
        Player other = Player::withId(friendId);
        give(player, other);
    }
}

void replyEnergy(Call& call) {
    const Player& player = call.player();
    call.reply["energy"] = player.profile()["energy"];
    call.reply["tick"] = player.profile()["energy_tick"];
    call.sendDaily();
}

std::string searchText(Call& call) {
    return checkedWords(call.text("n"), {LONGEST_SEARCH});
}

const Action getList("friend.get_list", [](Call& call) { call.reply["friends"] = describeFriends(call.player()); });

const Action getRequests("friend.get_requests", [](Call& call) {
    Player& player = call.player();
    call.reply["requests"] = describeAll(player.state("friend_requests"));
    if (call.has("is_by_user") && call.flag("is_by_user"))
        player.state("friend_request_read") = static_cast<int>(player.state("friend_requests").size());
    replyReadCount(call);
});

const Action request("friend.request", [](Call& call) {
    Player& player = call.player();
    Player other = Player::withId(call.number("f"));
    ask(player, other);
    call.reply["requests"] = describeAll(player.state("friend_requests"));
});

const Action approve("friend.approve", [](Call& call) {
    Player& player = call.player();
    const int askerId = call.number("f");
    require(contains(player.state("friend_requests"), askerId), Code::NotAllowed, "no such request");
    Player asker = Player::withId(askerId);
    require(!lists(player.state("friends"), asker), ALREADY_FRIENDS);
    // Room was tested when the request was made, but either list may have filled while it waited.
    require(hasRoomForFriend(player), LIST_FULL);
    require(hasRoomForFriend(asker), THEIR_LIST_FULL);
    befriend(player, asker);
    replyReadCount(call);
});

const Action ignore("friend.ignore", [](Call& call) {
    Player& player = call.player();
    const int askerId = call.number("f");
    require(contains(player.state("friend_requests"), askerId), Code::NotAllowed, "no such request");
    // The asker is not told, and may ask again.
    removeNumber(player.state("friend_requests"), askerId);
    replyReadCount(call);
});

const Action clearRequests("friend.clear_friend_requests", [](Call& call) {
    call.player().state("friend_requests") = array();
    replyReadCount(call);
});

const Action remove("friend.delete", [](Call& call) {
    Player& player = call.player();
    Player other = requireFriend(player, call.number("f"));
    removeNumber(player.state("friends"), other.id());
    removeNumber(other.state("friends"), player.id());
    // Gifts waiting in both directions go too, or they would turn up again if the two became
    // friends once more. The day's record of gifts given stays, so a new friendship on the same
    // day allows no second gift.
    gifts(player).removeMember(key(other.id()));
    gifts(other).removeMember(key(player.id()));
    other.push("f");
});

const Action giveEnergy("friend.give_energy", [](Call& call) {
    Player& player = call.player();
    Player other = requireFriend(player, call.number("f"));
    give(player, other);
});

const Action claimEnergy("friend.claim_energy", [](Call& call) {
    Player& player = call.player();
    const Player giver = requireFriend(player, call.number("f"));
    call.reply["received"] = take(player, giver.id());
    replyEnergy(call);
});

const Action receiveAll("friend.receive_all_energy", [](Call& call) {
    Player& player = call.player();
    call.reply["received"] = takeAll(player);
    replyEnergy(call);
    call.reply["friends"] = describeFriends(player);
});

const Action giveAllEnergy("friend.give_all_energy", [](Call& call) {
    Player& player = call.player();
    giveAll(player);
    call.sendDaily();
    call.reply["friends"] = describeFriends(player);
});

/// Takes what waits and gives back to everybody.
const Action receiveAndGive("friend.recvsgive_energy", [](Call& call) {
    Player& player = call.player();
    call.reply["received"] = takeAll(player);
    giveAll(player);
    replyEnergy(call);
    call.reply["friends"] = describeFriends(player);
});

const Action lookup("friend.lookup", [](Call& call) {
    const std::optional<Player> found = Player::named(searchText(call));
    require(found.has_value() && *found != call.player(), Code::NotAllowed, "nobody of that name");
    call.reply["user"] = Player(*found).describe();
});

const Action fuzzyLookup("friend.fuzzy_lookup", [](Call& call) {
    const std::string wanted = lowered(searchText(call));
    Value& users = call.reply["users"] = array();
    for (Player other : Player::all()) {
        if (other == call.player() || other.nickname().empty()) continue;
        // Matches anywhere in the name and regardless of case: "AN" finds "Diana".
        if (lowered(other.nickname()).find(wanted) == std::string::npos) continue;
        users.append(other.describe());
        if (static_cast<int>(users.size()) == SEARCH_RESULTS) break;
    }
});

const Action refreshAttackRecord("user.refresh_attack_record", [](Call& call) {
    call.reply["friends"] = describeFriends(call.player());
    // The empty array is placed in the reply first, and the hooks receive that very element.
    OnFriendsBosses::run(call.player(), call.reply["worldBossStatus"] = array());
});

/// Another player, named by "from", whom the call's player is to meet.
Player sender(Call& call) {
    Player other = Player::withId(call.number("from", 1));
    require(other != call.player(), Code::BadRequest, "a player of its own");
    return other;
}

// A resident (or a second account) asks the player, becomes a friend, or gives energy.
const Control requestControl("friend_request", [](Call& call) {
    Player other = sender(call);
    // The roles are the reverse of friend.request: the sender asks, so the request lands with the
    // call's player.
    ask(other, call.player());
});

const Control befriendControl("befriend", [](Call& call) {
    Player other = sender(call);
    befriend(call.player(), other);
});

const Control giftControl("friend_gift", [](Call& call) {
    Player other = sender(call);
    // The sender is the giver here, so the sender's list is the one searched. The limit of one
    // gift a day to each friend holds as well, since give applies it.
    require(contains(other.state("friends"), call.player().id()), Code::NotAllowed, "not a friend");
    give(other, call.player());
});

}  // namespace
}  // namespace server

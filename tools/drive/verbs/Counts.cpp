// Compares what the game counts of the player's purses with what the server holds, after whatever the game did.

#include <map>
#include <set>
#include <string>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSpirit.h"
#include "host/LocalServer.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

// Pairs a field name in the server's profile with the way to read the same count from the game.
// The name serves both as the JSON key and as the word in the failure message, so it must match
// the server's spelling exactly.
struct Purse {
    const char* name;
    long long (*held)(LUser&);
};

// The lambdas capture nothing, which lets them convert to plain function pointers, and they widen
// every count to long long so that one loop can compare them all. A new currency needs only a row
// here.
const Purse purses[] = {
    {"cash", [](LUser& user) -> long long { return user.cash(); }},
    {"coin", [](LUser& user) -> long long { return user.coin(); }},
    {"badge", [](LUser& user) -> long long { return user.badge(); }},
    {"moon", [](LUser& user) -> long long { return user.moon(); }},
    {"spirit_soul", [](LUser& user) -> long long { return user.spiritSoul(); }},
    {"brave_badge", [](LUser& user) -> long long { return user.brave_badge(); }},
    {"peak_badge", [](LUser& user) -> long long { return user.peak_badge(); }},
    {"renown", [](LUser& user) -> long long { return user.renown(); }},
    {"friend_point", [](LUser& user) -> long long { return user.friend_point(); }},
    {"level", [](LUser& user) -> long long { return user.level(); }},
    {"exp", [](LUser& user) -> long long { return user.exp(); }},
};

// Gathers every difference before it throws, so that one failure names all the purses that
// disagree. Energy is compared apart from the table because it changes with time.
void expectSamePurses(Session& session, Arguments&) {
    session.settle();
    LUser* user = LMemory::SharedInstance()->hostProfile();
    if (!user) throw Failure("the game has no player yet");
    Json::Value asked(Json::objectValue);
    asked["state"] = "profile";
    asked["user_id"] = user->userId();
    const Json::Value held = session.server().control("get", asked)["value"];
    std::string differences;
    // Both counts of energy regenerate by the game's rule up to now: the server's from when it counted last.
    Ref<LUser> counted = LUser::create();
    // A scratch user takes the server's stored energy and tick, so that realEnergy applies the
    // same rule to both sides. Comparing the stored numbers would report a difference whenever the
    // two sides had last counted at different times.
    counted->energy(held.get("energy", 0).asUInt());
    counted->energyTick(held.get("energy_tick", 0).asUInt());
    if (user->realEnergy() != counted->realEnergy())
        differences +=
            " energy " + std::to_string(user->realEnergy()) + " (server " + std::to_string(counted->realEnergy()) + ")";
    for (const Purse& purse : purses) {
        const long long own = purse.held(*user);
        // A field that the server leaves out counts as 0, so it agrees with a purse that is empty
        // in the game.
        const long long server = held.get(purse.name, 0).asInt64();
        if (own != server)
            differences +=
                std::string(" ") + purse.name + " " + std::to_string(own) + " (server " + std::to_string(server) + ")";
    }
    if (!differences.empty()) throw Failure("the game counts" + differences);
}

// Asks the server for one named part of this player's state and returns the answer's value, which
// the callers check or convert themselves.
Json::Value serverState(Session& session, const LUser& user, const char* name) {
    Json::Value asked(Json::objectValue);
    asked["state"] = name;
    asked["user_id"] = user.userId();
    return session.server().control("get", asked)["value"];
}

// The server keys records by ID, as decimal strings. Anything but an object, such as null for a
// player who holds none, gives an empty set; a key that does not start with a number makes stoul
// throw.
std::set<unsigned> recordsOf(const Json::Value& byId) {
    std::set<unsigned> ids;
    if (!byId.isObject()) return ids;
    for (const std::string& id : byId.getMemberNames()) ids.insert(static_cast<unsigned>(std::stoul(id)));
    return ids;
}

// The game's side of the same comparison: both overloads reduce their source to a set of IDs, so
// order and duplicates do not count.
template <typename T>
std::set<unsigned> recordsOf(const Array<T>& list) {
    std::set<unsigned> ids;
    for (const T* each : list) ids.insert(each->recordId());
    return ids;
}

// Puts a space before each ID, so the result can follow a word directly: 4 and 9 give " 4 9", and
// an empty set gives nothing.
std::string listed(const std::set<unsigned>& ids) {
    std::string text;
    for (const unsigned id : ids) text += " " + std::to_string(id);
    return text;
}

/// What one side holds and the other does not.
void compareRecords(std::string& differences, const char* kind, const std::set<unsigned>& own,
                    const std::set<unsigned>& server) {
    // With 1, 2, 3 in the game and 2, 3, 4 on the server, 4 is missing and 1 is gone on the
    // server. Only IDs are compared, so a card whose level differs passes.
    std::set<unsigned> missing, extra;
    for (const unsigned id : server)
        if (!own.count(id)) missing.insert(id);
    for (const unsigned id : own)
        if (!server.count(id)) extra.insert(id);
    if (!missing.empty()) differences += std::string(" ") + kind + " missing" + listed(missing) + ";";
    if (!extra.empty()) differences += std::string(" ") + kind + " gone on the server" + listed(extra) + ";";
}

// Props are compared by amount, cards, spirits and mounts by record ID in both directions, and
// equipment in one direction only. As with the purses, all differences are collected before the
// throw.
void expectSameBag(Session& session, Arguments&) {
    session.settle();
    LMemory& memory = *LMemory::SharedInstance();
    LUser* user = memory.hostProfile();
    if (!user) throw Failure("the game has no player yet");
    std::string differences;

    // Amounts are summed by prop ID, since the game may list one prop more than once: entries of
    // 99 and 20 count as 119. Zero amounts are dropped on both sides, so a used-up prop equals an
    // absent one.
    std::map<unsigned, long long> ownProps, serverProps;
    for (const LUserProp* prop : memory.props())
        if (prop->amount() != 0) ownProps[prop->propId()] += prop->amount();
    const Json::Value props = serverState(session, *user, "props");
    if (props.isObject())
        for (const std::string& id : props.getMemberNames())
            if (props[id].asInt64() != 0) serverProps[static_cast<unsigned>(std::stoul(id))] = props[id].asInt64();
    // Indexing ownProps adds a 0 for a prop the game lacks. If the server holds 3 of prop 5 and
    // the game none, this reports "prop 5 0 (server 3)".
    for (const auto& [id, amount] : serverProps)
        if (ownProps[id] != amount)
            differences += " prop " + std::to_string(id) + " " + std::to_string(ownProps[id]) + " (server " +
                           std::to_string(amount) + ");";
    // Only props unknown to the server are left to report here. The zeros added by the loop above
    // are skipped, because their IDs are all in serverProps.
    for (const auto& [id, amount] : ownProps)
        if (!serverProps.count(id))
            differences += " prop " + std::to_string(id) + " " + std::to_string(amount) + " (server 0);";

    compareRecords(differences, "cards", recordsOf(memory.mainCards()),
                   recordsOf(serverState(session, *user, "cards")));
    compareRecords(differences, "spirits", recordsOf(memory.spirits()),
                   recordsOf(serverState(session, *user, "spirits")));
    compareRecords(differences, "mounts", recordsOf(memory.mounts()), recordsOf(serverState(session, *user, "mounts")));
    // The game lists only the equipment changed since it was issued with its card (and what other players' captains
    // wear), so only a piece that the server no longer holds is a difference.
    const Json::Value equips = serverState(session, *user, "equips");
    // A piece with user ID 0 is checked as the player's own; pieces that carry another player's ID
    // are passed over.
    std::set<unsigned> gone;
    for (const LUserEquipCard* item : memory.equipments())
        if ((item->user_id() == user->userId() || item->user_id() == 0) &&
            !equips.isMember(std::to_string(item->recordId())))
            gone.insert(item->recordId());
    if (!gone.empty()) differences += " equipment gone on the server" + listed(gone) + ";";
    if (!differences.empty()) throw Failure("the game holds" + differences);
}

const Verb verbs[] = {
    {"samepurses", "",
     "expects the game to count the player's currencies, energy, level and experience as the server does",
     expectSamePurses},
    {"samebag", "", "expects the game to hold the player's props, cards, spirits and mounts as the server does",
     expectSameBag},
};

}  // namespace
}  // namespace drive

// Compares what the game counts of the player's purses with what the server holds, after whatever the game did.

#include <string>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "host/LocalServer.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

struct Purse {
    const char* name;
    long long (*held)(LUser&);
};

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

void expectSamePurses(Session& session, Arguments&) {
    session.settle();
    LUser* user = LMemory::SharedInstance()->hostProfile();
    if (!user) throw Failure("the game has no player yet");
    Json::Value asked(Json::objectValue);
    asked["state"] = "profile";
    asked["user_id"] = user->userId();
    const Json::Value held = session.server().control("get", asked)["value"];
    std::string differences;
    for (const Purse& purse : purses) {
        const long long own = purse.held(*user);
        const long long server = held.get(purse.name, 0).asInt64();
        if (own != server)
            differences +=
                std::string(" ") + purse.name + " " + std::to_string(own) + " (server " + std::to_string(server) + ")";
    }
    if (!differences.empty()) throw Failure("the game counts" + differences);
}

const Verb verbs[] = {
    {"samepurses", "", "expects the game to count the player's currencies, level and experience as the server does",
     expectSamePurses},
};

}  // namespace
}  // namespace drive

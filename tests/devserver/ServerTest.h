#pragma once

#include <gmock/gmock.h>

#include "devserver/Module.h"
#include "devserver/api/Api.h"
#include "devserver/core/Settings.h"
#include "tests/support/Folders.h"

namespace server {

/// The server's rules in this process, on the sample world, with empty state and a clock that stands still.
class ServerTest : public testing::Test {
protected:
    static constexpr Time NOON = 1715774400;

    ServerTest() {
        settings = {"http://127.0.0.1:1", folder.path(), support::buildFolder() / "server", "salt"};
        stopClock(NOON);
        api::open();
    }

    /// Signed once `logIn` has run.
    Value send(const std::string& action, Value parameters = object(), int serverId = RECOMMENDED_SERVER) {
        for (Value& value : parameters) value = value.asString();
        merge(parameters, object({{"_msg", action}, {"_sig", signature}}));
        return api::request(parameters, serverId);
    }
    Code codeOf(const std::string& action, const Value& parameters = object()) {
        return Code{send(action, parameters)["rc"].asInt()};
    }

    /// Makes a copy of a ready account the one that sends.
    void logIn(const std::string& readyAccount) {
        const Value account =
            send("account.pexa_login", api::control("account", object({{"name", readyAccount}})))["account"];
        credentials = object({{"id", account["account_id"]}, {"pass", account["password"]}, {"check", 0}});
        const Value login = send("account.auth", credentials);
        userId = login["user_id"].asInt();
        signature = key(userId) + "." + login["token"].asString() + "." + login["expire"].asString();
    }

    /// Runs rules on the player in a transaction, and answers the code that they end with.
    Code withPlayer(const std::function<void(Player&)>& work) {
        try {
            store::transact([&] {
                Player player = Player::withId(userId);
                work(player);
            });
        } catch (const Refusal& refusal) {
            return refusal.code;
        }
        return Code::Ok;
    }

    Value profile() { return send("user.get_profile")["profile"]; }

    support::TemporaryFolder folder;
    Value credentials;
    int userId = 0;
    std::string signature;
};

}  // namespace server

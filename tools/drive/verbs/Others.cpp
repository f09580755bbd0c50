// Other players who share the local server with the game, each with an account and a session of its own, and who play
// through the game's own requests: what the server checks for them is what it checks for anybody.

#include <iostream>
#include <map>
#include <sstream>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/utils/ReferralCode.h"
#include "host/Http.h"
#include "host/LocalServer.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// The game's players all play on the first server.
constexpr const char* ACTIONS_PATH = "/s1/server.rs";

struct Other {
    int userId = 0;
    unsigned accountId = 0;
    std::string signature;
};

/// By the names that the script gives them. They last as long as the driver's process, so not over a restart.
std::map<std::string, Other>& others() {
    static std::map<std::string, Other> known;
    return known;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

Json::Value post(Session& session, const std::string& action, Fields fields) {
    fields.insert(fields.begin(), {"_msg", action});
    const host::HttpReply reply = host::postForm(session.server().address() + ACTIONS_PATH, fields);
    Json::Value answer;
    std::istringstream text(reply.body);
    if (reply.status != 200 || !Json::parseFromStream(Json::CharReaderBuilder(), text, &answer, nullptr) ||
        !answer.isObject())
        throw Failure(action + " was not answered (status " + std::to_string(reply.status) + "): " + reply.body);
    return answer;
}

int returnCode(const Json::Value& reply) {
    return reply["rc"].asInt();
}

std::string compact(const Json::Value& reply) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, reply);
}

std::string brief(const Json::Value& reply) {
    const std::string text = compact(reply);
    constexpr size_t LIMIT = 600;
    return text.size() <= LIMIT ? text : text.substr(0, LIMIT) + "…";
}

/// A parameter's value that stands for the account of the game's own player.
constexpr const char* OWN_ACCOUNT = "@account";

std::string ownAccount() {
    const unsigned account = LMemory::SharedInstance()->accountId();
    if (account == 0) throw Failure("the game has no account yet");
    return std::to_string(account);
}

const Other& otherCalled(const std::string& name) {
    const auto found = others().find(name);
    if (found == others().end()) throw Failure("nobody called " + name + " plays here; make them with `other`");
    return found->second;
}

/// What that player's friend list shows as its invite code, typed where the line says.
void typeOtherCode(Session& session, Arguments& arguments) {
    const Other& other = otherCalled(arguments.text());
    const std::string target = arguments.text();
    arguments.expectEnd();
    const LServerInfo* server = LMemory::SharedInstance()->getCurServer();
    session.perform("type " + target + " " +
                    quoted(lutils::encodeReferralCode(other.accountId, server ? server->serverId() : 0)));
}

/// A copy of a ready account, logged in as a phone would: the platform's user, then the account's password.
void makeOther(Session& session, Arguments& arguments) {
    const std::string name = arguments.text();
    Json::Value recipe;
    recipe["name"] = arguments.text();
    const Json::Value platform = session.server().control("account", recipe);

    const Json::Value login = post(session, "account.pexa_login",
                                   {{"uid", platform["uid"].asString()}, {"token", platform["token"].asString()}});
    if (returnCode(login) != 0) throw Failure("the platform login was refused: " + brief(login));
    const Json::Value auth = post(session, "account.auth",
                                  {{"id", login["account"]["account_id"].asString()},
                                   {"pass", login["account"]["password"].asString()},
                                   {"check", "0"}});
    if (returnCode(auth) != 0 || auth["user_id"].asInt() == 0) throw Failure("the login was refused: " + brief(auth));

    Other& other = others()[name];
    other.userId = auth["user_id"].asInt();
    other.accountId = login["account"]["account_id"].asUInt();
    other.signature = auth["user_id"].asString() + "." + auth["token"].asString() + "." + auth["expire"].asString();
    std::cout << "       " << name << " plays as player " << other.userId << '\n';
}

/// ACTION NAME=VALUE ... [refused CODE] [has "TEXT"]
void actAs(Session& session, Arguments& arguments) {
    const std::string name = arguments.text();
    const Other& other = otherCalled(name);
    const std::string action = arguments.text();

    std::optional<Arguments> expected = arguments.cutAt("has");
    std::optional<Arguments> refusal = arguments.cutAt("refused");
    if (!refusal && expected) refusal = expected->cutAt("refused");
    Fields fields{{"_sig", other.signature}};
    while (!arguments.empty()) {
        const std::string pair = arguments.text();
        const size_t equals = pair.find('=');
        if (equals == pair.npos) throw Failure("write a parameter like card_id=7");
        const std::string value = pair.substr(equals + 1);
        fields.emplace_back(pair.substr(0, equals), value == OWN_ACCOUNT ? ownAccount() : value);
    }
    const int wantedCode = refusal ? static_cast<int>(refusal->number()) : 0;

    const Json::Value reply = post(session, action, fields);
    if (returnCode(reply) != wantedCode)
        throw Failure(name + "'s " + action + " was answered " + std::to_string(returnCode(reply)) + ", not " +
                      std::to_string(wantedCode) + ": " + brief(reply));
    if (expected) {
        const std::string text = expected->text();
        if (compact(reply).find(text) == std::string::npos)
            throw Failure("the reply does not hold " + quoted(text) + ": " + brief(reply));
    }
    // Whatever the game asks next finds the other player's deeds done.
    session.settle();
}

const Verb verbs[] = {
    {"other", "NAME READY", "makes another player from a ready account, logged in through the game's own requests",
     makeOther},
    {"as", "NAME ACTION [NAME=VALUE ...] [has \"TEXT\"] [refused CODE]",
     "sends a request as that player, with its own session, and expects it to be taken (or refused with the code); a "
     "value @account stands for the game's own account",
     actAs},
    {"othercode", "NAME FIELD", "types that player's invite code into the field", typeOtherCode},
};

}  // namespace
}  // namespace drive

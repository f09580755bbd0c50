// The activities tab's pieces that no screen opens, and the outside world that its pages talk to.

#include "Classes/utils/ReferralCode.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// Another account comes to exist, and its invite code is typed where the line says.
void typeFriendCode(Session& session, Arguments& arguments) {
    const std::string target = arguments.text();
    arguments.expectEnd();
    const Json::Value account = session.server().control("friend_account", Json::Value(Json::objectValue));
    const std::string code = lutils::encodeReferralCode(account["account_id"].asUInt(), account["server_id"].asUInt());
    session.perform("type " + target + " " + quoted(code));
}

const Verb verbs[] = {
    {"friendcode", "FIELD", "makes another account and types its invite code into the field", typeFriendCode},
};

}  // namespace
}  // namespace drive

/*
 * Lets a script act as the phone around the game: it moves the game between background and
 * foreground, decides how the phone's services respond, and calls native entry points. The table
 * at the end ties each verb to its handler, which reads its own arguments from the script line.
 * Service settings are written to the session's conditions, while the other verbs go through its
 * host or the activity bridge.
 */
#include <map>

#include "engine/activity/Activity.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

namespace activity = engine::activity;
using Conditions = host::Phone::Conditions;

void setCondition(Session& session, Arguments& arguments) {
    static const std::map<std::string, bool Conditions::*> CONDITIONS{
        {"permissions", &Conditions::grantsPermissions}, {"login", &Conditions::loginSucceeds},
        {"payment", &Conditions::paymentSucceeds},       {"sharing", &Conditions::sharingSucceeds},
        {"expansion", &Conditions::needsExpansionCheck},
    };
    const auto condition = CONDITIONS.find(arguments.text());
    const bool isOn = arguments.accept("on");
    // Both mistakes end here, before the iterator is dereferenced; "off" is tried only for a known
    // service not followed by "on".
    if (condition == CONDITIONS.end() || (!isOn && !arguments.accept("off")))
        throw Failure("say permissions, login, payment, sharing or expansion, and then on or off");
    session.conditions().*condition->second = isOn;
}

activity::Value readValue(Arguments& arguments) {
    if (arguments.peek().isQuoted) return arguments.text();
    if (arguments.accept("true")) return true;
    if (arguments.accept("false")) return false;
    if (arguments.peek().text.find('.') != std::string::npos) return arguments.number();
    return static_cast<int64_t>(arguments.number());
}

void callNative(Session& session, Arguments& arguments) {
    const std::string name = arguments.text();
    activity::Arguments values;
    while (!arguments.empty()) values.values.push_back(readValue(arguments));
    activity::postNative(name, values);
    session.step();
}

void expectEnded(Session& session, Arguments&) {
    // The condition is tested while the game runs, so the ending need not have been requested yet
    // when this verb starts.
    if (!session.runUntil([&] { return session.host().isEnding(); })) throw Failure("the game goes on");
}

const Verb verbs[] = {
    {"background", "", "sends the game to the background",
     [](Session& session, Arguments&) {
         session.host().enterBackground();
         session.settle();
     }},
    {"foreground", "", "brings it back",
     [](Session& session, Arguments&) {
         session.host().enterForeground();
         session.settle();
     }},
    {"phone", "SERVICE on | off", "turns permissions, login, payment, sharing or the expansion check", setCondition},
    {"native", "NAME [VALUE ...]", "calls an entry point of the game, as the phone would", callNative},
    {"ended", "", "expects the game to have asked to quit or to restart", expectEnded},
};

}  // namespace
}  // namespace drive

/*
 * Starts the game, kills it and starts it again, with or without a ready account, and takes it
 * from the landing scene to the home screen. For an account, installFor wipes and restarts a
 * session that has started, adopts the account and leaves booting to its caller. What is set
 * between a restart and the next boot, such as the screen's size, is thus meant for the new run.
 */
#include "engine/files/Files.h"
#include "host/Configuration.h"
#include "host/PlatformAccount.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// Virtual seconds; downloads take none of them.
constexpr const char* BOOT_LIMIT = " within 60";

/// Makes this the phone of a ready account, on which the game was never started.
void installFor(Session& session, const std::string& account) {
    if (session.hasStarted()) {
        // Wiped before the restart, so that the new run does not find the former player's files.
        engine::files::clearFolder(engine::files::writablePath());
        session.restart();
    }
    host::PlatformAccount::adoptReadyAccount(account, [&session](const std::string& name, const Json::Value& body) {
        return session.server().control(name, body);
    });
}

void boot(Session& session, Arguments& arguments) {
    if (!arguments.empty()) installFor(session, arguments.text());
    session.boot();
}

void goHome(Session& session, Arguments&) {
    // Performs "see LandingScene within 60"; the later wait for MainScene names no limit of its
    // own.
    session.perform(std::string("see LandingScene") + BOOT_LIMIT);
    session.perform("tap LandingScene onPlayTapped");
    session.perform("see MainScene");
    session.settle();
}

void account(Session& session, Arguments& arguments) {
    installFor(session, arguments.text());
    session.boot();
    // goHome ignores its arguments, so it does not matter that the account's name is used up by
    // now.
    goHome(session, arguments);
}

void restart(Session& session, Arguments&) {
    if (session.hasStarted()) session.restart();
    session.boot();
}

void setSize(Session& session, Arguments& arguments) {
    // Parsed before the restart, so a mistyped size throws and leaves the running game alone.
    const auto size = host::parseSize(arguments.text());
    if (!size) throw Failure("write the size like 640x960");
    if (session.hasStarted()) session.restart();
    session.plan().screen = *size;
}

const Verb verbs[] = {
    {"account", "fresh | veteran", "boots a new copy of a ready account and goes to its home screen", account},
    {"boot", "[ACCOUNT]", "only starts the game; without an account, as a new player", boot},
    {"home", "", "waits for the landing scene and goes on to the home screen", goHome},
    {"restart", "", "kills the game and starts it again, with what it has saved", restart},
    {"size", "WxH", "sets the screen's size; a running game is killed", setSize},
};

}  // namespace
}  // namespace drive

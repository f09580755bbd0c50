/*
 * Waits for things the game did without drawing them: sounds started, calls to the phone, lines
 * logged. Each waiting verb turns its arguments into a pattern, with * for any text, and gives it
 * to awaitEntry with the session's trail to search. allow waits for nothing and adds a pattern to
 * the plan instead.
 */
#include <algorithm>

#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

// Tries to claim a matching entry until the limit runs out. On failure it lists what is still
// unclaimed, reversed so that the newest entry leads.
void awaitEntry(Session& session, Trail& trail, const std::string& pattern, double limit) {
    if (session.runUntil([&] { return trail.claim(pattern); }, limit)) return;
    auto entries = trail.unclaimed();
    std::reverse(entries.begin(), entries.end());
    throw Failure("that did not happen. These did, newest first:\n    " + listed(entries, "\n    ", 10));
}

void heard(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    awaitEntry(session, session.sounds, arguments.text(), limit);
}

void logged(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    awaitEntry(session, session.logLines, "*" + arguments.text() + "*", limit);
}

// The limit is taken first, since the loop uses up whatever arguments are left. A method alone
// gets a star, so "pay" waits for "pay*" and matches with whatever values; "pay 5" waits for
// exactly "pay 5".
void called(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    std::string call = arguments.text();
    if (arguments.empty()) call += "*";
    while (!arguments.empty()) call += " " + arguments.text();
    awaitEntry(session, session.phoneCalls, call, limit);
}

// The trackers write what they are told to the log as "tracked NAME ...".
void tracked(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    // The leading star skips what the log puts before "tracked". No star is added at the end,
    // unlike in logged.
    std::string event = "*tracked " + arguments.text();
    while (!arguments.empty()) event += " " + arguments.text();
    awaitEntry(session, session.logLines, event, limit);
}

void allow(Session& session, Arguments& arguments) {
    session.plan().allowed.push_back("*" + arguments.text() + "*");
}

const Verb verbs[] = {
    {"heard", "FILE", "expects a sound or a music to have started", heard},
    {"called", "METHOD [VALUE ...]", "expects the game to have called the phone", called},
    {"logged", "\"TEXT\"", "expects a log line that holds the text", logged},
    {"tracked", "EVENT [VALUE ...]", "expects the game to have told a tracker of the event", tracked},
    {"allow", "\"TEXT\"", "from here on, lets error lines and Chinese labels that hold the text pass", allow},
};

}  // namespace
}  // namespace drive

// A screen that waits for the server while it takes an action: every way that the server's answer can end, and a
// player who taps twice, leave it free to be left and to take the action again.

#include <optional>
#include <string>
#include <vector>

#include "tools/drive/Finger.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// The failing answers, as the local server gives them, and what the game shows for them. A forced update is left
/// out, since it restarts the game.
struct Ending {
    const char* name;
    const char* reply;
};

const Ending ENDINGS[] = {
    {"a refusal", "code 21503"},
    {"a server message", "code 50014"},
    // A lost connection is the same to the game: no reply, and the same alert.
    {"a bad status", "status 500"},
};

/// Closes the alert that the game answers with, by its first button: the common alert's OK, the server message's
/// Close, or the Retry of a screen that offers one. A refusal may pass as a tooltip, and a request in the background
/// keeps quiet about a lost connection.
void closeAlert(Session& session) {
    if (session.runUntil([&session] { return session.sees("LAlertView") != nullptr; }))
        session.perform("tap LAlertView btn1");
    session.perform("gone LAlertView");
}

std::string wordsOf(Arguments& arguments) {
    std::string text;
    while (!arguments.empty()) {
        const Word word = arguments.take();
        text += (text.empty() ? "" : " ") + (word.isQuoted ? quoted(word.text) : word.text);
    }
    return text;
}

/// Presses the control and slides off it before lifting, so that it takes the touch and does nothing.
void expectFree(Session& session, const std::string& leave, const char* ending) {
    try {
        session.perform("press " + leave);
    } catch (const Failure& failure) {
        throw Failure(std::string("after ") + ending + " the screen cannot be left: " + failure.what());
    }
    slide(session, {1, 1});
    lift(session);
    session.settle();
}

void playEndings(Session& session, Arguments& arguments) {
    const std::string view = arguments.text();
    const std::string action = arguments.text();
    std::optional<Arguments> leaveWords = arguments.cutAt("leave");
    std::optional<Arguments> confirmWords = arguments.cutAt("confirm");
    if (!leaveWords || !arguments.accept("at"))
        throw Failure("write endings VIEW ACTION at TARGET [then TARGET]... [confirm TARGET] leave TARGET");
    const bool offersRetry = leaveWords->size() > 1 && Arguments(*leaveWords).takeLast().text == "retry";
    if (offersRetry) leaveWords->takeLast();
    const std::string leave = wordsOf(*leaveWords);
    // An action that takes a few taps, such as a choice on a page of its own: the last one sends. A screen that asks
    // before it sends has its confirmation as the last.
    std::vector<std::string> steps;
    for (std::optional<Arguments> step = std::move(arguments); step;) {
        std::optional<Arguments> next = step->cutAt("then");
        if (step->empty()) throw Failure("a target is missing before or after then");
        steps.push_back(wordsOf(*step));
        step = std::move(next);
    }
    if (confirmWords) steps.push_back(wordsOf(*confirmWords));
    const auto act = [&session, &steps](const char* taps) {
        for (size_t step = 0; step + 1 < steps.size(); ++step) session.perform("tap " + steps[step]);
        session.perform(taps + steps.back());
    };

    session.perform("allow \"response error\"");
    for (const Ending& ending : ENDINGS) {
        session.perform("reply " + action + " " + ending.reply);
        act("tap ");
        const bool isLost = std::string(ending.reply).starts_with("status");
        if (offersRetry && isLost) {
            // The screen's own offer to try again; the retry is refused.
            session.perform("reply " + action + " code 21503");
            session.perform("tap LAlertView " + quoted("重试"));
            session.perform("sent " + action);
            session.perform("gone LAlertView");
        } else {
            closeAlert(session);
        }
        session.perform("see " + view);
        try {
            session.perform("sent " + action);
            session.perform("unsent " + action);
        } catch (const Failure& failure) {
            throw Failure(std::string("after ") + ending.name + ": " + failure.what());
        }
        expectFree(session, leave, ending.name);
    }

    // At last a success, tapped twice while its request is under way; what it shows is the script's to close.
    session.perform("reply " + action + " hang");
    act("twice ");
    session.perform("release");
    session.perform("sent " + action);
    session.perform("unsent " + action);
}

const Verb verbs[] = {
    {"endings", "VIEW ACTION at TARGET [then TARGET]... [confirm TARGET] leave TARGET [retry]",
     "on the view, taps the target for each failing answer to the action (a refusal, a server message, a bad "
     "status), closes what the game shows, and expects the action sent once each time and the "
     "leaving control free to take a touch (with retry, the view's own offer to try again after a lost reply is taken, and "
     "the retry refused; with then, the targets are tapped in turn and the last sends; with confirm, each tap of the "
     "target is confirmed by a tap of the other); then taps the last twice while a success is under way, and expects it "
     "sent once",
     playEndings},
};

}  // namespace
}  // namespace drive

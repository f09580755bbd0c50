#include <iostream>

#include "engine/controls/Control.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

using namespace engine;

void see(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    session.await(Target(arguments), limit);
}

void gone(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    const Target target(arguments);
    if (!session.runUntil([&] { return session.find(target).empty(); }, limit))
        throw Failure(pathOf(session.find(target).front()) + " is still on the screen");
}

void count(Session& session, Arguments& arguments) {
    const double limit = arguments.patience(Session::PATIENCE);
    const auto expected = static_cast<size_t>(arguments.number());
    const Target target(arguments);
    if (!session.runUntil([&] { return session.find(target).size() == expected; }, limit))
        throw Failure("there are " + std::to_string(session.find(target).size()) + " of " + target.source());
}

/// A verb that waits for a control to get into a state.
Verb::Action awaitState(bool (Control::*query)() const, bool expected, std::string otherwise) {
    return [=](Session& session, Arguments& arguments) {
        const double limit = arguments.patience(Session::PATIENCE);
        const Target target(arguments);
        const auto isInState = [&] {
            for (const Node* node = session.await(target); node; node = node->parent())
                if (auto* control = dynamic_cast<const Control*>(node)) return (control->*query)() == expected;
            throw Failure(target.source() + " is not a control");
        };
        if (!session.runUntil(isInState, limit)) throw Failure(pathOf(session.await(target)) + " is " + otherwise);
    };
}

void tree(Session& session, Arguments& arguments) {
    const bool everything = arguments.accept("all");
    const Nodes roots = arguments.empty() ? session.host().roots() : Nodes{session.await(Target(arguments))};
    for (const Node* root : roots) std::cout << describeTree(root, everything);
}

void shot(Session& session, Arguments& arguments) {
    std::cout << "       " + session.shoot(arguments.text()) + "\n";
}

void limitDrawCalls(Session& session, Arguments& arguments) {
    const double limit = arguments.number();
    const int calls = session.draw();
    std::cout << "       " << calls << " draw calls\n";
    if (calls > limit) throw Failure("the frame takes too many draw calls");
}

const Verb verbs[] = {
    {"see", "TARGET [within SECONDS]", "waits until the target shows, 5 virtual seconds unless said", see},
    {"gone", "TARGET [within SECONDS]", "waits until the target does not show", gone},
    {"count", "N TARGET", "waits until exactly so many show", count},
    {"enabled", "TARGET", "expects a control to be enabled", awaitState(&Control::isEnabled, true, "disabled")},
    {"disabled", "TARGET", "expects a control to be disabled", awaitState(&Control::isEnabled, false, "enabled")},
    {"selected", "TARGET", "expects a control to be selected", awaitState(&Control::isSelected, true, "not selected")},
    {"tree", "[all] [TARGET]", "prints the nodes; with all, the hidden and nameless ones too", tree},
    {"screen", "", "prints the views, buttons and texts in short",
     [](Session& session, Arguments&) { std::cout << summarise(session.host().roots()); }},
    {"shot", "NAME", "puts a picture into the gallery", shot},
    {"drawcalls", "N", "expects a frame to take at most so many draw calls", limitDrawCalls},
};

}  // namespace
}  // namespace drive

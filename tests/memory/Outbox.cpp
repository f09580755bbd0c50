/*
 * Defines the request and screen hooks so that a call is noted in Outbox::current, in order, and
 * reaches no server or screen.
 */
#include "tests/memory/Outbox.h"

#include "Classes/memory/MemoryHooks.h"

Outbox Outbox::current;

// A program's own definitions take the place of the library's.

void requests::pollBroadcasts() {
    Outbox::current.calls.push_back("poll");
}

void requests::reloadAfterDateChange(std::function<void()> onSuccess) {
    Outbox::current.calls.push_back("reload");
    // Kept, not run, so the test chooses when the answer arrives.
    Outbox::current.reply = std::move(onSuccess);
}

void requests::receiveUpgradeState(std::function<void()> onSuccess) {
    Outbox::current.calls.push_back("upgrade state");
    Outbox::current.reply = std::move(onSuccess);
}

void screens::showAbilityRise(unsigned from, unsigned to) {
    Outbox::current.calls.push_back("ability " + std::to_string(from) + " to " + std::to_string(to));
}

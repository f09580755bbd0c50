#pragma once

#include <functional>
#include <string>
#include <vector>

/// Stands in for the network and the screens: notes what the client state asks of them.
struct Outbox {
    static Outbox& emptied() { return current = {}; }

    std::vector<std::string> calls;
    /// Plays the successful reply to the last request.
    std::function<void()> reply;

    static Outbox current;
};

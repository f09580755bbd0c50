#pragma once

#include "mlib/c++/Json.h"

#include <string>

/// Turns what the server or the network reports into what the player sees.
class LHttpErrorHandler {
public:
    /// What follows a server message; after any other value the alert just closes.
    enum Behavior : unsigned { BEHAVIOR_QUIT = 1, BEHAVIOR_RESTART = 2 };

    /// The common reaction to a failed request.
    static void handlerError(unsigned code, JsonView json, bool background);
    static void showServerMessage(const std::string& message, const std::string& title, unsigned behavior);
    /// Tells the player that the password was changed elsewhere, and leads to the login view.
    static void showPasswordChanged();
};

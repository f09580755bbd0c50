#pragma once

#include <initializer_list>
#include <string>

#include "devserver/api/Action.h"

namespace server {

/// A rule that the server holds for an action before its handler runs, from its own state rather than the request's
/// word: that the target was one the player was offered, that the feature is open. A module declares it beside the
/// action; every request runs the guards of its action, in the order declared, and the first that refuses ends it.
struct Guard {
    Guard(const std::string& action, Handler check);
    Guard(std::initializer_list<std::string> actions, const Handler& check);
};

void runGuards(const std::string& action, Call& call);

/// A guard that refuses the action until the player has cleared the stage that the setting names ("2,3").
Handler opensWith(const std::string& setting);

}  // namespace server

#pragma once

#include "mlib/c++/Json.h"

class LHttpResponse;

/// Steps that every way of logging in shares.
namespace account {

/// Shows the ban notice if the login reply carries one, and tells whether it did.
bool reportBan(JsonView reply);
/// Answers a lost connection with an alert of its own; other failures are left to the general handling.
void reportLostConnection(LHttpResponse& reply);
/// Saves the server as the last one used and boots again. 0 stands for the recommended one.
void rebootOnServer(unsigned serverId);

}  // namespace account

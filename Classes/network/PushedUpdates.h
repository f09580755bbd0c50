#pragma once

#include "mlib/c++/Json.h"

/// Applies the member "update" of a reply: state that changed on the server, one member for each kind, in name order.
void applyPushedUpdates(JsonView updates);

#pragma once

#include <string>

#include "engine/base/Prelude.h"

class LEvents;

namespace lutils {

/// Every title and content, run together; its MD5 is the list's fingerprint.
std::string split_join_events(const Array<LEvents>& events);
/// Whether the server's announcements differ from those that the player saw last.
bool is_cont_update();

}  // namespace lutils

#pragma once

namespace drive {

/// Makes a crash print the call stack, and makes an exit() by the game count as a failed journey.
void reportCrashes();

}  // namespace drive

#pragma once

#include <functional>

#include "engine/base/Prelude.h"

namespace engine {
class Label;
}
class LMemory;

namespace activity_rows {

/// Shows the time that an operational activity has left, in full. Once it has run out the label stays as it was,
/// `stop` ends the count, the hubs hear that the activity is over, and the answer is false.
bool showTimeLeft(engine::Label* label, long secondsLeft, const std::function<void()>& stop);

/// Seconds from the server's time to `end`; negative once it has passed.
long secondsTo(unsigned end);
/// For a page that ends with the first of two ends: the seconds to `end`, or -1 once `otherEnd` has passed.
long secondsToEndWhile(unsigned end, unsigned otherEnd);

/// The page is seen now: its entry's red dot waits for what comes after. Saved at once.
void markSeen(Property<unsigned> LMemory::*lastEnter);

}  // namespace activity_rows

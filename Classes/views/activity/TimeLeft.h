#pragma once

#include <functional>

namespace engine {
class Label;
}

namespace activity_rows {

/// Shows the time that an operational activity has left, in full. Once it has run out the label stays as it was,
/// `stop` ends the count, the hubs hear that the activity is over, and the answer is false.
bool showTimeLeft(engine::Label* label, long secondsLeft, const std::function<void()>& stop);

}  // namespace activity_rows

/*
 * Shows a Java text dialogue and brings its answer back to the caller. open() stores the callbacks
 * and calls the Java helper; the answer arrives later in dialogueResult, which picks the callback
 * to run.
 */
#include "engine/activity/TextEntry.h"

#include "engine/activity/Activity.h"

#include <utility>

namespace engine {
namespace {

struct Listener {
    std::function<void(const std::string&)> onConfirmed;
    std::function<void()> onCancelled;
};

// Never destroyed: it may hold a view, which must not outlive the engine's own statics.
Listener& waiting() {
    static auto* listener = new Listener;
    return *listener;
}

const activity::Native dialogueResult(TextEntry::NATIVE_RESULT, [](const activity::Arguments& result) {
    // Empties the slot before either callback runs, so a callback may open the next dialogue
    // without losing its new listener.
    const Listener listener = std::exchange(waiting(), {});
    const bool confirmed = result[0].asBool();
    if (confirmed && listener.onConfirmed) {
        listener.onConfirmed(result[1].asString());
    } else if (!confirmed && listener.onCancelled) {
        listener.onCancelled();
    }
});

}  // namespace

bool TextEntry::open(std::function<void(const std::string&)> onConfirmed, std::function<void()> onCancelled) const {
    if (!activity::exists(activity::JavaClass::Helper, METHOD, SIGNATURE)) {
        return false;
    }
    // Stored before the call, so that the answer finds it. An earlier listener is dropped unheard.
    waiting() = {std::move(onConfirmed), std::move(onCancelled)};
    activity::call(
        activity::JavaClass::Helper, METHOD, SIGNATURE,
        {title, text, static_cast<int>(mode), static_cast<int>(flag), static_cast<int>(returnKey), maxLength});
    return true;
}

}  // namespace engine

/*
 * Forwards typing to the one receiver that has the focus and drops it when there is none. The
 * pointer does not own the receiver, which is why the destructor clears it.
 */
#include "engine/input/Ime.h"

#include <utility>

namespace engine {

namespace {
TextReceiver* focusedReceiver = nullptr;
}

TextReceiver::~TextReceiver() {
    if (focusedReceiver == this) focusedReceiver = nullptr;
}

namespace ime {

void focus(TextReceiver* receiver) {
    // The new focus is in place before the old receiver hears of its loss, so focusLost() may look
    // at it or move it again.
    TextReceiver* previous = std::exchange(focusedReceiver, receiver);
    if (previous && previous != receiver) previous->focusLost();
}

void blur() {
    focus(nullptr);
}

TextReceiver* focused() {
    return focusedReceiver;
}

bool isActive() {
    return focusedReceiver != nullptr;
}

void insertText(const std::string& utf8) {
    // "ab\ncd" types "ab" and presses return once; "cd" is dropped.
    const size_t lineEnd = utf8.find('\n');
    const std::string line = utf8.substr(0, lineEnd);
    if (focusedReceiver && !line.empty()) focusedReceiver->textTyped(line);
    if (lineEnd != std::string::npos) pressReturn();
}

void deleteBackward() {
    if (focusedReceiver) focusedReceiver->backspacePressed();
}

void pressReturn() {
    if (focusedReceiver) focusedReceiver->returnPressed();
}

}  // namespace ime
}  // namespace engine

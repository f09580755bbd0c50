#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

/// Something that can hold the keyboard focus. It gives the focus up when it is destroyed.
class TextReceiver {
public:
    virtual ~TextReceiver();

    virtual void textTyped(const std::string& utf8) = 0;
    virtual void backspacePressed() = 0;
    virtual void returnPressed() = 0;
    virtual void focusLost() = 0;
    /// A touch that begins anywhere else ends the editing.
    virtual bool keepsFocusAt(Point world) const = 0;
};

/// Routes typed text from the host to the receiver that has the focus.
namespace ime {

/// Moves the focus; the receiver that had it is told.
void focus(TextReceiver* receiver);
/// Ends the editing, as closing the keyboard does.
void blur();
TextReceiver* focused();
/// The host accepts text while this is true.
bool isActive();

/// A line break within the text counts as the return key.
void insertText(const std::string& utf8);
void deleteBackward();
void pressReturn();

}  // namespace ime
}  // namespace engine

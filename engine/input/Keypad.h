#pragma once

/// The phone's keys. A press goes to every keypad-enabled layer of the running scene, the frontmost first.
namespace engine::keypad {

enum class Key { Back, Menu };

/// Returns whether any layer listened.
bool press(Key key);

}  // namespace engine::keypad

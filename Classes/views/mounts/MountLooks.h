#pragma once

namespace engine {
class Label;
class Node;
class Scale9Sprite;
}  // namespace engine

namespace mounts {

/// A prompt that comes and goes: in, then out, over `seconds` each, for ever.
void fadeInOutForever(engine::Node* node, float seconds = 1);
/// The same, starting from full sight.
void fadeOutInForever(engine::Node* node, float seconds = 1);
/// Fits the panel of an empty list's notice to the notice's text.
void fitNotice(engine::Scale9Sprite* panel, const engine::Label* text);

}  // namespace mounts

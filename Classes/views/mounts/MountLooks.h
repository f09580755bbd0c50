#pragma once

namespace engine {
class Node;
}

namespace mounts {

/// A prompt that comes and goes: in, then out, over `seconds` each, for ever.
void fadeInOutForever(engine::Node* node, float seconds = 1);
/// The same, starting from full sight.
void fadeOutInForever(engine::Node* node, float seconds = 1);

}  // namespace mounts

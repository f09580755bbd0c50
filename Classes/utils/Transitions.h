#pragma once

#include <functional>

namespace engine {
class Scene;
}

namespace lutils {

/// Covers the screen with a loading bar, builds the scene behind it and switches. `done` runs right after the switch
/// has been asked for, before the new scene is on stage.
void replace_scene_with_transition(std::function<engine::Scene*()> build, std::function<void()> done);

/// The same for the scene of `T::scene()`.
template <class T>
void replace_scene_with_transition(std::function<void()> done = {}) {
    replace_scene_with_transition([] { return T::scene(); }, std::move(done));
}

}  // namespace lutils

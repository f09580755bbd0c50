/*
 * Gathers the listening layers before calling any of them, so that a handler may change the scene.
 */
#include "engine/input/Keypad.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace engine::keypad {

bool press(Key key) {
    const Scene* scene = director().runningScene();
    if (!scene) return false;

    std::vector<Ref<Layer>> listeners;
    scene->forEachDescendant([&](Node* node) {
        auto* layer = dynamic_cast<Layer*>(node);
        // Inserting at the front reverses the order of the walk.
        if (layer && layer->isKeypadEnabled()) listeners.emplace(listeners.begin(), layer);
    });
    for (Layer* layer : listeners) {
        // An earlier handler may have taken this layer off the stage; the Ref still keeps it
        // alive.
        if (!layer->isRunning()) continue;
        if (key == Key::Back)
            layer->backKeyPressed();
        else
            layer->menuKeyPressed();
    }
    return !listeners.empty();
}

}  // namespace engine::keypad

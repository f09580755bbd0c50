/*
 * Builds window-sized scenes whose bottom-left corner sits at their position, while scaling and
 * rotation pivot about the centre.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return make<Scene>();
}

Scene* Scene::create(Node* root) {
    Scene* scene = create();
    scene->addChild(root);
    return scene;
}

Scene::Scene() {
    setIgnoresAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(winSize());
}

}  // namespace engine

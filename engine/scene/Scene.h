#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The window-sized root of a tree that the director can put on stage.
class Scene : public Node {
public:
    static Scene* create();
    /// A scene with `root` as its only child.
    static Scene* create(Node* root);
    Scene();
};

}  // namespace engine

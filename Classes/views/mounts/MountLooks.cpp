#include "Classes/views/mounts/MountLooks.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

using namespace engine::actions;

namespace mounts {

void fadeInOutForever(engine::Node* node, float seconds) {
    node->runAction(repeatForever(sequence(fadeIn(seconds), fadeOut(seconds))));
}

void fadeOutInForever(engine::Node* node, float seconds) {
    node->runAction(repeatForever(sequence(fadeOut(seconds), fadeIn(seconds))));
}

}  // namespace mounts

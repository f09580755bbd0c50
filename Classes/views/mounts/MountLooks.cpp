/*
 * Gives the mount screens their endless fades and sizes the panel behind a notice.
 */
#include "Classes/views/mounts/MountLooks.h"

#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

using namespace engine::actions;

namespace mounts {
namespace {

/// Above and below the text together.
constexpr float NOTICE_ROOM = 50;

}  // namespace

// One round takes twice `seconds`, so 2 seconds by default; the sequence then starts over until
// the action is stopped.
void fadeInOutForever(engine::Node* node, float seconds) {
    node->runAction(repeatForever(sequence(fadeIn(seconds), fadeOut(seconds))));
}

void fadeOutInForever(engine::Node* node, float seconds) {
    node->runAction(repeatForever(sequence(fadeOut(seconds), fadeIn(seconds))));
}

// Keeps the panel's width and lets the text set its height. A text 70 high at a scale factor of 2
// gives (70 + 50) / 2 = 60.
void fitNotice(engine::Scale9Sprite* panel, const engine::Label* text) {
    panel->setPreferredSize(engine::Size(panel->width(), text->height() + NOTICE_ROOM) /
                            engine::director().contentScaleFactor());
}

}  // namespace mounts

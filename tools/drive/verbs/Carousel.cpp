/*
 * Script verb that builds a turntable of pictures named in the script and adds it to the running
 * scene, on top of whatever that scene already holds.
 */
#include "Classes/views/boot/LPerspectiveCircleView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// No screen places the turntable, so this puts one over the running scene.
void openCarousel(Session& session, Arguments& arguments) {
    auto* carousel = LPerspectiveCircleView::create({400, 120});
    // Takes words until none are left, so this must be the last use of the arguments; three images
    // get the tags 0, 1 and 2.
    for (int index = 0; !arguments.empty(); ++index) {
        auto* card = engine::Sprite::create(arguments.text());
        card->setTag(index);
        carousel->addPersNode(card);
    }
    carousel->setAngle(-90);
    carousel->setPosition(engine::winSize().center());
    engine::director().runningScene()->addChild(carousel);
    session.settle();
}

const Verb verbs[] = {
    {"carousel", "IMAGE ...", "stands these pictures on a turntable", openCarousel},
};

}  // namespace
}  // namespace drive

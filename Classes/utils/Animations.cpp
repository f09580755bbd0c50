/*
 * Builds sprites and actions from named frame sheets and uses them for looping effects,
 * notification marks and the tutorial's frames. Effects built from a sheet create their action
 * before their sprite, because creating the animation loads the sheet; in the other order the
 * first frame might not be found and the sprite would be empty. Positions and sizes that cross
 * from one node to another go through world coordinates.
 */
#include "Classes/utils/Animations.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MSprite.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

namespace lutils {
namespace {

using namespace engine::actions;
using engine::Node;
using engine::Sprite;

constexpr int EFFECT_RATE = 6;
constexpr int SIGNAL_RATE = 12;
constexpr int BATTLE_RATE = 24;
constexpr const char* RED_DOT = "eff_notification";
constexpr const char* TUTORIAL_RING = "eff_newbie_frame";
/// The tutorial's ring keeps its own size around a node up to this large.
constexpr float SMALL_NODE_SIZE = 89;
constexpr std::int64_t LOW_MEMORY_MIB = 255;

}  // namespace

std::string get_animation_filename(const std::string& name) {
    return name + ".plist";
}

std::string get_animation_sprite_filename(const std::string& name, int frame) {
    // Pads to two digits: frame 7 ends in "_07.png", frame 12 in "_12.png".
    return name + (frame > 9 ? "_" : "_0") + std::to_string(frame) + ".png";
}

float get_animation_duration(const std::string& name) {
    return name.empty() ? 0 : MFrameAnimation::createAnimation(get_animation_filename(name), BATTLE_RATE)->duration();
}

Sprite* get_sprite_for_animation(const std::string& name, float scale, int frame) {
    Sprite* sprite = mlib::MSprite::createWithSpriteFrameName(get_animation_sprite_filename(name, frame));
    // An unknown frame yields an empty sprite, so callers need no null test.
    if (!sprite) sprite = mlib::MSprite::create();
    // Multiplies the scale that the sprite already has instead of replacing it.
    sprite->setScale(sprite->scale() * scale);
    return sprite;
}

engine::Action* animate_sheet(const std::string& name, int framesPerSecond) {
    return animate(MFrameAnimation::createAnimation(get_animation_filename(name), framesPerSecond));
}

void add_effect(const std::string& name, Node* layer, Point position) {
    auto* loop = repeatForever(animate_sheet(name, EFFECT_RATE));
    Sprite* sprite = get_sprite_for_animation(name, 2, 0);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(position);
    layer->addChild(sprite);
    sprite->runAction(loop);
}

void run_notify_animate(Sprite* sprite) {
    auto* pulse = animate_sheet(RED_DOT, SIGNAL_RATE);
    // The model only lends its first frame and its scale; it is not added to any node.
    const Sprite* model = get_sprite_for_animation(RED_DOT, 1, 0);
    // The frame itself is kept, since clear_cache may forget its name.
    const std::function<void()> rest = [sprite, frame = Ref(model->frame())] { sprite->setFrame(frame); };
    // Called once right away so that the sprite has its resting picture before the first pulse.
    rest();
    sprite->setScale(model->scale());
    sprite->setVisible(false);
    sprite->runAction(repeatForever(sequence(pulse, call(rest), delay(0.5f))));
}

void run_notify_lantern_animate(Node* node) {
    // Also removes the light of an earlier call, so lights do not pile up.
    node->removeAllChildren();
    Sprite* light = Sprite::create("misc_lantern_light.png");
    light->setPosition(node->contentCenter());
    node->addChild(light);
    light->runAction(repeatForever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
}

void add_newbie_frame(Node* node, Node* container) {
    const float scale = engine::director().contentScaleFactor();
    const Rect world = node->worldBoundingBox();
    // Both corners are converted, so the size comes out in the container's units even if node and
    // container are scaled differently.
    const Point from = container->convertToNodeSpace(world.origin);
    const Point to = container->convertToNodeSpace({world.maxX(), world.maxY()});

    // The size is divided by the factor that setScale multiplies back: for a width of 200 and a
    // factor of 2, the frame is created 100 wide and drawn 200 wide.
    auto* frame = engine::Scale9Sprite::create("newbie_frame.png", {(to.x - from.x) / scale, (to.y - from.y) / scale});
    frame->setScale(scale);
    frame->setInsets(engine::Insets::all(10 / scale));
    frame->setAnchorPoint({0, 0});
    frame->setPosition(from);
    container->addChild(frame);
}

void add_newbie_frame_animation(Node* node, Node* container, Point offset, float factor) {
    auto* pulse = animate_sheet(TUTORIAL_RING, SIGNAL_RATE);
    Sprite* ring = get_sprite_for_animation(TUTORIAL_RING, 1, 0);
    const Point center = node->contentCenter() + offset * (1 / engine::director().contentScaleFactor());
    ring->setPosition(container->convertToNodeSpace(node->convertToWorldSpace(center)));
    container->addChild(ring);

    const float size = std::trunc(std::min(node->width(), node->height()) * node->scale());
    // The shorter side decides. A size of 200 with factor 1 and a ring 100 wide gives a scale of
    // 2. The width test avoids dividing by zero when the ring is an empty sprite.
    if (size > SMALL_NODE_SIZE && ring->width() > 0) ring->setScale(size * factor / ring->width());
    ring->runAction(repeatForever(sequence(pulse, hide(), delay(0.3f), show())));
}

void clear_cache() {
    // The shift turns bytes into whole MiB, so the caches are kept from 256 MiB upwards.
    if (mlib::get_free_memory() >> 20 > LOW_MEMORY_MIB) return;
    // Animations and frames go first, since textures they still hold would count as used.
    engine::AnimationCache::shared().clear();
    engine::SpriteFrameCache::shared().clear();
    engine::TextureCache::shared().removeUnused();
}

}  // namespace lutils

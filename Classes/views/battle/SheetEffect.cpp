/*
 * Pairs a sprite with the action that plays its sheet, and lets the caller shape both through
 * chained calls before playAfter or loop starts them. The setters change the sprite at once, while
 * flyingTo and then wrap the action in a longer one. Both must therefore come before the start,
 * and flyingTo also needs the sprite to have a parent.
 */
#include "Classes/views/battle/SheetEffect.h"

#include "Classes/utils/Animations.h"
#include "Classes/utils/Battle.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/Prefetch.h"
#include "engine/render/Sprite.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MUtils.h"

using namespace engine;
using namespace engine::actions;

SheetEffect::SheetEffect(const std::string& name, int framesPerSecond, float scale) {
    // The action comes first, since making it loads the sheet.
    play = name.empty() ? delay(0) : lutils::animate_sheet(name, framesPerSecond);
    // An empty name still gets a sprite and an action of no length, so the chained calls need no
    // special case.
    sprite = name.empty() ? Sprite::create() : lutils::get_sprite_for_animation(name, scale, 0);
}

void SheetEffect::preload(const std::string& name) {
    if (name.empty()) return;
    const Animation* animation = MFrameAnimation::createAnimation(lutils::get_animation_filename(name), RATE);
    if (!animation->frames().empty()) prefetch::request(animation->frames().front()->texture());
}

bool SheetEffect::isRead(const std::string& name) {
    return AnimationCache::shared().find(lutils::get_animation_filename(name)) != nullptr;
}

void SheetEffect::lookAhead(const std::string& name) {
    if (!name.empty()) MFrameAnimation::lookAhead(lutils::get_animation_filename(name));
}

SheetEffect& SheetEffect::anchored(Point anchor) {
    sprite->setAnchorPoint(anchor);
    return *this;
}

SheetEffect& SheetEffect::scaledBy(float factor) {
    // Factors build up over repeated calls: 2 and then 0.5 leave the size unchanged.
    sprite->setScale(sprite->scale() * factor);
    return *this;
}

SheetEffect& SheetEffect::turned(float degrees) {
    sprite->setRotation(degrees);
    return *this;
}

SheetEffect& SheetEffect::aimed(Point from, Point to) {
    // A target straight above is at 90 degrees, and 90 - 90 leaves an upward picture unturned.
    return turned(90 - mlib::get_angle(from, to));
}

SheetEffect& SheetEffect::addTo(Node* parent, Point position) {
    sprite->setPosition(position);
    parent->addChild(sprite);
    return *this;
}

SheetEffect& SheetEffect::addAtWorld(Node* parent, Point world) {
    return addTo(parent, parent->convertToNodeSpace(world));
}

SheetEffect& SheetEffect::flyingTo(Point world) {
    // The flight takes as long as the action built so far: 12 frames at 24 a second fly for 0.5 s.
    // A step added later by then() starts after the landing.
    play = parallel(play, moveTo(duration(), sprite->parent()->convertToNodeSpace(world)));
    return *this;
}

SheetEffect& SheetEffect::then(Action* step) {
    play = sequence(play, step);
    return *this;
}

float SheetEffect::playAfter(float seconds, const std::string& sound) {
    Action* playSound = sound.empty() ? nullptr : lutils::get_callback_for_skill_audio(sound);
    sprite->setVisible(false);
    // The answer includes the wait: 0.4 s of delay and a sheet of 0.5 s give 0.9, which can serve
    // as the delay of the next effect.
    return sprite->runAction(sequence(delay(seconds), show(), playSound, play, removeSelf()))->duration();
}

void SheetEffect::loop() {
    sprite->runAction(repeatForever(play));
}

float SheetEffect::duration() const {
    return play->duration();
}

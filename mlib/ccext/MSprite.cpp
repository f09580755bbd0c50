/*
 * Shows a picture by name, in plain or grey form. The setters only store the name or the grey flag
 * and mark the sprite dirty; `reloadSrc` and `setImage` do the lookup through `showSource`.
 * Sprites made from a texture or a frame have no source name, so `reloadSrc` leaves them alone
 * until one is set.
 */
#include "mlib/ccext/MSprite.h"

#include "engine/base/Log.h"
#include "engine/layout/Loader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MNodeUtils.h"

using namespace engine;

namespace mlib {

const LayoutLoader<MSprite> MSpriteLoader;

MSprite* MSprite::create() {
    auto* sprite = make<MSprite>();
    sprite->initScale();
    return sprite;
}

MSprite* MSprite::create(const std::string& file) {
    MSprite* sprite = create();
    return sprite->setImage(file) ? sprite : nullptr;
}

MSprite* MSprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::shared().load(file), rect);
}

MSprite* MSprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

MSprite* MSprite::createWithTexture(Texture* texture, const Rect& rect) {
    return createWithSpriteFrame(SpriteFrame::create(texture, rect));
}

MSprite* MSprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    MSprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

MSprite* MSprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::shared().find(name);
    // Only logs; the null frame then makes the call below return null.
    if (!frame) log::error("Invalid spriteFrameName: %s", name.c_str());
    return createWithSpriteFrame(frame);
}

void MSprite::initScale() {
    setScale(director().contentScaleFactor());
}

void MSprite::isGray(bool gray) {
    // The exchange yields the old value, so setting the same one again causes no reload.
    if (std::exchange(isGray_, gray) != gray) isDirty_ = true;
}

void MSprite::srcPath(const std::string& path) {
    if (path == srcPath_) return;
    srcPath_ = path;
    isDirty_ = true;
}

void MSprite::reloadSrc() {
    if (isDirty_ && !srcPath_.empty()) showSource();
}

bool MSprite::setImage(const std::string& name) {
    srcPath(name);
    // An empty name has no source to look up and goes to the base class; any other is shown even
    // if unchanged.
    return name.empty() ? Sprite::setImage(name) : showSource();
}

bool MSprite::showSource() {
    // Cleared before the lookup, so a missing picture is not searched for at each `reloadSrc`. The
    // old frame then stays.
    isDirty_ = false;
    SpriteFrame* picture = isGray_ ? get_gray_sprite_frame(srcPath_) : get_sprite_frame(srcPath_);
    if (picture) setFrame(picture);
    return picture != nullptr;
}

}  // namespace mlib

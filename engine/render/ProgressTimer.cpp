/*
 * Draws a cut-out of a sprite's picture, sized by a percentage. `shownPart` turns the percentage,
 * the midpoint and the change rates into a box in fractions, and `draw` applies that one box to
 * both the picture and the node, so the picture is cut off rather than squeezed.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = make<ProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer* ProgressTimer::create(const std::string& image) {
    return create(Sprite::create(image));
}

ProgressTimer::ProgressTimer() {
    setAnchorPoint({0.5f, 0.5f});
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // Calls the base class directly, since the override would mark the size as the bar's own.
    if (sprite && !hasOwnSize_) Node::setContentSize(sprite->contentSize());
}

bool ProgressTimer::setImage(const std::string& name) {
    // A new sprite is tried first, so a name that fails leaves the old picture in place.
    Sprite* sprite = Sprite::create();
    if (!sprite->setImage(name)) return false;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that the result of dividing zero by zero counts as empty.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

Rect ProgressTimer::shownPart() const {
    const float missing = 1 - percentage_ / 100;
    const Size size{1 - missing * std::clamp(barChangeRate_.x, 0.0f, 1.0f),
                    1 - missing * std::clamp(barChangeRate_.y, 0.0f, 1.0f)};
    // At 25 percent with rates (1, 0) the size is 0.25 by 1. A midpoint of 0.5 then shows x from
    // 0.375 to 0.625, and one of 0 is clamped to show 0 to 0.25.
    return {{std::clamp(midpoint_.x - size.width / 2, 0.0f, 1 - size.width),
             std::clamp(midpoint_.y - size.height / 2, 0.0f, 1 - size.height)},
            size};
}

void ProgressTimer::setContentSize(Size size) {
    // A zero size gives up the bar's own, so the next sprite sets it again.
    hasOwnSize_ = size != Size{};
    Node::setContentSize(size);
}

void ProgressTimer::draw(Renderer& renderer) {
    if (!sprite_ || !sprite_->frame()) return;
    Paint paint = displayedPaint();
    paint.color = modulate(paint.color, {sprite_->color(), sprite_->opacity()});
    const Rect shown = shownPart();
    const Rect source = sprite_->textureRect();
    // Picture rows count from the top: a box from 0 to 0.25 in height takes rows 30 to 40 of 40.
    const Rect part{shown.minX() * source.size.width, (1 - shown.maxY()) * source.size.height,
                    shown.size.width * source.size.width, shown.size.height * source.size.height};
    const Rect target{shown.minX() * width(), shown.minY() * height(), shown.size.width * width(),
                      shown.size.height * height()};
    renderer.drawImagePart(*sprite_->texture(), source, part, target, paint);
}

}  // namespace engine

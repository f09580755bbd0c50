/*
 * Draws a picture in nine parts, so that stretching leaves its corners alone. The setters store
 * frame, insets and size; draw cuts both the picture and the sprite along each axis and pairs the
 * parts. Picture rows count from the top, sprite coordinates from the bottom.
 */
#include "engine/render/Scale9Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// The four cuts along one axis. Caps that would overlap shrink alike, down to `leastMiddle` between them.
std::array<float, 4> cuts(float length, float startCap, float endCap, float leastMiddle) {
    // Length 30 with caps of 20 and 20 and a least middle of 1 leaves room 29 and shrink 0.725, so
    // the cuts are 0, 14.5, 15.5 and 30. Zero caps never exceed the room, so nothing is divided by
    // zero.
    const float room = std::max(length - leastMiddle, 0.0f);
    const float shrink = startCap + endCap > room ? room / (startCap + endCap) : 1;
    return {0, startCap * shrink, length - endCap * shrink, length};
}

}  // namespace

Scale9Sprite* Scale9Sprite::create() {
    return make<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& image, Size size) {
    return create(SpriteFrame::named(image), size);
}

Scale9Sprite* Scale9Sprite::create(SpriteFrame* frame, Size size) {
    Scale9Sprite* sprite = create();
    sprite->setFrame(frame);
    if (size != Size{}) sprite->setContentSize(size);
    return sprite;
}

Scale9Sprite::Scale9Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

bool Scale9Sprite::setImage(const std::string& name) {
    SpriteFrame* frame = SpriteFrame::named(name);
    if (!frame && !name.empty()) return false;
    setFrame(frame);
    return true;
}

void Scale9Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    // Goes past the override, which would mark the size as the sprite's own and stop later frames
    // from setting it.
    if (!hasOwnSize_) Node::setContentSize(originalSize());
}

Insets Scale9Sprite::insets() const {
    if (insets_ != Insets{}) return insets_;
    const float x = std::floor(originalSize().width / 3), y = std::floor(originalSize().height / 3);
    return {x, y, x, y};
}

void Scale9Sprite::setCapInsets(const Rect& center) {
    if (center == Rect{}) return setInsets({});
    // Right and bottom are measured from the current frame, so the frame has to be set first.
    const Size size = originalSize();
    setInsets({center.minX(), center.minY(), std::max(size.width - center.maxX(), 0.0f),
               std::max(size.height - center.maxY(), 0.0f)});
}

void Scale9Sprite::setContentSize(Size size) {
    hasOwnSize_ = true;
    Node::setContentSize(size);
}

void Scale9Sprite::draw(Renderer& renderer) {
    if (!frame_ || contentSize().isEmpty()) return;
    const Paint paint = displayedPaint();
    const Size source = originalSize();
    const Insets caps = insets();
    const auto fromX = cuts(source.width, caps.left, caps.right, 1);
    const auto fromY = cuts(source.height, caps.top, caps.bottom, 1);
    // Takes the caps as cut from the picture, so corners keep their size unless the sprite is too
    // small for both.
    const auto toX = cuts(width(), fromX[1], source.width - fromX[2], 0);
    const auto toY = cuts(height(), fromY[1], source.height - fromY[2], 0);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{fromX[column], fromY[row], fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]};
            // In a sprite 100 high with cuts 0, 10, 90 and 100, row 0 lands at y 90.
            const Rect target{toX[column], height() - toY[row + 1], toX[column + 1] - toX[column],
                              toY[row + 1] - toY[row]};
            renderer.drawImagePart(*frame_->texture(), frame_->rect(), part, target, paint);
        }
    }
}

}  // namespace engine

/*
 * Shows one frame of a texture, stretched to the sprite's size, mirrored or shaded if asked. Each
 * change of picture goes through setFrame, which also updates the size unless the sprite has its
 * own. The texture is measured from its top left and the sprite from its bottom left, so alphaAt
 * and targetOf turn the vertical axis over.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(const std::string& image) {
    return create(SpriteFrame::named(image));
}

Sprite* Sprite::create(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite* Sprite::create(Texture* texture) {
    return create(SpriteFrame::create(texture));
}

Sprite* Sprite::create(Texture* texture, const Rect& rect) {
    return create(SpriteFrame::create(texture, rect));
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

// Defined here because the header only declares Material, and the unique_ptr needs the whole type
// to delete it.
Sprite::~Sprite() = default;

bool Sprite::setImage(const std::string& name) {
    SpriteFrame* frame = SpriteFrame::named(name);
    if (!frame && !name.empty()) return false;
    setFrame(frame);
    return true;
}

std::string Sprite::imageName() const {
    return frame_ ? frame_->name() : "";
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (!hasOwnSize_) Node::setContentSize(textureRect().size);
}

void Sprite::setTexture(Texture* texture) {
    setFrame(SpriteFrame::create(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
    // The rectangle counts from the texture's corner, not the current frame's; without a texture
    // the sprite becomes empty.
    setFrame(SpriteFrame::create(texture(), rect));
}

void Sprite::setContentSize(Size size) {
    hasOwnSize_ = size != Size{};
    Node::setContentSize(hasOwnSize_ ? size : textureRect().size);
}

int Sprite::alphaAt(Point local) const {
    if (!frame_ || contentSize().isEmpty() || !Rect({}, contentSize()).contains(local)) return 0;
    const Image* image = texture()->image();
    if (!image) return 0;
    const float across = local.x / width(), up = local.y / height();
    const Rect& rect = frame_->rect();
    // With a rectangle starting at x 20 and 50 wide, a point a quarter across reads x 32.5, or
    // 57.5 when mirrored.
    return image
        ->pixel(rect.minX() + (isFlippedX_ ? 1 - across : across) * rect.size.width,
                rect.minY() + (isFlippedY_ ? up : 1 - up) * rect.size.height)
        .a;
}

Shader* Sprite::shader() const {
    return material_ ? material_->shader.get() : nullptr;
}

void Sprite::setShader(Shader* shader) {
    // Null on a sprite without a material creates none; an existing material keeps its uniforms.
    if (shader || material_) material().shader = shader;
}

void Sprite::setUniform(const std::string& name, float value) {
    material().uniforms[name] = {1, {value, 0}};
}

void Sprite::setUniform(const std::string& name, Point value) {
    material().uniforms[name] = {2, {value.x, value.y}};
}

Material& Sprite::material() {
    if (!material_) material_ = std::make_unique<Material>();
    return *material_;
}

Rect Sprite::targetOf(const Rect& source) const {
    const Rect& whole = frame_->rect();
    const float scaleX = width() / whole.size.width, scaleY = height() / whole.size.height;
    // For a frame {10, 20, 100, 50} on a sprite of 200 by 100, the source {10, 20, 50, 25} gives
    // {0, 50, 100, 50}, the upper left quarter; mirrored across, that becomes {200, 50, -100, 50}.
    Rect target{(source.minX() - whole.minX()) * scaleX, (whole.maxY() - source.maxY()) * scaleY,
                source.size.width * scaleX, source.size.height * scaleY};
    if (isFlippedX_) target = {width() - target.minX(), target.minY(), -target.size.width, target.size.height};
    if (isFlippedY_) target = {target.minX(), height() - target.minY(), target.size.width, -target.size.height};
    return target;
}

void Sprite::draw(Renderer& renderer) {
    if (!frame_) return;
    // Clips to the texture, while targetOf scales by the whole frame, so the part outside leaves a
    // gap instead of stretching the rest.
    const Rect source = frame_->rect().intersection(texture()->bounds());
    if (source.size.isEmpty()) return;
    Paint paint = displayedPaint();
    paint.material = material_.get();
    renderer.drawImage(*texture(), source, targetOf(source), paint);
}

}  // namespace engine

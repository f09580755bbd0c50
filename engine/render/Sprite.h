#pragma once

#include <memory>
#include <string>

#include "engine/render/PaintedNode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Material;
class Shader;

/// A picture, anchored at its centre. It has the size of its frame until it is given a size of its own.
class Sprite : public PaintedNode {
public:
    /// None of these returns null: without an image the sprite is empty.
    static Sprite* create();
    static Sprite* create(const std::string& image);
    static Sprite* create(SpriteFrame* frame);
    static Sprite* create(Texture* texture);
    static Sprite* create(Texture* texture, const Rect& rect);
    Sprite();
    ~Sprite() override;

    /// Shows the cached frame of that name, else the image file; an empty name shows nothing. A missing image is
    /// logged, changes nothing and yields false.
    virtual bool setImage(const std::string& name);
    /// Empty without a frame, and for one made in code.
    std::string imageName() const;

    SpriteFrame* frame() const { return frame_; }
    void setFrame(SpriteFrame* frame);
    Texture* texture() const { return frame_ ? frame_->texture() : nullptr; }
    /// Shows the whole texture.
    void setTexture(Texture* texture);
    Rect textureRect() const { return frame_ ? frame_->rect() : Rect{}; }
    /// Shows this rectangle of the texture (origin top left); what lies outside the texture stays empty.
    void setTextureRect(const Rect& rect);

    /// Stretches this and every later frame to the size. A zero size goes back to the frames' own.
    void setContentSize(Size size) override;

    /// Mirroring affects only the picture, not the children.
    bool isFlippedX() const { return isFlippedX_; }
    void setFlippedX(bool flipped) { isFlippedX_ = flipped; }
    bool isFlippedY() const { return isFlippedY_; }
    void setFlippedY(bool flipped) { isFlippedY_ = flipped; }

    /// The picture's alpha at a point of the sprite's own space; 0 outside it.
    int alphaAt(Point local) const;

    /// Null is the standard program. A sprite with another one costs a draw call.
    Shader* shader() const;
    void setShader(Shader* shader);
    /// A uniform that the shader lacks is ignored.
    void setUniform(const std::string& name, float value);
    void setUniform(const std::string& name, Point value);

    void draw(Renderer& renderer) override;

private:
    Material& material();
    /// Where a rectangle of the texture lies in the sprite's own space; mirrored ones have a negative size.
    Rect targetOf(const Rect& source) const;

    Ref<SpriteFrame> frame_;
    std::unique_ptr<Material> material_;
    bool hasOwnSize_ = false;
    bool isFlippedX_ = false;
    bool isFlippedY_ = false;
};

}  // namespace engine

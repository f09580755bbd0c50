#pragma once

#include <string>

#include "engine/render/PaintedNode.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

/// Distances inward from the four edges.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets all(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

/// A picture that stretches to any size while its corners keep theirs. It is anchored at its centre, has the size of
/// its frame until it is given one, and is cut in thirds until it is given insets.
class Scale9Sprite : public PaintedNode {
public:
    /// None of these returns null: without an image the sprite is empty.
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& image, Size size = {});
    static Scale9Sprite* create(SpriteFrame* frame, Size size = {});
    Scale9Sprite();

    /// As `Sprite::setImage`. A size and insets that were set are kept.
    virtual bool setImage(const std::string& name);
    std::string imageName() const { return frame_ ? frame_->name() : ""; }
    SpriteFrame* frame() const { return frame_; }
    void setFrame(SpriteFrame* frame);
    /// The size of the unsliced picture.
    Size originalSize() const { return frame_ ? frame_->size() : Size{}; }

    Insets insets() const;
    /// Insets of zero on all sides go back to thirds.
    void setInsets(Insets insets) { insets_ = insets; }
    /// The same, given as the rectangle that stretches (origin top left).
    void setCapInsets(const Rect& center);

    void setContentSize(Size size) override;
    /// Other names for the content size.
    Size preferredSize() const { return contentSize(); }
    void setPreferredSize(Size size) { setContentSize(size); }

    void draw(Renderer& renderer) override;

private:
    Ref<SpriteFrame> frame_;
    Insets insets_;
    bool hasOwnSize_ = false;
};

}  // namespace engine

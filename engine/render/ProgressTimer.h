#pragma once

#include <string>

#include "engine/render/PaintedNode.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A bar that shows a percentage of a sprite's picture, by default from the left. It is anchored at its centre and
/// has the picture's size until it is given one. Without a picture it still keeps its percentage.
class ProgressTimer : public PaintedNode {
public:
    static ProgressTimer* create(Sprite* sprite = nullptr);
    static ProgressTimer* create(const std::string& image);
    ProgressTimer();

    Sprite* sprite() const { return sprite_; }
    /// The sprite only lends its frame, colour and opacity; it does not become a child.
    void setSprite(Sprite* sprite);
    bool setImage(const std::string& name);

    float percentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);

    /// The point, in fractions of the size, from which the bar grows.
    Point midpoint() const { return midpoint_; }
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    /// How much each axis follows the percentage: (1, 0) is a horizontal bar, (0, 1) a vertical one.
    Point barChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(Point rate) { barChangeRate_ = rate; }
    /// The part that shows, in fractions of the size.
    Rect shownPart() const;

    /// Stretches this and every later picture to the size.
    void setContentSize(Size size) override;
    void draw(Renderer& renderer) override;

private:
    Ref<Sprite> sprite_;
    float percentage_ = 0;
    Point midpoint_{0, 0};
    Point barChangeRate_{1, 0};
    bool hasOwnSize_ = false;
};

}  // namespace engine

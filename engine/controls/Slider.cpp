/*
 * Turns a finger's place on the track into a number and shows it as a thumb and a filled bar.
 * Touches go through follow() to setValue(), which clamps the value, lays the parts out and sends
 * the event; changes to the range end there too. layout() works from value_, minimum_ and
 * maximum_, so these are set before it runs. The filled bar sits in a clipping node that narrows
 * as the value falls, so its picture is cropped, not squeezed.
 */
#include "engine/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

/// A thin track is still easy to hit.
constexpr float MIN_TOUCH_HEIGHT = 56;

/// Shows only what lies within its content size.
class Window : public Node {
    void drawTree(Renderer& renderer) override {
        renderer.pushScissor({{}, contentSize()});
        Node::drawTree(renderer);
        renderer.popScissor();
    }
};

Size sizeOf(const Node* node) {
    return node ? node->boundingBox().size : Size{};
}

void placeAt(Node* node, Point anchor, Point position) {
    if (!node) return;
    node->setIgnoresAnchorForPosition(false);
    node->setAnchorPoint(anchor);
    node->setPosition(position);
}

}  // namespace

Slider* Slider::create(const std::string& trackFile, const std::string& progressFile, const std::string& thumbFile) {
    return create(Sprite::create(trackFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

Slider* Slider::create(Node* track, Node* progress, Node* thumb) {
    return make<Slider>(track, progress, thumb);
}

Slider::Slider(Node* track, Node* progress, Node* thumb)
    : track_(track), progress_(progress), filledPart_(make<Window>()), thumb_(thumb) {
    setIgnoresAnchorForPosition(false);
    // The progress bar is a grandchild, so the node between has to pass colour and opacity on as
    // well.
    for (Node* node : {static_cast<Node*>(this), filledPart_.get()}) {
        node->setCascadesColor(true);
        node->setCascadesOpacity(true);
    }
    filledPart_->addChild(progress);
    addChild(track);
    addChild(filledPart_);
    addChild(thumb);
    // The slider's own version would stretch the bars to the size that is being taken from them
    // here.
    Control::setContentSize({sizeOf(track).width, std::max(sizeOf(track).height, sizeOf(thumb).height)});
    layout();
}

void Slider::setContentSize(Size size) {
    Control::setContentSize(size);
    for (Node* bar : {track_.get(), progress_.get()})
        if (bar) bar->setContentSize({size.width, bar->height()});
    layout();
}

void Slider::setValue(float value) {
    // std::clamp() would let NaN through, since comparisons with it are false.
    value_ = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
    layout();
    // A call made by a handler stops here, with its value stored and laid out, and the outer call
    // finishes the event.
    if (std::exchange(isReporting_, true)) return;
    // A handler may drop the last other reference, and isReporting_ is still written afterwards.
    const Ref<Slider> keepAlive(this);
    sendEvent(ControlEvent::ValueChanged);
    isReporting_ = false;
}

void Slider::setMinimumValue(float minimum) {
    minimum_ = minimum;
    // Raising the minimum of 0 to 1 to 5 gives 5 to 5: std::clamp() needs ends that are in order.
    maximum_ = std::max(maximum_, minimum);
    setValue(value_);
}

void Slider::setMaximumValue(float maximum) {
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum);
    setValue(value_);
}

void Slider::onValueChanged(std::function<void(float)> handler, std::string name) {
    if (!handler) return;
    on(
        ControlEvent::ValueChanged, [this, handler = std::move(handler)](Control*, ControlEvent) { handler(value_); },
        std::move(name));
}

void Slider::layout() {
    // An empty range would divide by zero, so the thumb rests at the left. With 3 in 0 to 10 and a
    // width of 200, the thumb stands at 60.
    const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    const float middle = height() / 2;
    placeAt(track_, {0, 0.5f}, {0, middle});
    placeAt(progress_, {0, 0.5f}, {0, middle});
    placeAt(thumb_, {0.5f, 0.5f}, {share * width(), middle});
    filledPart_->setContentSize({share * width(), height()});
    if (thumb_) thumb_->setColor(state() == ControlState::Normal ? colors::WHITE : colors::GRAY);
}

bool Slider::isTouchInside(const Touch& touch) const {
    const float overhang = sizeOf(thumb_).width / 2;
    const float reach = std::max(height(), MIN_TOUCH_HEIGHT);
    // At either end half the thumb sticks out, so the area does too. A height of 20 is widened to
    // 56, starting at -18.
    const Rect area(-overhang, (height() - reach) / 2, width() + 2 * overhang, reach);
    return area.contains(convertToNodeSpace(touch.location));
}

bool Slider::touchBegan(const Touch& touch) {
    if (!acceptsTouch(touch)) return false;
    setHighlighted(true);
    follow(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    follow(touch);
}

void Slider::touchEnded(const Touch&) {
    setHighlighted(false);
}

void Slider::touchCancelled(const Touch&) {
    setHighlighted(false);
}

void Slider::follow(const Touch& touch) {
    // A finger past an end gives a value outside the range, which setValue() clamps: 250 on a
    // width of 200 gives 1.25, then 1.
    if (isEnabled() && width() > 0)
        setValue(std::lerp(minimum_, maximum_, convertToNodeSpace(touch.location).x / width()));
}

}  // namespace engine

/*
 * Shows a background and a title that can differ by control state, and turns touches into control
 * events. Each state has a `Look` whose unset fields fall back to the normal state. Setters that
 * change a look finish in `layout`, which refreshes the title, the size and the visibility of all
 * parts. Touch handlers follow a single press from `touchBegan` until `letGo`, changing the
 * highlight on the way. Zoom and title shrinking are applied only in `drawTree`.
 */
#include "engine/controls/Button.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

namespace engine {

namespace {

// Both lie behind whatever else is added to the button.
constexpr int BACKGROUND_Z = -2;
// Above the background, so that the picture does not cover the title.
constexpr int TITLE_Z = -1;

/// The room on each side of the title.
constexpr Size TITLE_MARGIN{10, 4};
// A title that would need a smaller scale than this sticks out instead.
constexpr float SMALLEST_TITLE_SCALE = 0.5f;
constexpr float PRESSED_ZOOM = 1.08f;
/// A soft shadow in a hit image does not count as part of the shape.
constexpr int HIT_ALPHA = 32;

// The place of the lowest set bit, at most 3: the value 1 gives slot 0, 4 gives slot 2, and 8
// gives slot 3. If several bits are set, the lowest one decides.
size_t slotOf(ControlState state) {
    return std::min(std::countr_zero(static_cast<unsigned>(state)), 3);
}

// Without a colour the label's own stays untouched. A node of any other kind is left as it is.
void showTitle(Node* node, const std::string& title, std::optional<Color3> color) {
    if (auto* label = cast<Label>(node)) {
        label->setText(title);
        if (color) label->setFillColor(*color);
    } else if (auto* bitmapLabel = cast<BitmapLabel>(node)) {
        bitmapLabel->setText(title);
        if (color) bitmapLabel->setColor(*color);
    }
}

}  // namespace

Button* Button::create() {
    return make<Button>();
}

Button* Button::create(const std::string& backgroundFile, const std::string& title) {
    return create(Scale9Sprite::create(backgroundFile), title);
}

Button* Button::create(Scale9Sprite* background, const std::string& title) {
    Button* button = create();
    button->setBackground(background);
    button->setTitle(title);
    return button;
}

Button::Button() {
    setIgnoresAnchorForPosition(false);
    setCascadesColor(true);
    setCascadesOpacity(true);
    // Gives the normal state its label at once, because `layout` and `drawTree` use the title node
    // without checking for null. During construction the call reaches this class's own `layout`,
    // not an override.
    setTitleLabel(Label::create());
}

Button::~Button() = default;

Button::Look& Button::look(ControlState state) {
    return looks_[slotOf(state)];
}

template <class Field>
const Field& Button::inherited(Field Look::*field, ControlState state) const {
    const Field& own = looks_[slotOf(state)].*field;
    return own ? own : looks_[slotOf(ControlState::Normal)].*field;
}

void Button::replacePart(Node* oldPart, Node* newPart, int zOrder) {
    // States may share one node, so the old part leaves the button only when no look refers to it
    // any more. The caller must therefore have stored the new part already.
    const bool isStillUsed = std::any_of(looks_.begin(), looks_.end(), [oldPart](const Look& look) {
        return look.background.get() == oldPart || look.label.get() == oldPart;
    });
    if (!isStillUsed) removeChild(oldPart);
    if (newPart && newPart->parent() != this) addChild(newPart, zOrder);
    layout();
}

Scale9Sprite* Button::background(ControlState state) const {
    return inherited(&Look::background, state);
}

void Button::setBackground(Scale9Sprite* background, ControlState state) {
    // The `Ref` keeps the old background alive while `replacePart` compares and removes it.
    const Ref<Scale9Sprite> old = std::exchange(look(state).background, background);
    replacePart(old, background, BACKGROUND_Z);
}

void Button::setBackgroundFile(const std::string& file, ControlState state) {
    setBackground(file.empty() ? nullptr : Scale9Sprite::create(file), state);
}

void Button::setBackgroundFrame(SpriteFrame* frame, ControlState state) {
    setBackground(frame ? Scale9Sprite::create(frame) : nullptr, state);
}

const std::string& Button::title(ControlState state) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    const auto& title = inherited(&Look::title, state);
    return title ? *title : none;
}

void Button::setTitle(const std::string& title, ControlState state) {
    look(state).title = title;
    layout();
}

Color3 Button::titleColor(ControlState state) const {
    return inherited(&Look::titleColor, state).value_or(colors::WHITE);
}

void Button::setTitleColor(Color3 color, ControlState state) {
    look(state).titleColor = color;
    layout();
}

Node* Button::titleNode(ControlState state) const {
    return inherited(&Look::label, state);
}

// Null when the title is a `BitmapLabel` or another kind of node, which is why the font getters
// have fallbacks.
Label* Button::titleLabel(ControlState state) const {
    return cast<Label>(titleNode(state));
}

void Button::setTitleLabel(Node* label, ControlState state) {
    // The normal state must not be without a label, since the others fall back to it.
    if (!label && state == ControlState::Normal) label = Label::create();
    const Ref<Node> old = std::exchange(look(state).label, label);
    replacePart(old, label, TITLE_Z);
}

// Gives the state a label of its own before its font changes; otherwise a change for one state
// would show in the normal one too. The new label starts with the inherited font, size and stroke.
// A bitmap label in this state is replaced.
Label* Button::ownLabel(ControlState state) {
    if (auto* label = cast<Label>(look(state).label)) return label;
    Label* label = Label::create("", titleFont(state), titleFontSize(state));
    if (const Label* model = titleLabel(state)) label->enableStroke(model->strokeColor(), model->strokeSize());
    setTitleLabel(label, state);
    return label;
}

std::string Button::titleFont(ControlState state) const {
    const Label* label = titleLabel(state);
    return label ? label->fontName() : "";
}

void Button::setTitleFont(const std::string& font, ControlState state) {
    ownLabel(state)->setFontName(font);
    layout();
}

float Button::titleFontSize(ControlState state) const {
    const Label* label = titleLabel(state);
    return label ? label->fontSize() : Label::DEFAULT_FONT_SIZE;
}

void Button::setTitleFontSize(float size, ControlState state) {
    ownLabel(state)->setFontSize(size);
    layout();
}

void Button::setTitleBitmapFont(const std::string& fontFile, ControlState state) {
    setTitleLabel(BitmapLabel::create(title(state), fontFile), state);
}

void Button::setLabelAnchorPoint(Point anchor) {
    // No layout here: an override of `layout` may call this.
    labelAnchorPoint_ = anchor;
    for (const Look& look : looks_)
        if (look.label) look.label->setAnchorPoint(anchor);
}

void Button::setPreferredSize(Size size) {
    preferredSize_ = size;
    // Has to name the base class: this class's `setContentSize` leads back here and would recurse
    // without end.
    Control::setContentSize(size);
    // Fills in the sides that were given as zero or less.
    layout();
}

void Button::setContentSize(Size size) {
    setPreferredSize(size);
}

void Button::setHitImage(const std::string& file) {
    // Without a hit image the whole area takes touches again.
    hitImage_ = file.empty() ? nullptr : Image::load(file);
}

void Button::setLoading(bool loading) {
    // Lays out just once, on the change from loading to not loading, to catch up on what `layout`
    // skipped meanwhile.
    if (std::exchange(isLoading_, loading) && !loading) layout();
}

Size Button::naturalSize() const {
    // Measured in the normal state, so that a press does not move the button's children.
    const Size picture = background() ? background()->originalSize() : Size{};
    const Size text = titleNode()->boundingBox().size;
    if (text.width <= 0) return picture;
    // A picture of 100 by 40 with a title of 120 by 30 gives max(100, 140) by max(40, 38), so 140
    // by 40.
    return {std::max(picture.width, text.width + 2 * TITLE_MARGIN.width),
            std::max(picture.height, text.height + 2 * TITLE_MARGIN.height)};
}

void Button::layout() {
    if (isLoading_) return;
    const ControlState current = state();
    // Without any title colour the label keeps its own.
    const bool isColored =
        std::any_of(looks_.begin(), looks_.end(), [](const Look& look) { return look.titleColor.has_value(); });
    // The current state comes last: when it shares the normal state's label, its text and colour
    // must win. The texts must be in place before `naturalSize` measures the title.
    for (const ControlState shown : {ControlState::Normal, current})
        showTitle(titleNode(shown), title(shown), isColored ? std::optional(titleColor(shown)) : std::nullopt);

    const Size natural = naturalSize();
    // Each side is decided separately: a preferred size of 200 by 0 fixes the width and leaves the
    // height to the content.
    Control::setContentSize({preferredSize_.width > 0 ? preferredSize_.width : natural.width,
                             preferredSize_.height > 0 ? preferredSize_.height : natural.height});
    for (const Look& look : looks_) {
        if (Scale9Sprite* picture = look.background) {
            if (!picture->parent()) addChild(picture, BACKGROUND_Z);
            // Compares nodes, not states, so a picture shared by several looks gets the same
            // answer each time round the loop.
            picture->setVisible(picture == background(current));
            picture->setContentSize(contentSize());
            picture->setAnchorPoint({0.5f, 0.5f});
            picture->setPosition(contentCenter());
        }
        if (Node* label = look.label) {
            if (!label->parent()) addChild(label, TITLE_Z);
            label->setVisible(label == titleNode(current));
            label->setAnchorPoint(labelAnchorPoint_);
            label->setPosition(contentCenter());
        }
    }
}

float Button::titleFit() const {
    const float room = width() - 2 * TITLE_MARGIN.width;
    const float needed = titleNode(state())->boundingBox().size.width;
    // With 80 points of room, a title of 100 gets 0.8, while one of 200 would get 0.4 and is held
    // at 0.5. Without a background there is nothing to fit into, so the title keeps its size.
    return background(state()) && needed > room && needed > 0 ? std::max(SMALLEST_TITLE_SCALE, room / needed) : 1;
}

void Button::drawTree(Renderer& renderer) {
    // Zoom and fit exist only while drawing, so that sizes and scales stay what code has set or measured.
    if (isHighlighted() && isEnabled() && zoomsOnTouchDown_) {
        // Keeps the centre in place while zooming: for a centre x of 50 the shift is -4, and 50 *
        // 1.08 - 4 is 50 again.
        const Point shift = contentCenter() * (1 - PRESSED_ZOOM);
        const AffineTransform zoom{PRESSED_ZOOM, 0, 0, PRESSED_ZOOM, shift.x, shift.y};
        renderer.setTransform(zoom.then(renderer.transform()));
    }
    Node* label = titleNode(state());
    const Point scale(label->scaleX(), label->scaleY());
    // Measured before the label is rescaled, since the fit depends on its present bounding box.
    const float fit = titleFit();
    label->setScale(scale.x * fit, scale.y * fit);
    Control::drawTree(renderer);
    // Puts the set scale back. Otherwise the fit would be multiplied in again on later frames, and
    // `layout` would measure a shrunken title.
    label->setScale(scale.x, scale.y);
}

bool Button::isTouchInside(const Touch& touch) const {
    if (contentSize().isEmpty() || !Control::isTouchInside(touch)) return false;
    if (!hitImage_) return true;
    const Point local = convertToNodeSpace(touch.location);
    const Size pixels = hitImage_->size();
    const auto x = static_cast<int>(local.x / width() * pixels.width);
    // Flips y, which points up in the node while the image rows are counted from the top: a touch
    // at 30 of 40 points falls on row 20 of 80.
    const auto y = static_cast<int>((1 - local.y / height()) * pixels.height);
    return hitImage_->pixel(x, y).a >= HIT_ALPHA;
}

bool Button::touchBegan(const Touch& touch) {
    // A second finger is refused while the first still holds the button.
    if (isPushed_ || !acceptsTouch(touch)) return false;
    isPushed_ = isFingerInside_ = true;
    setHighlighted(true);
    sendEvent(ControlEvent::TouchDown);
    return true;
}

void Button::touchMoved(const Touch& touch) {
    if (!isPushed_ || !isEnabled()) return;
    const bool isInside = isTouchInside(touch);
    // The exchange yields where the finger was before. If that has not changed, this is a plain
    // drag; otherwise the finger has crossed the edge and the highlight follows it.
    if (std::exchange(isFingerInside_, isInside) == isInside)
        return sendEvent(isInside ? ControlEvent::DragInside : ControlEvent::DragOutside);
    setHighlighted(isInside);
    sendEvent(isInside ? ControlEvent::DragEnter : ControlEvent::DragExit);
}

void Button::touchEnded(const Touch& touch) {
    if (!isPushed_) return;
    // Comes before the event, so that a handler finds the button released, and before the enabled
    // check, so that a button disabled in mid-press does not stay pushed.
    letGo();
    if (isEnabled()) sendEvent(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void Button::touchCancelled(const Touch&) {
    if (!isPushed_) return;
    letGo();
    if (isEnabled()) sendEvent(ControlEvent::TouchCancel);
}

void Button::letGo() {
    isPushed_ = false;
    setHighlighted(false);
}

void Button::onExit() {
    // A button taken away in mid-press must not come back still pushed, as `touchBegan` would then
    // refuse new touches. No event is sent for it.
    if (isPushed_) letGo();
    Control::onExit();
}

}  // namespace engine

/*
 * Puts a button in front of a system text view: the button takes the tap and the layout size,
 * while `impl_` holds the text and works the keyboard. The first `setPreferredSize` creates
 * `impl_`. Font and colour set earlier are stored and applied then, but text and the length and
 * height limits are not kept, so the size has to come before them.
 */
#include "mlib/ccext/MTextView.h"

#include "engine/layout/Element.h"
#include "engine/layout/Loader.h"
#include "mlib/c++/MLogger.h"
#include "mlib/ccext/MTextViewImpl.h"

using namespace engine;

namespace mlib {
namespace {

/// A keyboard that comes this close below the view counts as covering it.
constexpr float KEYBOARD_CLEARANCE = 4;

/// The button's title properties style the text; a text view has no title and never zooms.
class MTextViewLoader : public LayoutLoader<MTextView> {
    bool apply(Node* node, const LayoutAttribute& attribute) const override {
        auto* view = cast<MTextView>(node);
        if (attribute.name == "font")
            view->setFontSize(attribute.asNumber());
        else if (attribute.name == "titleColor")
            view->setFontColor(attribute.asColor().rgb());
        else if (attribute.name != "title" && attribute.name != "zoom")
            return LayoutLoader::apply(node, attribute);
        // "title" and "zoom" also end here: they count as handled but change nothing.
        return true;
    }
};

const MTextViewLoader textViewLoader;

}  // namespace

MTextView::MTextView() {
    setZoomsOnTouchDown(false);
    onTap([this] { touchDownAction(); });
}

MTextView::~MTextView() = default;

void MTextView::setPreferredSize(Size size) {
    Button::setPreferredSize(size);
    if (impl_) return impl_->setContentSize(size);

    impl_ = __createSystemTextView(this);
    impl_->initWithSize(size);
    // A layout sets the look before the size.
    setFont(fontName_, fontSize_);
    setFontColor(fontColor_);
}

std::string MTextView::getText() const {
    return impl_ ? impl_->getText() : "";
}

void MTextView::setText(const std::string& text) {
    if (impl_) impl_->setText(text);
}

void MTextView::setFont(const std::string& name, int size) {
    fontName_ = name;
    fontSize_ = size;
    // A size of zero or less is remembered but not passed on.
    if (impl_ && size > 0) impl_->setFont(name, size);
}

void MTextView::setFontColor(Color3 color) {
    fontColor_ = color;
    if (impl_) impl_->setFontColor(color);
}

void MTextView::setMaxLength(int length) {
    if (impl_) impl_->setMaxLength(length);
}

void MTextView::setMaxHeight(float height) {
    if (impl_) impl_->setMaxHeight(height);
}

void MTextView::setFocus() {
    // Without `impl_` the flag stays down, so a call made too early does not use up the opening.
    if (impl_ && !std::exchange(isFocused_, true)) impl_->openKeyboard();
}

void MTextView::endEditing() {
    if (impl_) impl_->closeKeyboard();
}

void MTextView::touchDownAction() {
    if (impl_) impl_->openKeyboard();
}

void MTextView::keyboardWillShow(const MKeyboardMove& move) {
    Rect box = worldBoundingBox();
    box.origin.y -= KEYBOARD_CLEARANCE;
    if (!box.intersects(move.end)) return logInfo("needn't to adjust view layout.");

    // With the view's bottom at 200 and the keyboard's top at 300, the lowered box starts at 196
    // and the shift is 104, clearance included.
    keyboardAdjustment_ = move.end.maxY() - box.minY();
    if (!impl_) return;
    if (!isAutoSizing_) return impl_->doAnimationWhenKeyboardMove(move.duration, keyboardAdjustment_);
    // When auto-sizing, the delegate is told the keyboard height to make room itself, so the
    // view's own shift is zero.
    impl_->doAnimationWhenKeyboardMove(0, 0);
    if (getDelegate()) getDelegate()->textViewKeyboardWillShow(this, move.end.size.height, move.duration);
}

void MTextView::keyboardWillHide(const MKeyboardMove& move) {
    if (!impl_) return;
    // Negates the shift stored on showing: 104 becomes -104.
    if (!isAutoSizing_) return impl_->doAnimationWhenKeyboardMove(move.duration, -keyboardAdjustment_);
    // The frame at the start of the move is the one the keyboard had while it was shown.
    if (getDelegate()) getDelegate()->textViewKeyboardWillHide(this, move.begin.size.height, move.duration);
    impl_->doAnimationWhenKeyboardMove(0, 0);
}

void MTextView::keyboardChangeFrame(const MKeyboardMove& move) {
    if (isAutoSizing_ && getDelegate())
        getDelegate()->textViewKeyboardChangeFrame(this, move.end.size.height, move.duration);
}

void MTextView::onExit() {
    // Closes the keyboard before the view leaves the scene, so that it does not stay open without
    // it.
    endEditing();
    Button::onExit();
}

}  // namespace mlib

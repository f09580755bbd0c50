/*
 * Lets the player choose an amount with a slider or by typing, and keeps the two in agreement. The
 * slider is the path by which the amount changes: typing moves it, and its report stores the
 * clamped number, updates the box and tells the owner. The style decides whether typing moves the
 * slider at once or only when editing ends. Binding comes first, then load, which creates the
 * slider, and then reset, which sets the range.
 */
#include "Classes/views/props/AmountPicker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Classes/utils/LayoutAdjusters.h"
#include "engine/controls/Slider.h"

using Typing = AmountStyle::Typing;
using Input = engine::EditBox::InputMode;

namespace amount_styles {
// name, typing, starts at highest, amount row, input
const AmountStyle SALE{"sale", Typing::MovesSlider, false, true, Input::Numeric};
const AmountStyle BOX_OPENING{"box opening", Typing::MovesSlider, false, true, Input::Numeric};
const AmountStyle GEM_FUSE{"gem fuse", Typing::PreviewOnly, false, true, Input::Numeric};
const AmountStyle FRAGMENT_FUSE{"fragment fuse", Typing::MovesSlider, true, false, Input::Numeric};
const AmountStyle GEM_TRANSFORM{"gem transform", Typing::PreviewOnly, false, false, Input::Decimal};
const AmountStyle BATCH_TRAINING{"batch training", Typing::MovesSlider, false, true, Input::Numeric};
}  // namespace amount_styles

namespace {

constexpr float AMOUNT_GAP = 10;

}  // namespace

void AmountPicker::bind(engine::Bindings& layout) {
    layout.member("placeholderSlider", placeholderSlider);
    layout.member("layerProgressBar", layerProgressBar);
    layout.member("lblMin", lblMin);
    layout.member("lblMax", lblMax);
    layout.member("editNum", editNum);
    // Styles without the row leave these three members unbound, so other code must test the same
    // flag before using them, as adjustAmount does.
    if (!style.hasAmountRow) return;
    layout.member("layerAmount", layerAmount);
    layout.member("lblAmountTitle", lblAmountTitle);
    layout.member("layerAmountInput", layerAmountInput);
}

void AmountPicker::load(std::function<void(unsigned)> onChanged, std::function<void(long long)> onTyped) {
    changed = std::move(onChanged);
    typed = std::move(onTyped);
    slider_ = engine::Slider::create("slider_bg_clear.png", "pb_yellow.png", "pb_yellow_thumb.png");
    // The placeholder from the layout only supplies position, anchor and scale for the slider
    // created in code.
    slider_->setPosition(placeholderSlider->position());
    slider_->setAnchorPoint(placeholderSlider->anchorPoint());
    slider_->setScale(placeholderSlider->scale());
    slider_->onValueChanged([this](float value) { onSliderChanged(value); }, "onSliderChanged");
    layerProgressBar->addChild(slider_);
    editNum->setInputMode(style.input);
    editNum->setDelegate(this);
    lblMin->setText("");
    lblMax->setText("");
    adjustAmount();
}

void AmountPicker::reset(unsigned highest) {
    highest_ = highest;
    lblMin->setVisible(true);
    lblMax->setVisible(true);
    lblMin->setText("1");
    lblMax->setText(std::to_string(highest));
    // The slider reports every change of its range; only the first amount counts. A range of 1..0 would become
    // 1..1, so an empty one is shown as 1..1 with nothing to take.
    isResetting = true;
    slider_->setMaximumValue(static_cast<float>(std::max(highest, 1u)));
    slider_->setMinimumValue(1);
    isResetting = false;
    // The flag is down again by now, so the report of this change sets the amount; reset does not
    // store it itself.
    slider_->setValue(static_cast<float>(style.startsAtHighest ? highest : 1));
}

// With a highest of 5, 9 becomes 5 and -3 becomes 1. With a highest of 0 the answer is 0, which
// also keeps the clamp from getting a lower bound above its upper one.
unsigned AmountPicker::clamped(long long value) const {
    if (highest_ == 0) return 0;
    return static_cast<unsigned>(std::clamp<long long>(value, 1, highest_));
}

void AmountPicker::onSliderChanged(float value) {
    if (isResetting) return;
    // The slider moves in fractions, and 3.9 counts as 3.
    amount_ = clamped(static_cast<long long>(std::floor(value)));
    // While the player types, the box keeps what is typed; the end of the editing writes the amount back.
    if (!isEditing) showAmount();
    if (changed) changed(amount_);
}

void AmountPicker::setAmount(long long value) {
    // A typed negative number is taken as the lowest, not as a huge unsigned one.
    slider_->setValue(static_cast<float>(std::clamp<long long>(value, 1, std::max(highest_, 1u))));
}

unsigned AmountPicker::amountToSend() {
    // An empty box counts as 1, but the clamp below still gives 0 when there is nothing to take.
    if (editNum->text().empty()) setAmount(1);
    return clamped(amount_);
}

void AmountPicker::showAmount() {
    editNum->setText(std::to_string(amount_));
}

void AmountPicker::hideBounds() {
    lblMin->setVisible(false);
    lblMax->setVisible(false);
}

void AmountPicker::adjustAmount() {
    if (style.hasAmountRow) lutils::centre_row(layerAmount, {lblAmountTitle, layerAmountInput}, AMOUNT_GAP);
}

// "12abc" gives 12, and text without a leading number gives 0, which setAmount then raises to 1.
long long AmountPicker::typedNumber(const std::string& text) {
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    return end == text.c_str() ? 0 : value;
}

void AmountPicker::editBoxEditingBegan(engine::EditBox*) {
    isEditing = true;
    showAmount();
    // The owner is told even though the amount has not changed.
    if (changed) changed(amount_);
}

void AmountPicker::editBoxTextChanged(engine::EditBox*, const std::string& text) {
    // An emptied box is left alone so that the player can clear it and type anew; the end of
    // editing turns it into 1.
    if (text.empty()) return;
    const long long number = typedNumber(text);
    // The owner gets the number as typed, before any clamping, so it may be 0, negative or above
    // the highest.
    if (typed) typed(number);
    if (style.typing == Typing::MovesSlider) setAmount(number);
}

void AmountPicker::editBoxEditingEnded(engine::EditBox*) {
    // The flag must fall before the amount is set, or the slider's report would leave the box
    // untouched.
    isEditing = false;
    const std::string& text = editNum->text();
    setAmount(text.empty() ? 1 : typedNumber(text));
    // Written out here as well, in case the slider does not move: with a highest of 5 and the
    // slider already there, a typed 99 must still turn back into 5.
    showAmount();
}

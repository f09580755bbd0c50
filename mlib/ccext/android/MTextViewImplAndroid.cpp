/*
 * Keeps the text in a label added to the view and hands it to the activity's dialogue for editing.
 * The label is the one store of the text, so the dialogue starts from what it shows; initWithSize
 * creates it and has to run before the methods that touch it. A confirmed text goes through accept
 * to the label and then to the delegate, while a dialogue that closes or cannot open just clears
 * the view's focus.
 */
#include "engine/activity/TextEntry.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLogger.h"
#include "mlib/ccext/MTextViewImpl.h"

using namespace engine;

namespace mlib {
namespace {

constexpr float MARGIN = 5;
constexpr float DEFAULT_FONT_SIZE = 12;
constexpr int LABEL_Z = 9999;
constexpr int UNLIMITED = -1;

/// Shows the text in a label and has it edited in the activity's dialogue.
class MTextViewImplAndroid : public MTextViewImpl {
public:
    using MTextViewImpl::MTextViewImpl;

    void initWithSize(Size size) override {
        label_ = Label::create("", DEFAULT_FONT_SIZE);
        label_->setAnchorPoint({0, 1});
        label_->setAlignment(TextAlignment::Left);
        label_->setShrinksToFit(true);
        getTextView()->addChild(label_, LABEL_Z);
        setContentSize(size);
    }

    void setContentSize(Size size) override {
        // The anchor is the label's top-left corner: a 560 x 200 view gets a 550 x 190 label at
        // (5, 195).
        label_->setDimensions({size.width - 2 * MARGIN, size.height - 2 * MARGIN});
        label_->setPosition(MARGIN, size.height - MARGIN);
    }

    void setFont(const std::string& name, int size) override {
        logInfo("set fontsize: %d", size);
        label_->setFontName(name);
        label_->setFontSize(size);
    }

    void setFontColor(Color3 color) override { label_->setFillColor(color); }
    int getMaxLength() const override { return maxLength_; }
    void setMaxLength(int length) override { maxLength_ = length; }
    float getMaxHeight() const override { return maxHeight_; }
    void setMaxHeight(float height) override { maxHeight_ = height; }
    std::string getText() const override { return label_->text(); }
    void setText(const std::string& text) override { label_->setText(text); }

    void openKeyboard() override {
        if (getDelegate()) getDelegate()->textViewEditingDidBegin(getTextView());

        // The dialogue may outlast the view, so both callbacks check a weak reference first.
        const Weak<MTextView> view = getTextView();
        const auto onClosed = [view] {
            if (view) view->keyboardDidHide();
        };
        const auto onConfirmed = [this, view](const std::string& text) {
            // The view owns this object; holding the view keeps both alive should the delegate
            // remove it during accept.
            if (const Ref<MTextView> held = view.get()) accept(text);
        };
        const TextEntry entry{.text = getText(), .returnKey = TextEntry::ReturnKey::Send, .maxLength = maxLength_};
        // Without this call a failed opening would leave the view marked as focused.
        if (!entry.open(onConfirmed, onClosed)) onClosed();
    }

private:
    /// The delegate is asked for anew each time: any of its calls may end it.
    void accept(const std::string& text) {
        MTextView* view = getTextView();
        // Focus is cleared before the delegate hears of the text, so that a callback may open the
        // dialogue again.
        view->keyboardDidHide();
        setText(text);
        if (getDelegate()) getDelegate()->textViewTextChanged(view, text);
        if (getDelegate()) getDelegate()->textViewEditingDidEnd(view);
        if (getDelegate()) getDelegate()->textViewReturn(view);
    }

    Ref<Label> label_;
    int maxLength_ = UNLIMITED;
    float maxHeight_ = 0;
};

}  // namespace

std::unique_ptr<MTextViewImpl> __createSystemTextView(MTextView* view) {
    return std::make_unique<MTextViewImplAndroid>(view);
}

}  // namespace mlib

#pragma once

#include "engine/controls/Button.h"
#include "engine/controls/DelegateLink.h"

#include <memory>

namespace mlib {

class MTextView;
class MTextViewImpl;

/// A confirmed text is reported as changed, ended and returned, in that order.
class MTextViewDelegate {
public:
    virtual ~MTextViewDelegate() = default;
    virtual void textViewEditingDidBegin(MTextView* /*view*/) {}
    virtual void textViewEditingDidEnd(MTextView* /*view*/) {}
    virtual void textViewTextChanged(MTextView* /*view*/, const std::string& /*text*/) {}
    virtual void textViewReturn(MTextView* view) = 0;

    // For an auto-sizing view, on a platform whose keyboard covers part of the game.
    virtual void textViewKeyboardWillShow(MTextView* /*view*/, float /*keyboardHeight*/, float /*duration*/) {}
    virtual void textViewKeyboardWillHide(MTextView* /*view*/, float /*keyboardHeight*/, float /*duration*/) {}
    virtual void textViewKeyboardChangeFrame(MTextView* /*view*/, float /*keyboardHeight*/, float /*duration*/) {}
    virtual void textViewTextChangeSize(MTextView* /*view*/, float /*height*/) {}
};

/// The keyboard's way from one rectangle of world space to another.
struct MKeyboardMove {
    engine::Rect begin;
    engine::Rect end;
    float duration = 0;
};

/// A field for longer texts; a tap opens the platform's text-entry dialogue. It works once it has a size.
///
///     <MTextView name="textView" size="560,200" image="panel.png" font="22" titleColor="@text"/>
class MTextView : public engine::Button {
public:
    static MTextView* create() { return engine::make<MTextView>(); }
    MTextView();
    ~MTextView() override;

    void setPreferredSize(engine::Size size);
    void setContentSize(engine::Size size) override { setPreferredSize(size); }

    std::string getText() const;
    void setText(const std::string& text);
    MTextViewDelegate* getDelegate() const { return delegate_.get(); }
    void setDelegate(MTextViewDelegate* delegate) { delegate_.set(delegate); }

    void setFont(const std::string& name, int size);
    void setFontName(const std::string& name) { setFont(name, fontSize_); }
    void setFontSize(int size) { setFont(fontName_, size); }
    void setFontColor(engine::Color3 color);
    /// In characters.
    void setMaxLength(int length);
    void setMaxHeight(float height);
    /// Whether the delegate, rather than the platform, makes room for the keyboard.
    bool getAutoSizing() const { return isAutoSizing_; }
    void setAutoSizing(bool isAutoSizing) { isAutoSizing_ = isAutoSizing; }

    /// Opens the dialogue, unless this has done so and the keyboard is still up.
    void setFocus();
    void endEditing();

    // What the platform part reports.
    void keyboardWillShow(const MKeyboardMove& move);
    void keyboardWillHide(const MKeyboardMove& move);
    void keyboardChangeFrame(const MKeyboardMove& move);
    void keyboardDidHide() { isFocused_ = false; }

    void onExit() override;

private:
    void touchDownAction();

    std::unique_ptr<MTextViewImpl> impl_;
    engine::DelegateLink<MTextViewDelegate> delegate_;
    std::string fontName_;
    int fontSize_ = -1;
    engine::Color3 fontColor_;
    /// How far the keyboard overlapped the view when it last appeared.
    float keyboardAdjustment_ = 0;
    bool isFocused_ = false;
    bool isAutoSizing_ = false;
};

}  // namespace mlib

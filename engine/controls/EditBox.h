#pragma once

#include <string>

#include "engine/controls/Button.h"
#include "engine/controls/DelegateLink.h"
#include "engine/input/Ime.h"

namespace engine {

class EditBox;

/// Hears what the player does in an edit box. Text set from code is never reported, so a delegate may rewrite it.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingBegan(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxEditingEnded(EditBox* /*box*/) {}
    /// Follows `editBoxEditingEnded` when the return key ended the editing.
    virtual void editBoxReturned(EditBox* /*box*/) {}
};

/// A single line of text that the player edits after tapping it.
class EditBox : public Button, public TextReceiver {
public:
    /// `Numeric` admits digits only and `Decimal` one point besides; `Phone` also admits the dialling signs.
    enum class InputMode { Any = 0, Email = 1, Numeric = 2, Phone = 3, Url = 4, Decimal = 5, SingleLine = 6 };
    static constexpr int UNLIMITED = -1;

    static EditBox* create();
    static EditBox* create(Size size, Scale9Sprite* background);
    EditBox();
    EditBox(Size size, Scale9Sprite* background);
    ~EditBox() override;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(const std::string& placeholder);
    /// An edit box has no title: it becomes the placeholder.
    void setTitle(const std::string& title, ControlState state = ControlState::Normal) override;

    /// For both the text and the placeholder.
    void setFont(const std::string& font, float size);
    void setFontColor(Color3 color);
    void setPlaceholderColor(Color3 color);
    Label* textLabel() const;
    Label* placeholderLabel() const;

    InputMode inputMode() const { return inputMode_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    bool isPassword() const { return isPassword_; }
    void setPassword(bool masked);
    /// How many characters the player may type.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters) { maxLength_ = characters; }

    EditBoxDelegate* delegate() const { return delegate_.get(); }
    void setDelegate(EditBoxDelegate* delegate) { delegate_.set(delegate); }

    bool isEditing() const { return isEditing_; }
    void beginEditing();
    void endEditing();

    void layout() override;
    void draw(Renderer& renderer) override;
    void onExit() override;

private:
    void textTyped(const std::string& typed) override;
    void backspacePressed() override;
    void returnPressed() override;
    void focusLost() override;
    bool keepsFocusAt(Point world) const override;

    bool admits(char32_t character, const std::u32string& text) const;
    void edit(const std::string& text);
    void showText();

    Ref<Label> textLabel_;
    Ref<Label> placeholderLabel_;
    DelegateLink<EditBoxDelegate> delegate_;
    std::string text_;
    std::string placeholder_;
    InputMode inputMode_ = InputMode::SingleLine;
    int maxLength_ = UNLIMITED;
    bool isPassword_ = false;
    bool isEditing_ = false;
    bool isCaretLit_ = false;
};

}  // namespace engine

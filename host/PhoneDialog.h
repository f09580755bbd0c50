#pragma once

#include <functional>
#include <string>

#include "engine/activity/TextEntry.h"
#include "engine/input/Ime.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
}

namespace host {

/// A dialogue of the phone, drawn over the game: a question or a text field, and two buttons.
/// It is never part of the game's scene; the host hands it the touches while it is open.
class PhoneDialog : public engine::LayerColor, public engine::TextReceiver {
public:
    using Answer = std::function<void(bool confirmed, const std::string& text)>;

    static PhoneDialog* question(const std::string& text, Answer answer);
    static PhoneDialog* textEntry(const engine::TextEntry& entry, Answer answer);
    PhoneDialog(const std::string& title, bool hasField, Answer answer);

    bool isOpen() const { return answer_ != nullptr; }
    bool hasField() const { return field_.get() != nullptr; }
    void tapped(engine::Point location);
    void close(bool confirmed);

    void textTyped(const std::string& utf8) override;
    void backspacePressed() override;
    void returnPressed() override { close(true); }
    void focusLost() override { close(false); }
    bool keepsFocusAt(engine::Point) const override { return true; }

private:
    void addField(engine::Node* panel);
    engine::Node* addButton(engine::Node* panel, const char* name, const char* title, int column);
    bool accepts(char32_t character) const;
    void showText();

    Answer answer_;
    engine::TextEntry entry_;
    engine::Ref<engine::Label> field_;
    engine::Ref<engine::Node> cancelButton_;
    engine::Ref<engine::Node> confirmButton_;
};

}  // namespace host

/*
 * Draws a panel with a title, an optional text field and two buttons, and reports the outcome once
 * through a callback. Both factories share the constructor, which also takes the keyboard focus.
 * Typed characters are filtered into entry_.text, and showText redraws the field from it. Taps,
 * Return and loss of focus all end in close, which empties answer_; that emptiness is what marks
 * the dialogue as closed.
 */
#include "host/PhoneDialog.h"

#include <algorithm>
#include <utility>

#include "engine/base/Text.h"
#include "engine/text/Label.h"

namespace host {

using namespace engine;

namespace {

constexpr float MARGIN = 24;
constexpr float ROW_HEIGHT = 64;
constexpr float FONT_SIZE = 26;
constexpr float PANEL_WIDTH = 560;

constexpr Color4 BACKDROP{0, 0, 0, 150};
constexpr Color4 PANEL{245, 245, 245, 255};
constexpr Color4 FIELD{255, 255, 255, 255};
constexpr Color4 BUTTON{222, 228, 234, 255};
constexpr Color3 INK{33, 33, 33};

Label* addLabel(Node* parent, const std::string& text, Point anchor, Point position) {
    auto* label = Label::create(text, FONT_SIZE);
    label->setColor(INK);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

}  // namespace

PhoneDialog* PhoneDialog::question(const std::string& text, Answer answer) {
    return make<PhoneDialog>(text, false, std::move(answer));
}

PhoneDialog* PhoneDialog::textEntry(const TextEntry& entry, Answer answer) {
    auto* dialog = make<PhoneDialog>(entry.title.empty() ? "Введите текст" : entry.title, true, std::move(answer));
    // The constructor leaves the field empty, so the entry's initial text appears only through
    // showText.
    dialog->entry_ = entry;
    dialog->showText();
    return dialog;
}

PhoneDialog::PhoneDialog(const std::string& title, bool hasField, Answer answer)
    : LayerColor(BACKDROP), answer_(std::move(answer)) {
    // A row takes 64 + 24 = 88, so the panel is 264 high with a field and 176 without. From the
    // bottom up come the buttons at 24, the field at 112 and the title in the top row.
    const int rows = hasField ? 3 : 2;
    auto* panel = LayerColor::create(PANEL, {PANEL_WIDTH, rows * (ROW_HEIGHT + MARGIN)});
    panel->setPosition(contentCenter() - panel->contentCenter());
    addChild(panel);

    addLabel(panel, title, {0, 0.5f}, {MARGIN, panel->height() - (ROW_HEIGHT + MARGIN) / 2});
    if (hasField) addField(panel);
    cancelButton_ = addButton(panel, "cancel", "Отмена", 0);
    confirmButton_ = addButton(panel, "confirm", "ОК", 1);
    // A question takes the focus too, so that Return confirms it; textTyped ignores what is typed
    // there.
    ime::focus(this);
}

void PhoneDialog::addField(Node* panel) {
    auto* box = LayerColor::create(FIELD, {PANEL_WIDTH - 2 * MARGIN, ROW_HEIGHT});
    box->setPosition(MARGIN, ROW_HEIGHT + 2 * MARGIN);
    panel->addChild(box);
    field_ = addLabel(box, "", {0, 0.5f}, {MARGIN / 2, ROW_HEIGHT / 2});
}

Node* PhoneDialog::addButton(Node* panel, const char* name, const char* title, int column) {
    // Each button is (560 - 72) / 2 = 244 wide, so the columns start at 24 and 292 and the right
    // margin is 24 again.
    auto* button = LayerColor::create(BUTTON, {(PANEL_WIDTH - 3 * MARGIN) / 2, ROW_HEIGHT});
    button->setName(name);
    button->setPosition(MARGIN + column * (button->width() + MARGIN), MARGIN);
    panel->addChild(button);
    addLabel(button, title, {0.5f, 0.5f}, button->contentCenter());
    return button;
}

void PhoneDialog::tapped(Point location) {
    if (confirmButton_->containsWorldPoint(location))
        close(true);
    else if (cancelButton_->containsWorldPoint(location))
        close(false);
}

void PhoneDialog::close(bool confirmed) {
    // The answer is taken out first, so a second close, or one that focusLost makes while the
    // focus is given up, finds nothing to call.
    const Answer answer = std::exchange(answer_, nullptr);
    if (ime::focused() == this) ime::blur();
    if (answer) answer(confirmed, entry_.text);
}

bool PhoneDialog::accepts(char32_t character) const {
    // A maxLength of 0 or less sets no limit. The length is unsigned and the limit signed, hence
    // the comparison that handles both.
    if (entry_.maxLength > 0 && std::cmp_greater_equal(utf8::length(entry_.text), entry_.maxLength)) return false;
    const bool isDigit = character >= U'0' && character <= U'9';
    switch (entry_.mode) {
        case TextEntry::Mode::Numeric: return isDigit;
        case TextEntry::Mode::Decimal: return isDigit || character == U'.';
        case TextEntry::Mode::PhoneNumber: return isDigit || character == U'+';
        default: return character >= U' ';
    }
}

void PhoneDialog::textTyped(const std::string& typed) {
    if (!field_) return;
    // Characters are judged one at a time, with the length checked again after each: "12a4" in a
    // numeric field leaves "124", and a long paste stops at the limit.
    for (const char32_t character : utf8::decode(typed))
        if (accepts(character)) entry_.text += utf8::encode({&character, 1});
    showText();
}

void PhoneDialog::backspacePressed() {
    if (!field_ || entry_.text.empty()) return;
    // Cuts a whole character, not a byte, since a Cyrillic letter takes two bytes in UTF-8.
    entry_.text = utf8::prefix(entry_.text, utf8::length(entry_.text) - 1);
    showText();
}

void PhoneDialog::showText() {
    constexpr size_t MOST_THAT_COULD_FIT = 100;
    std::u32string shown = utf8::decode(entry_.text);
    if (entry_.flag == TextEntry::Flag::Password) shown.assign(shown.size(), U'•');
    // Keeps the last 100 characters, which bounds the number of measurements below: of 250 the
    // first 150 go, of 30 none.
    shown.erase(0, shown.size() - std::min(shown.size(), MOST_THAT_COULD_FIT));

    // A text too long for the field shows its end, where the typing happens.
    for (;; shown.erase(0, 1)) {
        // The cursor bar is measured with the text, so it has to fit into the 512 - 24 = 488 as
        // well.
        field_->setText(utf8::encode(shown) + "|");
        if (shown.empty() || field_->width() <= field_->parent()->width() - MARGIN) return;
    }
}

}  // namespace host

/*
 * Shows one line of text or a placeholder, and edits it with what the input method sends. A tap
 * leads to beginEditing(), which takes the focus and starts the caret's timer; focusLost() undoes
 * this. Typed characters pass admits() and then edit(), which stores them through setText() and
 * tells the delegate. The text is kept unmasked and in full in text_, and showText() works out
 * afresh which part of it the label shows. Delegate calls may release the box, so the methods that
 * make them hold a reference to it first.
 */
#include "engine/controls/EditBox.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/render/Renderer.h"
#include "engine/text/Emoji.h"
#include "engine/text/Label.h"

namespace engine {

namespace {

constexpr const char* CARET_TIMER = "editbox.caret";
constexpr float CARET_BLINK_SECONDS = 0.5f;
constexpr float CARET_WIDTH = 2;
constexpr float PADDING = 12;
constexpr char32_t PASSWORD_MASK = U'•';

Label* makeLineLabel(Color3 color) {
    Label* label = Label::create();
    // Anchored at the middle of the left edge, so layout() can place a line by its start whatever
    // its length.
    label->setAnchorPoint({0, 0.5f});
    label->setFillColor(color);
    return label;
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

}  // namespace

EditBox* EditBox::create() {
    return make<EditBox>();
}

EditBox* EditBox::create(Size size, Scale9Sprite* background) {
    return make<EditBox>(size, background);
}

EditBox::EditBox() : textLabel_(makeLineLabel(colors::WHITE)), placeholderLabel_(makeLineLabel(colors::GRAY)) {
    setZoomsOnTouchDown(false);
    addChild(placeholderLabel_);
    addChild(textLabel_);
    onTap([this] { beginEditing(); });
}

EditBox::EditBox(Size size, Scale9Sprite* background) : EditBox() {
    setBackground(background);
    setPreferredSize(size);
}

EditBox::~EditBox() = default;

void EditBox::setText(const std::string& text) {
    text_ = text;
    showText();
}

void EditBox::setPlaceholder(const std::string& placeholder) {
    placeholder_ = placeholder;
    placeholderLabel_->setText(placeholder);
}

// Titles for states other than Normal are dropped, as there is just one placeholder.
void EditBox::setTitle(const std::string& title, ControlState state) {
    if (state == ControlState::Normal) setPlaceholder(title);
}

void EditBox::setFont(const std::string& font, float size) {
    for (Label* label : {textLabel(), placeholderLabel()}) {
        label->setFontName(font);
        label->setFontSize(size);
    }
    showText();
}

void EditBox::setFontColor(Color3 color) {
    textLabel_->setFillColor(color);
}

void EditBox::setPlaceholderColor(Color3 color) {
    placeholderLabel_->setFillColor(color);
}

Label* EditBox::textLabel() const {
    return textLabel_;
}

Label* EditBox::placeholderLabel() const {
    return placeholderLabel_;
}

void EditBox::setPassword(bool masked) {
    isPassword_ = masked;
    showText();
}

void EditBox::layout() {
    // The button's layout comes first, so that the lines below are placed by the size that it
    // leaves.
    Button::layout();
    textLabel_->setPosition(PADDING, height() / 2);
    placeholderLabel_->setPosition(PADDING, height() / 2);
    placeholderLabel_->setMaxWidth(std::max(0.f, width() - 2 * PADDING));
    showText();
}

// Masks the password, joins emoji and picks the longest ending of the text that fits between the
// paddings. It has to run again whenever the text, the font, the mask or the box's size changes.
void EditBox::showText() {
    placeholderLabel_->setVisible(text_.empty());
    std::u32string shown = isPassword_ ? std::u32string(utf8::length(text_), PASSWORD_MASK) : utf8::decode(text_);
    // A joined emoji is shown whole or not at all.
    emoji::join(shown);
    const auto showFrom = [&](size_t start) {
        textLabel_->setText(utf8::encode(emoji::spelled(std::u32string_view(shown).substr(start))));
        return textLabel_->width() <= width() - 2 * PADDING;
    };
    // A box no wider than its two paddings has no room for any ending, so the search is pointless
    // there.
    if (showFrom(0) || width() <= 2 * PADDING) return;

    // A text that is too long shows its end, where the typing happens.
    size_t tooEarly = 0;
    // The search keeps two bounds: the text from tooEarly on is too wide, and from fitting on it
    // has room, at worst as an empty ending. With 10 characters of which the last 4 fit, it tries
    // 5 (too wide), 7 (fits) and 6 (fits), and stops at 6.
    size_t fitting = shown.size();
    while (fitting - tooEarly > 1) {
        const size_t middle = (tooEarly + fitting) / 2;
        (showFrom(middle) ? fitting : tooEarly) = middle;
    }
    // The last start tried may have been one that was too wide, so the label is set once more.
    showFrom(fitting);
}

void EditBox::draw(Renderer& renderer) {
    if (!isEditing_ || !isCaretLit_) return;
    const float caretHeight = textLabel_->fontSize();
    const Rect caret(textLabel_->boundingBox().maxX(), (height() - caretHeight) / 2, CARET_WIDTH, caretHeight);
    renderer.fillRect(caret, {textLabel_->fillColor(), displayedOpacity()});
}

void EditBox::beginEditing() {
    if (isEditing_ || !isEnabled()) return;
    const Ref<EditBox> keepAlive(this);
    // Set before the delegate is called, so that a call to beginEditing() from there returns at
    // once.
    isEditing_ = isCaretLit_ = true;
    schedule(
        CARET_TIMER, [this] { isCaretLit_ = !isCaretLit_; }, CARET_BLINK_SECONDS);
    ime::focus(this);
    if (EditBoxDelegate* listener = delegate()) listener->editBoxEditingBegan(this);
}

void EditBox::endEditing() {
    // Another receiver may have the focus by now, and must not lose it because this box is told to
    // stop.
    if (ime::focused() == this) ime::blur();
}

void EditBox::focusLost() {
    // The timer stops even if isEditing_ is already false, as it is when onExit() gives up the
    // focus. The exchange below keeps the end of one editing from being reported twice.
    unschedule(CARET_TIMER);
    if (!std::exchange(isEditing_, false)) return;
    const Ref<EditBox> keepAlive(this);
    if (EditBoxDelegate* listener = delegate()) listener->editBoxEditingEnded(this);
}

void EditBox::returnPressed() {
    const Ref<EditBox> keepAlive(this);
    endEditing();
    if (EditBoxDelegate* listener = delegate()) listener->editBoxReturned(this);
}

bool EditBox::keepsFocusAt(Point world) const {
    return containsWorldPoint(world);
}

void EditBox::onExit() {
    // The screen is going away: its delegate must not react to that as if the player had finished.
    isEditing_ = false;
    endEditing();
    Button::onExit();
}

bool EditBox::admits(char32_t character, const std::u32string& text) const {
    // Characters are counted before emoji are joined, so one emoji made of several uses up
    // several. Zero or a negative length sets no limit.
    if (maxLength_ > 0 && text.size() >= static_cast<size_t>(maxLength_)) return false;
    switch (inputMode_) {
        case InputMode::Numeric: return isDigit(character);
        case InputMode::Decimal: return isDigit(character) || (character == U'.' && text.find(U'.') == text.npos);
        case InputMode::Phone:
            return isDigit(character) || std::u32string_view(U"+-*#() ").find(character) != text.npos;
        default: return character >= U' ' && character != U'\x7f' && character != utf8::REPLACEMENT;
    }
}

void EditBox::textTyped(const std::string& typed) {
    std::u32string text = utf8::decode(text_);
    // Each character is checked against the text as it has grown so far. Pasting "1.2.3" into an
    // empty Decimal box gives "1.23": the second point is refused, and the 3 after it still gets
    // in.
    for (const char32_t character : utf8::decode(typed))
        if (admits(character, text)) text += character;
    edit(utf8::encode(text));
}

void EditBox::backspacePressed() {
    if (text_.empty()) return;
    // A joined emoji goes at once, as it came.
    std::u32string characters = utf8::decode(text_);
    // Joining makes each emoji a single element, so that pop_back() removes all of it; spelled()
    // turns the remaining ones back before they are stored.
    emoji::join(characters);
    characters.pop_back();
    edit(utf8::encode(emoji::spelled(characters)));
}

// Changes made by the player go through here, which is what reports them; setText() alone stays
// silent. If every typed character was refused, the text is the same and the delegate hears
// nothing.
void EditBox::edit(const std::string& text) {
    if (text == text_) return;
    const Ref<EditBox> keepAlive(this);
    // Keeps the caret visible right after a key, wherever its blinking had got to.
    isCaretLit_ = true;
    setText(text);
    if (EditBoxDelegate* listener = delegate()) listener->editBoxTextChanged(this, text);
}

}  // namespace engine

/*
 * Shows parsed markup as child nodes: a label for each run of one style on a line, and an
 * underline below links. Changes of text, base style or width lead to a complete new layout from
 * the stored source, so children and links do not outlive a change. The layout parses, joins
 * emoji, measures, breaks lines, sets the node's own size and then places the lines from the top
 * down. A touch remembers the address it began on and passes it to the handler when it ends as a
 * tap.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/activity/Activity.h"
#include "engine/base/Text.h"
#include "engine/render/DrawNode.h"
#include "engine/text/Emoji.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float LINE_GAP = 2;
constexpr float UNDERLINE_THICKNESS = 1.5f;
constexpr float UNDERLINE_DROP = 4;
/// A finger that travels further than this is scrolling, not tapping.
constexpr float TAP_SLOP = 16;

Font& font() {
    return Font::named(Font::MAIN_FILE);
}

/// The largest font on the line. A blank line has that of its line end.
float fontSizeOf(const StyledText& text, const TextLine& line) {
    // Reads the style at `begin` even for a blank line, so that must be the index of a character.
    float size = text.styleAt(line.begin).fontSize;
    for (std::size_t i = line.begin; i < line.end; ++i) size = std::max(size, text.styleAt(i).fontSize);
    return size;
}

void openAddress(const std::string& address) {
    activity::call(activity::JavaClass::App, "openUrl", "(Ljava/lang/String;)V", {address});
}

}  // namespace

RichText* RichText::create(const std::string& html, float width) {
    auto* richText = make<RichText>();
    // The width comes first, so that the text is laid out only once, and at the right width.
    richText->setContentSize({width, 0});
    richText->setText(html);
    return richText;
}

RichText::RichText() : onLink_(openAddress) {
    // The override would lay out, so the base is called directly.
    Layer::setContentSize({});
    setIgnoresAnchorForPosition(false);
    setAnchorPoint({0, 0});
    setCascadesColor(true);
    setCascadesOpacity(true);
    setTouchEnabled(true);
}

void RichText::setText(const std::string& html) {
    text_ = html;
    layOut();
}

void RichText::setFontSize(float size) {
    baseStyle_.fontSize = size;
    layOut();
}

void RichText::setFillColor(Color3 color) {
    baseStyle_.color = color;
    layOut();
}

void RichText::setContentSize(Size size) {
    wrapWidth_ = size.width;
    layOut();
}

void RichText::layOut() {
    removeAllChildren();
    // The links hold references to the labels just removed and would otherwise still answer
    // touches.
    links_.clear();
    StyledText text = parseMarkup(text_, baseStyle_);
    // A joined emoji is measured as its label will draw it: one character, of the style where it starts.
    if (const std::vector<std::size_t> starts = emoji::join(text.characters); !starts.empty()) {
        std::vector<std::size_t> styles;
        styles.reserve(starts.size());
        // The starts are positions from before the joining, so they are looked up in the old list,
        // which is replaced only afterwards.
        for (const std::size_t start : starts) styles.push_back(text.styleIndices[start]);
        text.styleIndices = std::move(styles);
    }
    std::vector<float> advances;
    for (std::size_t i = 0; i < text.characters.size(); ++i) {
        advances.push_back(font().advance(text.characters[i], text.styleAt(i).fontSize));
    }
    const std::vector<TextLine> lines = breakLines(text.characters, advances, wrapWidth_);

    float top = 0;
    for (const TextLine& line : lines) top += font().lineHeight(fontSizeOf(text, line)) + LINE_GAP;
    // Calling the override here would lay out again without end.
    Layer::setContentSize({wrapWidth_ > 0 ? wrapWidth_ : std::ceil(widestOf(lines)), top});
    for (const TextLine& line : lines) {
        const float size = fontSizeOf(text, line);
        // The largest font decides the baseline, which all runs of the line share.
        addLine(text, line, top - font().ascent(size));
        top -= font().lineHeight(size) + LINE_GAP;
    }
}

void RichText::addLine(const StyledText& text, const TextLine& line, float baseline) {
    // The first character's alignment counts for the whole line. The width must already be set, as
    // layOut does before it adds lines.
    Point pen{(width() - line.width) * leadingShare(text.styleAt(line.begin).alignment), baseline};
    // Style indices 0 0 1 1 0 give three runs.
    for (std::size_t begin = line.begin, end = begin; begin < line.end; begin = end) {
        while (end < line.end && text.styleIndices[end] == text.styleIndices[begin]) ++end;
        // Moves on by the width the label really has, not by the advances used for breaking lines.
        pen.x += addRun(std::u32string_view(text.characters).substr(begin, end - begin), text.styleAt(begin), pen);
    }
}

float RichText::addRun(std::u32string_view characters, const TextStyle& style, Point pen) {
    Label* label = Label::create(utf8::encode(emoji::spelled(characters)), style.fontSize);
    label->setAlignment(TextAlignment::Left);
    label->setFillColor(style.color);
    label->setAnchorPoint({0, 1});
    // The label hangs from its top left corner, so its own ascent is added to bring its text down
    // to the baseline.
    label->setPosition(pen.x, pen.y + font().ascent(style.fontSize));
    addChild(label);

    const float runWidth = label->textBounds().size.width;
    if (!style.link.empty()) {
        DrawNode* underline = DrawNode::create();
        underline->drawRect({pen.x, pen.y - UNDERLINE_DROP, runWidth, UNDERLINE_THICKNESS}, style.color);
        addChild(underline);
        // A link that wraps or changes style has several entries with the same address.
        links_.push_back({label, style.link});
    }
    return runWidth;
}

std::string RichText::linkAt(Point world) const {
    if (touchArea_ && !touchArea_->contains(world)) return "";
    for (const auto& [label, address] : links_) {
        if (label->containsWorldPoint(world)) return address;
    }
    return "";
}

bool RichText::touchBegan(const Touch& touch) {
    // A copy of the address, so a new layout during the touch does no harm to it.
    pressedLink_ = linkAt(touch.location);
    return !pressedLink_.empty();
}

void RichText::touchEnded(const Touch& touch) {
    // Cleared before the handler runs, and also when the touch was no tap.
    const std::string address = std::exchange(pressedLink_, "");
    // Only the distance travelled is tested, not whether the finger is still on the link.
    if (onLink_ && touch.travel().length() <= TAP_SLOP && !address.empty()) onLink_(address);
}

}  // namespace engine

/*
 * Draws marked-up text as a row of child labels, one per run, laid from left to right. Each visit
 * goes through `parse`, which rebuilds the runs and then the children when the text differs from
 * the one last parsed. A stroke belongs to the children themselves, so a rebuild drops it.
 */
#include "mlib/ccext/MRichLabelTTF.h"

#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"

#include <algorithm>

using namespace engine;

namespace {

/// The runs share one line, so a line break inside one, as a name from outside may hold, shows as a blank.
Node* createRunLabel(const mlib::MRichTextRun& run) {
    const auto& style = run.style;
    std::string text = run.text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (!style.bitmapFont.empty()) return BitmapLabel::create(text, style.bitmapFont);
    Label* label = Label::create(text, style.fontName, style.fontSize, {}, TextAlignment::Left);
    label->setFillColor(style.color);
    return label;
}

}  // namespace

MRichLabelTTF::MRichLabelTTF() {
    setContentSize({});
    setIgnoresAnchorForPosition(false);
}

void MRichLabelTTF::parse() {
    if (text() == parsedText_) return;
    runs_ = mlib::parse_markup(text(), {.fontName = fontFamily(), .fontSize = fontSize(), .color = color()});
    parsedText_ = text();
    reloadData();
}

void MRichLabelTTF::reloadData() {
    removeAllChildren();
    Size line;
    for (const mlib::MRichTextRun& run : runs_) {
        Node* label = createRunLabel(run);
        label->setAnchorPoint({0, 0.5f});
        label->setPositionX(line.width);
        addChild(label);
        // Runs of 30x12 and 50x20 put the second at x 30 and leave a line of 80x20.
        line = {line.width + label->width(), std::max(line.height, label->height())};
    }
    setContentSize(line);
    // A second pass, because the height to centre on is known only after the last run.
    for (Node* label : children())
        label->setPositionY(line.height / 2 + (cast<Label>(label) ? fixLabelTTFPosY() : fixLabelBMPosY()));
}

void MRichLabelTTF::enableStroke(Color3 color, float size) {
    for (Node* child : children()) {
        if (auto* label = cast<Label>(child)) label->enableStroke(color, size);
    }
}

void MRichLabelTTF::visit(Renderer& renderer) {
    parse();
    Layer::visit(renderer);
}

/*
 * Styles labels after their layout is loaded. `ThemedLabel::onLoaded` first lets a themed base do
 * its part and then applies its own `LabelTheme`, so the derived class wins where both set a
 * colour. `LLabelStrokeBlue`, for example, gets its font and fill from `LLabelBlue` and then adds
 * a stroke. Some classes go on from there with a stroke or a bar, and two others skip themes and
 * set everything themselves.
 */
#include "Classes/views/common/ThemedLabels.h"

#include "Classes/memory/LMemory.h"
#include "Classes/utils/Labels.h"
#include "engine/render/DrawNode.h"
#include "mlib/ccext/MFontDefinition.h"

using engine::colors::BLACK;

namespace {

const LayoutLoader<LLabel> LLabelLoader;
const LayoutLoader<LLabelNormal> LLabelNormalLoader;
const LayoutLoader<LLabelDesc> LLabelDescLoader;
const LayoutLoader<LLabelHomeStage> LLabelHomeStageLoader;
const LayoutLoader<LLabelNavigation> LLabelNavigationLoader;
const LayoutLoader<LLabelBlue> LLabelBlueLoader;
const LayoutLoader<LLabelGreen> LLabelGreenLoader;
const LayoutLoader<LLabelRed> LLabelRedLoader;
const LayoutLoader<LLabelWhite> LLabelWhiteLoader;
const LayoutLoader<LLabelYellow> LLabelYellowLoader;
const LayoutLoader<LLabelStrokeBlack> LLabelStrokeBlackLoader;
const LayoutLoader<LLabelStrokeBlue> LLabelStrokeBlueLoader;
const LayoutLoader<LLabelStrokeGreen> LLabelStrokeGreenLoader;
const LayoutLoader<LLabelStrokeRed> LLabelStrokeRedLoader;
const LayoutLoader<LLabelStrokeWhite> LLabelStrokeWhiteLoader;
const LayoutLoader<LLabelStrokeYellow> LLabelStrokeYellowLoader;
const LayoutLoader<LLabelStrokeNormal> LLabelStrokeNormalLoader;
const LayoutLoader<LLabelTitle> LLabelTitleLoader;
const LayoutLoader<LLabelUnderLine> LLabelUnderLineLoader;
const LayoutLoader<LLabelOverflow> LLabelOverflowLoader;
const LayoutLoader<LGoldenLabel> LGoldenLabelLoader;
const LayoutLoader<LLevelTipsLabel> LLevelTipsLabelLoader;

constexpr unsigned STROKE_WIDTH = 2;
constexpr float BAR_HEIGHT = 3;
constexpr std::string_view ELLIPSIS = "...";

// Takes both name and size from the definition, replacing the size that the layout gave.
void setDesignFont(engine::Label* label, const std::string& designFont, float designSize) {
    const auto font = LMemory::SharedInstance()->getFontDefinition(designFont, designSize);
    label->setFontName(font.fontName);
    label->setFontSize(font.fontSize);
}

bool isInsideCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. 0x82 gives 0x80 and is
    // one; 'A' gives 0x40 and 0xe3 gives 0xc0, so both begin a character.
    return (byte & 0xc0) == 0x80;
}

}  // namespace

void LabelTheme::applyTo(engine::Label* label) const {
    // KEEP is -1 and not 0, because 0x000000 is black, a colour that themes use.
    if (fill != KEEP) label->setFillColor(Color3::hex(fill));
    if (stroke != KEEP) label->enableStroke(Color3::hex(stroke), STROKE_WIDTH);
    // Themes that only add a stroke stop here; otherwise a label whose base has already adapted
    // its size would grow again.
    if (!hasLocalFont) return;
    label->setFontName(LMemory::SharedInstance()->getFontDefinition(kind, "Textile", 24).fontName);
    lutils::fix_label_font_size_for_l10n(label, kind);
}

void LLabelTitle::onLoaded() {
    ThemedLabel::onLoaded();
    stroke(true);
}

void LLabelTitle::stroke(bool isOn) {
    enableStroke(BLACK, isOn ? STROKE_WIDTH : 0);
}

void LLabelUnderLine::onLoaded() {
    ThemedLabel::onLoaded();
    // Before `underLine`, which copies the stroke's colour to the bar's outline and measures the
    // width.
    stroke(true, BLACK, STROKE_WIDTH);
    underLine();
}

void LLabelUnderLine::stroke(bool isOn, Color3 color, unsigned width) {
    if (isOn)
        enableStroke(color, width);
    else
        disableStroke();
}

void LLabelUnderLine::underLine() {
    // Removes the bar of an earlier call, so that there is one at most.
    removeChildByTag(BAR_TAG);
    auto* bar = engine::DrawNode::create();
    bar->drawRect({0, 0, width(), BAR_HEIGHT}, fillColor(), 1, isStroke() ? strokeColor() : fillColor());
    // The bar is as far below the origin as it is high, so its top edge meets the label's bottom.
    bar->setPosition(0, -BAR_HEIGHT);
    addChild(bar, 0, BAR_TAG);
}

void LLabelOverflow::setMaxString(const std::string& text, unsigned maxBytes) {
    if (text.size() <= maxBytes) return setText(text);
    // Four characters of three bytes each, with `maxBytes` 10, start at 10 - 3 = 7. Byte 7 is
    // inside the third character, so the loop steps back to 6; two characters and the dots make 9
    // bytes.
    std::size_t kept = maxBytes > ELLIPSIS.size() ? maxBytes - ELLIPSIS.size() : 0;
    while (kept > 0 && isInsideCharacter(text[kept])) --kept;
    setText(text.substr(0, kept).append(ELLIPSIS));
}

// The same font, size and colours as the GOLDEN titles of size 32 in ThemedButtons.cpp. They are
// written out in both places, so change them together.
void LGoldenLabel::onLoaded() {
    setDesignFont(this, "Copperplate-Light", 32);
    setFillColor({255, 248, 210});
    enableStroke({255, 121, 0}, 1);
}

void LLevelTipsLabel::onLoaded() {
    setDesignFont(this, "GillSans", 22);
    setFillColor({255, 253, 219});
    enableStroke(BLACK, STROKE_WIDTH);
}

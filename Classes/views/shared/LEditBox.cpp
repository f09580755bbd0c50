/*
 * Gives the engine's edit box the game's look: `create` sets a background for each state that has
 * a sprite, and onLoaded applies the font and colours.
 */
#include "Classes/views/shared/LEditBox.h"

#include "Classes/memory/LMemory.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MFontDefinition.h"

const LayoutLoader<LEditBox> LEditBoxLoader;

namespace {
constexpr Color3 TEXT_COLOR{255, 255, 255};
constexpr Color3 PLACEHOLDER_COLOR{158, 158, 158};
constexpr Color3 OUTLINE_COLOR{0, 0, 0};
constexpr float OUTLINE_WIDTH = 2;
}  // namespace

LEditBox* LEditBox::create(Size size, engine::Scale9Sprite* normal, engine::Scale9Sprite* pressed,
                           engine::Scale9Sprite* disabled) {
    auto* box = make<LEditBox>(size, normal);
    if (pressed) box->setBackground(pressed, engine::ControlState::Highlighted);
    if (disabled) box->setBackground(disabled, engine::ControlState::Disabled);
    return box;
}

void LEditBox::onLoaded() {
    const float scaleFactor = engine::director().contentScaleFactor();
    const auto font = LMemory::SharedInstance()->getFontDefinition(LabelType::EditBox, "Textile", 24);
    setZoomsOnTouchDown(false);
    // The size is scaled down and cut to a whole number, so 25 at a factor of 2 becomes 12.
    setFont(font.fontName, static_cast<int>(font.fontSize / scaleFactor));
    setFontColor(TEXT_COLOR);
    setPlaceholderColor(PLACEHOLDER_COLOR);
    // The outline is divided by the same factor, to keep its proportion to the text.
    placeholderLabel()->enableStroke(OUTLINE_COLOR, OUTLINE_WIDTH / scaleFactor);
}

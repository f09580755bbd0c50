/*
 * Builds a family of tab buttons that differ mainly in their backgrounds. A skin's `onLoaded`
 * hands three images and their insets to `dress`, which also sets the title's font, colours and
 * outline; the Adjust variants then widen the button to its title. Selecting a tab raises it above
 * its neighbours, and a touch that the base class accepts plays the button sound. An icon, once
 * added, is placed again on every layout pass because its position follows the title.
 */
#include "Classes/views/shared/LTabButton.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/utils/LayoutAdjusters.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MFontDefinition.h"

using engine::ControlState;

const LayoutLoader<LTabButton> LTabButtonLoader;
const LayoutLoader<LTabButtonAdjust> LTabButtonAdjustLoader;
const LayoutLoader<LSubTabButton> LSubTabButtonLoader;
const LayoutLoader<LSubTabButtonAdjust> LSubTabButtonAdjustLoader;
const LayoutLoader<LYellowTabButton> LYellowTabButtonLoader;
const LayoutLoader<LTabCommonButton> LTabCommonButtonLoader;

namespace {

/// A selected tab wears the button's highlighted look.
constexpr ControlState SELECTED = ControlState::Highlighted;
constexpr Color3 IDLE_TITLE{158, 158, 158};
constexpr Color3 SELECTED_TITLE{255, 255, 255};
constexpr Color3 OUTLINE{0, 0, 0};
constexpr float OUTLINE_WIDTH = 2;
constexpr float TITLE_MARGIN = 40;
constexpr Point TITLE_ANCHOR_BESIDE_ICON{0.35f, 0.5f};
constexpr Point ICON_FROM_TITLE{-20, -3};

// Returns the base class's answer unchanged, so wrapping `touchBegan` in it adds the sound without
// altering who gets the touch. A refused touch stays silent.
bool soundIfTaken(bool isTaken) {
    if (isTaken) LAudio::playEffect(AudioEffect_t::ButtonDown);
    return isTaken;
}

}  // namespace

void LTabButton::onLoaded() {
    dress("btn_tab_s9.png", "btn_tab_light_s9.png", "btn_common_s9_d.png", {45, 23, 45, 33});
}

void LTabButton::dress(const std::string& normal, const std::string& selected, const std::string& disabled,
                       const Rect& insets) {
    // Insets and outline width are divided by the content scale factor: at a factor of 2, a left
    // inset of 45 becomes 22.5 and the outline 1.
    const float factor = engine::director().contentScaleFactor();
    setZoomsOnTouchDown(false);
    setBgForStates(
        normal, selected, disabled,
        {insets.origin.x / factor, insets.origin.y / factor, insets.size.width / factor, insets.size.height / factor});
    setTitleFont(LMemory::SharedInstance()->getFontDefinition(LabelType::Button, "Textile", 24).fontName);
    for (const ControlState state : {ControlState::Normal, SELECTED, ControlState::Disabled}) {
        setTitleColor(state == SELECTED ? SELECTED_TITLE : IDLE_TITLE, state);
        // A state may have no title label, and then it goes without an outline.
        if (auto* label = titleLabel(state)) label->enableStroke(OUTLINE, OUTLINE_WIDTH / factor);
    }
}

void LTabButton::setBgForStates(const std::string& normal, const std::string& selected, const std::string& disabled,
                                const Rect& insets) {
    const auto setFor = [&](ControlState state, const std::string& image) {
        auto* picture = engine::Scale9Sprite::create(image);
        // The rectangle only carries four numbers and is no region: {45, 23, 45, 33} means 45
        // left, 23 bottom, 45 right and 33 top. They are used as given, so a direct caller must do
        // the scaling that `dress` does.
        picture->setInsets({.left = insets.origin.x,
                            .top = insets.size.height,
                            .right = insets.size.width,
                            .bottom = insets.origin.y});
        setBackground(picture, state);
    };
    setFor(ControlState::Normal, normal);
    setFor(SELECTED, selected);
    setFor(ControlState::Disabled, disabled);
}

// Call it after `dress`, as the Adjust variants do, so that the title already has its final font
// when the button is fitted to it.
void LTabButton::widenToFitTitle() {
    setLoading(false);
    lutils::adjust_button_size(this, TITLE_MARGIN);
}

void LTabButton::setSelected(bool selected) {
    MTabButton::setSelected(selected);
    setZOrder(selected ? 1 : 0);
}

bool LTabButton::touchBegan(const engine::Touch& touch) {
    return soundIfTaken(MTabButton::touchBegan(touch));
}

void LTabButton::addIcon(const std::string& file) {
    icon = engine::Sprite::create(file);
    addChild(icon);
    layout();
}

void LTabButton::layout() {
    // The base class goes first because the icon is measured from the title's position and width.
    // The icon is null until `addIcon` is called.
    MTabButton::layout();
    if (icon) placeIcon();
}

void LTabButton::placeIcon() {
    if (title().empty()) return icon->setPosition(contentCenter());
    setLabelAnchorPoint(TITLE_ANCHOR_BESIDE_ICON);
    const Node* label = titleNode();
    // The anchor of 0.35 leaves 65% of the title to the right of its position, which makes room
    // for the icon. A title 80 wide at x 100 has its left edge at 100 - 80 * 0.35 = 72, so the
    // icon goes to x 52, and 3 below the title's y.
    const Point titleLeft{label->positionX() - label->width() * TITLE_ANCHOR_BESIDE_ICON.x, label->positionY()};
    icon->setPosition(titleLeft + ICON_FROM_TITLE);
}

void LTabButtonAdjust::onLoaded() {
    LTabButton::onLoaded();
    widenToFitTitle();
}

void LSubTabButton::onLoaded() {
    dress("btn_sub_tab_normal.png", "btn_sub_tab_highlight.png", "btn_sub_tab_disable.png", {40, 12, 40, 30});
}

void LSubTabButtonAdjust::onLoaded() {
    LSubTabButton::onLoaded();
    widenToFitTitle();
}

void LYellowTabButton::onLoaded() {
    dress("btn_common_yellow_s9_p.png", "btn_common_yellow_s9.png", "btn_common_s9_d.png", {30, 30, 30, 25});
}

void LTabCommonButton::onLoaded() {
    setZoomsOnTouchDown(false);
}

bool LTabCommonButton::touchBegan(const engine::Touch& touch) {
    return soundIfTaken(Button::touchBegan(touch));
}

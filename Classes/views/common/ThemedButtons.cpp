/*
 * Gives a button its plates, fonts, colours and strokes from a table keyed by theme. Once a
 * button's layout is loaded, `ThemedButton::onLoaded` calls `dressButton`, which gets the style
 * from `styleOf`, sets one of two kinds of font and then goes through the three states. Subclasses
 * do their own steps after that, on the dressed button; the adjusted ones measure the title then.
 * What a style leaves null is not set here.
 */
#include "Classes/views/common/ThemedButtons.h"

#include "Classes/memory/LMemory.h"
#include "Classes/utils/Labels.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MFontDefinition.h"
#include "mlib/ccext/MNodeUtils.h"

using engine::Button;
using engine::ControlState;

namespace {

const LayoutLoader<LButtonBlue> LButtonBlueLoader;
const LayoutLoader<LButtonGreen> LButtonGreenLoader;
const LayoutLoader<LButtonRed> LButtonRedLoader;
const LayoutLoader<LButtonYellow> LButtonYellowLoader;
const LayoutLoader<LButtonGray> LButtonGrayLoader;
const LayoutLoader<LButtonDisable> LButtonDisableLoader;
const LayoutLoader<LButtonMenu> LButtonMenuLoader;
const LayoutLoader<LButtonOrange> LButtonOrangeLoader;
const LayoutLoader<LButtonString> LButtonStringLoader;
const LayoutLoader<LButtonTitle> LButtonTitleLoader;
const LayoutLoader<LButtonCampaign> LButtonCampaignLoader;
const LayoutLoader<LButtonBlueAdjust> LButtonBlueAdjustLoader;
const LayoutLoader<LButtonGreenAdjust> LButtonGreenAdjustLoader;
const LayoutLoader<LButtonRedAdjust> LButtonRedAdjustLoader;
const LayoutLoader<LButtonYellowAdjust> LButtonYellowAdjustLoader;
const LayoutLoader<LButtonGrayAdjust> LButtonGrayAdjustLoader;
const LayoutLoader<LButtonTitleAdjust> LButtonTitleAdjustLoader;

// The order is a contract: `images` and `inks` in `Style` are read with the same index.
constexpr std::array STATES{ControlState::Normal, ControlState::Highlighted, ControlState::Disabled};

/// The look of a title in one state.
struct Ink {
    Color3 fill;
    Color3 stroke = {};
    float strokeWidth = 0;
};

constexpr Ink BRIGHT{{255, 255, 255}, {0, 0, 0}, 2};
constexpr Ink DIMMED{{158, 158, 158}, {0, 0, 0}, 2};
constexpr Ink GOLDEN{{255, 248, 210}, {255, 121, 0}, 1};
constexpr Ink BRONZE{{160, 131, 89}, {114, 75, 17}, 1};
// This one and BLACK keep the default stroke width of 0.
constexpr Ink SLATE{{89, 103, 117}};
constexpr Ink BLACK{{0, 0, 0}};

/// The lists follow STATES; a state that is left out looks like the normal one.
struct Style {
    std::array<const char*, 3> images;
    // Width of the left and the right end of the plate, which keep their shape when the button is
    // stretched.
    float inset;
    std::array<const Ink*, 3> inks;
    /// Of the ornamental font; 0 for the button font at the layout's size.
    float ornamentalSize = 0;
};

constexpr const char* GRAY_PLATE = "btn_common_s9_d.png";
constexpr const char* TITLE_PLATE = "btn_tab_light_s9.png";

// The four coloured themes differ only in their first two plates; disabled, they share the grey
// one.
constexpr Style colored(const char* normal, const char* pressed) {
    return {{normal, pressed, GRAY_PLATE}, 50, {&BRIGHT, &DIMMED, &DIMMED}};
}

Style styleOf(ButtonTheme theme) {
    using enum ButtonTheme;
    // clang-format off
    switch (theme) {
        case Blue:    return colored("btn_common_blue_s9.png", "btn_common_blue_s9_p.png");
        case Green:   return colored("btn_common_green_s9.png", "btn_common_green_s9_p.png");
        case Red:     return colored("btn_common_red_s9.png", "btn_common_red_s9_p.png");
        case Yellow:  return colored("btn_common_yellow_s9.png", "btn_common_yellow_s9_p.png");
        case Gray:    return {{GRAY_PLATE, GRAY_PLATE, GRAY_PLATE}, 62, {&DIMMED, &DIMMED, &DIMMED}};
        // The null is the highlighted state, whose title stays as in the normal one. Disabled, the
        // title is plain black on the grey plate.
        case Disable: return {{"btn_common_red_s9.png", "btn_common_red_s9_p.png", GRAY_PLATE}, 62,
                              {&GOLDEN, nullptr, &BLACK}, 32};
        case Menu:    return {{"btn_menu_style.png", "btn_menu_style_p.png", "btn_menu_style_d.png"}, 50, {&GOLDEN}, 26};
        case Orange:  return {{"btn_tab_campain_light_s9.png", "btn_tab_campain_normal_s9.png",
                               "btn_tab_campain_dis_s9.png"}, 62, {&GOLDEN, &BRONZE, &SLATE}, 32};
        // No plates, so the button keeps whatever background its layout gave it.
        case String:  return {{}, 0, {&GOLDEN}, 26};
        case Title:   return {{TITLE_PLATE, TITLE_PLATE, TITLE_PLATE}, 62, {&GOLDEN}, 32};
        // Campaign comes here. It must not get a plate, because `LButtonCampaign::onLoaded` reads
        // the layout's image from the background afterwards.
        default:      return {{}, 0, {&GOLDEN}, 32};
    }
    // clang-format on
}

void setPlate(Button* button, ControlState state, const char* image, float inset) {
    auto* plate = engine::Scale9Sprite::create(image);
    plate->setInsets({.left = inset, .right = inset});
    button->setBackground(plate, state);
}

/// The states share one label, which therefore grows once for each of them.
void setButtonFont(Button* button) {
    // Only the name is taken from the definition. The size stays that of the layout, or
    // TITLE_SIZE, until the loop below adapts it.
    button->setTitleFont(LMemory::SharedInstance()->getFontDefinition(LabelType::Button, "Textile", 24).fontName);
    for (ControlState state : STATES)
        lutils::fix_label_font_size_for_l10n(button->titleLabel(state), LabelType::Normal);
}

/// Each state with an ink gets a label of its own, since their strokes differ.
void setOrnamentalFont(Button* button, const Style& style) {
    // Here the size comes from the definition too, so a size given in the layout has no effect.
    const auto font = LMemory::SharedInstance()->getFontDefinition("Copperplate-Light", style.ornamentalSize);
    for (std::size_t i = 0; i < STATES.size(); ++i) {
        // `{&GOLDEN}` fills the first slot and leaves the others null, so just the normal state is
        // set.
        if (!style.inks[i]) continue;
        button->setTitleFont(font.fontName, STATES[i]);
        button->setTitleFontSize(font.fontSize, STATES[i]);
    }
}

}  // namespace

void dressButton(Button* button, ButtonTheme theme) {
    const Style style = styleOf(theme);
    button->setZoomsOnTouchDown(false);
    // Fonts come before the loop below, so that the strokes go on the labels that the states end
    // up with.
    if (style.ornamentalSize > 0)
        setOrnamentalFont(button, style);
    else
        setButtonFont(button);

    for (std::size_t i = 0; i < STATES.size(); ++i) {
        // Plates and inks are independent: String has an ink but no plate, and Disable has a
        // highlighted plate but no ink for it.
        if (style.images[i]) setPlate(button, STATES[i], style.images[i], style.inset);
        if (const Ink* ink = style.inks[i]) {
            button->setTitleColor(ink->fill, STATES[i]);
            button->titleLabel(STATES[i])->enableStroke(ink->stroke, ink->strokeWidth);
        }
    }
}

void LButtonTitle::onLoaded() {
    ThemedButton::onLoaded();
    // From here on the heading is in the disabled state, which is why `setTitleString` sets the
    // title of that state.
    setEnabled(false);
}

void LButtonCampaign::onLoaded() {
    ThemedButton::onLoaded();
    // Keeps the image's name, from which the grey frame is made. Without a background the property
    // stays as it was.
    if (background()) spriteFile(background()->imageName());
    // If there is no grey frame, the disabled background is left alone.
    if (auto* gray = mlib::get_gray_sprite_frame(spriteFile())) setBackgroundFrame(gray, ControlState::Disabled);
}

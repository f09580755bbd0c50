/*
 * Gives a tab its looks from one table, with a row for each control state. Loading builds a
 * separate background and title label per row, and the label's font comes from the client state.
 * Touches are left to the base class, with a sound added for those it accepts.
 */
#include "Classes/views/stages/LCampaignTabButton.h"

#include <optional>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MFontDefinition.h"

using namespace engine;

const LayoutLoader<LCampaignTabButton> LCampaignTabButtonLoader;

namespace {

struct StateLook {
    ControlState state;
    const char* image;
    Color3 title;
    // Empty for a title without a stroke, as in the disabled look.
    std::optional<Color3> outline;
};
/// A selected tab wears the highlighted look.
constexpr StateLook LOOKS[] = {
    {ControlState::Normal, "btn_tab_campain_normal_s9.png", {160, 131, 89}, Color3{114, 75, 17}},
    {ControlState::Highlighted, "btn_tab_campain_light_s9.png", {255, 248, 210}, Color3{255, 121, 0}},
    {ControlState::Disabled, "btn_tab_campain_dis_s9.png", {89, 103, 117}, std::nullopt},
};
constexpr float SIDE_INSET = 62;
constexpr float OUTLINE_WIDTH = 1;

}  // namespace

void LCampaignTabButton::onLoaded() {
    setZoomsOnTouchDown(false);
    const mlib::MFontDefinition font = LMemory::SharedInstance()->getFontDefinition("Copperplate-Light", 32);
    for (const StateLook& look : LOOKS) {
        auto* picture = Scale9Sprite::create(look.image);
        // Only the left and right insets are replaced, so the tab's ends keep their shape when it
        // is stretched sideways; top and bottom stay as the picture came.
        Insets insets = picture->insets();
        insets.left = insets.right = SIDE_INSET;
        picture->setInsets(insets);
        setBackground(picture, look.state);

        auto* label = Label::create("", font.fontName, font.fontSize);
        if (look.outline) label->enableStroke(*look.outline, OUTLINE_WIDTH);
        setTitleLabel(label, look.state);
        setTitleColor(look.title, look.state);
    }
}

bool LCampaignTabButton::touchBegan(const Touch& touch) {
    // A touch that the base class refuses must stay silent and be reported as refused.
    if (!MTabButton::touchBegan(touch)) return false;
    LAudio::playEffect(AudioEffect_t::ButtonDown);
    return true;
}

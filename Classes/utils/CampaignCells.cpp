/*
 * Dresses the cells of the campaign maps. Ordinary cells get a picture cut by a mask, kept in a
 * cache that lives as long as the program, so each picture is cut once per shade. Dreamland cells
 * take icon, mask and name colour from a table indexed by campaign type, or grey versions when
 * closed.
 */
#include "Classes/utils/CampaignCells.h"

#include <iterator>

#include "Classes/specs/LCampaignConfigSpec.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MUtils.h"

namespace lutils {
namespace {

constexpr const char* CELL_MASK = "2bg/bg_campaign_map_cell_mask.jpg";
constexpr const char* FORBID_SIGN = "2misc/misc_dreamland_forbid.png";
constexpr const char* BORDER = "2bg/bg_cell_blue_border.png";
constexpr Color3 CLOSED_NAME_COLOR{190, 190, 190};

// A row's place decides its type: CAMPAIGN_DREAMLAND_FIRST + 2 takes the green row. A new row must
// keep to the order of the types.
struct DreamlandStyle {
    const char* icon;
    const char* mask;
    Color3 nameColor;
};

/// From CAMPAIGN_DREAMLAND_FIRST on.
constexpr DreamlandStyle DREAMLAND_STYLES[] = {
    {"2card/prof_treat.png", "2bg/bg_campaign_mask_yellow.png", {255, 229, 39}},
    {"2card/prof_attack.png", "2bg/bg_campaign_mask_blue.png", {0, 198, 255}},
    {"2card/prof_balance.png", "2bg/bg_campaign_mask_green.png", {41, 219, 58}},
    {"2card/prof_defend.png", "2bg/bg_campaign_mask_red.png", {241, 38, 38}},
};

engine::Texture* cellTexture(const std::string& file, bool gray) {
    // Cutting is slow, so these are held even through a purge of the unused textures, and cut by the decoding threads
    // as the screen that shows them is drawn.
    static auto& held = *new Dictionary<std::string, engine::Texture>;
    // The suffix keeps both shades of one picture apart, so "a.png" and "a.png_gray" are held side
    // by side.
    const std::string key = gray ? file + "_gray" : file;
    if (auto* texture = held.get(key)) return texture;

    engine::Texture* texture = mlib::create_mask_texture_ahead(file, CELL_MASK, gray);
    // A failure is not cached, so the next call tries again.
    if (!texture) return nullptr;
    held.set(key, texture);
    return texture;
}

}  // namespace

int change_texture_for_campaign_map_cell(engine::Sprite* sprite, const std::string& image, bool gray) {
    if (!sprite) return mlib::BAD_ARGUMENT;
    engine::Texture* texture = cellTexture(image, gray);
    // On failure the sprite keeps the texture it had.
    if (!texture) return mlib::NO_IMAGE;
    sprite->setTexture(texture);
    return mlib::CHANGED;
}

void changeDreamlandCampaignFlag(engine::Sprite* flag, engine::Sprite* mask, engine::Sprite* forbid,
                                 engine::Sprite* background, engine::Label* name, unsigned type, bool gray) {
    // The subtraction is unsigned, so a type below the first wraps to a huge index and fails the
    // same bound check as one past the last row. Both then keep the label's present colour when
    // the cell is open.
    const unsigned index = type - CAMPAIGN_DREAMLAND_FIRST;
    const DreamlandStyle style =
        index < std::size(DREAMLAND_STYLES) ? DREAMLAND_STYLES[index] : DreamlandStyle{"", "", name->fillColor()};
    name->setFillColor(gray ? CLOSED_NAME_COLOR : style.nameColor);
    // The mask is hidden on a closed cell, which is why the grey branch leaves its image alone.
    mask->setVisible(!gray);
    if (gray) {
        mlib::change_sprite_texture_to_gray(flag, style.icon);
        mlib::change_sprite_texture_to_gray(forbid, FORBID_SIGN);
        mlib::change_sprite_texture_to_gray(background, BORDER);
    } else {
        mlib::change_sprite_frame(flag, style.icon);
        mlib::change_sprite_frame(forbid, FORBID_SIGN);
        mlib::change_sprite_frame(mask, style.mask);
    }
}

}  // namespace lutils

/*
 * Connects the top strip and the wallpaper layers that hold it to their layouts. The holders share
 * one `bind` and differ in the name their background has in the layout, which they supply through
 * `backgroundName`. The strip sizes its button plate by a count, and one holder can swap its
 * wallpaper.
 */
#include "Classes/views/shared/LTabTop.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LTabTop> LTabTopLoader;
const LayoutLoader<LTabTopForDetailView> LTabTopForDetailViewLoader;
const LayoutLoader<LTabTopForFunction> LTabTopForFunctionLoader;
const LayoutLoader<LTabTopForList> LTabTopForListLoader;
const LayoutLoader<LTabTopWithBG> LTabTopWithBGLoader;

namespace {
constexpr int WIDTH_PER_BUTTON = 95;
constexpr int PLATE_MARGIN = 28;
constexpr int PLATE_HEIGHT = 128;
}  // namespace

void LTabTop::bind(engine::Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("spriteBtnBG", spriteBtnBG);
}

void LTabTop::onLoaded() {
    // The plate starts out sized for one button; a screen with another number calls `adjustBtnBG`
    // itself.
    adjustBtnBG(1);
}

void LTabTop::adjustBtnBG(int count) {
    if (count < 1) return spriteBtnBG()->setVisible(false);
    const float factor = engine::director().contentScaleFactor();
    // One button gives a width of 95 + 28 = 123 and three give 313, before the division by the
    // scale factor. The height does not depend on the count.
    spriteBtnBG()->setPreferredSize({(WIDTH_PER_BUTTON * count + PLATE_MARGIN) / factor, PLATE_HEIGHT / factor});
}

void LTabTopHolder::bind(engine::Bindings& layout) {
    layout.member(backgroundName(), spriteBG);
    layout.member("tabTop", tabTop);
}

void LTabTopWithBG::updateBG(BGType type) {
    mlib::change_sprite_frame(spriteBG(), type == BG_YELLOW ? "2bg/bg_yellow_large.jpg" : "2bg/bg_tab_default.jpg");
}

/*
 * Shows the icon of a card's profession and passes colour and opacity on to the sprite. A new card
 * and the end of the enter transition both lead to `reloadData`, which picks the icon from the
 * card held at that time.
 */
#include "Classes/views/common/LProfessionView.h"

#include "Classes/module/LUserCard.h"
#include "Classes/utils/Images.h"
#include "engine/base/Log.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MSprite.h"

const LayoutLoader<LProfessionViewSmall> LProfessionViewSmallLoader;
const LayoutLoader<LProfessionView> LProfessionViewLoader;

void LProfessionViewSmall::bind(engine::Bindings& layout) {
    layout.member("spriteProf", spriteProf);
}

void LProfessionViewSmall::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // Reads the card again, so that a profession changed since `card` was called shows up.
    reloadData();
}

void LProfessionViewSmall::card(LUserCard* card) {
    shownCard = card;
    reloadData();
}

void LProfessionViewSmall::reloadData() {
    if (shownCard) mlib::change_sprite_frame(spriteProf(), lutils::get_profession_icon(shownCard->profession()));
}

void LProfessionViewSmall::setColor(Color3 color) {
    Layer::setColor(color);
    // The sprite is null until `bind` has run; a colour set before that reaches the layer alone.
    if (spriteProf()) spriteProf()->setColor(color);
}

void LProfessionViewSmall::setOpacity(uint8_t opacity) {
    Layer::setOpacity(opacity);
    if (spriteProf()) spriteProf()->setOpacity(opacity);
}

void LProfessionView::setGray(bool gray) {
    // A layout may name any sprite "spriteProf"; one of another class is reported and left as it
    // is.
    auto* sprite = cast<mlib::MSprite>(spriteProf());
    if (engine::expect(sprite, "spriteProf is not an MSprite")) sprite->isGray(gray);
}

/*
 * Keeps one card and draws it as an icon with a level, or as an empty place. userCard stores the
 * card and redraws when there is one, and onEnter redraws as well. The captain's mark is compared
 * with the formation at each reload, so a change of captain shows only after the next one.
 */
#include "Classes/views/team/LBandCardViewSmall.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LBandCardViewSmall> LBandCardViewSmallLoader;

void LBandCardViewSmall::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("spriteCaptain", spriteCaptain);
    layout.member("spritePlus", spritePlus);
    layout.member("lblLv", lblLv);
}

void LBandCardViewSmall::onLoaded() {
    viewCard()->parentDispatcher(this);
    spriteCaptain()->setVisible(false);
    spritePlus()->setVisible(false);
    if (LMemory::SharedInstance()->isInChristmasTime())
        mlib::change_sprite_frame(spriteCaptain(), "christmas_captain.png");
}

void LBandCardViewSmall::onEnter() {
    Layer::onEnter();
    reloadData();
}

void LBandCardViewSmall::userCard(LUserCard* newCard) {
    card = newCard;
    if (!card) return;
    // The icon is filled only here; reloadData touches it just to clear it when there is no card.
    viewCard()->data(LReward::create(card.get()));
    reloadData();
}

void LBandCardViewSmall::reloadData() {
    const LUserFormation* formation = LMemory::SharedInstance()->formation();
    lblLv()->setVisible(card);
    spritePlus()->setVisible(!card);
    // Without a formation no card is marked, whatever its record id.
    spriteCaptain()->setVisible(card && formation && card->recordId() == formation->captain());
    if (card)
        lblLv()->setText(mlib::trf("Lv%u", card->level()));
    else
        viewCard()->data(nullptr);
}

void LBandCardViewSmall::saveCurrentOpacityForCard() {
    // The icon may not be bound yet if this is called before the layout has loaded.
    if (viewCard()) viewCard()->saveCurrentOpacityForCard();
}

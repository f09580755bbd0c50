/*
 * Shows an owned card as an icon with a level. `userCard` keeps the card, wraps it in an `LReward`
 * for the nested icon view and then calls `reloadData`, which redraws only the level text and its
 * plate. After a change within the same card, `reloadData` alone therefore leaves the icon as it
 * was.
 */
#include "Classes/views/shared/LUserCardViewSmall.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LUserCardViewSmall> LUserCardViewSmallLoader;

void LUserCardViewSmall::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("lblLv", lblLv);
    layout.member("spriteLvBG", spriteLvBG);
}

void LUserCardViewSmall::onLoaded() {
    viewCard()->parentDispatcher(this);
}

void LUserCardViewSmall::userCard(LUserCard* newCard) {
    card = newCard;
    const bool isEquipment = card && card->isEquipCard();
    // An equipment card is converted first so that the reward is built from its equipment form.
    // Null counts as no equipment and takes the other branch.
    viewCard()->data(isEquipment ? LReward::create(LUserEquipCard::fromCard(card)) : LReward::create(newCard));
    reloadData();
    // Must follow `reloadData`, which writes level 0 for a null card; an empty slot shows no level
    // text.
    if (!card) lblLv()->setText("");
}

void LUserCardViewSmall::reloadData() {
    lblLv()->setText(mlib::trf("Lv%u", card ? card->level() : 0));
    lutils::change_s9sprite_for_card_lv(spriteLvBG(), card ? card->star() : 0, lutils::LEVEL_PLATE_PLAIN);
}

void LUserCardViewSmall::shouldSwallowsTouchesByMe(bool swallows) {
    viewCard()->btnSwallowsTouches(swallows);
}

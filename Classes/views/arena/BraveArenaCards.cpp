/*
 * Both card icons follow one path: a card is handed over, and reloadData() turns it into a face, a
 * captain's mark, a level and a health bar. The small icon takes either side's card and redraws as
 * soon as it is given one. The medium one takes only the player's own card and waits for onEnter()
 * or an explicit reloadData(). In both, a card without a user_card() counts as an empty place.
 */
#include "Classes/views/arena/BraveArenaCards.h"

#include "Classes/module/LReward.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/utils/Battle.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/utils/Images.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "engine/render/ProgressTimer.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LBraveArenaCardViewSmall> LBraveArenaCardViewSmallLoader;
const LayoutLoader<LBraveArenaCardViewMedium> LBraveArenaCardViewMediumLoader;

namespace {

// The bar is anchored at its left end and changes along x only, so a loss of health shortens it
// from the right.
void setUpBar(engine::ProgressTimer* bar) {
    bar->setSprite(engine::Sprite::create("pb_hp.png"));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
}

// The card types are told apart by cast. A null object fails both casts and gives null, so an
// empty place can be passed straight in.
const LBraveArenaFighter* fighterOf(engine::Object* object) {
    if (auto* own = dynamic_cast<LUserBraveArenaSelfCard*>(object)) return own;
    if (auto* other = dynamic_cast<LUserBraveArenaOpponentCard*>(object)) return other;
    return nullptr;
}

bool isCaptain(engine::Object* object) {
    if (auto* own = dynamic_cast<LUserBraveArenaSelfCard*>(object)) return own->isCaptain();
    if (auto* other = dynamic_cast<LUserBraveArenaOpponentCard*>(object)) return other->isCaptain();
    return false;
}

}  // namespace

namespace arena {

// getHPPercent() is scaled by 100 before the correction, so a value of 0.25 goes in as 25.
float shownHealth(const LBraveArenaFighter& card) {
    return lutils::get_fixed_hp_percentage(100 * card.getHPPercent());
}

}  // namespace arena

// ---- The small icon ----

void LBraveArenaCardViewSmall::bind(engine::Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("viewCard", viewCard);
    layout.member("spriteCaptain", spriteCaptain);
    layout.member("spriteDeath", spriteDeath);
    layout.member("spriteAdd", spriteAdd);
    layout.member("layerHPLevel", layerHPLevel);
    layout.member("spriteHPBG", spriteHPBG);
    layout.member("progHP", progHP);
    layout.member("lblLevel", lblLevel);
    layout.tap("onTapped", [this] { dispatchEvent(EVENT_BRAVE_FIGHT_CARD_VIEW_TAPPED); });
}

// A freshly loaded icon does not even show the plus; that appears with the first reloadData() that
// finds no card.
void LBraveArenaCardViewSmall::onLoaded() {
    setUpBar(progHP);
    for (engine::Node* node :
         std::initializer_list<engine::Node*>{spriteCaptain, spriteDeath, spriteAdd, spriteHPBG, progHP, lblLevel})
        node->setVisible(false);
    viewCard->data(nullptr);
}

void LBraveArenaCardViewSmall::userBraveArena(engine::Object* card) {
    shown = card;
    reloadData();
}

// This lasts until the next reloadData(), which sets the plus again from the card, so call it
// after the card is set.
void LBraveArenaCardViewSmall::setAddVisible(bool visible) {
    spriteAdd->setVisible(visible);
}

void LBraveArenaCardViewSmall::reloadData() {
    // Everything is first put back to the empty place, so an icon reused for no card, or for one
    // without a face, keeps no mark or bar of the card before.
    spriteCaptain->setVisible(false);
    spriteDeath->setVisible(false);
    spriteAdd->setVisible(true);
    spriteHPBG->setVisible(false);
    progHP->setVisible(false);
    lblLevel->setVisible(false);
    viewCard->data(nullptr);
    const LBraveArenaFighter* card = fighterOf(shown);
    LUserCard* face = card ? card->user_card() : nullptr;
    if (!face) return;

    mlib::change_sprite_frame(spriteBG, lutils::get_card_bg_frame_small(face->star()));
    spriteCaptain->setVisible(isCaptain(shown));
    spriteDeath->setVisible(card->isDead());
    spriteAdd->setVisible(false);
    viewCard->data(LReward::create(face));
    spriteHPBG->setVisible(true);
    progHP->setVisible(true);
    progHP->setPercentage(arena::shownHealth(*card));
    lblLevel->setVisible(true);
    lblLevel->setText(mlib::trf("Lv%u", face->level()));
}

// ---- The medium place ----

void LBraveArenaCardViewMedium::bind(engine::Bindings& layout) {
    layout.member("viewCard", viewCard);
    layout.member("spriteSlot", spriteSlot);
    layout.member("spriteSelected", spriteSelected);
    layout.member("spriteCaptain", spriteCaptain);
    layout.member("layerHPLevel", layerHPLevel);
    layout.member("spriteHPBG", spriteHPBG);
    layout.member("progHP", progHP);
    layout.member("spriteLvBG", spriteLvBG);
    layout.member("lblLevel", lblLevel);
}

void LBraveArenaCardViewMedium::onLoaded() {
    spriteCaptain->setVisible(false);
    spriteSelected->setVisible(false);
    setUpBar(progHP);
    viewCard->userCard(nullptr);
    layerHPLevel->setVisible(false);
}

// Because of this redraw, a card set before the view is added needs no reloadData() from the
// caller.
void LBraveArenaCardViewMedium::onEnter() {
    MControl::onEnter();
    reloadData();
}

void LBraveArenaCardViewMedium::setSelect(bool selected) {
    spriteSelected->setVisible(selected);
}

void LBraveArenaCardViewMedium::setSlotVisible(bool visible) {
    spriteSlot->setVisible(visible);
}

// The next reloadData() overrules this, since it shows the layer whenever there is a face.
void LBraveArenaCardViewMedium::setLevelHPVisible(bool visible) {
    layerHPLevel->setVisible(visible);
}

void LBraveArenaCardViewMedium::reloadData() {
    const LUserBraveArenaSelfCard* card = braveArenaCard();
    LUserCard* face = card ? card->user_card() : nullptr;
    viewCard->userCard(face);
    layerHPLevel->setVisible(face != nullptr);
    // An empty place asks for the plate of star 0, as there is no face to read a star from.
    lutils::change_s9sprite_for_card_lv(spriteLvBG, face ? face->star() : 0, lutils::LEVEL_PLATE_PLAIN);
    if (!face) return;
    spriteCaptain->setVisible(card->isCaptain());
    progHP->setPercentage(arena::shownHealth(*card));
    lblLevel->setText(mlib::trf("Lv%u", face->level()));
}

/*
 * Draws one team place from its `card` and a formation. Loading hides the signs and the hint, and
 * entering the stage triggers the first `reloadData`. Both reload methods end in `showAsMemberOf`
 * and differ only in the formation whose captain is compared with the card. `hideAll`,
 * `showNormalEmpty` and the setters switch parts on and off directly, and a reload does not bring
 * back the slot, card layer or level layer they hid.
 */
#include "Classes/views/shared/LUserCardViewMedium.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LUserCardViewMedium> LUserCardViewMediumLoader;

namespace {

constexpr float LONG_HINT_SHRINK = 8;
constexpr float HINT_FADE_SECONDS = 1;

bool hasLongHint(const std::string& language) {
    return language == "pt-br" || language == "pt-br_fake" || language == "pl-pl";
}

}  // namespace

void LUserCardViewMedium::bind(engine::Bindings& layout) {
    layout.member("spriteSlot", spriteSlot);
    layout.member("layerCard", layerCard);
    layout.member("viewCard", viewCard);
    layout.member("spriteLvBG", spriteLvBG);
    layout.member("lblLv", lblLv);
    layout.member("spriteCaptain", spriteCaptain);
    layout.member("sripteFriend", sripteFriend);
    layout.member("layerLevel", layerLevel);
    layout.member("spriteDisabled", spriteDisabled);
    layout.member("spriteSelected", spriteSelected);
    layout.member("lblSelectCard", lblSelectCard);
}

void LUserCardViewMedium::onLoaded() {
    using namespace engine::actions;
    engine::Label* hint = lblSelectCard();
    // The language code must match exactly; a hint of size 30 then becomes 22.
    if (hasLongHint(LMemory::SharedInstance()->language())) hint->setFontSize(hint->fontSize() - LONG_HINT_SHRINK);
    // The endless fade is started once here, so `setSelectCardHintVisible` only has to switch
    // visibility.
    hint->runAction(repeatForever(sequence(fadeIn(HINT_FADE_SECONDS), fadeOut(HINT_FADE_SECONDS))));
    hint->setVisible(false);
    for (auto* sign : {spriteCaptain(), sripteFriend(), spriteSelected()}) sign->setVisible(false);
}

void LUserCardViewMedium::onEnterTransitionFinished() {
    MControl::onEnterTransitionFinished();
    // Entering compares the card with `formation()`, so a place in the defence team needs
    // `reloadDataForDefenceFormation` after this point to show the right captain.
    reloadData();
}

void LUserCardViewMedium::reloadData() {
    showAsMemberOf(LMemory::SharedInstance()->formation());
}

void LUserCardViewMedium::reloadDataForDefenceFormation() {
    showAsMemberOf(LMemory::SharedInstance()->defenceFormation());
}

void LUserCardViewMedium::showAsMemberOf(const LUserFormation* team) {
    // A null card is an empty place: the level text is blank, the plate is drawn for 0 stars and
    // the captain's sign stays off.
    viewCard()->userCard(card());
    lblLv()->setText(card() ? mlib::trf("Lv%u", card()->level()) : "");
    // Compares record ids, and without a team no card is marked as captain.
    spriteCaptain()->setVisible(card() && team && card()->recordId() == team->captain());
    lutils::change_s9sprite_for_card_lv(spriteLvBG(), card() ? card()->star() : 0, lutils::LEVEL_PLATE_PLAIN);
    spriteDisabled()->setVisible(isDisabled());
}

void LUserCardViewMedium::hideAll() {
    for (Node* part : std::initializer_list<Node*>{spriteSlot(), layerCard(), layerLevel(), lblSelectCard()})
        part->setVisible(false);
}

void LUserCardViewMedium::showNormalEmpty() {
    hideAll();
    // The plate is switched on by itself as well as through its layer, since `setLevelBGVisible`
    // may have hidden it. The result is an empty slot with a level plate but no number.
    for (Node* part : std::initializer_list<Node*>{spriteSlot(), layerLevel(), spriteLvBG()}) part->setVisible(true);
    lblLv()->setVisible(false);
}

void LUserCardViewMedium::setSelectCardHintVisible(bool visible) {
    lblSelectCard()->setVisible(visible);
}

void LUserCardViewMedium::setSlotVisible(bool visible) {
    spriteSlot()->setVisible(visible);
}

void LUserCardViewMedium::setLevelBGVisible(bool visible) {
    spriteLvBG()->setVisible(visible);
}

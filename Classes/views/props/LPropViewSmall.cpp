/*
 * Draws a prop stack as an icon and posts its taps. A change of stack ends in reloadData, which
 * first resets the children and then either hides them or goes on to showPicture, so an icon
 * reused for another stack keeps no mask, size or amount of the last one. The member nodes have to
 * be bound before it runs, as it uses them unchecked.
 */
#include "Classes/views/props/LPropViewSmall.h"

#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Images.h"
#include "Classes/views/common/LControlButton.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MRemoteSprite.h"

const LayoutLoader<LPropViewSmall> LPropViewSmallLoader;

namespace {

/// A card fragment shows its card's own picture; null when the card is not in the table.
std::string fragmentPicture(const LPropSpec& spec) {
    // The spec's property is read as the card's id in text form. The user card is made only to ask
    // it for its picture, and an unknown id falls back to the prop's own picture.
    auto* card = LMainSpec::getCardById(mlib::value_from_string<unsigned>(spec.property()));
    return card ? LUserCard::create(card)->srcSmall() : spec.srcSmall();
}

}  // namespace

void LPropViewSmall::bind(engine::Bindings& layout) {
    layout.member("cardSprite", cardSprite);
    layout.member("spriteFrame", spriteFrame);
    layout.member("btn", btn);
    layout.member("lblNum", lblNum);
    layout.member("spriteFragmentMask", spriteFragmentMask);
    layout.member("spriteBoxMask", spriteBoxMask);
    layout.tap("onTapped", this, &LPropViewSmall::onTapped);
}

void LPropViewSmall::onLoaded() {
    // Without this the button would keep the touch to itself, and it would not reach the list
    // under the icon.
    btn()->setSwallowsTouches(false);
    reloadData();
}

void LPropViewSmall::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
}

void LPropViewSmall::data(LUserProp* stack) {
    prop = stack;
    reloadData();
}

void LPropViewSmall::reloadData() {
    lblNum()->setText("");
    spriteFragmentMask()->setVisible(false);
    spriteBoxMask()->setVisible(false);
    // Takes back the size a mask gave the picture, for a stack that has none.
    cardSprite()->sizeShow({});
    LPropSpec* spec = prop ? prop->getProp() : nullptr;
    if (!spec) {
        cardSprite()->setVisible(false);
        spriteFrame()->setVisible(false);
        return;
    }
    // Fragments take the fragment mask whatever their maskFlags say.
    if (spec->family() == LPropSpec::FAMILY_CARD_FRAGMENT)
        showPicture(fragmentPicture(*spec), ICON_MASK_FRAGMENT);
    else
        showPicture(spec->srcSmall(), spec->maskFlags());
    spriteFrame()->setImage(lutils::get_card_frame_small(spec->star()));
    spriteFrame()->setVisible(true);
    lblNum()->setText(std::to_string(prop->amount()));
}

void LPropViewSmall::showPicture(const std::string& picture, unsigned masks) {
    // The picture is cut to the mask over it; the box mask is the larger and wins.
    if (masks & ICON_MASK_FRAGMENT) {
        spriteFragmentMask()->setVisible(true);
        cardSprite()->sizeShow(spriteFragmentMask()->contentSize());
    }
    if (masks & ICON_MASK_BOX) {
        spriteBoxMask()->setVisible(true);
        cardSprite()->sizeShow(spriteBoxMask()->contentSize());
    }
    cardSprite()->setSrc(picture);
    cardSprite()->setVisible(true);
}

void LPropViewSmall::setGray(bool gray) {
    cardSprite()->isGray(gray);
    // The sprite shows a grey state with its next load.
    if (prop) reloadData();
}

bool LPropViewSmall::isGray() const {
    return cardSprite()->isGray();
}

void LPropViewSmall::onTapped() {
    dispatchEvent(EVENT_TAPPED);
}

/*
 * Asks for confirmation of a card's breakdown, sends it and plays the result. The first draw waits
 * for the enter transition; showOffer then fills in the card, the yield and the icon, and adjust
 * centres the row. OK sends the request, success hides the card and starts three timed effects,
 * and the end of the last one calls showSuccessLayer, which sets isSuccess. From then on
 * reloadData and close take their success paths. An extra popup layer, blocker, keeps touches away
 * during the request and again during the effects.
 */
#include "Classes/views/cards/LCardBreakDownDialog.h"

#include "Classes/audio/LAudio.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/views/cardlist/RowParts.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MUtils.h"

using namespace engine::actions;
using mlib::MScreenManager;

const LayoutLoader<LCardBreakDownDialog> LCardBreakDownDialogLoader;

namespace {

constexpr int BLOCKER_PRIORITY = -150;
constexpr float FADE_SECONDS = 0.1f;

constexpr const char* EXPLODING = "eff_breakdown_exploding";
constexpr const char* FLYING = "eff_breakdown_flying";
constexpr const char* COLLECTING = "eff_breakdown_collecting";
constexpr int SLOW_FPS = 18;
constexpr int FAST_FPS = 24;
constexpr float EFFECT_SCALE = 2;
/// The trail starts on the card and reaches to the right.
constexpr Point TRAIL_ANCHOR{0.2f, 0.5f};

// Runs beside a sprite's main sequence, so that a sound can fall in the middle of a sheet. With
// zero seconds it also fits as a step inside a sequence, as in the explosion.
engine::Action* soundAt(float seconds, AudioEffect_t effect) {
    return sequence(delay(seconds), call([effect] { LAudio::playEffect(effect); }));
}

}  // namespace

void LCardBreakDownDialog::bind(engine::Bindings& layout) {
    layout.member("okButton", okButton);
    layout.member("cancelButton", cancelButton);
    layout.member("btnOk", btnOk);
    layout.member("cardView", cardView);
    layout.member("viewProp", viewProp);
    layout.member("LayerColor", layerColor);
    layout.member("placeholderCardView", placeholderCardView);
    layout.member("placeholderPropView", placeholderPropView);
    layout.member("spriteMainIcon", spriteMainIcon);
    layout.member("spriteEquipIcon", spriteEquipIcon);
    layout.member("layerObtain", layerObtain);
    layout.member("lblName", lblName);
    layout.member("lblNum", lblNum);
    layout.member("lblGot", lblGot);
    layout.member("spriteBlurMask", spriteBlurMask);
    layout.tap("onOkTapped", this, &LCardBreakDownDialog::onOkTapped);
    for (const char* handler : {"onCancelTapped", "onBackTapped", "onOkSuccessTapped"})
        layout.tap(handler, this, &LCardBreakDownDialog::close);
}

// The icons and the name stay hidden until showOffer has a card to describe, so their layout
// defaults don't show during the enter transition.
void LCardBreakDownDialog::onLoaded() {
    for (Node* node :
         std::initializer_list<Node*>{viewProp->professionView(), layerColor, spriteEquipIcon, spriteMainIcon, lblName})
        node->setVisible(false);
}

void LCardBreakDownDialog::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

// Success is tested before the card because showSuccessLayer lets go of userCard, and a later call
// must still draw the result. With neither success nor a card, just the buttons and the row are
// set, and onOkTapped then does nothing.
void LCardBreakDownDialog::reloadData() {
    btnOk->setVisible(isSuccess());
    okButton->setVisible(!isSuccess());
    cancelButton->setVisible(!isSuccess());
    if (isSuccess()) {
        viewProp->spriteCardOther()->setVisible(true);
        layerColor->setVisible(false);
    } else if (userCard()) {
        showOffer();
    }
    // Comes last, since the row is measured from the icon and the number that showOffer has just
    // set.
    adjust();
}

void LCardBreakDownDialog::showOffer() {
    const bool isCharacter = userCard()->isMainCard();
    cardView->userCard(userCard());
    count(cardlist::breakDownOutput(userCard()));
    spriteMainIcon->setVisible(isCharacter);
    spriteEquipIcon->setVisible(!isCharacter);

    // The prop is drawn by a card view, so it is wrapped in an LUserCard first. Without a spec for
    // the family viewProp stays as it was, while the name and number are still filled in.
    if (auto* prop = LPropSpec::getPropByFamily(isCharacter ? LUserProp::CardSoul : LUserProp::EquipSoul).first()) {
        viewProp->userCard(LUserCard::create(prop));
        viewProp->professionView()->setVisible(false);
        viewProp->spriteCardOther()->setVisible(false);
    }
    lblName->setVisible(true);
    lblName->setText(mlib::trf("分解 %s", cardlist::nameOf(userCard())));
    lblNum->setText(std::to_string(count()));
}

// Visibility is the record of which icon applies. While both are hidden, as onLoaded leaves them,
// this gives the equip icon, so adjust still has something to measure.
engine::Sprite* LCardBreakDownDialog::shownIcon() const {
    return spriteMainIcon->isVisible() ? spriteMainIcon : spriteEquipIcon;
}

// Lays out label, icon and number as one block with equal space on both sides. In a layer 400
// wide, with a label of 100, an icon of 40 after scaling and a number of 60, the label starts at
// 100, the icon's centre is at 220 and the number runs from 240 to 300.
void LCardBreakDownDialog::adjust() {
    const float iconWidth = shownIcon()->width() * shownIcon()->scale();
    lblGot->setPositionX((layerObtain->width() - lblGot->width() - iconWidth - lblNum->width()) / 2);
    shownIcon()->setPositionX(lblGot->positionX() + lblGot->width() + iconWidth / 2);
    lblNum->setPositionX(shownIcon()->positionX() + iconWidth / 2);
}

void LCardBreakDownDialog::onOkTapped() {
    if (!userCard()) return;
    auto* request = LMessageCenter::SharedInstance()->cardbreakdown(userCard());
    request->lock<LCardBreakDownDialog>(
        this, [](LCardBreakDownDialog& dialog) { dialog.blockTouches(); },
        [](LCardBreakDownDialog& dialog) { dialog.unblockTouches(); });
    // The callback holds a Ref, so the dialog still exists when the answer comes.
    request->onSuccess([self = Ref(this)] { self->onBrokenDown(); });
    request->send();
}

// Does nothing while a blocker is up, so there is at most one to close, and one unblockTouches
// undoes repeated calls.
void LCardBreakDownDialog::blockTouches() {
    if (blocker) return;
    blocker = Layer::create(mlib::get_design_resolution_size());
    MScreenManager::popup(blocker, {.modal = false});
    mlib::MPopupContainer::getPopupContainer(blocker)->setTouchPriority(BLOCKER_PRIORITY);
}

void LCardBreakDownDialog::unblockTouches() {
    if (blocker) MScreenManager::closePopup(blocker);
    blocker.reset();
}

void LCardBreakDownDialog::onBrokenDown() {
    // Nothing takes a touch until the clones have flown home.
    blockTouches();
    for (Node* part : std::initializer_list<Node*>{cardView->spriteCard(), cardView->layerForm(),
                                                   cardView->professionView(), cardView->spriteCardOther()})
        part->setVisible(false);
    showFuseEffect();
}

// The new sprite becomes a child of the dialog, so the anchor point of `place` is converted
// through world space into the dialog's own coordinates. It starts hidden, and the caller's
// sequence shows it when its turn comes.
engine::Sprite* LCardBreakDownDialog::addEffect(const char* name, const Node* place) {
    auto* sprite = lutils::get_sprite_for_animation(name, EFFECT_SCALE, 0);
    sprite->setPosition(convertToNodeSpace(place->convertToWorldSpaceAR({0, 0})));
    sprite->setVisible(false);
    addChild(sprite);
    return sprite;
}

// All three effects start their actions at once and are staggered by delays alone: the explosion
// at 0 s, the trail at 0.3 s and the whirl at 1.54 s. A change to one delay or frame rate doesn't
// move the others.
void LCardBreakDownDialog::showFuseEffect() {
    auto* explode = lutils::animate_sheet(EXPLODING, SLOW_FPS);
    addEffect(EXPLODING, placeholderCardView)
        ->runAction(sequence(show(), soundAt(0, AudioEffect_t::CardBreakDownExploding), explode, removeSelf()));

    auto* fly = lutils::animate_sheet(FLYING, SLOW_FPS);
    auto* trail = addEffect(FLYING, placeholderCardView);
    trail->setAnchorPoint(TRAIL_ANCHOR);
    trail->runAction(sequence(delay(0.3f), show(), fly, removeSelf()));
    // Timed from the same start as the sequence above, so it plays 0.5 s after the trail appears,
    // which is 9 frames at 18 a second.
    trail->runAction(soundAt(0.8f, AudioEffect_t::CardBreakDownFly));

    auto* collect = lutils::animate_sheet(COLLECTING, FAST_FPS);
    auto* whirl = addEffect(COLLECTING, placeholderPropView);
    // The success step hangs on the end of this sheet, not on a fixed time. It comes before
    // removeSelf, so the result is already up when the whirl goes.
    whirl->runAction(sequence(delay(1.54f), show(), collect, call([this] { showSuccessLayer(); }), removeSelf()));
    whirl->runAction(soundAt(1.64f, AudioEffect_t::CardBreakDownCollect));
}

void LCardBreakDownDialog::showSuccessLayer() {
    // Set before reloadData below, which picks its branch by it.
    isSuccess(true);
    btnOk->runAction(fadeIn(FADE_SECONDS));
    for (Node* node : std::initializer_list<Node*>{okButton, cancelButton, lblName})
        node->runAction(fadeOut(FADE_SECONDS));
    spriteBlurMask->setVisible(false);

    shownIcon()->runAction(fadeIn(FADE_SECONDS));
    lblNum->runAction(fadeIn(FADE_SECONDS));
    // The card is dropped and touches return only once the label has faded in, so the dialog can't
    // be closed through its buttons before that.
    lblGot->runAction(sequence(fadeIn(FADE_SECONDS), call([this] {
                                   userCard(nullptr);
                                   unblockTouches();
                               })));
    runTimeline("success");
    reloadData();
}

// Cancel, back and the success button all end here. Leaving before the breakdown posts nothing;
// after it, the event goes out while the dialog is still open.
void LCardBreakDownDialog::close() {
    // Whichever button closes it, the list must not keep a card that is gone.
    if (isSuccess()) dispatchEvent(EVENT_VIEW_REFRESH);
    MScreenManager::closePopup(this);
}

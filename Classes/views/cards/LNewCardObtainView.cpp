/*
 * Plays a reveal for one reward after another. For each entry reloadData fills in the card and the
 * labels, then showAnimation queues burst, entrance, slide-in texts and flip as delayed actions.
 * The flip ends in awaitTap, which clears busy and starts a timer; a tap or that timer calls
 * playNextCardAni, which moves index on and either starts again or posts the close event. The flag
 * busy keeps an entry from being skipped while its show still runs.
 */
#include "Classes/views/cards/LNewCardObtainView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/views/common/LProfessionView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;

const LayoutLoader<LNewCardObtainView> LNewCardObtainViewLoader;

namespace {

constexpr const char* BURST = "eff_new_card_got1";
constexpr const char* GLOW = "eff_new_card_got2";
constexpr int EFFECT_FPS = 12;
constexpr float EFFECT_SCALE = 2;
constexpr float GLOW_DELAY = 0.2f;

constexpr float SWING_ANGLE = 60;
constexpr float QUARTER_TURN = 90;
constexpr float TURN_SECONDS = 0.15f;
constexpr float DESCRIPTION_DELAY = 0.2f;
constexpr Point SLIDE{500, 0};

constexpr int AUTO_ADVANCE_TAG = 99;
constexpr float AUTO_ADVANCE_SECONDS = 30;

// False hides the profession icon for certain; true leaves the choice to the card view. Mounts and
// equipment never show it. A prop whose context is a user card shows it only if its spec is a card
// or equipment fragment.
bool showsProfession(const LReward* reward) {
    if (cast<LUserMount>(reward->context()) || reward->type() == LReward::Equip) return false;
    const auto* card = cast<LUserCard>(reward->context());
    if (!card || reward->type() != LReward::Prop) return true;
    const auto* prop = cast<LPropSpec>(card->cardSpec());
    return prop && (prop->family() == LUserProp::CardFragment || prop->family() == LUserProp::EquipFragment);
}

// Moves the label 500 to the left at once and back by the same amount later, so it ends where it
// began and can slide in again for the next entry.
void slideIn(engine::Node* label, float wait) {
    label->setVisible(false);
    label->setPosition(label->position() - SLIDE);
    label->runAction(sequence(delay(wait), show(), moveBy(0.3f, SLIDE)));
}

}  // namespace

LNewCardObtainView* LNewCardObtainView::open(Array<LReward> rewards, std::function<void()> onDone) {
    if (rewards.empty()) {
        if (onDone) onDone();
        return nullptr;
    }
    auto* view = createWithCCB(engine::winSize());
    view->data(rewards);
    view->addEventListener(EVENT_NEW_CARD_OBTAIN_VIEW_CLOSE, [view, onDone] {
        // The popup is closed before onDone runs, so onDone may open the next one without this
        // view in its way.
        mlib::MScreenManager::closePopup(view);
        if (onDone) onDone();
    });
    mlib::MScreenManager::popup(view);
    return view;
}

void LNewCardObtainView::bind(engine::Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblDes", lblDes);
    layout.member("lblTapToContinue", lblTapToContinue);
    layout.member("layerCard", layerCard);
    layout.member("cardView", cardView);
    layout.member("spriteCardBack", spriteCardBack);
    layout.member("layerPlaceHolder", layerPlaceHolder);
    layout.tap("onCloseTapped", this, &LNewCardObtainView::onCloseTapped);
}

void LNewCardObtainView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // The blinking runs from the start and changes only the opacity. Whether the label can be seen
    // at all is decided by setVisible in showAnimation and awaitTap.
    lblTapToContinue->runAction(repeatForever(sequence(fadeIn(1), fadeOut(1))));
    reloadData();
    showAnimation();
}

void LNewCardObtainView::reloadData() {
    // There must be an entry at index. The method open turns an empty list away, and
    // playNextCardAni checks the end before it comes here.
    LReward* reward = data()[index];
    if (!reward) return;
    if (auto* card = cast<LUserCard>(reward->context()))
        cardView->userCard(card);
    else if (auto* mount = cast<LUserMount>(reward->context()))
        cardView->userMount(mount);
    else
        cardView->reloadFromReward(reward);

    lblName->setText(reward->getName());
    lblDes->setText(reward->getDes());
    // The card view itself hides the icon of whatever has no profession.
    if (!showsProfession(reward)) cardView->professionView()->setVisible(false);
}

void LNewCardObtainView::showAnimation() {
    LAudio::playEffect(AudioEffect_t::ObtainNewCard);
    busy = true;
    layerCard->setVisible(false);
    spriteCardBack->setVisible(true);
    cardView->setVisible(false);
    lblTapToContinue->setVisible(false);
    runTimeline("hidden");

    float time = playEffects();
    time += bringCardIn(time);
    slideIn(lblName, time);
    slideIn(lblDes, time + DESCRIPTION_DELAY);
    flipCard(time);
}

engine::Sprite* LNewCardObtainView::addEffect(const char* name) {
    auto* sprite = lutils::get_sprite_for_animation(name, EFFECT_SCALE, 0);
    sprite->setPosition(layerPlaceHolder->contentCenter());
    layerPlaceHolder->addChild(sprite);
    return sprite;
}

// Answers the length of the burst alone. The glow loops without end and so cannot count.
float LNewCardObtainView::playEffects() {
    auto* burst = sequence(lutils::animate_sheet(BURST, EFFECT_FPS), removeSelf());
    spriteGot1 = addEffect(BURST);
    spriteGot1->runAction(burst);

    auto* glow = repeatForever(lutils::animate_sheet(GLOW, EFFECT_FPS));
    spriteGot2 = addEffect(GLOW);
    spriteGot2->setVisible(false);
    // Showing the glow is an action of its own, because a loop that never ends cannot be timed
    // within a sequence. The loop already runs while the sprite is hidden.
    spriteGot2->runAction(sequence(delay(burst->duration() + GLOW_DELAY), show()));
    spriteGot2->runAction(glow);
    return burst->duration();
}

float LNewCardObtainView::bringCardIn(float wait) {
    // An orbit takes a start angle and a change: the layer turns from 0 to 60 degrees, then
    // springs back to 0. That takes 0.3 + 0.15 + 1 = 1.45 seconds, longer than the scaling beside
    // it, so the swing sets the length.
    auto* swing = sequence(delay(0.3f), orbit(TURN_SECONDS, 0, SWING_ANGLE),
                           easeElasticOut(orbit(1, SWING_ANGLE, -SWING_ANGLE), 0.1f));
    auto* entrance = sequence(delay(wait), show(), parallel(swing, scaleTo(0.5f, 1)));
    layerCard->setScale(0);
    // The flip of the previous entry left the layer turned by 180 degrees, and the swing starts
    // only after a pause in which the card is already visible.
    layerCard->setTurn(0);
    layerCard->runAction(entrance);
    return entrance->duration();
}

// Turns the card in two quarters, from 0 to 90 and from 90 to 180 degrees. The back is swapped for
// the face in between, when the card is edge-on and the change cannot be seen.
void LNewCardObtainView::flipCard(float wait) {
    layerCard->runAction(sequence(delay(wait), orbit(TURN_SECONDS, 0, QUARTER_TURN), call([this] { showFace(); }),
                                  orbit(TURN_SECONDS, QUARTER_TURN, QUARTER_TURN), call([this] { awaitTap(); })));
}

void LNewCardObtainView::showFace() {
    spriteCardBack->setVisible(false);
    cardView->setVisible(true);
    runTimeline("revealed");
}

void LNewCardObtainView::awaitTap() {
    lblTapToContinue->setVisible(true);
    busy = false;
    runAction(sequence(delay(AUTO_ADVANCE_SECONDS), call([this] { playNextCardAni(); }))->withTag(AUTO_ADVANCE_TAG));
}

void LNewCardObtainView::playNextCardAni() {
    if (busy) return;
    layerCard->setVisible(false);
    // The burst removes itself when it ends, but the glow would stay under the next entry.
    if (spriteGot2) spriteGot2->removeFromParent();
    if (++index >= data().size()) return dispatchEvent(EVENT_NEW_CARD_OBTAIN_VIEW_CLOSE);
    reloadData();
    showAnimation();
}

void LNewCardObtainView::onCloseTapped() {
    // Without this, the timer of an entry left by a tap would run on and cut a later one short.
    // During the show no timer is pending, and busy makes the next call return.
    stopActionByTag(AUTO_ADVANCE_TAG);
    playNextCardAni();
}

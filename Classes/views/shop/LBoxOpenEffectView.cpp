/*
 * Plays the opening of a box as a chain of actions: the box shakes, a halo lights up, the box
 * opens, and signs fly out one after another. Each stage starts the next from a callback, and the
 * last sign brings up the reward list. Closing that list closes this view as well, so a full run
 * needs no tap on the effect itself.
 */
#include "Classes/views/shop/LBoxOpenEffectView.h"

#include "Classes/module/LReward.h"
#include "Classes/views/shop/LShopRewardView.h"
#include "Classes/views/shop/ShopParts.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using engine::Sprite;

const LayoutLoader<LBoxOpenEffectView> LBoxOpenEffectViewLoader;

namespace {

constexpr int FRAME_RATE = 16;
constexpr float HALO_DEGREES_PER_SECOND = 120;
constexpr float HALO_LINGER = 0.8f;
constexpr float HALO_FADE = 0.5f;
constexpr float SIGN_INTERVAL = 0.2f;
constexpr float SIGN_FLIGHT = 0.16f;
constexpr float RESULT_DELAY = 1;
constexpr int FIRST_SIGN_DEPTH = 100;

/// Null for a reward that is no item.
Sprite* createSign(const LReward& reward) {
    switch (reward.type()) {
        case LReward::Card: return Sprite::create("battle/sign_main.png");
        case LReward::Equip: return Sprite::create("battle/sign_equip.png");
        case LReward::Prop: return Sprite::create("battle/sign_prop.png");
        default: return nullptr;
    }
}

}  // namespace

void LBoxOpenEffectView::bind(engine::Bindings& layout) {
    layout.member("placeholderBox", placeholderBox);
    layout.members("placeholderReward", placeholderRewards);
    layout.tap("onScreenTapped", this, &LBoxOpenEffectView::onScreenTapped);
}

void LBoxOpenEffectView::onLoaded() {
    // The signs become children of this view, so the places of the placeholders are converted into
    // its space.
    for (size_t slot = 0; slot < SLOTS_PER_ROW; ++slot)
        rewardPositions[slot] = convertToNodeSpace(placeholderRewards[slot]->convertToWorldSpace({0, 0}));
}

void LBoxOpenEffectView::onEnter() {
    FromLayout::onEnter();
    startEffect();
}

void LBoxOpenEffectView::addOverBox(Node* node) {
    node->setAnchorPoint(placeholderBox->anchorPoint());
    node->setPosition(placeholderBox->position());
    addChild(node);
}

void LBoxOpenEffectView::startEffect() {
    closable(false);
    const shop::Effect shaking("eff_box_open", FRAME_RATE, 1);
    const shop::Effect opening("eff_box_open2", FRAME_RATE, 1);
    spriteHalo = Sprite::create("deco_victory_halo.png");
    spriteHalo->setVisible(false);
    addOverBox(shaking.sprite);
    addOverBox(spriteHalo);
    // One sprite plays both animations: opening lends its play action, and its own sprite is not
    // added to the view.
    shaking.sprite->runAction(
        sequence(shaking.play, call([this] { lightHalo(); }), opening.play, call([this] { showCards(); })));
}

void LBoxOpenEffectView::lightHalo() {
    spriteHalo->setVisible(true);
    spriteHalo->runAction(repeatForever(rotateBy(1, HALO_DEGREES_PER_SECOND)));
}

void LBoxOpenEffectView::dimHalo() {
    // The halo exists once startEffect has run, but showCards is public and can lead here without
    // it.
    if (spriteHalo) spriteHalo->runAction(sequence(delay(HALO_LINGER), fadeOut(HALO_FADE), removeSelf()));
}

void LBoxOpenEffectView::showCards() {
    std::vector<Sprite*> signs;
    for (const auto* reward : rewards()) {
        if (Sprite* sign = createSign(*reward)) signs.push_back(sign);
    }
    // The last sign opens the result, so with no signs it must be opened here or nothing would
    // follow.
    if (signs.empty()) return popupResult();

    float rowOffset = 0;
    for (size_t index = 0; index < signs.size(); ++index) {
        Sprite* sign = signs[index];
        const size_t slot = index % SLOTS_PER_ROW;
        sign->setPosition(placeholderBox->position());
        // Earlier signs lie on top: the first gets depth 100, the next 99.
        addChild(sign, FIRST_SIGN_DEPTH - static_cast<int>(index));

        // A flight of 0.16 s fits into the 0.2 s interval, so one sign lands before the next
        // leaves. Of seven signs the last leaves after 1.2 s, and the result opens 1.16 s later.
        auto* wait = delay(SIGN_INTERVAL * static_cast<float>(index));
        auto* fly = moveTo(SIGN_FLIGHT, rewardPositions[slot] - Point(0, rowOffset));
        sign->runAction(sign != signs.back() ? sequence(wait, fly)
                                             : sequence(wait, call([this] { dimHalo(); }), fly, delay(RESULT_DELAY),
                                                        call([this] { popupResult(); })));
        // After the fifth sign the offset grows by that sign's scaled height, so the sixth takes
        // the first slot one row lower.
        if (slot + 1 == SLOTS_PER_ROW) rowOffset += sign->height() * sign->scaleY();
    }
}

void LBoxOpenEffectView::popupResult() {
    auto* result = LShopRewardView::createWithCCB(engine::winSize());
    result->parentDispatcher(this);
    result->rewards(rewards());
    result->addEventListener(
        LShopRewardView::EVENT_SHOP_REWARD_CLOSED, [this] { mlib::MScreenManager::closePopup(this); }, this);
    mlib::MScreenManager::popup(result);
}

void LBoxOpenEffectView::onScreenTapped() {
    // startEffect clears closable, so a tap counts only if the flag has been set again since.
    if (!closable()) return;
    dispatchEvent(EVENT_BOX_OPEN_EFFECT_END);
    mlib::MScreenManager::closePopup(this);
}

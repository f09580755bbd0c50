/*
 * Turns one card over, sends its draw and shows its detail, while the owning view decides when. A
 * tap on the back only raises EVENT_TAPPED; the owner answers with onCoverTapped, which sends the
 * request. The reply ends in a flip, a burst and EVENT_FLIP_OTHER, or in EVENT_VIEW_RETRY. Two
 * flags on the shared client state steer this: detailState says whether a drawn card may open its
 * detail, and isDrawCardUseCoupon goes along with the next draw.
 */
#include "Classes/views/shop/LLuckyUnit.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/cards/LMainCardDetailView.h"
#include "Classes/views/cards/LMainCardDetailViewProperty.h"
#include "Classes/views/common/LDailyTooltipView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shop/ShopParts.h"
#include "Classes/views/shop/ShopRules.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;

const LayoutLoader<LLuckyUnit> LLuckyUnitLoader;

namespace {

constexpr float LOOK_SECONDS = 1;
constexpr int BURST_RATE = 16;
constexpr float BURST_SCALE = 3.6f;
/// Puts the drawn card in front of its neighbours, which would hide its light.
constexpr int BURST_LIFT = 3;

LMemory* memory() {
    return LMemory::SharedInstance();
}

engine::Node* guideTarget(LCardDetailView* detail, unsigned conversation) {
    const LMainCardDetailViewProperty* page = detail->viewCardMain()->viewProperty();
    if (conversation == shop::GUIDE_STARS) return page->layerStarContainer();
    if (conversation == shop::GUIDE_ATTRIBUTES) return page->layerHPAtkForNewbiew();
    return page->layerDetailInfo();
}

/// Points out one part of the detail after another, from that conversation on, then closes the detail.
void explainCard(LCardDetailView* detail, unsigned conversation) {
    // The dialogs are chained by number, each opening the next when it closes, so the
    // conversations from GUIDE_STARS to GUIDE_SKILLS have to be consecutive. Past the last one the
    // owner is told through the client state, as no unit is known here.
    if (conversation > shop::GUIDE_SKILLS) {
        mlib::MScreenManager::closePopup(detail);
        return memory()->dispatchEvent(LLuckyUnit::EVENT_FIRST_DRAW_CARD_REFRESH);
    }
    const auto goOn = [detail = Ref(detail), conversation] { explainCard(detail, conversation + 1); };
    auto* dialog = LDialogView::showConversation(conversation, nullptr, nullptr, true,
                                                 guideTarget(detail, conversation), false, {}, 1, true);
    guide::whenClosed(dialog, goOn);
}

}  // namespace

void LLuckyUnit::bind(engine::Bindings& layout) {
    layout.member("spriteBack", spriteBack);
    layout.member("viewCard", viewCard);
    layout.member("spriteDrawed", spriteDrawed);
    layout.member("layerTips", layerTips);
    // The layout's name for the tap leads to onCardTapped. The method onCoverTapped is a later
    // step, called by the owner.
    layout.tap("onCoverTapped", this, &LLuckyUnit::onCardTapped);
}

void LLuckyUnit::onLoaded() {
    spriteBack()->setVisible(false);
    viewCard()->setVisible(true);
    layerTips()->popupCenter(false);
    layerTips()->popupBottom(true);
    layerTips()->tooltip(LDailyTooltipView::createWithCCB(engine::winSize()));
}

void LLuckyUnit::onEnter() {
    FromLayout::onEnter();
    // The shuffle moves the card by its middle, and the turn is meant to go about it.
    setAnchorPoint({0.5f, 0.5f});
}

void LLuckyUnit::reloadData() {
    spriteDrawed()->setVisible(hasDrawed());
}

void LLuckyUnit::addEffect(Node* effect, Point offset, int zOrder) {
    effect->setPosition(contentCenter() + offset);
    addChild(effect, zOrder);
}

// Turning over. Every flip runs from 0 to 180 degrees, so a face that comes up has to be mirrored to read correctly.

void LLuckyUnit::flip(std::function<void()> swapFaces) {
    // The first half runs from 0 to 90 degrees and the second from 90 to 180. The faces are
    // swapped in between, when the card stands edge-on and the change cannot be seen.
    setTurn(0);
    runAction(sequence(orbit(FLIP_SECONDS / 2, 0, 90), call(std::move(swapFaces)), orbit(FLIP_SECONDS / 2, 90, 90)));
}

void LLuckyUnit::setFaceMirrored(bool mirrored) {
    // The width is taken from scaleY and not from the present scaleX, so repeated calls do not
    // flip the sign back and forth. A mirrored node extends to the left of its position and is
    // therefore moved to the right edge.
    const float sign = mirrored ? -1 : 1;
    spriteDrawed()->setScaleX(sign * spriteDrawed()->scaleY());
    spriteDrawed()->setPositionX(mirrored ? width() : 0);
    viewCard()->setScaleX(sign * viewCard()->scaleY());
    viewCard()->setPosition(mirrored ? viewCard()->width() : 0.f, 0.f);
}

float LLuckyUnit::flipToBack() {
    // Ends a flip or a move still under way, which could otherwise swap the faces again later.
    stopAllActions();
    // A mirrored face at 180 degrees looks like a plain one at 0, so the change before the turn
    // does not show.
    setFaceMirrored(false);
    flip([this] {
        spriteBack()->setVisible(true);
        viewCard()->setVisible(false);
        spriteDrawed()->setVisible(false);
    });
    return FLIP_SECONDS;
}

float LLuckyUnit::flipToFront(bool withoutBadge) {
    setFaceMirrored(true);
    flip([this, withoutBadge] {
        spriteDrawed()->setVisible(!withoutBadge);
        spriteBack()->setVisible(false);
        viewCard()->setVisible(true);
    });
    return FLIP_SECONDS;
}

void LLuckyUnit::onCardTapped() {
    // The order of the checks matters: a locked card swallows the tap, a face-down one asks to be
    // drawn, and a drawn one is refused while picking. What is left is a face-up card that may be
    // looked at.
    if (std::exchange(isIgnoreTap(), false)) return;
    if (spriteBack()->isVisible())
        dispatchEvent(EVENT_TAPPED);
    else if (hasDrawed() && !memory()->detailState())
        LTextTooltipView::show(mlib::tr("这张卡牌已经被翻开了，请选择其他卡牌。"));
    else if (isBox())
        dispatchEvent(EVENT_BOX_DETAIL);
    else
        showDetail();
}

void LLuckyUnit::showDetail() {
    LUserCard* card = viewCard()->userCard();
    // Only main cards have the full detail view; anything else falls back to the general reward
    // detail, if there is a reward.
    if (!card || !card->isMainCard()) {
        if (viewCard()->reward()) LReward::showDetail(viewCard()->reward());
        return;
    }
    auto* detail = LCardDetailView::createWithCCB(engine::winSize());
    detail->userCard(card);
    mlib::MScreenManager::popup(detail);
    if (guide::isDone(NEWBIE_TEAM)) return;
    detail->setDisableAll(true);
    explainCard(detail, shop::GUIDE_STARS);
}

// The draw

void LLuckyUnit::onCoverTapped() {
    if (hasDrawed()) return;
    // Goes out before the request, so that the owner's blocker is up while the reply is awaited.
    dispatchEvent(EVENT_VIEW_REFRESH);
    auto* request = LMessageCenter::SharedInstance()->drawCard(itemId(), index(), memory()->isDrawCardUseCoupon());
    request->onSuccess([self = Ref(this)] { self->onDrawn(); });
    request->onAnyFailure([self = Ref(this)](LHttpResponse& reply) { self->onDrawFailed(reply); });
    request->send();
}

void LLuckyUnit::onDrawn() {
    memory()->detailState(true);
    // The coupon choice holds for one successful draw. After a failure it stays, so the repeated
    // pick is paid the same way.
    memory()->isDrawCardUseCoupon(false);
    received(memory()->realRewards().first());
    if (received()) viewCard()->reloadFromReward(received());
    hasDrawed(true);
    const float flipSeconds = flipToFront(false);
    // The burst starts after 0.15 seconds, as the face comes up, and the owner hears of the draw
    // after 0.15 + 0.15 + 1 = 1.3 seconds.
    runAction(sequence(delay(flipSeconds / 2), call([this] { celebrate(); }), delay(flipSeconds / 2 + LOOK_SECONDS),
                       call([this] { dispatchEvent(EVENT_FLIP_OTHER); })));
}

void LLuckyUnit::celebrate() {
    setZOrder(zOrder() + BURST_LIFT);
    const shop::Effect burst("eff_lucky_card_burst", BURST_RATE, BURST_SCALE);
    addEffect(burst.sprite, {});
    // The lift is taken back by the same amount instead of to a fixed order, so a card at 2 rises
    // to 5 and returns to 2. removeSelf comes last, after the callback has run.
    burst.sprite->runAction(sequence(burst.play, call([this] { setZOrder(zOrder() - BURST_LIFT); }), removeSelf()));

    auto* confetti = engine::ParticleSystem::create("pe_lucky_confetti.plist");
    confetti->setRemovesWhenFinished(true);
    addEffect(confetti, {}, 1);
}

void LLuckyUnit::onDrawFailed(LHttpResponse& reply) {
    // Only a lost connection is handled here, with a question to the player. Other failures go
    // straight back to picking. Either way nothing is sent again until a card is tapped.
    if (reply.returnCode() != RC_NETWORK_ERROR) return dispatchEvent(EVENT_VIEW_RETRY);
    reply.isErrorHandled(true);
    shop::askToRetry([self = Ref(this)] { self->dispatchEvent(EVENT_VIEW_RETRY); });
}

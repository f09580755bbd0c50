/*
 * Deals out the rewards of a bought box card by card, then offers to buy again or just to confirm.
 * showCards builds the cards hidden; emitLuckyUnits starts the one at emitIndex, and the handOver
 * action calls it again for the next until the cards run out. A card with a backdrop interrupts
 * this chain: present shows it in the centre and waits for a tap, then continueEmitLuckyUnits
 * sends it to its slot and resumes. The arrays rewards, units and slotPositions share one index,
 * on which the whole flight relies.
 */
#include "Classes/views/shop/LLuckyBoxView.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Names.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/Rewards.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/cards/LCardScrollView.h"
#include "Classes/views/common/LDailyTooltipView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shop/LLuckyUnit.h"
#include "Classes/views/shop/ShopParts.h"
#include "Classes/views/shop/ShopRules.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using mlib::MScreenManager;
using mlib::MToolTipPosition;

const LayoutLoader<LLuckyBoxView> LLuckyBoxViewLoader;

namespace {

enum ShowEffect : unsigned { EFFECT_BOX = 3, EFFECT_SPECIAL_DRAW = 4 };
// The order matters: a rare card must lie above the backdrop and the hint, while ordinary cards,
// waiting or landed, stay beneath the backdrop.
enum Depth : int { DEPTH_LANDED = 1, DEPTH_BACKGROUND = 10, DEPTH_HINT = 11, DEPTH_RARE = 20 };

constexpr float SLOT_SCALE = 0.5f;
constexpr float PRESENTED_SCALE = 0.8f;
constexpr Point FLIGHT{0, 700};
constexpr float FLIGHT_SECONDS = 0.3f;
constexpr float EMIT_INTERVAL = 0.1f;
constexpr float PRESENT_DELAY = 0.05f;
constexpr float PRESENT_FADE = 0.2f;
constexpr float BACKGROUND_FADE = 0.25f;
// Slightly longer than BACKGROUND_FADE, so a presented card sets off once the backdrop has faded.
constexpr float LEAVE_DELAY = 0.26f;

constexpr int LOOP_RATE = 12;
constexpr int BURST_RATE = 24;
constexpr float BORDER_SCALE = 2.1f;
constexpr float BACKGROUND_SCALE = 3.3f;
constexpr Point BORDER_OFFSET{5, -5};
constexpr Point SOUL_BORDER_OFFSET{2, 14};
constexpr Point BACKGROUND_OFFSET{-50, -40};

/// The slots lie in rows of three, four and three.
constexpr MToolTipPosition TOOLTIP_POSITIONS[] = {
    MToolTipPosition::Left,   MToolTipPosition::Center, MToolTipPosition::Right, MToolTipPosition::Left,
    MToolTipPosition::Center, MToolTipPosition::Center, MToolTipPosition::Right, MToolTipPosition::Left,
    MToolTipPosition::Center, MToolTipPosition::Right};

std::string tooltipText(const LReward& reward) {
    if (!LReward::isItemType(reward.type())) return lutils::get_reward_tips(&reward);
    return lutils::get_questionmark_name_by_star(reward.type(), reward.param());
}

bool holdsSageCouponFor(const LShopConfigSpec* item) {
    return lutils::check_sage(item) && shop::holdsProp(LConfig::sharedInstance()->idSageCoupon());
}

}  // namespace

void LLuckyBoxView::bind(engine::Bindings& layout) {
    layout.members("placeholderReward", placeholderRewards);
    layout.member("btnConfirm", btnConfirm);
    layout.member("btnTapToContinue", btnTapToContinue);
    layout.member("lblTapToContinue", lblTapToContinue);
    layout.member("viewChoose", viewChoose);
    layout.member("layerAgain", layerAgain);
    layout.member("lblCostValue", lblCostValue);
    layout.member("layerCoupon", layerCoupon);
    layout.member("lblRemainCash", lblRemainCash);
    layout.member("iconSilverCoupon", iconSilverCoupon);
    layout.member("iconGoldCoupon", iconGoldCoupon);
    layout.member("iconSageCoupon", iconSageCoupon);
    layout.tap("onConfirmTapped", this, &LLuckyBoxView::close);
    layout.tap("onCancelTapped", this, &LLuckyBoxView::close);
    layout.tap("onBuyAgainTapped", this, &LLuckyBoxView::onBuyAgainTapped);
    layout.tap("onTapToContinue", this, &LLuckyBoxView::onTapToContinue);
}

void LLuckyBoxView::onLoaded() {
    for (size_t slot = 0; slot < SLOT_COUNT; ++slot)
        slotPositions[slot] = convertToNodeSpace(placeholderRewards[slot]->convertToWorldSpace({0, 0}));
    viewChoose->setVisible(false);
    layerAgain->setVisible(false);
    btnConfirm->setVisible(false);
}

void LLuckyBoxView::setRewards(Array<LReward> granted, LShopConfigSpec* spec) {
    // The server's order would give away where the best reward comes.
    const size_t count = granted.size();
    // The list is rotated, not shuffled: ten rewards with start 7 come as 7, 8, 9, then 0 to 6.
    // With twelve and start 5, rewards 3 and 4 are left out. An empty list is caught first,
    // because count - 1 would wrap round.
    const size_t start = count == 0 ? 0 : mlib::rand_in_range(0, static_cast<unsigned>(count - 1));
    rewards = Array<LReward>::create();
    for (size_t index = 0; index < std::min(count, SLOT_COUNT); ++index) rewards.add(granted[(start + index) % count]);
    item = spec;
    // Zero when there is no spec, which keeps updateBottomView from reading a null item.
    showEffect = spec ? spec->show_effect() : 0;
    shop::showPlayerCash(lblRemainCash);
}

void LLuckyBoxView::onEnter() {
    FromLayout::onEnter();
    // When this event announces another box, the present one makes way for it.
    LMemory::SharedInstance()->addEventListener(
        events::SHOW_LUCKY_BOX, [this] { MScreenManager::closePopup(this); }, this);
    startEffect();
}

void LLuckyBoxView::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    // However the view is closed: a shop closes all popups at midnight. The next box hides the scene again at once.
    shop::setMainSceneVisible(true);
    FromLayout::onExit();
}

void LLuckyBoxView::startEffect() {
    LAudio::playEffect(AudioEffect_t::LuckyBoxOpen);
    shop::setMainSceneVisible(false);
    showCards();
}

void LLuckyBoxView::showCards() {
    LAudio::playEffect(AudioEffect_t::LuckyBoxCardFly);
    for (auto* reward : rewards) {
        LLuckyUnit* unit = createUnit(reward);
        // units holds the cards built so far, so its size is the index of this card's slot. The
        // card starts 700 below that slot.
        unit->setPosition(slotPositions[units.size()] - FLIGHT);
        unit->setVisible(false);
        // Keeps onUnitTapped from opening the card details until the chain has ended.
        unit->setShowing(true);
        addChild(unit, shop::fanfareOf(*reward, showEffect).special ? DEPTH_RARE : 0);
        units.add(unit);
    }
    emitLuckyUnits();
    MScreenManager::refreshPriorityForPopup(this);
}

LLuckyUnit* LLuckyBoxView::createUnit(LReward* reward) {
    auto* unit = LLuckyUnit::createWithCCB(engine::winSize());
    unit->isBox(true);
    unit->viewCard()->isShowNum(true);
    unit->viewCard()->reloadFromReward(reward);
    unit->reloadData();
    unit->layerTips()->listener(this);
    unit->layerTips()->setVisible(shop::usesTooltip(*reward));
    // A card answers by its tooltip or by the tap event, not both. If the text is empty, the
    // tooltip is left as it is.
    if (!shop::usesTooltip(*reward)) {
        unit->addEventListener(
            LLuckyUnit::EVENT_BOX_DETAIL, [this, unit] { onUnitTapped(unit); }, this);
    } else if (const std::string text = tooltipText(*reward); !text.empty()) {
        auto* tooltip = cast<LDailyTooltipView>(unit->layerTips()->tooltip());
        tooltip->lblText()->setText(text);
        tooltip->adjustSizeByLabel();
    }
    return unit;
}

// The flight: each card starts the next one.

void LLuckyBoxView::emitLuckyUnits() {
    // emitIndex starts at -1, so the first call takes card 0. Past the last card the result is
    // null, which ends the chain; an empty box gets there at once.
    LLuckyUnit* unit = units.at(++emitIndex);
    if (!unit) {
        for (auto* landed : units) landed->setShowing(false);
        return updateBottomView();
    }
    unit->setScale(SLOT_SCALE);
    unit->setVisible(true);
    unit->viewCard()->setCascadesOpacity(true);
    unit->viewCard()->setOpacity(0);

    const shop::Fanfare fanfare = shop::fanfareOf(*rewards[emitIndex], showEffect);
    if (fanfare.special) {
        addBorder(unit, fanfare.soul);
        // A special card without a backdrop flies to its slot from the centre, not from below.
        unit->setPosition(contentCenter());
    }
    if (fanfare.background)
        present(unit);
    else
        flyToSlot(unit);
}

void LLuckyBoxView::addBorder(LLuckyUnit* unit, bool soul) {
    float wait = 0;
    if (soul) {
        LAudio::playEffect(AudioEffect_t::LuckyBoxSoulCard);
        const shop::Effect burst("eff_soul_lucky_card_border_1", BURST_RATE, BORDER_SCALE);
        unit->addEffect(burst.sprite, SOUL_BORDER_OFFSET);
        burst.sprite->runAction(sequence(burst.play, removeSelf()));
        wait = burst.duration;
    }
    const shop::Effect border(soul ? "eff_soul_lucky_card_border_2" : "eff_lucky_card_border", LOOP_RATE, BORDER_SCALE);
    // For a soul card the loop stays hidden until the single burst is over; otherwise wait is 0
    // and it appears at once.
    border.sprite->setVisible(false);
    unit->addEffect(border.sprite, soul ? SOUL_BORDER_OFFSET : BORDER_OFFSET);
    border.sprite->runAction(repeatForever(border.play));
    border.sprite->runAction(sequence(delay(wait), show()));
}

// This action starts the next card, so each card must run it exactly once, or the chain would skip
// a card or stop.
engine::Action* LLuckyBoxView::handOver(LLuckyUnit* unit) {
    return call([this, unit] {
        unit->setZOrder(DEPTH_LANDED);
        emitLuckyUnits();
    });
}

void LLuckyBoxView::flyToSlot(LLuckyUnit* unit) {
    unit->viewCard()->runAction(fadeIn(FLIGHT_SECONDS));
    // The next card leaves 0.1 s into this 0.3 s flight, so about three are in the air together.
    // The target is read now, while emitIndex still names this card.
    unit->runAction(
        parallel(moveTo(FLIGHT_SECONDS, slotPositions[emitIndex]), sequence(delay(EMIT_INTERVAL), handOver(unit))));
}

// No handOver runs here: the chain stands still, and emitIndex with it, until
// continueEmitLuckyUnits is called.
void LLuckyBoxView::present(LLuckyUnit* unit) {
    const shop::Effect background("eff_lucky_card_bg", LOOP_RATE, BACKGROUND_SCALE);
    specialBackground = background.sprite;
    specialBackground->setPosition(contentCenter() + BACKGROUND_OFFSET);
    addChild(specialBackground, DEPTH_BACKGROUND);
    specialBackground->runAction(repeatForever(background.play));

    lblTapToContinue->setVisible(true);
    lblTapToContinue->setZOrder(DEPTH_HINT);
    // Ends the pulse left from an earlier rare card, which hiding the label did not stop.
    lblTapToContinue->stopAllActions();
    lblTapToContinue->runAction(repeatForever(sequence(fadeIn(1), fadeOut(1))));
    btnTapToContinue->setVisible(true);
    btnTapToContinue->setTouchPriority(touchPriority() - 1);

    auto* confetti = engine::ParticleSystem::create("pe_lucky_confetti.plist");
    confetti->setRemovesWhenFinished(true);
    unit->addEffect(confetti, {}, 1);
    unit->viewCard()->runAction(sequence(delay(PRESENT_DELAY), fadeIn(PRESENT_FADE)));
    unit->runAction(sequence(delay(PRESENT_DELAY), scaleTo(FLIGHT_SECONDS, PRESENTED_SCALE)));
    unit->setSpecialPresenting(true);
    presentingUnit = unit;
}

void LLuckyBoxView::onTapToContinue() {
    if (presentingUnit) continueEmitLuckyUnits(presentingUnit);
}

void LLuckyBoxView::continueEmitLuckyUnits(LLuckyUnit* unit) {
    // With both marks cleared a second tap has no effect: onTapToContinue finds no unit, and
    // onUnitTapped sees a card that is still showing.
    presentingUnit = nullptr;
    unit->setSpecialPresenting(false);
    lblTapToContinue->setVisible(false);
    btnTapToContinue->setVisible(false);
    specialBackground->runAction(sequence(fadeOut(BACKGROUND_FADE), removeSelf()));
    specialBackground = nullptr;

    auto* land = parallel(moveTo(FLIGHT_SECONDS, slotPositions[emitIndex]), scaleTo(FLIGHT_SECONDS, SLOT_SCALE));
    // After a tap in the first 0.35 s, the growth to 0.8 would otherwise still run against the
    // shrinking to 0.5.
    unit->stopAllActions();
    // Unlike in flyToSlot, the next card waits until this one has landed, 0.56 s after the tap.
    unit->runAction(sequence(delay(LEAVE_DELAY), land, handOver(unit)));
}

// Once all have landed

void LLuckyBoxView::onUnitTapped(LLuckyUnit* unit) {
    // Must be tested first, since a presented card also counts as showing.
    if (unit->getSpecialPresenting()) return continueEmitLuckyUnits(unit);
    if (unit->getShowing() || !unit->viewCard()->getRwdContextForCardScoll()) return;
    auto entries = Array<engine::Object>::create();
    unsigned tapped = 0;
    for (auto* each : units) {
        // The index counts entries, not cards, because cards without an entry are left out: if
        // only card 0 has none, a tap on card 2 gives 1.
        if (each == unit) tapped = static_cast<unsigned>(entries.size());
        if (auto* entry = each->viewCard()->getRwdContextForCardScoll()) entries.add(entry);
    }
    LCardScrollView::open(entries, tapped);
}

mlib::MToolTipPlacement LLuckyBoxView::onPrepareShowToolTip(mlib::MControl* control) {
    // The card is found by its tip layer, and its index picks the side: card 6, the last of the
    // middle row, gets Right.
    for (size_t index = 0; index < units.size() && control->tooltip(); ++index) {
        if (units[index]->layerTips() == control) return {TOOLTIP_POSITIONS[index], control->tooltip()->contentSize()};
    }
    return {};
}

void LLuckyBoxView::updateBottomView() {
    const bool sellsAgain = (showEffect == EFFECT_BOX || showEffect == EFFECT_SPECIAL_DRAW) &&
                            item->shelf() != LShopConfigSpec::SHELF_FRIENDSHIP;
    viewChoose->setVisible(sellsAgain);
    layerAgain->setVisible(sellsAgain);
    btnConfirm->setVisible(!sellsAgain);
    if (!sellsAgain) return;
    // The price is set before showCoupon, which places the coupon layer beside this label.
    shop::showNumber(lblCostValue, item->getRealCost());
    showCoupon();
}

void LLuckyBoxView::showCoupon() {
    const auto* config = LConfig::sharedInstance();
    // At most one coupon icon is shown: gold goes before silver, and silver before sage.
    const bool hasGold = shop::canUseCoupon(*item, config->idGoldCouponID());
    const bool hasSilver = !hasGold && shop::canUseCoupon(*item, config->idSilverCouponID());
    const bool hasSage = !hasGold && !hasSilver && holdsSageCouponFor(item);
    iconGoldCoupon->setVisible(hasGold);
    iconSilverCoupon->setVisible(hasSilver);
    iconSageCoupon->setVisible(hasSage);
    layerCoupon->setVisible(hasGold || hasSilver || hasSage);
    shop::placeBesidePrice(layerCoupon, lblCostValue);
}

void LLuckyBoxView::onBuyAgainTapped() {
    // An item that passes check_sage depends on the sage coupon alone; others ask canUseCoupon.
    // Closing this view is left to the SHOW_LUCKY_BOX listener.
    if (item) lutils::buy_item(item, lutils::check_sage(item) ? holdsSageCouponFor(item) : shop::canUseCoupon(*item));
}

void LLuckyBoxView::close() {
    // Sent on both confirm and cancel, but not when SHOW_LUCKY_BOX closes the view.
    LMemory::SharedInstance()->dispatchEvent(LMemory::EVENT_IAP_COMPLETED);
    MScreenManager::closePopup(this);
}

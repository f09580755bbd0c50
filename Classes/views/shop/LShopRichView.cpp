/*
 * Draws one pack row and loops an animation in which a card rises out of a summoning effect, sways
 * and vanishes in a flash before the next card follows. Entering the stage fills the row from
 * shopSpec, then starts the effect, then the one-second sale clock; leaving takes the effect apart
 * so that the next entry can build it again. The row's data and its actions share viewItem:
 * relateIndex picks the card, the actions move and hide it.
 */
#include "Classes/views/shop/LShopRichView.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shop/ShopRules.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "mlib/c++/mlib_utils.h"

using namespace engine::actions;
using engine::Action;

const LayoutLoader<LShopRichView> LShopRichViewLoader;

namespace {

constexpr unsigned CURRENCY_COUNT = 6;
constexpr int EFFECT_RATE = 12;
constexpr unsigned PHASE_SPREAD_MILLIS = 5000;
/// How far the summoning has got when the card appears in it.
constexpr float APPEARS_AT = 18.f / 28;
constexpr float APPEAR_SECONDS = 0.5f;
constexpr float SWAY_SECONDS = 0.2f;
constexpr float SWAY_DEGREES = 5;
constexpr float VANISH_SECONDS = 0.2f;
constexpr float PAUSE_SECONDS = 0.4f;
// 0.5 + 4 * 0.2 + 0.2 + 0.4 = 1.9 seconds. The sum must match the actions that follow the first
// delay in cardCycle, or the card drifts away from the summoning.
constexpr float CARD_SECONDS = APPEAR_SECONDS + 4 * SWAY_SECONDS + VANISH_SECONDS + PAUSE_SECONDS;

/// Where in its cycle a row starts, so that the rows of a list do not move in step.
float randomPhase(float period) {
    // The random part separates rows that are set up in the same millisecond. For a period of 2.8
    // seconds, a seed of 7000 gives 7000 % 2800 = 1400, so 1.4 seconds; the floor of 1 prevents a
    // modulus of zero.
    const auto seed = static_cast<unsigned>(engine::clock::nowMillis()) + mlib::rand_in_range(0, PHASE_SPREAD_MILLIS);
    return static_cast<float>(seed % std::max(static_cast<unsigned>(period * 1000), 1u)) / 1000;
}

}  // namespace

void LShopRichView::bind(engine::Bindings& layout) {
    prices.bind(layout, CURRENCY_COUNT);
    tag.bind(layout);
    layout.member("layerNotEmpty", layerNotEmpty);
    layout.member("layerItem", layerItem);
    layout.member("viewItem", viewItem);
    layout.member("lblName", lblName);
    layout.member("lblDesc", lblDesc);
    layout.member("btnBuy", btnBuy);
    layout.member("btnOpen", btnOpen);
    layout.member("layerCountDown", layerCountDown);
    layout.member("lblLeftTime", lblLeftTime);
    layout.member("layerCoupon", layerCoupon);
    layout.member("iconSilverCoupon", iconSilverCoupon);
    layout.member("iconGoldCoupon", iconGoldCoupon);
    layout.tap("onBuyTapped", this, &LShopRichView::BuyExcute);
    layout.tap("onOpenTapped", this, &LShopRichView::BuyExcute);
}

void LShopRichView::onLoaded() {
    viewItem->setVisible(false);
    // Taken before any action runs, because cardCycle shrinks the card to zero and grows it back
    // to this scale.
    itemScale = viewItem->scale();
}

void LShopRichView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    reloadData();
    richEffect();
    countDown();
    schedule(&LShopRichView::countDown, 1);
}

void LShopRichView::onExit() {
    clearEffIfNeed();
    FromLayout::onExit();
}

void LShopRichView::reloadData() {
    const LShopConfigSpec* item = shopSpec();
    layerNotEmpty->setVisible(item != nullptr);
    if (!item) return;
    const bool isWaiting = static_cast<bool>(LMemory::SharedInstance()->hostProfile()->getBagRewards(item->item_id()));
    btnOpen()->setVisible(isWaiting);
    btnBuy()->setVisible(!isWaiting);
    layerCountDown->setVisible(false);
    lblName->setText(item->name());
    lblDesc->setText(item->desc());

    relates = shop::packContents(item->related());
    // The index survives a reload, so the row keeps its place in the pack unless the pack got
    // shorter: index 4 with 3 cards returns to 0.
    if (relateIndex >= relates.size()) relateIndex = 0;
    viewItem->userCard(relates.at(relateIndex));
    tag.showFor(*item);
    showPrice();
    showCoupon();
}

void LShopRichView::showPrice() {
    const shop::PriceGroup* group = prices.showOnly(shopSpec()->cost_type());
    if (!group) return;
    const unsigned former = shopSpec()->getOriginCost();
    group->showFormer(former != 0 ? std::to_string(former) : "");
    shop::showNumber(group->price, shopSpec()->getRealCost());
}

void LShopRichView::showCoupon() {
    const auto* config = LConfig::sharedInstance();
    // Silver goes first: when both coupons are usable, only the silver icon shows.
    const bool hasSilver = shop::canUseCoupon(*shopSpec(), config->idSilverCouponID());
    const bool hasGold = !hasSilver && shop::canUseCoupon(*shopSpec(), config->idGoldCouponID());
    iconSilverCoupon->setVisible(hasSilver);
    iconGoldCoupon->setVisible(hasGold);
    layerCoupon->setVisible(hasSilver || hasGold);
    shop::placeBesidePrice(layerCoupon, prices.find(LShopConfigSpec::COST_CASH)->price);
}

void LShopRichView::richEffect() {
    if (!shopSpec()) return;
    const float scale = engine::director().contentScaleFactor();
    const shop::Effect summon("eff_shop_1", EFFECT_RATE, scale);
    const shop::Effect flash("eff_shop_2", EFFECT_RATE, scale);
    viewItem->removeFromParent();
    viewItem->setAnchorPoint({0.5f, 0.5f});
    viewItem->setVisible(false);
    flash.sprite->setVisible(false);
    for (Node* node : std::initializer_list<Node*>{summon.sprite, flash.sprite, viewItem}) {
        node->setPosition(layerItem->contentCenter());
        layerItem->addChild(node);
    }

    const float phase = randomPhase(summon.duration);
    // Pads the summoning to the length of the card's cycle. A summoning of 2.8 seconds brings the
    // card at 1.8, and the card's cycle ends at 1.8 + 1.9 = 3.7, so the rest is 0.9. Both loops
    // start from the same phase and stay together.
    const float rest = std::max(summon.duration * APPEARS_AT + CARD_SECONDS - summon.duration, 0.f);
    viewItem->runAction(repeatForever(cardCycle(summon.duration, flash)))->step(phase);
    summon.sprite->runAction(repeatForever(sequence(show(), summon.play, hide(), delay(rest))))->step(phase);
}

Action* LShopRichView::cardCycle(float summonSeconds, const shop::Effect& flash) {
    // The flash runs on its own sprite, so the card fades along with it instead of waiting for it.
    // The Ref keeps the sequence alive between cycles, as each cycle runs the same one.
    const auto playFlash = [sprite = flash.sprite, play = Ref(sequence(show(), flash.play, hide()))] {
        sprite->runAction(play);
    };
    Action* appear =
        sequence(show(), scaleTo(0, 0), parallel(fadeIn(APPEAR_SECONDS), scaleTo(APPEAR_SECONDS, itemScale)));
    Action* sway = sequence(rotateTo(SWAY_SECONDS, SWAY_DEGREES), rotateTo(SWAY_SECONDS, 0),
                            rotateTo(SWAY_SECONDS, -SWAY_DEGREES), rotateTo(SWAY_SECONDS, 0));
    // Hidden as well, since the next card's picture comes fully opaque.
    Action* vanish = sequence(call(playFlash), fadeOut(VANISH_SECONDS), hide());
    return sequence(delay(summonSeconds * APPEARS_AT), appear, sway, vanish, call([this] { showNextRelate(); }),
                    delay(PAUSE_SECONDS));
}

void LShopRichView::showNextRelate() {
    viewItem->userCard(nullptr);
    if (++relateIndex >= relates.size()) relateIndex = 0;
    viewItem->userCard(relates.at(relateIndex));
}

// A cycle may be cut off with the card half grown or tilted, so scale and rotation are reset. The
// card is removed with the effect sprites, then put back alone.
void LShopRichView::clearEffIfNeed() {
    if (!shopSpec()) return;
    layerItem->removeAllChildren();
    viewItem->setScale(itemScale);
    viewItem->setRotation(0);
    layerItem->addChild(viewItem);
}

void LShopRichView::countDown() {
    // Having no offer or no sale window counts as 0 and hides the clock. The later test also keeps
    // a negative value out of the unsigned cast.
    const long left = shopSpec() && shop::hasSaleWindow(*shopSpec()) ? shop::secondsOnSale(*shopSpec()) : 0;
    layerCountDown->setVisible(left > 0);
    if (left > 0) lblLeftTime->setText(lutils::format_count_down(static_cast<unsigned>(left)));
}

void LShopRichView::BuyExcute() {
    shop::buyOffer(shopSpec());
}

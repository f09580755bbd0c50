/*
 * Provides the widgets and purchase steps that several shop views share. A view binds a price
 * group, tag, clock or pager to its layout first, which fills the node references that the show
 * methods rely on. A tap to buy goes through buyOffer, which opens the batch popup or hands a
 * single purchase to lutils::buy_item. Finished purchases travel as an ITEM_BOUGHT event through
 * LMemory: announcePurchase writes the item id and the rewards into it, and boughtItem and
 * showPurchaseResult read them back.
 */
#include "Classes/views/shop/ShopParts.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Purchases.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shop/LShopItemBatchView.h"
#include "Classes/views/shop/ShopRules.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MFrameAnimation.h"
#include "mlib/ccext/MNodeUtils.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MSprite.h"

namespace shop {
namespace {

using namespace engine::actions;

constexpr int TAG_FRAME_RATE = 8;
constexpr float TAG_PAUSE = 0.22f;
constexpr float BADGE_GAP = 10;
constexpr Size ICON_SIZE{100, 100};

// The table below fills these fields by position. They all have the same type, so a changed order
// would compile and bind the wrong nodes.
struct PriceNames {
    const char *layer, *price, *icon, *formerPrice, *strikeThrough, *formerIcon;
};

/// By cost type, from 1.
constexpr PriceNames PRICE_NAMES[PriceGroups::ALL_CURRENCIES] = {
    {"LayerCash", "lblCash", "iconCash", "lblOrigCash", "iconCashPriceCross", "iconCashOrig"},
    {"LayerCoin", "lblCoin", "iconCoin", "lblCoinOrig", "iconCoinPriceCross", "iconCoinOrig"},
    {"LayerFriendPoint", "lblFriendPoint", "iconFriendPoint", "lblFriendPointOrig", "iconFriendPointPriceCross",
     "iconFriendPointOrig"},
    {"LayerArenaCost", "lblArenaBadge", "iconArenaBadge", "lblArenaOrigBadge", "iconArenaOrig", "iconArenaBadgeOrig"},
    {"LayerContribution", "lblContribution", "iconContribution", "lblContributionOrig", "iconContributionPriceCross",
     "iconContributionOrig"},
    {"LayerBraveBadge", "lblBraveBadge", "iconBraveBadge", "lblBraveBadgeOrig", "iconBraveBadgeCross",
     "iconBraveBadgeOrig"},
    {"LayerMoon", "lblMoon", "iconMoon", "lblMoonOrig", "iconMoonCostOrig", "iconMoonOrig"},
    {"LayerPeakArenaCost", "lblPeakArenaBadge", "iconPeakArenaBadge", "lblPeakArenaOrigBadge", "iconPeakArenaOrig",
     "iconPeakArenaBadgeOrig"},
};

}  // namespace

// Text, line and icon are switched together, so no strike-through is left behind without a price.
void PriceGroup::showFormer(const std::string& text) const {
    formerPrice->setText(text);
    formerPrice->setVisible(!text.empty());
    strikeThrough->setVisible(!text.empty());
    formerIcon->setVisible(!text.empty());
}

// Call it after showFormer, as it measures the new text: a 90 wide price over a 60 wide line gives
// a scale of 1.5. The check avoids dividing by zero.
void PriceGroup::stretchStrikeThrough() const {
    if (strikeThrough->width() > 0) strikeThrough->setScaleX(formerPrice->width() / strikeThrough->width());
}

// Binds the first currencyCount groups, so 2 binds cash and coin. The others keep a null layer,
// which find takes as "no such group". The count must not exceed ALL_CURRENCIES, because the
// indexes are not checked.
void PriceGroups::bind(engine::Bindings& layout, unsigned currencyCount) {
    for (unsigned index = 0; index < currencyCount; ++index) {
        const PriceNames& names = PRICE_NAMES[index];
        PriceGroup& group = groups[index];
        layout.member(names.layer, group.layer);
        layout.member(names.price, group.price);
        layout.member(names.icon, group.icon);
        layout.member(names.formerPrice, group.formerPrice);
        layout.member(names.strikeThrough, group.strikeThrough);
        layout.member(names.formerIcon, group.formerIcon);
    }
}

const PriceGroup* PriceGroups::find(unsigned costType) const {
    // The range is tested before the array is read; a cost type of 0 would otherwise wrap to a
    // huge index. Type 5 in a row that bound two groups passes the range but fails on the null
    // layer.
    const bool isKnown = costType >= 1 && costType <= groups.size() && groups[costType - 1].layer;
    return isKnown ? &groups[costType - 1] : nullptr;
}

// For an unknown cost type shown is null, so every bound layer is hidden. Comparing addresses
// works because find points into this same array.
const PriceGroup* PriceGroups::showOnly(unsigned costType) const {
    const PriceGroup* shown = find(costType);
    for (const PriceGroup& group : groups) {
        if (group.layer) group.layer->setVisible(&group == shown);
    }
    return shown;
}

// Only the placeholder is required of the layout. The two sprites may be absent, which is why
// clear tests them.
void SaleTag::bind(engine::Bindings& layout) {
    layout.member("placeHoderNode", placeHoderNode);
    layout.optional("promptSprite", promptSprite);
    layout.optional("spritePromptText", spritePromptText);
}

// Hot wins when an item is both hot and new. The last branch matters for reused rows, which could
// otherwise keep the tag of their previous item.
void SaleTag::showFor(const LShopConfigSpec& item) {
    if (item.isHotSale())
        showEffectHot();
    else if (item.isNewSale())
        showEffectNew();
    else
        clear();
}

void SaleTag::showEffectPrompt(const std::string& animation, const std::string& image) {
    // Removes the old tag first, or its sprites would pile up under the placeholder.
    clear();
    const Effect glow(animation, TAG_FRAME_RATE, 1);
    promptSprite = glow.sprite;
    placeHoderNode->addChild(promptSprite);
    // One pass of the glow, a pause of 0.22 seconds, then again for as long as the sprite runs
    // actions.
    promptSprite->runAction(repeatForever(sequence(glow.play, delay(TAG_PAUSE))));
    spritePromptText = mlib::MSprite::create(image);
    placeHoderNode->addChild(spritePromptText);
}

// The references stay set after the removal, so a sprite that is not null may no longer be on
// screen.
void SaleTag::clear() {
    if (promptSprite) promptSprite->removeFromParent();
    if (spritePromptText) spritePromptText->removeFromParent();
}

// Three pages from the right use dots 5 to 7, from the left dots 0 to 2; ten pages use all eight.
// The first dot is kept for light, so show has to run before it.
void PageDots::show(std::size_t pageCount, bool fromRight) {
    const std::size_t used = std::min(pageCount, dots.size());
    firstDot = fromRight ? dots.size() - used : 0;
    for (std::size_t dot = 0; dot < dots.size(); ++dot) dots[dot]->setVisible(dot >= firstDot && dot < firstDot + used);
}

// Pages count from 0: with the first dot at 5, page 1 lights dot 6. A page without a dot leaves
// all of them unlit.
void PageDots::light(std::size_t page) {
    for (std::size_t dot = 0; dot < dots.size(); ++dot)
        mlib::change_sprite_frame(dots[dot], dot == firstDot + page ? "misc_page_selected.png" : "misc_page_bg.png");
}

void SaleClock::bind(engine::Bindings& layout) {
    layout.member("spriteClock", spriteClock);
    layout.member("lblLeftTime", lblLeftTime);
}

void SaleClock::show(const std::string& time) const {
    spriteClock->setVisible(true);
    lblLeftTime->setVisible(true);
    lblLeftTime->setText(time);
}

// With no time left the clock stays as it was, so a caller that wants it gone must call hide. The
// check also keeps a negative number from becoming a huge unsigned one.
void SaleClock::showSeconds(long seconds) const {
    if (seconds > 0) show(lutils::format_count_down(static_cast<unsigned>(seconds)));
}

void SaleClock::hide() const {
    spriteClock->setVisible(false);
    lblLeftTime->setVisible(false);
}

// The members are plain pointers that hold no reference. Whoever wants to keep the sprite adds it
// to a node or stores it in a Ref, as SaleTag does.
Effect::Effect(const std::string& name, int framesPerSecond, float scale) {
    auto* animation = MFrameAnimation::createAnimation(lutils::get_animation_filename(name), framesPerSecond);
    sprite = lutils::get_sprite_for_animation(name, scale, 0);
    play = animate(animation);
    duration = animation->duration();
}

void showNumber(engine::Label* label, long long number) {
    label->setText(std::to_string(number));
}

// Shows 0 while there is no player profile.
void showPlayerCash(engine::Label* label) {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    showNumber(label, player ? player->cash() : 0);
}

// A price at 40 that is 60 wide puts the badge at 110. Both nodes need the same parent, since the
// position is taken over unconverted.
void placeBesidePrice(engine::Node* badge, const engine::Node* price) {
    badge->setPositionX(price->positionX() + price->width() + BADGE_GAP);
}

// The size is set last, so that changing the frame cannot replace it.
engine::Sprite* createEmptySlot() {
    auto* slot = engine::Sprite::create();
    slot->setScale(engine::director().contentScaleFactor());
    mlib::change_sprite_frame(slot, "card_placeholder_s.png");
    // As large as an icon, or the columns of a grid would not line up.
    slot->setContentSize(ICON_SIZE);
    return slot;
}

void setMainSceneVisible(bool visible) {
    if (auto* mainScene = MainScene::getRunningView()) mainScene->setVisible(visible);
}

void openBatchPopup(LShopConfigSpec* item, engine::Object* listener, std::function<void()> onBought) {
    auto* batch = LShopItemBatchView::createWithCCB(engine::winSize());
    // An empty callback is not registered, because calling an empty std::function throws.
    if (onBought) batch->addEventListener(LShopItemBatchView::EVENT_SHOP_BATCH_COIN, std::move(onBought), listener);
    batch->items(item);
    mlib::MScreenManager::popupWithAnimation(batch);
}

void buyWithCoupon(LShopConfigSpec* item) {
    if (item) lutils::buy_item(item, canUseCoupon(*item));
}

// A null item falls through to buyWithCoupon, which ignores it.
void buyOffer(LShopConfigSpec* item) {
    if (item && item->is_batch())
        openBatchPopup(item);
    else
        buyWithCoupon(item);
}

// The rewards are the event's context and the id goes into its buffer as unsigned; boughtItem must
// read that same type.
void announcePurchase(unsigned itemId, engine::Object* rewards) {
    LMemory::SharedInstance()->dispatchEvent(mlib::MEvent(events::ITEM_BOUGHT, rewards).with(itemId));
}

LShopConfigSpec* boughtItem(mlib::MEvent* event) {
    // Rewinds first, so that several listeners can each read the id from the same event.
    return LShopConfigSpec::getItemById(event->buffer().seekBegin().next<unsigned>());
}

// The lucky box event goes out in any case, even when the item is not found and the result is
// false.
bool showPurchaseResult(mlib::MEvent* event) {
    LMemory::SharedInstance()->dispatchEvent(events::SHOW_LUCKY_BOX);
    LShopConfigSpec* item = boughtItem(event);
    return item && lutils::showBuySucessView(item, event->contextArray<LReward>());
}

void offerMore(LShopConfigSpec* offer, engine::Object* listener, std::function<void()> onBought) {
    if (offer && lutils::check_cost(offer->cost_type(), static_cast<int>(offer->getRealCost())))
        openBatchPopup(offer, listener, std::move(onBought));
}

// The callback moves into the alert's handler, which calls it whatever answer it is given. It must
// not be empty.
void askToRetry(std::function<void()> onRetry) {
    LAlertView::ShowAlert(mlib::tr("网络错误，请重试！"), "", mlib::tr("重试"), "",
                          [onRetry = std::move(onRetry)](const std::string&) { onRetry(); });
}

}  // namespace shop

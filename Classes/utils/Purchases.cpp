/*
 * Turns a player's wish to buy into a request to the server, by way of a price check and, outside
 * the tutorial, usually a question. The answer to a question arrives later through callbacks, so
 * these capture ids, references or prices by value instead of relying on the caller's frame. Shop
 * purchases share one request builder, whose success handler announces the rewards on the client
 * state; capacity and attack purchases share another path that takes the price getter and the
 * server call as parameters. Missing materials are totalled first, and a player short of gold is
 * led to the deposit shop.
 */
#include "Classes/utils/Purchases.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserProp.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/utils/Conversations.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "engine/scene/Node.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MScreenManager.h"

namespace lutils {
namespace {

using mlib::tr;
using mlib::trf;

constexpr unsigned ITEM_TYPE_CHEST = 4;
constexpr unsigned short RC_TUTORIAL_PURCHASE_REFUSED = 21601;

/// The values of a shop item's show_effect.
enum Reveal : unsigned { REVEAL_CARDS = 2, REVEAL_CHEST = 3, REVEAL_GREAT_CHEST = 4 };

// Coupon and Tutorial each set one flag of the server's buyItem call; Price sets neither.
enum class Payment { Price, Coupon, Tutorial };

LMemory* memory() {
    return LMemory::SharedInstance();
}

LMessageCenter* server() {
    return LMessageCenter::SharedInstance();
}

// While the achievements are not there yet, each step counts as not done.
bool isTutorialDone(NewbieFlag_t step) {
    return memory()->achievements() && (memory()->achievements()->newbieFlag() & step) != 0;
}

// The first button cancels and the second one agrees. `onCancel` may stay empty when a refusal has
// nothing to undo.
void confirm(const std::string& text, const std::string& title, std::function<void()> onConfirm,
             std::function<void()> onCancel = {}) {
    screens::showAlert({
        .text = text,
        .title = title,
        .button1 = tr("取消"),
        .button2 = tr("确定(Confirm)"),
        .onButton1 = std::move(onCancel),
        .onButton2 = std::move(onConfirm),
    });
}

// Shop items

bool canPayFor(const LShopConfigSpec* item) {
    return check_cost(item->cost_type(), static_cast<int>(item->getRealCost()));
}

// Listeners get the item id as the event's number and the rewards as its object, whether these
// come from a server reply or were already waiting in the bag.
void announcePurchase(unsigned itemId, engine::Object* rewards) {
    memory()->dispatchEvent(mlib::MEvent(events::ITEM_BOUGHT, rewards).with(itemId));
}

/// Unsent. `followUp` is an event to post after the purchase has been announced.
LHttpRequest* purchaseRequest(unsigned itemId, Payment payment, const char* followUp = nullptr) {
    // The quantity is fixed at 1, which is also what the coupon checks in this file ask about.
    auto* request = server()->buyItem(itemId, 1, payment == Payment::Tutorial, payment == Payment::Coupon);
    // The handler runs after this function has returned, so it copies the id, the payment and the
    // `followUp` pointer. The text behind `followUp` has to live until the reply, as an event-name
    // constant does.
    request->onSuccess([=](LHttpResponse& reply) {
        if (payment == Payment::Tutorial && !isTutorialDone(NEWBIE_TEAM))
            MAnalysisManager::sharedInstance()->logEvent("flagShop.finished");
        announcePurchase(itemId, reply.context());
        // Sent last, so that listeners to ITEM_BOUGHT have run before the follow-up refresh.
        if (followUp) memory()->dispatchEvent(followUp);
    });
    return request;
}

// Marks the reply as handled for a network error, and for the refusal code when the caller asked
// for a restart. With another code the mark is not set here, and the failure is only logged,
// provided the shop step is still open.
void onTutorialPurchaseFailed(LHttpResponse& reply, bool restartsWhenRefused) {
    const unsigned code = reply.returnCode();
    if (!isTutorialDone(NEWBIE_SHOP))
        MAnalysisManager::sharedInstance()->logError("flagShop.", "errorCode:" + std::to_string(code));
    if (code == RC_NETWORK_ERROR) {
        memory()->dispatchEvent(events::NETWORK_ERROR);
        reply.isErrorHandled(true);
    } else if (code == RC_TUTORIAL_PURCHASE_REFUSED && restartsWhenRefused) {
        // The only way on from this alert is to restart, since it is given the restart as its
        // action.
        screens::showAlert(trf("发生未知错误，错误代码 = %u\n点击确定重新加载。", code), screens::restartAtBoot);
        reply.isErrorHandled(true);
    }
}

// Sends at once, without a question. `restartsWhenRefused` decides what a refusal leads to:
// buy_item passes true, buy_item_s false.
void buyInTutorial(unsigned itemId, bool restartsWhenRefused) {
    auto* request = purchaseRequest(itemId, Payment::Tutorial);
    request->onError([=](LHttpResponse& reply) { onTutorialPurchaseFailed(reply, restartsWhenRefused); });
    request->send();
}

// An id without a table row gives an empty name, so the sentence built around it still forms.
std::string propName(unsigned propId) {
    const LPropSpec* row = LPropSpec::getPropById(propId);
    return row ? row->name() : "";
}

// Picks the wording by testing the most specific case first: a sage item, then one the gold coupon
// pays for. What is left is worded for the silver coupon, so call this only after one of the
// coupon checks in buy_item has succeeded.
std::string couponOffer(const LShopConfigSpec* item) {
    const auto* config = LConfig::sharedInstance();
    const unsigned price = item->getRealCost();
    if (check_sage(item))
        return trf("消耗1个%s或消耗%u金币开启%s。", propName(config->idSageCoupon()), price, item->name());
    if (check_coupon(item->item_id(), 1, config->idGoldCouponID()))
        return trf("消耗1个%s进行一次十连抽，或花费%u金币进行一次十连抽。", propName(config->idGoldCouponID()), price);
    return trf("消耗1个%s进行一次抽卡，或花费%u金币进行一次抽卡。", propName(config->idSilverCouponID()), price);
}

void offerCoupon(LShopConfigSpec* item) {
    // The Ref keeps the item alive while the alert is open, because the buttons use it long after
    // offerCoupon has returned.
    const auto payWith = [item = Ref(item)](Payment payment) {
        LAudio::playEffect(AudioEffect_t::ReceiveAward);
        // A coupon payment skips the price check, as no gold is spent. The price is checked only
        // now, when the player has chosen to pay it.
        if (payment == Payment::Coupon || canPayFor(item)) purchaseRequest(item->item_id(), payment)->send();
    };
    // Both buttons buy, so the close button is needed as the way to decline.
    screens::showAlert({
        .text = couponOffer(item),
        .button1 = tr("金币"),
        .button2 = tr("令牌"),
        .onButton1 = [payWith] { payWith(Payment::Price); },
        .onButton2 = [payWith] { payWith(Payment::Coupon); },
        .hasCloseButton = true,
    });
}

void confirmPurchase(const LShopConfigSpec* item) {
    // Both ends of the period must have a year set; tm_year counts from 1900, so 0 is the year
    // 1900.
    const bool isTimeLimited = item->getValidFrom()->tm_year != 0 && item->getValidUntil()->tm_year != 0;
    // Raised before the question opens and lowered by either answer. A new way out of the question
    // must call `endQuestion` too, or the flag stays up.
    if (isTimeLimited) memory()->isShopChestBuying(true);

    const char* followUp = item->shelf() == LShopConfigSpec::SHELF_DREAMLAND ? events::DREAMLAND_MOON_REFRESH : nullptr;
    const auto endQuestion = [] { memory()->isShopChestBuying(false); };
    // Copies the id alone, so the item is not touched once the question is open.
    const auto buy = [endQuestion, followUp, itemId = item->item_id()] {
        endQuestion();
        LAudio::playEffect(AudioEffect_t::ReceiveAward);
        purchaseRequest(itemId, Payment::Price, followUp)->send();
    };
    confirm(tr("是否确认此次购买？"), "", buy, endQuestion);
}

// Shows the drawn cards and, while the team step of the tutorial is open, points the player at the
// view's start button.
void revealCards(LShopConfigSpec* item, Array<LReward> rewards) {
    engine::Node* view = screens::createLuckyCardView(item, rewards);
    // The cast gives null both for a missing view and for one that sends no events; either way the
    // listener is skipped.
    if (auto* dispatcher = dynamic_cast<mlib::MEventDispatcher*>(view)) {
        dispatcher->addEventListener(events::SHOP_REWARD_CLOSED, [] {
            // Tested when the view closes, not when it opens, since the step may have been
            // completed in between.
            if (!isTutorialDone(NEWBIE_TEAM))
                MAnalysisManager::sharedInstance()->logEvent("flagBand.conversationID.kNewbieConverPutInBand");
        });
    }
    popup_card_detail_view(view);
    // Comes after the popup, so the view is already on show when the conversation points into it.
    if (view && !isTutorialDone(NEWBIE_TEAM)) screens::pointAtLuckyCardStart(view, CONVERSATION_DRAW_CARD);
}

// Capacity and attacks

/// The price is read again when the player agrees: a new day may have changed it.
void sellForCash(const std::string& question, int (*price)(), LHttpRequest* (LMessageCenter::*purchase)(),
                 std::function<void()> onBought) {
    // `price` is a plain function pointer, so the callers' lambdas must capture nothing. That also
    // makes it harmless to keep until the player answers.
    confirm(question, tr("确认"), [=] {
        if (!check_cash(price())) return;
        auto* request = (server()->*purchase)();
        request->onSuccess(onBought);
        request->send();
    });
}

// Missing materials

void offerDeposit() {
    // Saving the tab context happens as soon as the question is up, without waiting for the
    // answer; retaining it happens on agreement, just before the shop opens with the equipment tab
    // as its way back.
    confirm(tr("您的金币不足，是否去购买更多的金币？"), tr("金币不足"), [] {
        memory()->dispatchEvent(events::TAB_RETAIN_CONTEXT);
        screens::showDepositShop(TAB_EQUIP_GROWTH);
    });
    memory()->dispatchEvent(events::TAB_SAVE_CONTEXT);
}

// Reduces a recipe to its shortfall and offers to buy exactly that. If 5 are needed, 2 are held
// and one costs 30, the list gets 3 pieces and the total grows by 90.
void buyMissing(const LMemory::PropCosts& recipe, const char* questionFormat) {
    Array<LUserProp> missing;
    unsigned total = 0;
    for (const auto& [held, needed] : recipe) {
        const auto amount = static_cast<unsigned>(held->amount());
        // Besides skipping what is complete, this keeps `needed - amount` from wrapping around, as
        // both are unsigned.
        if (amount >= needed) continue;
        missing.add(LUserProp::create(held->propId(), static_cast<int>(needed - amount)));
        if (const LPropSpec* row = held->getProp()) total += row->cash() * (needed - amount);
    }
    if (missing.empty()) return;

    confirm(trf(questionFormat, total), tr("材料不足"), [missing, total] {
        // The cash is read when the player agrees, so gold gained or spent while the question was
        // open counts. With too little, a second question about a deposit replaces the request.
        if (static_cast<unsigned>(memory()->hostProfile()->cash()) < total)
            offerDeposit();
        else
            server()->buyEquipMaterial(missing)->send();
    });
}

}  // namespace

void buy_item(LShopConfigSpec* item, bool allowCoupon) {
    const unsigned itemId = item->item_id();
    // Rewards already waiting under this id are announced straight away; no request is sent and no
    // price is checked.
    if (const auto waiting = memory()->hostProfile()->getBagRewards(itemId)) {
        // The order of the branches matters: the tutorial comes before the chest view and the
        // coupon offer, so neither can interrupt it. A tutorial player who cannot pay falls
        // through to the ordinary branches.
        announcePurchase(itemId, waiting.object());
    } else if (!isTutorialDone(NEWBIE_SHOP) && canPayFor(item)) {
        buyInTutorial(itemId, true);
    } else if (item->type() == ITEM_TYPE_CHEST) {
        mlib::MScreenManager::popupWithAnimation(screens::createChestConfirmation(item));
    } else if (allowCoupon && (check_coupon(itemId, 1, 0) || check_sage(item))) {
        offerCoupon(item);
    } else if (canPayFor(item)) {
        confirmPurchase(item);
    }
}

void buy_item_s(LShopConfigSpec* item) {
    // Checked before the question, so a player who cannot pay is not asked to confirm.
    if (!canPayFor(item)) return;
    const unsigned itemId = item->item_id();
    if (isTutorialDone(NEWBIE_SHOP))
        confirm(tr("是否确认此次购买？"), "", [itemId] { purchaseRequest(itemId, Payment::Price)->send(); });
    else
        buyInTutorial(itemId, false);
}

bool showBuySucessView(LShopConfigSpec* item, Array<LReward> rewards) {
    switch (item->show_effect()) {
        case REVEAL_CARDS: revealCards(item, rewards); return true;
        case REVEAL_CHEST:
        case REVEAL_GREAT_CHEST: mlib::MScreenManager::popup(screens::createLuckyBoxView(item, rewards)); return true;
        // Tells the caller that no view was opened.
        default: return false;
    }
}

void expand_main_capacity() {
    // Shared by the question's text and the check after agreement, so both follow the same rule.
    const auto price = [] { return LConfig::sharedInstance()->invExpandCost(); };
    const unsigned step = LConfig::sharedInstance()->invExpandStep();
    const std::string question = trf("是否确认花费 %d 金币扩展 %u 个包裹容量上限？", price(), step);
    sellForCash(question, price, &LMessageCenter::expandCardCap, [] {
        screens::showTooltip(tr("扩展包裹容量上限成功。"), screens::TOOLTIP_SECONDS);
        memory()->dispatchEvent(events::MAIN_CAPACITY_EXPANDED);
    });
}

void buy_arena_attack() {
    const auto price = [] { return memory()->dailyInfo()->getArenaAttackPurchaseCost(); };
    const std::string question = trf("是否确认花费 %d 金币购买一次挑战攻击次数？", price());
    sellForCash(question, price, &LMessageCenter::buyArenaAttack,
                [] { memory()->dispatchEvent(events::ARENA_ATTACK_BOUGHT); });
}

void buy_peak_arena_attack() {
    const auto price = [] { return memory()->dailyInfo()->getPeakArenaAttackPurchaseCost(); };
    const std::string question = trf("是否确认花费 %d 金币购买一次巅峰竞技攻击次数？", price());
    sellForCash(question, price, &LMessageCenter::buyPeakArenaAttack,
                [] { memory()->dispatchEvent(events::PEAK_ARENA_ATTACK_BOUGHT); });
}

void buy_equip_material(LUserProp* material) {
    if (!material) return;
    bool isEnough = false;
    // Fills `isEnough` as well as returning the recipe; a complete recipe ends here without a
    // question.
    const auto recipe = memory()->getEquipMaterialFuseProps(material, isEnough);
    if (!isEnough) buyMissing(recipe, "合成材料不足。是否使用%u金币，补足合成材料？");
}

void buy_equip_material(LUserEquipCard* equip) {
    if (!equip) return;
    LMemory::PropCosts recipe;
    for (const auto& [propId, needed] : equip->getFusePropsMap())
        recipe.emplace_back(memory()->getProp(propId), needed);
    // No completeness test is needed first, because buyMissing returns quietly when nothing is
    // short.
    buyMissing(recipe, "进阶材料不足。是否使用%u金币，补足进阶材料？");
}

}  // namespace lutils

/*
 * Plays a bag of up to nine cards, one draw at a time: the cards turn over, are shuffled, and the
 * one the player picks is drawn by the server. Timers and unit events carry control along.
 * readyForDraw leads to shuffleCard, revealDrawnCards and startPicking; a tap hands over to the
 * unit, whose events lead to onCardDrawn and offerAnotherDraw, or back to startPicking after a
 * failed draw. btnScreen blocks the cards while something is in motion. setRewards has to come
 * before the view is entered, since showCards builds the units from what it stored.
 */
#include "Classes/views/shop/LLuckyCardView.h"

#include <cmath>

#include "Classes/android/ReyunTracker.h"
#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "Classes/views/cards/LCardBagTips.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shop/LLuckyUnit.h"
#include "Classes/views/shop/ShopParts.h"
#include "Classes/views/shop/ShopRules.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MGrid.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine::actions;
using engine::Action;
using mlib::MScreenManager;
using mlib::tr;
using mlib::trf;

const LayoutLoader<LLuckyCardView> LLuckyCardViewLoader;

namespace {

constexpr Size GRID_SIZE{556.32f, 650.f};
constexpr float GRID_GAP = 26;
constexpr float CARD_SCALE = 0.57f;

// Lets playCardEffect find the border again, so that a card gets at most one.
constexpr int BORDER_TAG = 11001;
constexpr int BORDER_RATE = 12;
constexpr float BORDER_SCALE = 2.1f;
constexpr Point BORDER_OFFSET{5, -5};

constexpr float PAUSE_BEFORE_SHUFFLE = 0.2f;
constexpr float SHUFFLE_LEAD_IN = 0.01f;
constexpr float SHUFFLE_STEP = 0.2f;
constexpr float DEAL_SECONDS = 0.5f;
// Has to match the sequence in shuffleOf, because revealDrawnCards is timed by it. The ten steps
// are a move to the row centre, four of a riffle, a move to the grid centre and four more: 0.01 +
// 10 * 0.2 + 0.5 = 2.51 seconds.
constexpr float SHUFFLE_SECONDS = SHUFFLE_LEAD_IN + 10 * SHUFFLE_STEP + DEAL_SECONDS;
constexpr float PAUSE_BEFORE_PICKING = 0.1f;

LMemory* memory() {
    return LMemory::SharedInstance();
}

bool isGuided() {
    return !guide::isDone(NEWBIE_TEAM);
}

/// Out and back, twice.
Action* riffle(Point first, Point second) {
    // The steps add up to no movement, so a riffle ends where it began, after 4 * 0.2 = 0.8
    // seconds.
    return sequence(moveBy(SHUFFLE_STEP, first), moveBy(SHUFFLE_STEP, -first), moveBy(SHUFFLE_STEP, second),
                    moveBy(SHUFFLE_STEP, -second));
}

Action* sound(AudioEffect_t effect) {
    return call([effect] { LAudio::playEffect(effect); });
}

}  // namespace

void LLuckyCardView::bind(engine::Bindings& layout) {
    layout.member("btnScreen", btnScreen);
    layout.member("grid", grid);
    layout.member("lblBagName", lblBagName);
    layout.member("btnStart", btnStart);
    layout.member("btnConfirm", btnConfirm);
    layout.member("btnAway", btnAway);
    layout.member("lblShuffle", lblShuffle);
    layout.member("lblFinish", lblFinish);
    layout.member("layerAgain", layerAgain);
    layout.member("lblCostValue", lblCostValue);
    layout.member("layerCoupon", layerCoupon);
    layout.member("lblRemainCash", lblRemainCash);
    // The blocker only keeps touches from the cards.
    layout.tap("onScreenTapped", [] {});
    layout.tap("onStartTapped", this, &LLuckyCardView::readyForDraw);
    layout.tap("onAgainTapped", this, &LLuckyCardView::onAgainTapped);
    layout.tap("onConfirmTapped", this, &LLuckyCardView::finishCardBag);
    layout.tap("onAwayTapped", this, &LLuckyCardView::onAwayTapped);
}

void LLuckyCardView::onLoaded() {
    lblBagName->enableStroke({255, 121, 0}, 1);
    for (Node* node : std::initializer_list<Node*>{btnScreen, lblShuffle, layerAgain, btnConfirm, lblFinish})
        node->setVisible(false);
    // The event comes through the client state once the first drawn card has been explained; the
    // next guided step is the way out.
    const auto pointAtExit = [this] { LDialogView::showConversation(shop::GUIDE_LEAVE, btnAway); };
    memory()->addEventListener(LLuckyUnit::EVENT_FIRST_DRAW_CARD_REFRESH, pointAtExit, this);
}

void LLuckyCardView::onEnter() {
    FromLayout::onEnter();
    // A reopened bag has drawn cards, which open their detail although no draw was answered in this session.
    memory()->detailState(true);
    showCards();
}

void LLuckyCardView::onExit() {
    // The client state outlives this view and the listener holds a plain `this`, so it has to go
    // now. The two flags are shared as well: leaving in the middle of a pick would keep
    // detailState false, and an unused coupon choice would go along with a later draw.
    memory()->removeEventListenerFor(this);
    memory()->detailState(true);
    memory()->isDrawCardUseCoupon(false);
    FromLayout::onExit();
}

// The field

void LLuckyCardView::setRewards(Array<LReward> bagRewards, unsigned bagItemId, const std::string& name) {
    // Stored first, because resetRewards looks the rewards up by it. Before the first entry there
    // are no units, and that call then only fills the list.
    itemId = bagItemId;
    lblBagName->setText(name);
    resetRewards(bagRewards.size());
}

void LLuckyCardView::showCards() {
    // An empty bag gets no units; readyForDraw and resetRewards both check for that.
    if (rewards.empty()) return btnStart()->setVisible(false);
    grid->setContentSize(GRID_SIZE);
    grid->gapHorizontal(GRID_GAP);
    grid->gapVertical(GRID_GAP);
    grid->padding(0);
    units = Array<LLuckyUnit>::create();
    auto nodes = Array<Node>::create();
    // Nine units are made even for a smaller bag. resetRewards hides those without a reward.
    for (unsigned index = 0; index < CARD_COUNT; ++index) {
        units.add(createUnit(index));
        nodes.add(units.last());
    }
    grid->nodes(nodes);
    resetRewards(rewards.size());
}

LLuckyUnit* LLuckyCardView::createUnit(unsigned index) {
    auto* unit = LLuckyUnit::createWithCCB(engine::winSize());
    unit->layerTips()->setVisible(false);
    unit->index(index);
    unit->itemId(itemId);
    unit->setScale(CARD_SCALE);
    MScreenManager::setTouchPriorityForAllChildren(unit, touchPriority() - 1);

    const auto listen = [&](const char* event, std::function<void()> handler) {
        unit->addEventListener(event, std::move(handler), this);
    };
    // The unit is captured as a plain pointer: it holds this handler itself, and a Ref would keep
    // it alive for good.
    listen(LLuckyUnit::EVENT_TAPPED, [this, unit] { onUnitTapped(unit); });
    listen(LLuckyUnit::EVENT_FLIP_OTHER, [this] { onCardDrawn(); });
    // After a failed draw the player picks again from the same cards as they lie, without another
    // shuffle.
    listen(LLuckyUnit::EVENT_VIEW_RETRY, [this] { startPicking(); });
    listen(LLuckyUnit::EVENT_VIEW_REFRESH, [this] {
        btnScreen->setVisible(true);
        shop::showPlayerCash(lblRemainCash);
    });
    return unit;
}

// Brings the rewards, the cards, the buttons and the price in line with the player's data. It runs
// before the view is entered, when the units are built and after each successful draw.
void LLuckyCardView::resetRewards(size_t count) {
    const LUser* player = memory()->hostProfile();
    shop::showPlayerCash(lblRemainCash);
    rewards.clear();
    for (unsigned position = 0; position < count; ++position)
        rewards.emplace_back(player->getPosReward(itemId, position));
    if (!units) return;

    // From here on the list has exactly nine entries, so a unit's index is valid in it. A bag of
    // seven gets null at 7 and 8, and those two cards are hidden.
    rewards.resize(CARD_COUNT);
    for (auto* unit : units) {
        LReward* reward = rewards[unit->index()];
        const bool drawn = player->hasDrawed(itemId, unit->index());
        // A card drawn here keeps the one received, so that its detail shows what the player owns.
        if (!drawn) unit->received(nullptr);
        unit->setVisible(reward != nullptr);
        unit->viewCard()->reloadFromReward(reward && unit->received() ? unit->received() : reward);
        unit->viewCard()->setVisible(true);
        // Set before reloadData, which shows the badge by it, and before showButtons, which counts
        // by it.
        unit->hasDrawed(drawn);
        unit->reloadData();
        playCardEffect(unit, true);
    }
    showButtons();
    showPrice();
    lblShuffle->setVisible(false);
}

Array<LLuckyUnit> LLuckyCardView::unitsDrawn(bool drawn) const {
    return units.filtered([&](LLuckyUnit* unit) { return rewards[unit->index()] && unit->hasDrawed() == drawn; });
}

void LLuckyCardView::showButtons() {
    // Positions the bag does not hold count neither way: with seven held, the bag is finished
    // after seven draws, not nine.
    const bool isFinished = unitsDrawn(false).empty();
    const bool isStarted = !unitsDrawn(true).empty();
    layerAgain->setVisible(isStarted && !isFinished);
    btnConfirm->setVisible(isFinished);
    lblFinish->setVisible(isFinished);
    // The start button is only hidden here, never brought back: once a card is drawn, the next
    // round begins from layerAgain.
    if (isStarted || isFinished) btnStart()->setVisible(false);
}

void LLuckyCardView::showPrice() {
    const auto* item = LShopConfigSpec::getItemById(itemId);
    shop::showNumber(lblCostValue, item ? item->getRealCost() : 0);
    // Only where the coupon would be taken: other bags must not promise it.
    layerCoupon->setVisible(item && shop::canUseCoupon(*item, LConfig::sharedInstance()->idSilverCouponID()));
    shop::placeBesidePrice(layerCoupon, lblCostValue);
}

// Gives rare cards a looping border, made at first need and afterwards only shown or hidden. It is
// hidden while the cards are face down, since it would give away which backs are rare.
void LLuckyCardView::playCardEffect(LLuckyUnit* unit, bool show) {
    const LReward* reward = rewards[unit->index()];
    if (!reward || !shop::isRareCard(*reward)) return unit->removeChildByTag(BORDER_TAG);
    if (!unit->childByTag(BORDER_TAG)) {
        const shop::Effect border("eff_lucky_card_border", BORDER_RATE, BORDER_SCALE);
        border.sprite->setTag(BORDER_TAG);
        unit->addEffect(border.sprite, BORDER_OFFSET);
        border.sprite->runAction(repeatForever(border.play));
    }
    unit->childByTag(BORDER_TAG)->setVisible(show);
}

// One draw

void LLuckyCardView::readyForDraw() {
    if (!units) return;
    // Until the next draw succeeds, tapping a card that is already drawn brings a hint instead of
    // its detail.
    memory()->detailState(false);
    btnScreen->setVisible(true);
    for (auto* unit : units) {
        unit->flipToBack();
        playCardEffect(unit, false);
    }
    btnStart()->setVisible(false);
    // 0.3 seconds for the flip and 0.2 of rest, so that the cards move only when their faces are
    // hidden.
    scheduleOnce(&LLuckyCardView::shuffleCard, LLuckyUnit::FLIP_SECONDS + PAUSE_BEFORE_SHUFFLE);
}

void LLuckyCardView::shuffleCard() {
    // The places are read once, while card and slot still agree. Later rounds permute
    // slotPositions, so slot 4 would no longer be the middle; the centres are therefore kept
    // apart.
    if (std::exchange(firstShuffle, false)) {
        for (size_t index = 0; index < CARD_COUNT; ++index) slotPositions[index] = units[index]->position();
        for (size_t row = 0; row < COLUMNS; ++row) rowCentres[row] = slotPositions[row * COLUMNS + 1];
        gridCentre = slotPositions[CARD_COUNT / 2];
    }
    // A Fisher-Yates shuffle: each round fixes the last open slot and leaves one fewer. Card
    // `index` is then dealt to slotPositions[index], while its index, and so the reward it stands
    // for, stays the same.
    for (size_t left = CARD_COUNT; left > 1; --left)
        std::swap(slotPositions[left - 1], slotPositions[engine::random::below(static_cast<std::int64_t>(left))]);

    for (size_t index = 0; index < CARD_COUNT; ++index) {
        // Cards 1, 4 and 7 go on top, so that the others slide beneath them as the rows close up.
        if (index % COLUMNS == 1) units[index]->setZOrder(zOrder() + 2);
        units[index]->runAction(shuffleOf(index));
    }
    scheduleOnce(&LLuckyCardView::revealDrawnCards, SHUFFLE_SECONDS);
}

/// The rows close up and riffle sideways; then the whole pile riffles up and down, and is dealt out.
Action* LLuckyCardView::shuffleOf(size_t index) const {
    // The content size does not include the unit's scale, and the distances below are meant for
    // the card as it is seen.
    const Size card = units.first()->contentSize() * units.first()->scaleY();
    const Point from = units[index]->position();
    // Only x comes from the stored centre. After an earlier shuffle the card may lie in another
    // row than its index says, and keeping its own y makes it close up along the row it is in.
    const Point rowCentre(rowCentres[index / COLUMNS].x, from.y);
    // Cards left of the centre riffle to the left and those on the right to the right. The margin
    // of one unit keeps a middle card still despite rounding.
    const float side = rowCentre.x > from.x + 1 ? -1.f : rowCentre.x < from.x - 1 ? 1.f : 0.f;
    // -1, 0 or 1 by index: cards 0, 3 and 6 go down, 1, 4 and 7 stay, and 2, 5 and 8 go up.
    const float level = static_cast<float>(index % COLUMNS) - 1;
    const auto sideways = [&](float share) { return Point(side * std::trunc(card.width * share), 0); };
    const auto upwards = [&](float share) { return Point(0, level * std::trunc(card.height * share)); };
    // One card plays the sounds for all nine, which would otherwise sound at once.
    const bool sounds = index == 0;

    return sequence(
        {delay(SHUFFLE_LEAD_IN), sounds ? sound(AudioEffect_t::PackShuffle1) : nullptr, moveTo(SHUFFLE_STEP, rowCentre),
         riffle(sideways(0.6f), sideways(0.4f)), moveTo(SHUFFLE_STEP, gridCentre), riffle(upwards(0.6f), upwards(0.5f)),
         sounds ? sound(AudioEffect_t::PackShuffle2) : nullptr, moveTo(DEAL_SECONDS, slotPositions[index])});
}

void LLuckyCardView::revealDrawnCards() {
    // With no card drawn yet the wait is 0.1 seconds; otherwise it is the 0.3 seconds of the
    // flips, which run side by side and so are not added up.
    float wait = PAUSE_BEFORE_PICKING;
    for (auto* unit : unitsDrawn(true)) {
        wait = unit->flipToFront(false);
        playCardEffect(unit, true);
    }
    const auto invite = [this] {
        startPicking();
        if (isGuided()) LDialogView::showConversation(shop::GUIDE_PICK);
    };
    scheduleOnce("invite", invite, wait);
}

// Opens the field for one tap. Both a finished shuffle and a failed draw end up here, so it has to
// undo everything onUnitTapped sets.
void LLuckyCardView::startPicking() {
    setAllIgnoreTap(false);
    lblShuffle->setVisible(true);
    btnScreen->setVisible(false);
}

void LLuckyCardView::setAllIgnoreTap(bool ignore) {
    for (auto* unit : units) unit->isIgnoreTap(ignore);
}

void LLuckyCardView::onUnitTapped(LLuckyUnit* unit) {
    // Every card is locked before the request goes out, so that a second tap cannot start another
    // draw.
    setAllIgnoreTap(true);
    btnScreen->setVisible(true);
    lblShuffle->setVisible(false);
    // offerAnotherDraw points the guide at this card later, when the player is to open its detail.
    if (isGuided()) markNewBieFlagNode = unit;
    unit->onCoverTapped();
}

void LLuckyCardView::onCardDrawn() {
    // The units are refreshed before FlipOther, which picks the cards still to be turned by their
    // hasDrawed flag.
    setAllIgnoreTap(false);
    resetRewards(rewards.size());
    FlipOther();
}

void LLuckyCardView::FlipOther() {
    btnScreen->setVisible(true);
    const auto others = unitsDrawn(false);
    // After the last card there is nothing to turn over or to offer, and showButtons has already
    // put up the confirm button.
    if (others.empty()) return;
    for (auto* unit : others) unit->flipToFront(true);
    scheduleOnce(&LLuckyCardView::offerAnotherDraw, LLuckyUnit::FLIP_SECONDS);
}

// Lowers the blocker once the undrawn cards are face up, so that the cards can be tapped for their
// details between two draws.
void LLuckyCardView::offerAnotherDraw() {
    btnScreen->setVisible(false);
    layerAgain->setVisible(true);
    if (!isGuided()) return;
    LDialogView::showConversation(shop::GUIDE_OPEN_DETAIL, markNewBieFlagNode);
    ReyunTracker::sharedInstance()->setEvent("chouka");
}

// Drawing again. Nothing is paid here: the server charges the draw itself.

void LLuckyCardView::onAgainTapped() {
    const auto* item = LShopConfigSpec::getItemById(itemId);
    if (!item) return;
    // The coupon comes first: where it can be used, the player chooses even without enough gold,
    // which is then checked only if gold is the answer.
    if (shop::canUseCoupon(*item))
        offerCouponOrCash(*item);
    else if (lutils::check_cash(static_cast<int>(item->getRealCost())))
        offerCash(item->getRealCost());
}

void LLuckyCardView::offerCouponOrCash(const LShopConfigSpec& item) {
    const LPropSpec* coupon = LPropSpec::getPropById(LConfig::sharedInstance()->idSilverCouponID());
    const unsigned price = item.getRealCost();
    // The view is held by a Ref while the alert is open. Cost type and price are copied, so the
    // answer does not depend on `item`.
    const auto onAnswer = [self = Ref(this), costType = item.cost_type(), price](const std::string& button) {
        const bool withCoupon = button == LAlertView::BUTTON2;
        // Any answer but BUTTON2 means gold. The coupon skips the check of the balance.
        if (withCoupon || lutils::check_cost(costType, static_cast<int>(price))) self->drawAgain(withCoupon);
    };
    LAlertView::ShowAlert(trf("消耗1个%s再抽一次，或花费%u金币再抽一次。", coupon ? coupon->name() : "", price), "",
                          tr("金币"), tr("令牌"), onAnswer, true);
}

void LLuckyCardView::offerCash(unsigned price) {
    LAlertView::ShowAlert(trf("是否花费 %u 金币再抽一次？", price), "", tr("取消"), tr("确定(OK)"),
                          LAlertView::on(LAlertView::BUTTON2, [self = Ref(this)] { self->drawAgain(false); }));
}

void LLuckyCardView::drawAgain(bool withCoupon) {
    // Only noted here; the unit reads it when the player taps a card and sends it with the draw.
    memory()->isDrawCardUseCoupon(withCoupon);
    layerAgain->setVisible(false);
    readyForDraw();
}

// Leaving

void LLuckyCardView::onAwayTapped() {
    // Leaving is put to the player first: going away just closes the view, while giving up ends
    // the bag on the server as well.
    auto* tips = LCardBagTips::createWithCCB(engine::winSize());
    tips->addEventListener(LCardBagTips::EVENT_AWAY, this, &LLuckyCardView::close);
    tips->addEventListener(LCardBagTips::EVENT_GIVE_UP, this, &LLuckyCardView::finishCardBag);
    MScreenManager::popup(tips);
    if (!isGuided()) return;
    ReyunTracker::sharedInstance()->setEvent("kajieshou");
    LDialogView::showConversation(shop::GUIDE_GIVE_UP, tips->btnGiveUp());
}

void LLuckyCardView::finishCardBag() {
    auto* request = LMessageCenter::SharedInstance()->giveUp(itemId);
    // The view closes only when the server has agreed, and the Ref keeps it alive until the reply.
    // The confirm button of a finished bag takes this path too.
    request->onSuccess([self = Ref(this)] {
        self->close();
        if (isGuided()) MainScene::switchToStage(STAGE_HOME);
    });
    request->send();
}

void LLuckyCardView::close() {
    // Nothing after this line uses a member, so it does not matter whether the view outlives its
    // popup.
    MScreenManager::closePopup(this);
    shop::setMainSceneVisible(true);
    memory()->dispatchEvent(LMemory::EVENT_IAP_COMPLETED);
}

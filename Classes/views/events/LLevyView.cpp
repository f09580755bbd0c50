/*
 * Sells levies for cash and plays the effects of their reward. A one-second timer and each
 * successful levy run reloadData, which fills the labels from the player's profile and the
 * configuration. A tap compares the player's cash with getCostNextTime, then either opens the cash
 * prompt or sends the request. The reply starts the rising coin number and, when LMemory flags a
 * critical levy, the coin rain and fireworks as well. The effects rely on positions measured
 * earlier, in onLoaded and onEnterTransitionFinished.
 */
#include "Classes/views/events/LLevyView.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/Hubs.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Store.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/stages/LCashPromptView.h"
#include "engine/actions/Actions.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/BitmapLabel.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MFrameAnimation.h"

using namespace engine::actions;

const LayoutLoader<LLevyView> LLevyViewLoader;

namespace {

constexpr float TOUCH_BLOCK_SECONDS = 0.5f;
constexpr float REFRESH_SECONDS = 1.0f;
constexpr int FIREWORK_FPS = 12;
constexpr const char* FIRST_FIREWORK = "eff_money_tree_fireworks_1";
constexpr const char* LATER_FIREWORK = "eff_money_tree_fireworks_2";
constexpr float FIREWORK_GAP = 0.1f;
constexpr float GIFT_PACK_CHECK_DELAY = 3.0f;
constexpr int RAIN_COINS = 40;
constexpr float RAIN_SECONDS = 3.0f;

// Returns the sprite and hands its animation back through `play`, which is null if no frames could
// be made. The caller has to place the sprite, add it to a parent and run the action.
engine::Sprite* firework(const char* name, engine::Action*& play) {
    engine::Animation* frames = MFrameAnimation::createAnimation(lutils::get_animation_filename(name), FIREWORK_FPS);
    play = frames ? animate(frames) : nullptr;
    return lutils::get_sprite_for_animation(name, 2.0f, 0);
}

}  // namespace

unsigned levyPriceFor(const std::string& prices, unsigned countToday, bool isCountOfToday) {
    const auto list = prices.empty() ? std::vector<std::string>{} : mlib::split_string(prices, ",");
    if (list.empty()) return 0;
    // With prices "10,20,50", a count of 1 today gives 20 and a count of 7 is held at index 2,
    // giving 50. A count from an earlier day gives 10.
    const size_t index = isCountOfToday ? std::min<size_t>(countToday, list.size() - 1) : 0;
    return mlib::value_from_string<unsigned>(list[index]);
}

void LLevyView::bind(engine::Bindings& layout) {
    layout.member("lblCoin", lblCoin);
    layout.member("lblCash", lblCash);
    layout.member("lblLevyCoin", lblLevyCoin);
    layout.member("lblCost", lblCost);
    layout.member("btnLevy", btnLevy);
    layout.members("placeholder", placeholders);
    layout.member("layerEffectContainer", layerEffectContainer);
    layout.member("spriteEffectCoin", spriteEffectCoin);
    layout.member("lblEffectCoin", lblEffectCoin);
    layout.tap("onLevyTapped", this, &LLevyView::onLevyTapped);
}

void LLevyView::onLoaded() {
    // Polling keeps the balances current when they change elsewhere, and lets the price drop back
    // to the first one when a new day begins.
    schedule(&LLevyView::refresh, REFRESH_SECONDS);
    effectPoints.clear();
    // The placeholders only mark where the later fireworks go, so their positions are converted
    // once and kept.
    for (const auto& placeholder : placeholders) effectPoints.push_back(inContainer(placeholder));
    spriteEffectCoin()->setVisible(false);
    lblEffectCoin()->setVisible(false);
}

engine::Point LLevyView::inContainer(const engine::Node* node) const {
    // A node's position is given in its parent's space, so the parent has to convert it to world
    // space. The node must therefore have a parent.
    return layerEffectContainer()->convertToNodeSpace(node->parent()->convertToWorldSpace(node->position()));
}

void LLevyView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // playCoinNumEffect moves this label, so its starting point is kept here and each run is laid
    // out from it.
    effectCoinOrigin = lblEffectCoin()->position();
    reloadData();
}

void LLevyView::onExit() {
    // Leaving asks for the gift pack as well, since playCritEffect does so only after a critical
    // levy.
    lutils::open_custom_gift_pack_trigger_view_if_need();
    FromLayout::onExit();
}

void LLevyView::refresh(float) {
    reloadData();
}

void LLevyView::reloadData() {
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    lblCoin()->setText(std::to_string(player ? player->coin() : 0));
    lblCash()->setText(std::to_string(player ? player->cash() : 0));
    lblLevyCoin()->setText(std::to_string(LConfig::sharedInstance()->levyRewardCoin()));
    lblCost()->setText(std::to_string(getCostNextTime()));
}

unsigned LLevyView::getCostNextTime() const {
    const LMemory* memory = LMemory::SharedInstance();
    const LUserDailyInfo* daily = memory->dailyInfo();
    // The stored count belongs to today only if its last update is not before today(). Without a
    // daily record this is false and the first price applies.
    const bool isToday = daily && memory->today() <= daily->lastUpdate();
    return levyPriceFor(LConfig::sharedInstance()->levyPrice(), daily ? daily->levyCount() : 0, isToday);
}

void LLevyView::onLevyTapped() {
    lutils::disable_fullscreen(TOUCH_BLOCK_SECONDS);
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    // Negative cash is raised to 0 before the cast. Otherwise -5 would turn into a huge unsigned
    // number and pass as enough. A missing profile also leads to the prompt.
    if (!player || static_cast<unsigned>(std::max(player->cash(), 0)) < getCostNextTime()) {
        LCashPromptView::showCashPromptView(TAB_EVENTS, EVENT_SLOT_LEVY, nullptr);
        return;
    }
    auto* request = LMessageCenter::SharedInstance()->dailyLevy();
    request->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        const unsigned coin = reply["levy_coin"].asUInt();
        // Refreshed before the effects start, so the new balance and the next price show at once
        // instead of at the next timer tick.
        self->reloadData();
        self->playCoinNumEffect(coin);
        if (LMemory::SharedInstance()->flagCrit() != 0) self->playCritEffect();
    });
    request->send();
}

void LLevyView::playCoinNumEffect(unsigned coin) {
    LAudio::playEffect(AudioEffect_t::LevyCoin);
    engine::Sprite* icon = spriteEffectCoin();
    engine::BitmapLabel* number = lblEffectCoin();
    number->setText(std::to_string(coin));
    // Widths are multiplied by the scale to get the size on screen, which the centring below
    // depends on.
    const float numberWidth = number->width() * number->scaleX();
    const float iconWidth = icon->width() * icon->scaleX();
    const float total = numberWidth + iconWidth;
    for (engine::Node* node : {static_cast<engine::Node*>(icon), static_cast<engine::Node*>(number)}) {
        // A run lasts three seconds but a tap blocks touches for only half a second, so the
        // previous run may still be playing. It is stopped and both nodes are reset before the new
        // one.
        node->stopAllActions();
        node->setOpacity(0);
        node->setVisible(true);
        // Anchored at the left edge, so the x positions below are left edges.
        node->setAnchorPoint({0, 0.5f});
    }
    // Centres the pair on the origin. With x = 200, an icon 40 wide and a number 60 wide, the icon
    // starts at 150, the number at 190, and the pair ends at 250.
    icon->setPosition(effectCoinOrigin.x - total / 2, effectCoinOrigin.y);
    number->setPosition(icon->positionX() + iconWidth, icon->positionY());
    for (engine::Node* node : {static_cast<engine::Node*>(icon), static_cast<engine::Node*>(number)})
        node->runAction(sequence(parallel(moveBy(1, {0, 100}), fadeIn(1)), delay(1), fadeOut(1), hide()));
}

void LLevyView::playCritEffect() {
    LAudio::playEffect(AudioEffect_t::LevyFireworks);
    engine::Layer* container = layerEffectContainer();

    auto rain = engine::ParticleSettings::snow("icon_coin.png");
    rain.maxParticles = RAIN_COINS;
    rain.duration = RAIN_SECONDS;
    rain.life = {3, 1};
    rain.startSize = {50, 0};
    rain.endSize = {engine::ParticleSettings::SAME_AS_START, 0};
    rain.gravity = {0, -10};
    rain.speed = {130, 30};
    // 40 coins over a mean life of 3 seconds is about 13.3 a second, so three seconds of rain emit
    // roughly the maximum of 40.
    rain.emissionRate = RAIN_COINS / rain.life.value;
    auto* coins = engine::ParticleSystem::create(rain);
    coins->setRemovesWhenFinished(true);
    coins->setPosition(container->width() / 2, container->height() - 24);
    container->addChild(coins);

    engine::Action* play = nullptr;
    engine::Sprite* first = firework(FIRST_FIREWORK, play);
    first->setAnchorPoint({0.5f, 0.15f});
    first->setPosition(inContainer(btnLevy()));
    container->addChild(first);
    first->runAction(sequence(play, removeSelf()));

    for (size_t i = 0; i < effectPoints.size(); ++i) {
        engine::Sprite* later = firework(LATER_FIREWORK, play);
        later->setAnchorPoint({0.5f, 0.5f});
        later->setPosition(effectPoints[i]);
        // Stays hidden until its delay ends, otherwise its still sprite would show early. Starts
        // are 0.1 seconds apart, so five points begin at 0 to 0.4 seconds.
        later->setVisible(false);
        container->addChild(later);
        later->runAction(sequence(delay(FIREWORK_GAP * static_cast<float>(i)), show(), play, removeSelf()));
    }
    // Waits three seconds so that a gift pack popup does not cover the start of the effects.
    runAction(
        sequence(delay(GIFT_PACK_CHECK_DELAY), call([] { lutils::open_custom_gift_pack_trigger_view_if_need(); })));
}

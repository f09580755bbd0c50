/*
 * Runs a row of reward icons to the right behind a window that opens from a line, and brings the
 * first won reward to its middle. start builds the window and fills the strip through content.
 * Once the window is open, funAction schedules run, which moves the icons until stopReel ends it
 * and closeView shows the preview and sends EVENT_EFFECT. The icons' tags, counted from 1, tie the
 * steps together: they give the order in the row, the neighbour at a wrap and the icon that is to
 * stop.
 */
#include "Classes/views/protect/LEffectView.h"

#include <cmath>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LReward.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LRewardsPreview.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "mlib/ccext/MUtils.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr const char* REEL = "protect_reel";
constexpr float OPENING_SECONDS = 1.8f;
constexpr float TICK_SECONDS = 0.01f;
constexpr float SPIN_SECONDS = 2;
// Counted from the first tick of run, so 10 seconds are left after SPIN_SECONDS. The 10 and the
// 100 in the deceleration formula belong to that and have to change with it.
constexpr float STOP_SECONDS = 12;
constexpr float PAUSE_SECONDS = 2;
constexpr float LINE_SCALE = 0.01f;
constexpr unsigned PREVIEW_RECEIVED = 1;
constexpr Color4 WHITE{255, 255, 255, 255};

/// The won rewards, then the others shuffled.
Array<LReward> reelRewards() {
    const auto* memory = LMemory::SharedInstance();
    auto rewards = Array<LReward>::create();
    for (LReward* reward : memory->proTinaRewardArray()) rewards.add(reward);
    std::vector<LReward*> others;
    for (LReward* reward : memory->proTinaFakeRewardArray()) others.push_back(reward);
    // Each round swaps the last open place with one at or before it. Only the others are shuffled,
    // so the won rewards stay in front.
    for (std::size_t left = others.size(); left > 1; --left)
        std::swap(others[left - 1], others[random::below(static_cast<std::int64_t>(left))]);
    for (LReward* reward : others) rewards.add(reward);
    return rewards;
}

}  // namespace

LEffectView* LEffectView::create() {
    return make<LEffectView>();
}

bool LEffectView::start() {
    LAudio::playEffect(AudioEffect_t::Protect1);
    setContentSize(mlib::get_design_resolution_size());
    // Without a window the reel still runs its course, unseen, so that its host closes.
    if (!strip) strip = Node::create();

    clipper = ClippingNode::create();
    clipper->setContentSize(strip->contentSize());
    clipper->setTag(CLIPPER_TAG);
    clipper->setIgnoresAnchorForPosition(false);
    clipper->setAnchorPoint({0.5f, 0.5f});
    clipper->setPosition(width() / 2, height() / 2);
    addChild(clipper);

    const float w = clipper->width(), h = clipper->height();
    stencil = DrawNode::create();
    stencil->drawPolygon({{-w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}}, WHITE, 1, WHITE);
    stencil->setPosition(w / 2, h / 2);
    clipper->setStencil(stencil);
    stencil->setAnchorPoint({0.5f, 0.5f});
    stencil->setScaleY(LINE_SCALE);

    windowWidth = static_cast<int>(strip->width());
    stencil->runAction(sequence(scaleTo(OPENING_SECONDS, 1, 1), call([this] { funAction(); })));

    content();
    strip->setTag(STRIP_TAG);
    strip->setIgnoresAnchorForPosition(false);
    strip->setAnchorPoint({0.5f, 0.5f});
    strip->setPosition(w / 2, h / 2);
    clipper->addChild(strip);
    return true;
}

Node* LEffectView::content() {
    iconWidth = LCardViewSmall::createWithCCB(winSize())->width();
    Array<LReward> rewards = reelRewards();
    // A row shorter than the window and one icon more would show its wrap-around: it is repeated until it is not,
    // and the first won reward stays the first icon.
    const std::size_t distinct = rewards.size();
    if (distinct > 0 && iconWidth > 0) {
        // For a strip 600 wide and icons of 110 this gives 6 + 2 = 8, so 3 rewards are laid as 0,
        // 1, 2, 0, 1, 2, 0, 1. The check above keeps the division and the remainder from a zero.
        const auto least = static_cast<std::size_t>(std::ceil(strip->width() / iconWidth)) + 2;
        for (std::size_t i = 0; rewards.size() < least; ++i) rewards.add(rewards[i % distinct]);
    }
    cards = Array<LCardViewSmall>::create();
    for (std::size_t i = 1; i <= rewards.size(); ++i) {
        LCardViewSmall* icon = LCardViewSmall::createWithCCB(winSize());
        icon->isTap(false);
        icon->data(rewards[i - 1]);
        icon->setIgnoresAnchorForPosition(false);
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setTag(static_cast<int>(i));
        icon->setPosition(iconWidth / 2 + static_cast<float>(i - 1) * iconWidth, strip->height() / 2);
        strip->addChild(icon);
        cards.add(icon);
    }
    // run has to meet the rightmost icon first: when two pass the end in one tick, the second is
    // placed beside the first, which must have moved already.
    cards.reverse();
    return strip;
}

void LEffectView::funAction() {
    LAudio::playEffect(AudioEffect_t::Protect2);
    schedule(
        REEL, [this](float dt) { run(dt); }, TICK_SECONDS);
}

void LEffectView::run(float dt) {
    elapsed += dt;
    // After the spin the last value stays and serves as the start speed in the formulas below.
    if (elapsed < SPIN_SECONDS) speed = mlib::get_design_resolution_size().width * dt;

    const float middle = strip->height() / 2;
    for (LCardViewSmall* icon : cards) {
        const float x = decelerating ? static_cast<float>(icon->tag() - 1) * iconWidth + travelled - iconWidth / 2
                                     : icon->positionX() + speed;
        icon->setPosition(x, middle);
    }
    if (elapsed > STOP_SECONDS) stopReel();

    const float rowWidth = static_cast<float>(cards.size()) * iconWidth;
    for (LCardViewSmall* icon : cards) {
        if (icon->positionX() < rowWidth) continue;
        // The last tag is followed by 1: of 8 icons, 8 goes to the left of 1, and 7 to the left of
        // 8.
        const int next = icon->tag() % static_cast<int>(cards.size()) + 1;
        const Node* neighbour = strip->childByTag(next);
        if (!neighbour) continue;
        icon->setPosition(neighbour->positionX() - neighbour->width(), neighbour->positionY());
        if (icon->tag() == 1 && elapsed > SPIN_SECONDS && !decelerating) {
            // Chosen so that 10 seconds after the spin the speed term cancels and travelled is
            // half the window plus half an icon. With 600 and 100 that is 350, which puts the icon
            // of tag 1 at 350 - 50 = 300, the window's middle.
            deceleration = 2 * (10 * speed - (windowWidth * 0.5 + iconWidth * 0.5)) / 100;
            decelerating = true;
        }
    }
    if (decelerating) {
        const double since = elapsed - SPIN_SECONDS;
        travelled = static_cast<float>(speed * since - deceleration * 0.5 * since * since);
    }
}

void LEffectView::stopReel() {
    // run calls this by time alone, so the reel ends even with no icons in it, and the flag lets
    // the closing sequence start once.
    if (stopped) return;
    stopped = true;
    unschedule(REEL);
    runAction(sequence(call([] { LAudio::playEffect(AudioEffect_t::ProtectStop); }), delay(PAUSE_SECONDS),
                       call([this] { closeView(); })));
}

void LEffectView::closeView() {
    LRewardsPreview::showRewardsPreview(PREVIEW_RECEIVED, LMemory::SharedInstance()->proTinaFakeRewardComplexArray());
    LMemory::SharedInstance()->dispatchEvent(EVENT_EFFECT);
}

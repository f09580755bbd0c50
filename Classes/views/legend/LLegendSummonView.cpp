/*
 * Shows the legend to be summoned with the materials it needs, and holds the animation of the
 * summoning. The target and the chosen materials live in LMemory, not in the view, so the choice
 * outlasts a visit to the materials tab; reloadData shows that choice or makes a first one. The
 * animation fires shots from the needed places in pairs, each with sparks at the target card, and
 * ends with a shine at its centre. isEffectRunning and isEffectShown tell onSummonTapped whether
 * to ignore a tap, restore the view or check the places.
 */
#include "Classes/views/legend/LLegendSummonView.h"

#include <cstdlib>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LLegendCardSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/Tabs.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/legend/LLegendView.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/spirits/LSpiritCardDetailView.h"
#include "engine/actions/Actions.h"
#include "engine/render/Blend.h"
#include "mlib/c++/MLocalizationManager.h"

using namespace engine::actions;

const LayoutLoader<LLegendSummonView> LLegendSummonViewLoader;

namespace {

constexpr int EFFECT_FRAMES_PER_SECOND = 12;
constexpr float EFFECT_SCALE = 2;
constexpr float PAIR_STEP_SECONDS = 0.15f;
constexpr float EDGE_START_SHARE = 0.25f;
constexpr float SPARK_SPREAD = 0.3f;
constexpr uint8_t MASK_OPACITY = 150;
/// Pairs of places whose shots leave together, the first pair first.
constexpr std::pair<unsigned, unsigned> SHOT_PAIRS[] = {{6, 7}, {2, 5}, {1, 3}, {0, 4}};

LMemory* memory() {
    return LMemory::SharedInstance();
}

LLegendCardSpec* entry() {
    return memory()->curLegendCard();
}

// A random number from 0 up to but not including 1: lrand48 yields 0 to 2147483647 and the divisor
// is one more than that.
double uniform() {
    return static_cast<double>(lrand48()) / 2147483648.0;
}

struct Shot {
    const char* animation;
    Point anchor;
};

// The anchor is the point of the picture, in shares of its width and height, that is pinned to the
// centre of the place. Places 0, 1, 3 and 4 share the horizontal shot.
Shot shotOf(unsigned slot) {
    switch (slot) {
        case 2:
        case 5: return {"eff_legend_call_shoot_corner", {0.2075f, 0.15f}};
        case 6:
        case 7: return {"eff_legend_call_shoot_bottom", {0.345f, 0.125f}};
        default: return {"eff_legend_call_shoot_horizontal", {0.1925f, 0.4925f}};
    }
}

// The shots are drawn for one side only; these four places flip them. The other four, 0, 1, 2 and
// 6, are the ones whose sparks go to the opposite side in runShineEdgeAction.
bool isMirrored(unsigned slot) {
    return slot == 3 || slot == 4 || slot == 5 || slot == 7;
}

struct Effect {
    engine::Action* play;
    engine::Sprite* sprite;  ///< on its first frame, hidden, drawn twice its size
};

/// The animation first: reading it brings its sheet's frames.
Effect effectOf(const char* animation) {
    engine::Action* play = lutils::animate_sheet(animation, EFFECT_FRAMES_PER_SECOND);
    auto* sprite = lutils::get_sprite_for_animation(animation, EFFECT_SCALE, 0);
    // Hidden until the show() in its sequence, or the first frame would stand on screen during the
    // delay.
    sprite->setVisible(false);
    return {play, sprite};
}

}  // namespace

void LLegendSummonView::bind(engine::Bindings& layout) {
    layout.member("lblTitle", lblTitle);
    layout.member("lblDesc", lblDesc);
    layout.member("spriteTargetMask", spriteTargetMask);
    layout.member("viewCardMedium", viewCardMedium);
    layout.member("btnSummon", btnSummon);
    // The layout counts its places from 1 and the array from 0, so slots[0] is viewMaterial1.
    for (unsigned slot = 0; slot < SLOT_COUNT; ++slot)
        layout.member("viewMaterial" + std::to_string(slot + 1), slots[slot]);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_LEGEND, nullptr, true); });
    layout.tap("onSummonTapped", this, &LLegendSummonView::onSummonTapped);
    layout.tap("onTargetTapped", this, &LLegendSummonView::onTargetTapped);
}

void LLegendSummonView::onLoaded() {
    for (const auto& slot : slots) {
        if (slot) slot->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LLegendSummonView::onMaterialTapped);
    }
}

void LLegendSummonView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LLegendSummonView::reloadData() {
    LLegendCardSpec* target = entry();
    if (!target) return;
    lblTitle()->setText(target->isSpirit() ? mlib::tr("召唤传说Gorrath") : mlib::tr("召唤传说zu"));
    viewCardMedium()->userCard(LUserCard::create(target->getSrcSpec()));
    lblDesc()->setText(target->desc());

    // A choice already made is shown as it stands, with no new pick, so what the player selected
    // is not overwritten.
    if (Array<LReward> chosen = memory()->legendMaterials()) {
        unsigned slot = 0;
        for (LReward* reward : chosen) {
            if (slot >= SLOT_COUNT) break;
            slots[slot++]->setData(reward, target->getMaterialLevel(reward->value()));
        }
        return;
    }
    auto chosen = Array<LReward>::create();
    unsigned slot = 0;
    for (LSpecsBase* row : target->materials()) {
        if (slot >= SLOT_COUNT) break;
        const auto* spirit = engine::cast<LSpiritSpec>(row);
        const auto* card = engine::cast<LMainSpec>(row);
        // A row is either a spirit's spec or a card's, and each kind keeps its id under its own
        // name; a row of neither kind gives 0.
        const unsigned id = spirit ? spirit->spiritId() : card ? card->cardId() : 0;
        const unsigned level = target->getMaterialLevel(id);
        // The target's kind, not the row's, decides which stock is searched, so a legend's
        // materials are expected to be of its own kind.
        LReward* reward = target->isSpirit() ? LReward::create(memory()->getLegendSpiritMaterial(id, level))
                                             : LReward::create(memory()->getLegendCardMaterial(id, level));
        slots[slot++]->setData(reward, level);
        chosen.add(reward);
    }
    // Kept so that the next reload takes the branch above, and the choice can be changed from
    // there.
    memory()->legendMaterials(chosen);
}

void LLegendSummonView::onMaterialTapped(mlib::MEvent* event) {
    auto* icon = event->target<LCardViewSmall>();
    // The event comes from the small card inside the place, so the place itself is the card's
    // parent.
    auto* tapped = icon ? dynamic_cast<LLegendCardMaterialView*>(icon->parent()) : nullptr;
    if (!tapped || !tapped->isNeed()) return;
    // Needed places are filled from the front, so the search ends at the first one not needed. The
    // number is passed on counted from 0: a tap on the third place sends 2.
    for (unsigned slot = 0; slot < SLOT_COUNT && slots[slot]->isNeed(); ++slot) {
        if (slots[slot] != tapped) continue;
        MainScene::switchTab(TAB_LEGEND_MATERIALS, engine::String::create(std::to_string(slot)), true);
        return;
    }
}

/// With every material usable the tap goes no further: the summoning itself is not offered.
void LLegendSummonView::onSummonTapped() {
    if (isEffectRunning) return;
    // After the effect the same button only puts the view back; the materials are not checked on
    // that tap.
    if (isEffectShown) return restore();
    for (const auto& slot : slots) {
        if (!slot->isValid()) return;
    }
}

void LLegendSummonView::onTargetTapped() {
    LLegendCardSpec* target = entry();
    if (!target) return;
    if (target->isSpirit()) {
        auto* detail = LSpiritCardDetailView::createWithCCB(engine::winSize());
        detail->userSpirit(LUserSpirit::create(engine::cast<LSpiritSpec>(target->getSrcSpec())));
        return lutils::popup_card_detail_view(detail);
    }
    auto* detail = LCardDetailView::createWithCCB(engine::winSize());
    detail->userCard(LUserCard::create(target->getSrcSpec()));
    lutils::popup_card_detail_view(detail);
}

// ---- The summoning's effect ----

void LLegendSummonView::runCallEffectAction() {
    isEffectRunning = true;
    float delay = 0;
    float centreStart = 0;
    // Only a pair whose first place fired moves the delay on, so unused places cause no pause.
    // With five materials, in places 0 to 4, the pair 6 and 7 is skipped, place 2 fires at 0 s, 1
    // and 3 at 0.15 s, and 0 and 4 at 0.3 s. This relies on the lower place standing first in each
    // pair.
    for (const auto& [first, second] : SHOT_PAIRS) {
        const Bullet lead = runBulletEffectAction(first, delay);
        runBulletEffectAction(second, delay);
        if (lead.hasRun) {
            delay += PAIR_STEP_SECONDS;
            centreStart = lead.edgeStart;
        }
    }
    // The centre starts together with the sparks of the last pair that fired, or at once if none
    // did.
    runShineCenterAction(centreStart);
}

LLegendSummonView::Bullet LLegendSummonView::runBulletEffectAction(unsigned slot, float delayed) {
    if (slot >= SLOT_COUNT || !slots[slot]->isNeed()) return {false, 0, 0};
    const Shot shot = shotOf(slot);
    const auto [play, sprite] = effectOf(shot.animation);
    // Flips the sign and keeps the size, so the scale given by effectOf is not lost.
    if (isMirrored(slot)) sprite->setScaleX(-sprite->scaleX());
    LLegendCardMaterialView* place = slots[slot];
    // Goes through world coordinates because the sprite is added to this view, while the place may
    // lie deeper in the layout.
    sprite->setPosition(convertToNodeSpace(place->convertToWorldSpace(place->contentCenter())));
    sprite->setAnchorPoint(shot.anchor);
    // Adds light without passing full brightness: a source of 0.5 over 0.5 gives 0.5 + 0.5 * (1 -
    // 0.5) = 0.75. Black parts of the picture leave the background unchanged.
    sprite->setBlend({engine::BlendFactor::One, engine::BlendFactor::OneMinusSourceColor});
    addChild(sprite);

    const float seconds = lutils::get_animation_duration(shot.animation);
    // The sound and the change of the place wait for the same delay as the picture, so all three
    // happen together. removeSelf ends the sequence, so no sprites pile up after repeated runs.
    auto* steps = sequence(delay(delayed), show(), call([place] {
                               LAudio::playEffect(AudioEffect_t::LegendCallBullet);
                               place->onlyShowSlot(true);
                           }),
                           play, removeSelf());
    sprite->runAction(steps);
    // The sparks begin a quarter of the way into the shot: with a delay of 0.3 s and a shot of 1 s
    // they start at 0.55 s.
    const float edgeStart = delayed + EDGE_START_SHARE * seconds;
    runShineEdgeAction(slot == 0 || slot == 1 || slot == 2 || slot == 6, edgeStart);
    return {true, delayed + seconds, edgeStart};
}

void LLegendSummonView::runShineEdgeAction(bool side, float delayed) {
    constexpr const char* ANIMATION = "eff_legend_call_shine_edge";
    LCardViewMedium* card = viewCardMedium();
    const Point centre = convertToNodeSpace(card->convertToWorldSpace(card->contentCenter()));
    const auto [play, sprite] = effectOf(ANIMATION);
    sprite->setAnchorPoint({0.5f, 0.5f});
    const float width = card->width() * card->scale() * SPARK_SPREAD;
    const float height = card->height() * card->scale() * SPARK_SPREAD;
    // Each spark lands up to 0.3 of the card's scaled size from its centre: a card 200 wide at
    // scale 1 gives an offset from 0 to just under 60. The side decides whether it is added or
    // subtracted, so the sparks of the two sides spread opposite ways.
    const Point spread(static_cast<float>(uniform() * width), static_cast<float>(uniform() * height));
    sprite->setPosition(side ? centre + spread : centre - spread);
    const auto turn = static_cast<float>(uniform() * 360);
    sprite->setRotation(side ? turn : -turn);
    addChild(sprite);
    sprite->runAction(sequence(delay(std::max(delayed, 0.f)), show(), play, removeSelf()));
}

void LLegendSummonView::runShineCenterAction(float delayed) {
    constexpr const char* ANIMATION = "eff_legend_call_shine_center";
    const float wait = std::max(delayed, 0.f);
    engine::Sprite* mask = spriteTargetMask();
    const auto [play, sprite] = effectOf(ANIMATION);
    sprite->setAnchorPoint({0.5f, 0.5f});
    // The mask's position is given in its parent's space, so it is the parent that converts it.
    sprite->setPosition(convertToNodeSpace(mask->parent()->convertToWorldSpace(mask->position())));
    addChild(sprite);
    const float seconds = lutils::get_animation_duration(ANIMATION);
    // afterCallEffect is called once the shine has played, and only that call clears
    // isEffectRunning; without it every later tap on the summon button would be ignored.
    sprite->runAction(sequence(delay(wait), show(), call([] { LAudio::playEffect(AudioEffect_t::LegendCallCenter); }),
                               play, call([this] { afterCallEffect(); }), removeSelf()));
    // Waits as long as the shine and fades over its full length, so the target is uncovered just
    // as the shine ends.
    mask->runAction(sequence(delay(wait), fadeTo(seconds, 0)));
}

void LLegendSummonView::clearSummonTitle() {
    for (auto state : {engine::ControlState::Normal, engine::ControlState::Highlighted, engine::ControlState::Disabled})
        btnSummon()->setTitle("", state);
}

void LLegendSummonView::afterCallEffect() {
    isEffectShown = true;
    clearSummonTitle();
    isEffectRunning = false;
}

void LLegendSummonView::restore() {
    isEffectShown = false;
    clearSummonTitle();
    // Undoes the fade to 0 made by runShineCenterAction, so the target is covered again.
    spriteTargetMask()->setOpacity(MASK_OPACITY);
    for (const auto& slot : slots) {
        // Reverses the onlyShowSlot(true) that each shot made; places that were not needed fired
        // no shot and are left alone.
        if (slot->isNeed()) slot->onlyShowSlot(false);
    }
    if (LLegendCardSpec* target = entry()) lblDesc()->setText(target->desc());
    reloadData();
}

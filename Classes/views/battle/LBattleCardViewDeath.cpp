// How a unit dies, drops its loot and comes back.

#include "Classes/views/battle/LBattleCardView.h"

#include <algorithm>

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/views/battle/LBattleActionLog.h"
#include "Classes/views/battle/LBattleView.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "mlib/ccext/MUtils.h"

using namespace battle;
using namespace engine;
using namespace engine::actions;

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr int DROP_Z = 10000;

// Coins and empty drops have effects of their own in runDieEffect_Enemy; a type without a case
// here gets the prop picture.
const char* contentPictureOf(unsigned dropType) {
    switch (dropType) {
        case DROP_CARD: return "2misc/battle_drop_vavud.png";
        case DROP_EQUIP: return "2misc/battle_drop_equip.png";
        case DROP_GOLD_CARD: return "2misc/battle_drop_gold.png";
        default: return "2misc/battle_drop_prop.png";
    }
}

}  // namespace

/// Loot that falls where a unit stood.
struct LBattleCardView::Drop {
    LBattleCardView* unit;
    // The middle of the card, in world coordinates, because the pictures are not added to the card
    // itself.
    Point spot;
    float fallHeight;
    /// 1 for a unit of ordinary size.
    float size;
    // Seconds from now until the loot appears.
    float start;

    /// A hidden picture `above` the spot.
    Sprite* add(const char* image, float scale, float above, int zOrder) const {
        Sprite* sprite = Sprite::create(image);
        sprite->setScale(scale * size);
        sprite->setVisible(false);
        unit->addToEffects(sprite, spot + Point(0, above), zOrder);
        return sprite;
    }

    // Expects a picture added fallHeight above the spot, so that it lands on it. It takes 0.8
    // seconds after start, and the drop effects build their own times on that.
    Action* fallAndBounce(float sideways) const {
        return sequence(delay(start), show(), moveBy(0.3f, {0, -fallHeight}),
                        jumpBy(0.5f, {sideways, 0}, fallHeight * 0.2f, 2));
    }
};

// Ends a death that onHpBarSettled held back, when the dying skill's action is played. A unit that
// has been healed in the meantime is left alone.
void LBattleCardView::dieProcessing(LBattleActionLog* log) {
    const LSkillSpec* skill = log->unitLog()->getSkill();
    const bool isLastSkill =
        skill && (skill->triggerType() == TRIGGER_DYING || skill->triggerType() == TRIGGER_DYING_FOR_ALLIES);
    if (isLastSkill && isOccupied() && !isAlive()) die(log, getBattleView()->isLastAction(log));
}

void LBattleCardView::die(LBattleActionLog* log, bool isLast) {
    isDeathHeld = false;
    // Later hits that find the unit at 0 stop here, so kill, loot and event come once. The flag is
    // cleared by revive and runReviveEffect.
    if (std::exchange(hasDied, true)) return;
    spriteSpecialSkillEff()->setVisible(false);
    if (spriteVertigo()) spriteVertigo()->setVisible(false);
    incAttackerKills(log->unitLog());
    if (spriteKill()) spriteKill()->removeFromParent();
    spriteKill(nullptr);

    const float seconds = isAttacker_ ? runDieEffect_Self(log, 0) : runDieEffect_Enemy(log, 0);
    // Stored before the announcement below can run, so the rewards are in place when
    // EVENT_UNIT_DIED goes out.
    rewardsDying(log->unitLog()->rewards());
    if (isLast) onAnimationBegun();
    Action* announce = call([this, isLast] {
        onDied();
        if (isLast) onAnimationDone();
    });
    // The tag is what isDying looks for, so the unit counts as dying until its effect is over and
    // onDied has been called.
    runAction(sequence(delay(seconds), announce)->withTag(TAG_DYING));
    if (isLast) LMemory::SharedInstance()->dispatchEvent(EVENT_LAST_BATTLE_CARD_DIE);
}

bool LBattleCardView::isDying() const {
    return actionByTag(TAG_DYING) != nullptr;
}

void LBattleCardView::onDied() {
    dispatchEvent(EVENT_UNIT_DIED);
}

// Called by the fades once the card can no longer be seen. The buffs are forgotten too, so a
// revived unit starts without them.
void LBattleCardView::clearCard() {
    viewCard()->setVisible(false);
    viewHp()->setVisible(false);
    clearExtraEff(true);
    clearKillsCount();
}

float LBattleCardView::fadeAway(float after) {
    LAudio::playEffect(AudioEffect_t::CampaignDie);
    // Opacity comes back at once after the card and its bar are hidden; otherwise a card shown
    // later would still be transparent.
    Action* fading = sequence(delay(after), fadeOut(FADE_SECONDS), call([this] { clearCard(); }), fadeIn(0));
    return runAction(fading->withTag(TAG_FADE_AWAY))->duration();
}

float LBattleCardView::runDieEffect_Self(LBattleActionLog*, float after) {
    // Sinks from two thirds of the height to the middle, 213 to 160 on a card 320 high, in the
    // time the card takes to fade.
    spriteTomb()->setPosition(width() / 2, height() * 2 / 3);
    spriteTomb()->setOpacity(0);
    spriteTomb()->setVisible(true);
    spriteTomb()->runAction(
        sequence(delay(after), parallel(fadeIn(FADE_SECONDS), moveTo(FADE_SECONDS, contentCenter()))));
    return fadeAway(after);
}

float LBattleCardView::runDieEffect_Enemy(LBattleActionLog* log, float after) {
    switch (log->unitLog()->getRewardType(position())) {
        case DROP_NONE: return fadeAway(after);
        case DROP_COINS: return runDieEffect_Enemy_DropEffect_Coin(log, after);
        default: return runDieEffect_Enemy_DropEffect_Box(log, after);
    }
}

// Lets the card swell and fade, and measures where and how large the loot will be while the card
// still has its resting size.
LBattleCardView::Drop LBattleCardView::startDrop(float after) {
    Action* burst = parallel(scaleTo(FADE_SECONDS, scale() * 1.5f), fadeTo(FADE_SECONDS, 0));
    // The scale is read now, before the burst changes it: a card at 0.6 swells to 0.9 and is put
    // back to 0.6 once it is hidden.
    Action* vanish = sequence(delay(after), burst, call([this] { clearCard(); }), fadeIn(0), scaleTo(0, scale()));
    runAction(vanish->withTag(TAG_FADE_AWAY));
    return {.unit = this,
            .spot = convertToWorldSpace(contentCenter()),
            .fallHeight = height() / 2 * mlib::get_real_scale(this),
            .size = scale() / UNIT_SCALE,
            .start = std::max(after, 0.f) + 0.25f};
}

float LBattleCardView::runDieEffect_Enemy_DropEffect_Coin(LBattleActionLog*, float after) {
    const Drop drop = startDrop(after);
    for (int i = 0; i < 3; ++i) {
        // The three coins bounce to the left, straight down and to the right: -48, 0 and 48 for a
        // width of 240.
        drop.add("2icon/icon_coin_l.png", 0.7f, drop.fallHeight, DROP_Z - i)
            ->runAction(sequence(drop.fallAndBounce((i - 1) * 0.2f * width()), fadeTo(0.3f, 0), removeSelf()));
    }
    // 0.8 seconds of fall and bounce and 0.3 of fading; to be kept in step with the sequence
    // above.
    return drop.start + 1.1f;
}

float LBattleCardView::runDieEffect_Enemy_DropEffect_Box(LBattleActionLog* log, float after) {
    const Drop drop = startDrop(after);
    // The moment the closed box is gone: 0.8 seconds of fall and bounce, 0.35 of squashing and
    // 0.15 of springing back. The open box and the content both wait for it.
    const float opening = drop.start + 1.3f;

    Sprite* closed = drop.add("2misc/battle_drop_box_lock.png", 0.5f, drop.fallHeight, DROP_Z);
    const float chestScale = closed->scale();
    closed->runAction(sequence(drop.fallAndBounce(0), scaleTo(0.35f, chestScale, chestScale / 2),
                               scaleTo(0.15f, chestScale), removeSelf()));

    drop.add("2misc/battle_drop_box_open.png", 0.5f, 0, DROP_Z + 1)
        ->runAction(sequence(delay(opening), show(), delay(0.5f), fadeTo(0.5f, 0), removeSelf()));

    // Added at scale 0, so the rise has to name its full size, drop.size, itself.
    Sprite* content = drop.add(contentPictureOf(log->unitLog()->getRewardType(position())), 0, 0, DROP_Z + 10);
    content->setOpacity(0);
    Action* rise =
        parallel(scaleTo(0.5f, drop.size), rotateBy(0.5f, 720), fadeTo(0.5f, 255), moveBy(0.5f, {0, drop.fallHeight}));
    content->runAction(sequence(delay(opening), show(), rise, fadeTo(0.5f, 0), removeSelf()));
    // The content rises for 0.5 seconds and fades for 0.5, as long as the open box stays and
    // fades.
    return opening + 1;
}

/// Brings a death that is still fading to its end, so that it cannot hide the card that is shown next.
void LBattleCardView::settleDeath() {
    isDeathHeld = false;
    // A step of the whole length runs what is left of the sequence now, clearCard included, before
    // the new card is shown.
    if (Action* fading = actionByTag(TAG_FADE_AWAY)) fading->step(fading->duration());
    spriteTomb()->stopAllActions();
    spriteTomb()->setPosition(contentCenter());
}

void LBattleCardView::showRevivedCard() {
    viewCard()->setVisible(true);
    viewHp()->setVisible(true);
    spriteTomb()->setVisible(false);
}

void LBattleCardView::revive(LBattleActionLog*, bool) {
    settleDeath();
    hasDied = false;
    // The tomb gives way to the card while the unit is faded out, so the change is not seen.
    runAction(sequence(fadeOut(0.2f), call([this] { showRevivedCard(); }), fadeIn(0.2f)));
}

float LBattleCardView::runReviveEffect(LBattleActionLog*, float) {
    constexpr Point LIFT(0, 60);
    LAudio::playEffect(AudioEffect_t::CampaignDie);
    settleDeath();
    hasDied = false;
    // The jump by LIFT happens while the unit is invisible, and the last move takes it back
    // exactly, so the unit ends where it stood. The answer is 0.2 + 2 + 0.2 + 0.2 = 2.6 seconds.
    return runAction(sequence(fadeOut(0.2f), moveBy(0, LIFT), call([this] { showRevivedCard(); }), delay(2),
                              fadeIn(0.2f), moveBy(0.2f, -LIFT)))
        ->duration();
}

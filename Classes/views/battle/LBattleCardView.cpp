/*
 * Shows one unit of a battle, or one card of a cards duel, and plays its animations. Giving the
 * view a troop sets its visibility, health bar, tomb, picture and scale, while status changes
 * pulse the picture's colour. Attack effects and walks work out their places in world coordinates,
 * convert them to a parent's space where needed, and lift the card above its neighbours while they
 * run. Guild bosses take another path: a skeleton, built on first use, plays a few mapped acts and
 * falls back to layout timelines for other names.
 */
#include "Classes/views/battle/LBattleCardView.h"

#include "Classes/module/LTroop.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Battle.h"
#include "Classes/views/battle/LBattleAnimation.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/battle/LBuffer.h"
#include "Classes/views/battle/SheetEffect.h"
#include "Classes/views/battle/SkillLooks.h"
#include "Classes/views/shared/LCardViewMedium.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Skeleton.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

using namespace battle;
using namespace engine;
using namespace engine::actions;

const LayoutLoader<LBattleCardView> LBattleCardViewLoader;

namespace {

constexpr Color3 WHITE{255, 255, 255};
constexpr Color3 STATUS_YELLOW{255, 255, 0};
constexpr Color3 POISON_GREEN{50, 255, 0};
constexpr int RAISED_Z = 20;
constexpr const char* IDLE = "idle";

// Sizes without a case of their own, ordinary units included, get UNIT_SCALE, which is also the
// scale onLoaded() starts with.
float scaleOfSize(unsigned size) {
    switch (size) {
        case SIZE_DOUBLE: return 0.8f;
        case SIZE_HUGE: return 1.5f;
        case SIZE_GUILD_BOSS: return 1.0f;
        default: return UNIT_SCALE;
    }
}

// Returns null when the spec has no row for the id, so callers must be ready for a missing card.
LUserCard* cardOf(unsigned cardId) {
    LMainSpec* row = LMainSpec::getCardById(cardId);
    return row ? LUserCard::create(row) : nullptr;
}

// The two sides are separate containers, so a card's own z order only counts within its side.
// Swapping the containers' order lets a raised card also cover cards of the opposite side. Without
// a battle view nothing happens.
void putSideInFront(LBattleView* view, bool attacking) {
    if (!view) return;
    view->viewDefenders()->setZOrder(attacking ? 0 : 1);
    view->viewAttackers()->setZOrder(attacking ? 1 : 0);
}

}  // namespace

void LBattleCardView::bind(Bindings& layout) {
    layout.member("cardView", cardView);
    layout.member("progHp", progHp);
    layout.member("viewHp", viewHp);
    layout.member("spriteTomb", spriteTomb);
    layout.member("spriteDuelVictory", spriteDuelVictory);
    layout.member("spriteBgProgHp", spriteBgProgHp);
    layout.member("viewCard", viewCard);
    layout.member("spriteHolder", spriteHolder);
    layout.member("lblResurrect", lblResurrect);
    layout.member("spriteSpecialSkillEff", spriteSpecialSkillEff);
    layout.member("spriteBack", spriteBack);
    layout.member("nodeSkillBottom", nodeSkillBottom);
    layout.member("nodeSkillTop", nodeSkillTop);
    layout.member("bufferLayer", bufferLayer);
    layout.member("layerCard", layerCard);
    layout.member("layerCardUp", layerCardUp);
    layout.member("nodeFacing", nodeFacing);
    layout.member("nodeUpright", nodeUpright);
    layout.members("buffer", bufferSlots);
}

void LBattleCardView::onLoaded() {
    spriteSpecialSkillEff()->setVisible(false);
    progHp()->setImage("pb_hp.png");
    setScale(UNIT_SCALE);
    spriteBack()->setVisible(false);
    clearExtraEff(false);
    layerCard()->setVisible(true);
    layerCardUp()->setVisible(false);
}

// Both loops run endlessly. Each starter stops the node's earlier actions first, so entering again
// does not stack a second loop on the same node.
void LBattleCardView::onEnterTransitionFinished() {
    MControl::onEnterTransitionFinished();
    runResurrectAction();
    runSpecialSkillNextRountAction();
}

void LBattleCardView::runResurrectAction() {
    lblResurrect()->stopAllActions();
    lblResurrect()->runAction(repeatForever(sequence(fadeTo(1, 0), fadeTo(1, 255))));
}

void LBattleCardView::runSpecialSkillNextRountAction() {
    spriteSpecialSkillEff()->stopAllActions();
    spriteSpecialSkillEff()->runAction(repeatForever(SheetEffect("eff_special_skill_next_round").play));
}

// ---- The troop ----

void LBattleCardView::isAttacker(bool attacker) {
    isAttacker_ = attacker;
    nodeFacing->setRotation(attacker ? 0 : 180);
    nodeUpright->setRotation(attacker ? 0 : 180);
}

// A null troop is stored, but the rest of the view stays as it was; an empty troop hides the view.
// For a real unit, the death state then decides between the card and the tomb.
void LBattleCardView::troop(LTroop* newTroop) {
    troop_ = newTroop;
    if (!troop_) return;
    // The troop gives a share and the bar wants percent: 0.35 left fills it to 35.
    progHp()->setPercentage(troop_->getLeftHPPercent() * 100);
    setVisible(!troop_->isEmpty());
    if (troop_->isEmpty()) return;

    settleDeath();
    hasDied = troop_->isDead();
    // A dead unit keeps its card only where showsDead() allows it; it is then greyed and carries
    // the resurrect label. Otherwise the card gives way to the tomb.
    const bool isShown = showsDead() || !troop_->isDead();
    viewCard()->setVisible(isShown);
    if (!isShown) viewHp()->setVisible(false);
    lblResurrect()->setVisible(isShown && troop_->isDead());
    cardView()->setGray(lblResurrect()->isVisible());
    // A tomb only appears through a death that is played.
    spriteTomb()->setVisible(!isShown);
    spriteTomb()->setOpacity(isShown ? 255 : 0);

    if (isShown)
        showCardOf(*troop_);
    else
        cardView()->userCard(nullptr);
}

// Besides the picture, this resets what an earlier unit may have left: the tint, the status sets
// and the guild boss layer. Emptying the sets matters, as statusChanged() starts a tint only when
// a set goes from empty to filled.
void LBattleCardView::showCardOf(const LTroop& shown) {
    resetTint();
    cardView()->userCard(cardOf(shown.cardId()));
    setScale(scaleOfSize(shown.size()));
    statusSet.clear();
    statusSet2.clear();
    layerCard()->setVisible(true);
    layerCardUp()->setVisible(false);
}

bool LBattleCardView::isOccupied() const {
    return troop_ && !troop_->isEmpty();
}

bool LBattleCardView::isAlive() const {
    return isOccupied() && !troop_->isDead();
}

// Climbs the parents until it meets the battle view. The result is null when the card sits outside
// a battle, which raise(), lower() and walkingGoal() allow for.
LBattleView* LBattleCardView::getBattleView() const {
    for (Node* node = parent(); node; node = node->parent()) {
        if (auto* view = cast<LBattleView>(node)) return view;
    }
    return nullptr;
}

// Harmful lasting effects are kept apart from the others, because the tint depends on which set is
// filled: yellow if statusSet has entries, green if only statusSet2 has.
void LBattleCardView::statusChanged(unsigned effectType, unsigned lastingType, bool add) {
    auto& statuses = lastingType == LASTING_HARMFUL ? statusSet2 : statusSet;
    const bool wasEmpty = statuses.empty();
    if (add)
        statuses.insert(effectType);
    else
        statuses.erase(effectType);
    // Only a set becoming empty or filled can change the tint. With effects 7 and 9 added to an
    // empty statusSet, 7 starts the yellow pulse and 9 changes nothing; removing 7 keeps the
    // pulse, and removing 9 ends it or turns it green if statusSet2 is filled.
    if (statuses.empty() == wasEmpty) return;

    resetTint();
    if (statusSet.empty() && statusSet2.empty()) return;
    const Color3 tint = statusSet.empty() ? POISON_GREEN : STATUS_YELLOW;
    cardView()->runAction(repeatForever(sequence(tintTo(1, tint), tintTo(1, WHITE)))->withTag(TAG_TINT));
}

// Stopping the pulse can leave the picture halfway between two colours, so white is set again by
// hand.
void LBattleCardView::resetTint() {
    cardView()->stopActionByTag(TAG_TINT);
    cardView()->setColor(WHITE);
}

void LBattleCardView::clearKillsCount() {
    for (auto* counter : {&lastKills, &curKills, &curDamages, &totalKills}) (*counter)(0);
}

void LBattleCardView::setOpacity(uint8_t opacity) {
    MControl::setOpacity(opacity);
    // The skeleton is null until runGuildBossAction() first builds it, hence the check on each
    // part.
    for (Node* part : std::initializer_list<Node*>{cardView(), skeletonNode(), progHp(), spriteBgProgHp(),
                                                   spriteHolder(), spriteSpecialSkillEff()}) {
        if (part) part->setOpacity(opacity);
    }
    for (LBuffer* icon : bufferSlots) {
        if (icon) icon->setOpacity(opacity);
    }
}

// ---- Animations ----

void LBattleCardView::runAnimationInCCB(const std::string& name, float after) {
    runAction(sequence(delay(after), call([this, name] { runTimeline(name); })));
}

// For a guild boss the length comes from the mapped skeleton act, and is 0 while no skeleton
// exists yet.
float LBattleCardView::getAnimationDurationInCCB(const std::string& name) const {
    if (!isGuildBoss()) return timelineDuration(name);
    return skeletonNode() ? skeletonNode()->duration(getGuildBossActName(name)) : 0;
}

void LBattleCardView::raise() {
    setZOrder(RAISED_Z);
    putSideInFront(getBattleView(), isAttacker_);
}

// At rest the attackers' container is in front, whichever side this card is on.
void LBattleCardView::lower() {
    putSideInFront(getBattleView(), true);
    setZOrder(0);
}

// Returns what playAfter() reports for the effect. With raises set, the card is lifted just before
// the effect plays, after any delay, and lowered once it ends.
float LBattleCardView::playBattleAnimation(LBattleAnimation* animation, bool raises) {
    constexpr unsigned TURNED_ON_DEFENDER = 1, TURNED_ON_ATTACKER = 2;
    SheetEffect effect(animation->actionName(), animation->frameRate());
    effect.anchored(animation->actionAnchor()).scaledBy(animation->actionFixScale());
    // The type names the side on which the effect is turned: type 2 turns on an attacker, type 1
    // on a defender.
    if (animation->actionType() == (isAttacker_ ? TURNED_ON_ATTACKER : TURNED_ON_DEFENDER)) effect.turned(180);
    if (animation->skill() && animation->skill()->vfxType() == VFX_MIRROR_STRIKE) effect.turned(20);

    // The spirit's unit is hidden, and would hide its effects.
    Node* effects = position() == SPIRIT_POSITION ? lutils::get_effect_container_for_battle(this) : nullptr;
    effect.addAtWorld(effects ? effects : viewCard(), getCenterPoint());
    if (raises) {
        effect.play = sequence(call([this] { raise(); }), effect.play);
        effect.then(call([this] { lower(); }));
    }
    return effect.playAfter(animation->delay(), animation->actionSound());
}

float LBattleCardView::playAnimation(const std::string& name, float after) {
    auto* animation = LBattleAnimation::create();
    animation->actionName(name);
    animation->delay(after);
    return playBattleAnimation(animation, false);
}

// The effect becomes a child of this card and would inherit its scale, so it is scaled by the
// inverse: on a card at 0.8 it gets 1.25, and 0.8 × 1.25 = 1.
float LBattleCardView::playAnimationOriginalSize(const std::string& name, float after) {
    return SheetEffect(name, SheetEffect::RATE, 1)
        .scaledBy(1 / scale())
        .addAtWorld(this, getCenterPoint())
        .playAfter(after);
}

bool LBattleCardView::isNeedMoveWhenAttack(const LSkillSpec* skill) const {
    const int vfx = skill->vfxType();
    // These two are tested first, so they move the card even from the spirit position or for a
    // guild boss.
    if (vfx == VFX_AMBUSH_IN_RANKS || vfx == VFX_MELEE_SPARING_SELF) return true;
    if (skill->isAttack() != 1 || position() == SPIRIT_POSITION || isGuildBoss()) return false;
    return (vfx >= VFX_MELEE && vfx < VFX_SPELL) || (vfx >= VFX_DOUBLE_THROW && vfx <= VFX_DOUBLE_THROW_FROM_CENTER) ||
           vfx == VFX_CLOSE_SPELL;
}

// Gives the place to walk to in this card's parent space. Returning location() means staying put,
// and playMoveAnimation() relies on that.
Point LBattleCardView::walkingGoal(const LSkillSpec* skill, const Array<LBattleCardView>& targets) const {
    constexpr float STRIKING_DISTANCE = 110;
    const LBattleView* view = getBattleView();
    const LBattleCardView* first = targets.first();
    if (!view || !first) return location();
    const Point center = view->getCenterPositionOfMeToWorld();

    switch (skill->targetType()) {
        case TARGET_NEAREST:
        case TARGET_WEAKEST:
            if (strikesFromCenter(skill)) return convertToMyParentPosition(center);
            // The target may have another parent, so its place goes through world space. The walk
            // ends 110 short of it in y, on the side given by the target's forward().
            return convertToMyParentPosition(first->parent()->convertToWorldSpace(first->location())) +
                   Point(0, STRIKING_DISTANCE * first->forward());
        case TARGET_COLUMN: return convertToMyParentPosition({view->getWorldPosForTargetColumn(targets).x, center.y});
        case TARGET_FRONT_ROW:
        case TARGET_BACK_ROW:
        case TARGET_ALL: return convertToMyParentPosition(center);
        default: return location();
    }
}

Point LBattleCardView::playMoveAnimation(float duration, LSkillSpec* skill, Array<LBattleCardView> targets) {
    raise();
    const Point goal = walkingGoal(skill, targets);
    if (goal == location()) return {};
    // Place and scale are read while the sequence is built, so the card returns to where it
    // started and to its old size after swelling to 1.4 times. The steps add 0.6 seconds to the
    // two walks: a duration of 0.3 takes 1.2 in all.
    runAction(sequence(moveTo(duration, goal), delay(0.1f), scaleTo(0.25f, scale() * 1.4f), delay(0.1f),
                       scaleTo(0.05f, scale()), delay(0.1f), moveTo(duration, location()), call([this] { lower(); })));
    return parent()->convertToWorldSpace(goal);
}

void LBattleCardView::showFadeInOutAni(float) {
    runAction(repeatForever(sequence(fadeOut(1), fadeIn(1))));
}

// ---- Points ----

Point LBattleCardView::getCenterPoint() const {
    return viewCard()->convertToWorldSpace(viewCard()->contentCenter());
}

Point LBattleCardView::getFrontPoint() const {
    return getCenterPoint() + Point(0, forward() * scaledHeight() / 2);
}

// For a defender the point lies 30 higher, scaled with the card: 45 at scale 1.5.
Point LBattleCardView::getWorldPositionForShadowLineControl() const {
    return getFrontPoint() + Point(0, isAttacker_ ? 0 : 30 * scale());
}

Point LBattleCardView::convertToMyParentPosition(Point world) const {
    return parent() ? parent()->convertToNodeSpace(world) : world;
}

// ---- Cards duel ----

void LBattleCardView::reloadDuelCard(unsigned cardId, unsigned status, bool keepFaceUp) {
    viewHp()->setVisible(false);
    spriteTomb()->setVisible(false);
    spriteDuelVictory()->setVisible(false);
    viewCard()->setVisible(true);
    isDragable(false);

    LUserCard* card = cardOf(cardId);
    if (card) card->level(card->maxLevel());
    duelStatus(status);
    updateDuelCardVisible(status);
    // keepFaceUp lets a card whose status is face down still show its front.
    spriteBack()->setVisible(status == DUEL_FACE_DOWN && !keepFaceUp);
    cardView()->userCard(card);
}

// A winner stays visible, greyed under the victory sprite; a loser's card is replaced by the tomb.
void LBattleCardView::updateDuelCardVisible(unsigned status) {
    if (status != DUEL_WON && status != DUEL_LOST) return;
    cardView()->setGray(true);
    viewCard()->setVisible(status == DUEL_WON);
    spriteDuelVictory()->setVisible(status == DUEL_WON);
    spriteTomb()->setVisible(status == DUEL_LOST);
}

// ---- Guild boss ----

bool LBattleCardView::isGuildBoss() const {
    return troop_ && troop_->size() == SIZE_GUILD_BOSS;
}

void LBattleCardView::reloadGuildBoss() {
    layerCard()->setVisible(false);
    layerCardUp()->setVisible(true);
    runGuildBossAction(IDLE, 0);
}

// Several battle names share one act, as the skeleton is asked only for attack, strike and idle.
// An empty result tells runGuildBossAction() to use the layout timeline instead.
std::string LBattleCardView::getGuildBossActName(const std::string& name) {
    if (name == "action_archer" || name == "action_warrior" || name == "action_wizard" || name == "attack")
        return "attack";
    if (name == "hit" || name == "strike") return "strike";
    return name == IDLE ? IDLE : "";
}

// Returns how long the act lasts, without the delay. Idle loops without end and so reports 0,
// while a name with no act reports a fixed 0.5.
float LBattleCardView::runGuildBossAction(const std::string& name, float after) {
    if (!skeletonNode()) {
        skeletonNode(Skeleton::create(spineName() + ".json", spineName() + ".atlas"));
        skeletonNode()->setPosition(layerCardUp()->width() / 2, -50);
        layerCardUp()->addChild(skeletonNode());
    }

    const std::string act = getGuildBossActName(name);
    if (act.empty()) {
        runAnimationInCCB(name, after);
        return 0.5f;
    }
    runAction(sequence(delay(after), call([skeleton = skeletonNode(), act] {
                           if (act == IDLE) return skeleton->play(IDLE, true);
                           // The act plays once, then its end callback puts the boss back into the
                           // idle loop.
                           skeleton->play(act, false, [skeleton] { skeleton->play(IDLE, true); });
                       })));
    return act == IDLE ? 0 : skeletonNode()->duration(act);
}

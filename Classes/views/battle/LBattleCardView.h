#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "Classes/views/battle/BattleTypes.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/ccext/MControl.h"

namespace engine {
class Label;
class ProgressTimer;
class Skeleton;
class Sprite;
}  // namespace engine
class LAddBufferLog;
class LBattleActionLog;
class LBattleAnimation;
class LBattleUnitLog;
class LBattleView;
class LBuffer;
class LCardViewMedium;
class LEffectLog;
class LPostSkillLog;
class LPreSkillLog;
class LRewardLog;
class LSkillSpec;
class LTroop;

/// One unit on the battle field: a troop's card with its hit points, buffs and animations. It is 240 by 320, placed by
/// its centre and scaled by its troop's size.
class LBattleCardView : public FromLayout<LBattleCardView, "BattleCardView.ccbi", mlib::MControl> {
public:
    /// Its death has been played to the end.
    static constexpr const char* EVENT_UNIT_DIED = "event_unit_died";
    static constexpr const char* EVENT_HIT_WORLDBOSS = "EVENT_HIT_WORLDBOSS";
    static constexpr const char* EVENT_DROP_RENOWN = "EVENT_DROP_RENOWN";
    static constexpr const char* EVENT_PARTNER_ANI_DONE = "EVENT_PARTNER_ANI_DONE";
    /// Posted on the client state when a unit starts to die in the report's last action.
    static constexpr const char* EVENT_LAST_BATTLE_CARD_DIE = "event_last_battle_card_die";

    enum DuelStatus : unsigned { DUEL_FACE_DOWN = 0, DUEL_WON = 1, DUEL_LOST = 2 };
    static constexpr unsigned NO_DUEL_POSITION = 99;

    struct bufferData {
        unsigned extraEffect = 0;
        unsigned lastingRound = 0;
        unsigned bufferIdx = battle::ONLY_BUFF_INDEX;
    };

    /// How many of its animations are running. The playback waits while any unit has one.
    Property<int> ongoing;
    /// As battle reports count: 1 to 6, or the spirit's. Where the node stands is `location`.
    Property<unsigned> position;
    Point location() const { return Node::position(); }
    /// Whether it stands on the lower side of the field.
    bool isAttacker() const { return isAttacker_; }
    void isAttacker(bool attacker);
    /// A dead troop is shown grey, to be resurrected. It counts from the next troop on.
    Property<bool> showsDead;
    Property<unsigned> curRound;
    Property<unsigned> reviveCount;
    Property<unsigned> lastKills, curKills, curDamages, totalKills;
    Property<Array<LRewardLog>> rewardsDying;
    Property<Ref<engine::Sprite>> spriteKill;
    Property<Ref<engine::Sprite>> spriteVertigo;

    Property<Ref<LCardViewMedium>> cardView;
    Property<Ref<engine::ProgressTimer>> progHp;
    Property<Ref<engine::Layer>> viewHp, viewCard, bufferLayer, layerCard, layerCardUp;
    Property<Ref<engine::Sprite>> spriteTomb, spriteDuelVictory, spriteBgProgHp, spriteHolder, spriteBack;
    Property<Ref<engine::Sprite>> spriteSpecialSkillEff;
    Property<Ref<engine::Label>> lblResurrect;
    Property<Ref<engine::Node>> nodeSkillBottom, nodeSkillTop;

    LTroop* troop() const { return troop_; }
    /// Shows the troop afresh.
    void troop(LTroop* newTroop);
    bool isAlive() const;
    /// Whether a troop stands here, alive or not.
    bool isOccupied() const;
    LBattleView* getBattleView() const;
    void statusChanged(unsigned effectType, unsigned lastingType, bool add);
    void clearKillsCount();
    void onAnimationBegun() { ++ongoing(); }
    void onAnimationDone() { --ongoing(); }

    void setOpacity(uint8_t opacity) override;
    void onEnterTransitionFinished() override;

    // ---- Animations. Those that answer a number answer their length in seconds. ----

    void runAnimationInCCB(const std::string& name, float delay);
    float getAnimationDurationInCCB(const std::string& name) const;
    static std::string getHitSrcName() { return "hit"; }
    static std::string getMissSrcName() { return "hit"; }
    static std::string getBuffSrcName() { return "buff"; }
    /// With `raise` the unit is drawn above all others meanwhile.
    float playBattleAnimation(LBattleAnimation* animation, bool raise);
    float playAnimation(const std::string& name, float delay);
    float playAnimationOriginalSize(const std::string& name, float delay);
    bool isNeedMoveWhenAttack(const LSkillSpec* skill) const;
    /// Walks to the targets, strikes and walks back. Answers where it goes, in the world; zero when it stays.
    Point playMoveAnimation(float duration, LSkillSpec* skill, Array<LBattleCardView> targets);
    /// Blinks until its actions are stopped, always at the same pace.
    void showFadeInOutAni(float);
    void runResurrectAction();
    void runSpecialSkillNextRountAction();
    /// Draws it, and its side, above the others; `lower` goes back to the resting order.
    void raise();
    void lower();

    // ---- Points in the world ----

    Point getCenterPoint() const;
    /// The middle of the edge that faces the enemy.
    Point getFrontPoint() const;
    Point getWorldPositionForShadowLineControl() const;
    Point getWorldPositionForShadowLineAttack() const { return getCenterPoint(); }
    Point convertToMyParentPosition(Point world) const;
    /// 1 when the enemy is up the screen, else -1.
    float forward() const { return isAttacker_ ? 1.f : -1.f; }
    float scaledHeight() const { return height() * scale(); }

    // ---- Cards duel ----

    Property<unsigned> duelStatus;
    Property<unsigned> duelPos{NO_DUEL_POSITION};
    void reloadDuelCard(unsigned cardId, unsigned status, bool keepFaceUp);
    void updateDuelCardVisible(unsigned status);

    // ---- Guild boss ----

    Property<std::string> spineName;
    Property<Ref<engine::Skeleton>> skeletonNode;
    bool isGuildBoss() const;
    void reloadGuildBoss();
    float runGuildBossAction(const std::string& name, float delay);
    /// The skeleton's animation for a timeline's name; empty when it has none.
    static std::string getGuildBossActName(const std::string& name);

    // ---- Damage and effects ----

    void hpChanged(int value, bool isDamage, bool isCritical, LBattleActionLog* log, float delay);
    void changeHp(int value, bool isDamage, bool isCritical, LBattleActionLog* log, float delay);
    void directlyOffBlood(int value, bool isDamage, bool isCritical, LBattleActionLog* log);
    void gotEffect(LSkillSpec* skill, LEffectLog* effect, LBattleActionLog* log, bool inWorldBossBattle);
    void preSkill(LPreSkillLog* pre, LBattleActionLog* log);
    void suckBloodSkill(LPostSkillLog* post, LBattleActionLog* log);
    void postSkill(LPostSkillLog*) {}
    void handleExtraEff(LPreSkillLog* pre);
    void showExtraEff(LEffectLog* effect);
    void showHitAnimation(engine::Node* node);
    void showCriticalAnimation(engine::Node* node);
    void showFailAnimation(engine::Node* node);
    void showWorldBossHitEffect();
    void playPartnerEff(bool waitOwnDuration);
    void incAttackerDamages(LBattleUnitLog* unitLog);
    void incAttackerKills(LBattleUnitLog* unitLog);

    // ---- Buffs ----

    void addBufferRound(LAddBufferLog* log, unsigned bufferIdx);
    /// Counts one round off a buff.
    void applyRoundChange(unsigned type, unsigned bufferIdx);
    /// Empties the icons; with `forget` the buffs go too.
    void clearExtraEff(bool forget);
    const std::vector<bufferData>& buffs() const { return bufferEntries; }

    // ---- Death, drops and revival ----

    /// The death of a unit that had a last skill to use.
    void dieProcessing(LBattleActionLog* log);
    /// A unit dies once, however many hits find it at 0.
    void die(LBattleActionLog* log, bool isLast);
    bool isDying() const;
    /// It has no hit points left, but dies only after its last skill.
    bool awaitsLastSkill() const { return isDeathHeld; }
    void revive(LBattleActionLog* log, bool);
    float runDieEffect_Self(LBattleActionLog* log, float delay);
    float runDieEffect_Enemy(LBattleActionLog* log, float delay);
    float runDieEffect_Enemy_DropEffect_Coin(LBattleActionLog* log, float delay);
    float runDieEffect_Enemy_DropEffect_Box(LBattleActionLog* log, float delay);
    float runReviveEffect(LBattleActionLog* log, float);
    void onDied();

private:
    enum ActionTag { TAG_TINT = 501, TAG_FADE_AWAY, TAG_DYING };
    struct Drop;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showCardOf(const LTroop& shown);
    void resetTint();
    Point walkingGoal(const LSkillSpec* skill, const Array<LBattleCardView>& targets) const;
    void showNumber(int value, bool isDamage, bool isCritical);
    void onHpBarSettled(LBattleActionLog* log, bool isLast);
    bool hasLastSkill(const LBattleActionLog& log) const;
    void flinch();
    void showMiss(bool isHostile);
    void collectLoot(const LEffectLog& effect, bool inWorldBossBattle);
    bool addToEffects(engine::Node* node, Point world, int zOrder);
    void showBuffIcons();
    float fadeAway(float delay);
    Drop startDrop(float delay);
    void clearCard();
    void settleDeath();
    void showRevivedCard();

    Ref<LTroop> troop_;
    bool isAttacker_ = false;
    bool hasDied = false;
    bool isDeathHeld = false;
    /// The timelines move the card between these two, which turn half round on a defender: forward is then down.
    Ref<engine::Node> nodeFacing, nodeUpright;
    /// The effect types that last on it: `statusSet2` has the poisons.
    std::set<unsigned> statusSet, statusSet2;
    std::array<Ref<LBuffer>, 8> bufferSlots;
    std::vector<bufferData> bufferEntries;
};

#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/views/battle/BattleTypes.h"
#include "Classes/views/battle/LBattleMoveParam.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class BitmapLabel;
class Button;
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine
namespace mlib {
class MControl;
class MGrid;
}  // namespace mlib
class LAddBufferLog;
class LBattleActionLog;
class LBattleAniHelper;
class LBattleAnimation;
class LBattleCardView;
class LBattleCryBanner;
class LBattleReport;
class LBattleUnitLog;
class LBattleViewLayerRed;
class LCardViewSmall;
class LEffectLog;
class LPostSkillLog;
class LPreSkillLog;
class LSkillSpec;
class LUserSpirit;
class LVavudMoveControl;

/// The battle field: plays back a report that the server computed. A host's layout names it, `<LBattleView
/// name="viewBattle"/>`, and keeps its own controls to the top 64 points, the side margins' upper left and the middle.
///
/// The host sets the report, calls `move` and, when that is over, `enterBattle`. The view posts the battle events of
/// "ViewEvents.h" on itself, the last of them `events::FIGHT_ENDED`; it can then play another report.
class LBattleView : public FromLayout<LBattleView, "BattleView.ccbi">, public mlib::MEventDispatcher {
public:
    /// After every action played. Its buffer holds the round (unsigned).
    static constexpr const char* EVENT_BATTLE_NEXT_ROUND = "event_battle_next_round";

    /// Entry i is position i + 1.
    using Side = std::array<Ref<LBattleCardView>, battle::SIDE_SIZE>;
    using Units = Array<LBattleCardView>;

    ~LBattleView() override;
    void onEnter() override;
    void onExit() override;

    // ---- The fight, as its host sets it ----

    Property<Ref<LBattleReport>> report;
    Property<unsigned> battleType{BATTLE_CAMPAIGN};  ///< A BattleType_t.
    Property<bool> isReplay;
    /// False when the player is the report's defender. The player's side is always the lower one.
    Property<bool> isPlayerFirst{true};
    Property<int> initFury, initFuryOppo;
    Property<Ref<LUserSpirit>> spiritSelf, spiritOppo;
    Property<bool> hasInitSpirits;
    Property<bool> isEncounterWorldBossInCamp;
    Property<std::string> guildBossSpineName;
    /// Whoever clears it holds the start of the fight, and has to set it and call `startBattle` again.
    Property<bool> isContinue{true};
    /// Pauses the playback.
    Property<bool> isStopAction;
    Property<bool> isCreateFinishAction;

    // ---- The field ----

    /// The lower side. Its units exist once the view has entered the scene.
    const Side& attackerViews() const { return attackers; }
    const Side& defenderViews() const { return defenders; }
    const Side& sideViews(bool attacking) const { return attacking ? attackers : defenders; }
    /// The attackers, then the defenders.
    Units allUnits() const;
    Property<Ref<LBattleCardView>> spiritAtk, spiritDef;

    /// Anchored at the middle of its lower edge.
    Property<Ref<engine::Sprite>> spriteBg;
    Property<Ref<engine::Sprite>> spriteSpeed;
    Property<Ref<engine::Button>> btnSpeed;
    Property<Ref<mlib::MGrid>> gridAttackers;
    Property<Ref<engine::Layer>> viewAttackers, viewDefenders, viewDefenderBottom;
    Property<Ref<engine::Layer>> layerSpeedAndRound, layerRound, layerShake, layerSkillOnCardBack;
    Property<Ref<engine::LayerColor>> layerMaskUp, layerMaskBottom, layerMaskAll, layerMaskRed1;
    Property<Ref<LBattleViewLayerRed>> layerMaskRed;
    Property<Ref<LCardViewSmall>> viewSpiritSelf, viewSpiritOppo;

    /// Null for a position that is no slot.
    LBattleCardView* getBattleCardView(bool attacking, unsigned position) const;
    /// Mind the flag: it is the opposite of `getBattleCardView`'s.
    Point getCardPosition(bool defending, unsigned position) const;
    Point getCenterPositionOfMeToWorld() const;
    bool isPlayer(const LBattleUnitLog* unitLog) const;
    LBattleCardView* targetOf(const LEffectLog* effect) const;
    void initAtksPos();
    void showAtksHp(bool show);
    /// Whether the player may drag the attackers about, and resurrect the dead ones.
    bool isAdjustable() const { return isAdjustable_; }
    void isAdjustable(bool adjustable);
    /// Shows the troops of the client state.
    void reloadTroops();

    // ---- Moves. Those that answer a number answer their length in seconds. ----

    float move(LBattleMoveParam* param);
    float moveByVavudType(LBattleMoveParam* param);
    float moveByNormalType(LBattleMoveParam* param);
    /// Marches the attackers off the top, then posts `events::BOTTOM_LEGION_MOVE_OUT`.
    void moveOut();
    void stop() {}
    void playVavudEnterAction(float) {}
    /// These answer 0, -1 without a control and -2 for a slot that does not exist.
    static int getInitValueOfMoveByVavudType(LVavudMoveControl* control, unsigned slot, Point center, bool entering);
    static int getInitValueOfMoveByVavudTypeEnterMove(LVavudMoveControl* control, unsigned slot, Point center);
    static int getInitValueOfMoveByVavudTypeMove(LVavudMoveControl* control, unsigned slot, Point center);
    static int changeVavudFrameOfMoveByVavudType(engine::Sprite* figure);

    // ---- From the entry to the first action ----

    void enterBattle();
    void showWaveTitle();
    void nextStepAfterRoundAnimFinish(bool inCampaign);
    void showBattleCryEffect();
    void battleCryAni(LUserSpirit* spirit, LUserSpirit* next);
    /// For the banner: goes on with the next cry, or with the partners and the fight.
    void onBattleCryEnded(LUserSpirit* next);
    void showPartnerEffIfNeed();
    Units getPartnerEffTroops(bool ownSide) const;
    bool hasCard(unsigned familyId, bool ownSide) const;
    void showFirstRoundSpecSkillEff();

    // ---- Playback ----

    void startBattle();
    void playNextAction();
    /// Has the pictures of the next few skills of the queue decoded, each once: one more skill at each call. Their
    /// sheets' lists are read by `readComingSheet`.
    void preloadComingSkills();
    /// Reads the list of the next coming sheet that has not been read yet, one a frame: reading all of a skill's in
    /// one frame took a millisecond or more.
    void readComingSheet(float);
    /// What a wave shows before its first blow: asked for while the fight is fetched, and again as a wave's last action
    /// plays, for the dash to the next.
    static void preloadOpening();
    /// What most fights show sooner or later, whoever takes part: asked for while the fight is fetched, and again with
    /// each skill that comes near, so that a long fight's other pictures do not push them out before they show.
    static void preloadCommonPictures();
    /// What shows when a fight is over: its pictures are decoded while the fight's last action plays, so that the
    /// frame that shows it does not wait for them. For every fight of this view.
    void prefetchForTheEnd(engine::Node* shownAfter);
    /// Skips to the end: every unit takes its final hit points at once, and the fight ends when they have settled.
    void createFinishAction();
    void endFight();
    void endPeakArenaFight();
    bool isLastAction(const LBattleActionLog* entry) const;
    /// Whether a unit of the field or of `others` is busy.
    bool checkOngoing(const Units& others = {}) const;
    void setOngoingOfAllUnits(bool on);
    void playAnimations(LBattleAniHelper* timeline, LBattleCardView* actor, LSkillSpec* skill, Units targets);
    /// What lands one effect of a skill; it does nothing once the fight has been skipped or ended.
    std::function<void()> pendingHit(LBattleCardView* target, LSkillSpec* skill, LEffectLog* effect,
                                     LBattleActionLog* entry);
    void addBufferLogs(LAddBufferLog* log, LBattleUnitLog* unitLog);
    void clearCardBuffer();
    void removeAllCardEff();
    void clearAllKillAmount();
    void showSpecSkillEffectIfNeed(LBattleCardView* unit);
    void showRound(bool show);
    void showMultiKillEff(LBattleCardView* unit, float delay);
    void playResurrectEff(LBattleCardView* unit);

    // ---- Fury ----

    /// Chooses the two spirits, unless they are the host's to set, and shows their starting fury.
    void initSpiritFuryBar();
    void refreshFuryBar(LBattleUnitLog* unitLog);
    bool selfFuryBarOn() const { return furySelf.isOn; }
    bool oppoFuryBarOn() const { return furyOppo.isOn; }
    void showFuryCollect(LBattleCardView* unit, LCardViewSmall* icon);
    void showFuryCollectFromSkill(LBattleCardView* unit, LCardViewSmall* icon);

    // ---- Where effects go. The first target decides; a point is in the world unless a node is given. ----

    Point getCenterRightPosition(const LBattleCardView* unit) const;
    static float getAngle(const LBattleCardView* from, const LBattleCardView* to);
    static float getAngleByCardFront(const LBattleCardView* from, const LBattleCardView* to);
    static float getDistance(const engine::Node* a, const engine::Node* b);
    /// The front and the back unit of the column; null when it is not alive.
    LBattleCardView* doForThunderThrust2(const Units& targets);
    LBattleCardView* doForThunderThrust3(const Units& targets);
    Point getWorldPosForTargetAll(const Units& targets) const;
    Point getWorldPosForAllTargetCenter(const Units& targets) const { return getWorldPosForTargetAll(targets); }
    Point getPosForTargetAll(const Units& targets, const engine::Node* node) const;
    Point getPosForTargetAllRightTop(const Units& targets, const engine::Node* node) const;
    Point getCenterPosForTargetColumn(const Units& targets) const;
    Point getWorldPosForTargetRow(const Units& targets) const;
    Point getPosForTargetRow(const Units& targets, const engine::Node* node) const;
    Point getWorldPosForTargetColumn(const Units& targets) const;
    Point getPosForTargetColumn(const Units& targets, const engine::Node* node) const;
    Point getPosForTargetColumnFront(const Units& targets, const engine::Node* node) const;
    Point getPosForTargetColumnBack(const Units& targets, const engine::Node* node) const;
    Point getPosForTargetColumnCrossStart(const LBattleCardView* attacker, const Units& targets,
                                          const engine::Node* node) const;
    Point getPosForTargetColumnCrossEnd(const Units& targets, const engine::Node* node) const;
    static Point getWorldPosForAttackTargetSingle(const LBattleCardView* attacker, const LBattleCardView* target);
    Point getWorldPosForAttackTargetColumn(const LBattleCardView* attacker, const Units& targets) const;
    std::vector<Point> getWorldPosForMultipleBullet(const LBattleAnimation* animation) const;
    std::vector<Point> getWorldPosForPhoenixFire(const LBattleAnimation* animation) const;
    /// In the world.
    std::vector<Point> getPosForBlameDangerStake(const Units& targets) const;

private:
    /// One side's fury gauge. The glow is always full; the cover hides what is not yet filled.
    struct FuryBar {
        Ref<mlib::MControl> area;
        Ref<engine::Layer> holder;
        Ref<engine::ProgressTimer> timer, cover;
        Ref<engine::Sprite> mark;
        int maxFury = 100;
        bool isOn = false;

        void bind(engine::Bindings& layout, const std::string& side);
        void addEffects();
        void setUp(LUserSpirit* spirit, int& fury, LCardViewSmall* icon);
        void refresh(unsigned fury);
        void showIfOn();

    private:
        float percentOf(int fury) const;
        void showLevel(float percent);
        void showTooltipText(int fury);
    };
    using HitPoints = std::map<LBattleCardView*, int>;

    // LBattleView.cpp
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void createAttackers();
    void createSeparators();
    void listenToUnits();
    void setUpMasks();
    void seatDefenders();
    void clearField();
    void showRoundNumber(unsigned round);
    void onSpeedTapped();
    void showSpeed(unsigned speed);

    // LBattleViewOpening.cpp
    bool isAgainstPlayer() const;
    void showBossTitle(bool opensFight);
    void showFightTitle(bool inCampaign);
    void showWaveNumber(unsigned wave, unsigned waves, bool inCampaign);
    bool startBattleCry();
    void partnerAniDone();

    // LBattleViewPlayback.cpp
    void queueUnitLog(LBattleUnitLog* unitLog, unsigned round);
    LBattleCardView* actorOf(const LBattleUnitLog* unitLog) const;
    /// Whom an effect lands on: its target, unless it lists others.
    Units receiversOf(const LEffectLog* effect, const LSkillSpec* skill, const LBattleUnitLog* unitLog) const;
    std::vector<std::pair<LBattleCardView*, int>> bystandersOf(const LPreSkillLog* pre,
                                                               const LBattleUnitLog* unitLog) const;
    void endWhenSettled();
    void play(LBattleActionLog* entry, LBattleCardView* actor);
    void playSkill(LBattleActionLog* entry, LBattleCardView* actor);
    void playPostSkill(LPostSkillLog* post, LBattleActionLog* entry, LBattleCardView* actor);
    void countRound(unsigned round);
    void landHit(LBattleCardView* target, LSkillSpec* skill, LEffectLog* effect, LBattleActionLog* entry);

    // LBattleViewSkip.cpp
    void applySilently(LBattleActionLog* entry, HitPoints& hitPoints);
    void showOutcome(LBattleCardView* unit, int hitPoints);

    // LBattleViewFury.cpp
    void chooseSpirits();
    void collectFury(LBattleCardView* target, const LSkillSpec* skill, const LEffectLog* effect);

    // LBattleViewPositions.cpp
    LBattleCardView* frontOfColumn(const Units& targets) const;
    LBattleCardView* backOfColumn(const Units& targets) const;
    Point centerInRow(const Units& targets, unsigned column) const;
    void orderColumn(const Units& targets);

    // LBattleViewUnits.cpp
    void onTroopChanged(mlib::MEvent* event);
    void onResurrectTapped(mlib::MEvent* event);
    void resurrect(LBattleCardView* unit, int cost);
    void onUnitDied(mlib::MEvent* event);
    void onWorldBossHit();
    void onRenownDroped();

    Side attackers, defenders;
    Ref<mlib::MGrid> gridSeparator;
    Ref<engine::Layer> layerGridSeparatorHolder, placeholderDefenders, layerResult;
    Ref<engine::Label> lblRound, lblRoundPre;
    Ref<engine::BitmapLabel> lblWave;
    Ref<engine::Node> nodeFight;
    Ref<engine::Sprite> spriteBoss, spriteWave, spriteResult;
    Weak<LBattleCryBanner> battleCryBanner;
    /// Built while the scene opens; the first cry puts it over the scene.
    Ref<LBattleCryBanner> bannerAhead;
    FuryBar furySelf, furyOppo;

    // As the layout has them; large defenders push the others aside.
    Point defenderBottomPos;
    float defenderSlot1X = 0, defenderSlot3X = 0;

    Array<LBattleActionLog> actionLogs;
    HitPoints startingHitPoints;
    unsigned nextActionIndex = 0;
    /// The first entry of the queue whose pictures have not been asked for.
    std::size_t preloadCursor = 0;
    /// The sheets of the coming skills, oldest first, whose lists may not have been read yet. Their files are looked up
    /// on another thread in the frame before a list is read.
    struct ComingSheet {
        std::string name;
        bool isLookedUp = false;
    };
    std::deque<ComingSheet> comingSheets;
    std::vector<Ref<engine::Node>> shownAfterFight;
    unsigned lastShownRound = 0;
    /// Raised to call off the hits that are still in the air.
    unsigned hitEpoch = 0;
    int partnerAnimsExpected = 0, partnerAnimsDone = 0;
    bool battleCryShown = false;
    bool isMoving = false;
    bool isAdjustable_ = false;
};

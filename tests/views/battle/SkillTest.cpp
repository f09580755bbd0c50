/*
 * Plays battle skills on a test field and checks that each leaves the field tidy, then checks when
 * the steps of a skill start and where its effects are placed. A test first builds the field, then
 * adds or picks a skill spec and hands it to a helper of the fixture. One helper plays the skill
 * and compares hit points, places and leftover nodes with what they were before. The other plays
 * nothing: it generates the steps and reads their delays, so timing is checked without running the
 * clock.
 */
#include "Classes/views/battle/LBattleActionLog.h"
#include "Classes/views/battle/LBattleAnimation.h"
#include "engine/render/Sprite.h"
#include "tests/views/battle/BattleFixture.h"

namespace {

using Step = LBattleAnimation;
using testing::ElementsAre;
using testing::FloatNear;

constexpr unsigned PLAIN_FAMILY = 9001;

enum class Actor { Standing, Walker, Spirit, GuildBoss };

class Skills : public BattleFixture {
protected:
    /// Plays the skill, with a hit, a critical hit and a miss, and expects the field to be as it was but for the
    /// damage.
    void expectCleanPlay(LSkillSpec* skill, Actor actor) {
        // Names the skill and scheme in each failure, since callers run this helper in loops over
        // many of them.
        SCOPED_TRACE(engine::format("skill %u, vfx %d", skill->skillId(), skill->vfxType()));
        skill->isAttack(actor != Actor::Standing);
        const bool isBoss = actor == Actor::GuildBoss;
        // The guild boss is a defender, so it strikes side 0; the other actors attack from side 0
        // and strike side 1.
        const int targetSide = isBoss ? 0 : 1;
        // Loops reuse one field, so damage from the previous play is healed first; the expected
        // values below start from FULL.
        for (LBattleCardView* unit : view->allUnits()) unit->troop()->leftHp(FULL);
        const auto placesBefore = places();

        // The first two values are the actor's side, opposite the targets, and its place: 10 for
        // the spirit, 2 for the others. Place 2 is also where fieldFor puts the guild boss.
        play(engine::format(R"({"side": %d, "position": %d, "skill_id": %u, "is_show_mudra_effect": true, "effects": [
            {"side": %d, "target": 2, "damage": 100}, {"side": %d, "target": 1, "damage": 250, "is_critical": true},
            {"side": %d, "target": 5, "damage": 70, "is_missed": true}]})",
                            1 - targetSide, actor == Actor::Spirit ? 10 : 2, skill->skillId(), targetSide, targetSide,
                            targetSide));
        // What still runs after play() gets two more ticks to end before the field is judged.
        engine::director().tick(1);
        engine::director().tick(1);

        // Hit points lie in one list, six a side, with target n of a side at side * 6 + n - 1. For
        // side 1, target 1 is index 6 and loses 250, target 2 is index 7 and loses 100; target 5,
        // index 10, stays full because its 70 is missed.
        std::vector<int> expected(12, FULL);
        expected[targetSide * 6] -= 250;
        expected[targetSide * 6 + 1] -= 100;
        EXPECT_EQ(hitPoints(), expected);
        EXPECT_EQ(view->spiritAtk()->ongoing(), 0);
        // Both counts are unsigned, so their sum is zero only if both layers are empty.
        EXPECT_EQ(effects()->childCount() + view->layerSkillOnCardBack()->childCount(), 0u);
        EXPECT_EQ(places(), placesBefore);
        for (LBattleCardView* unit : view->allUnits()) EXPECT_TRUE(isShown(unit)) << unit->position();
    }

    // Rounds to whole points, so that the tiny float error of a walk there and back does not make
    // two lists differ.
    std::vector<std::pair<long, long>> places() const {
        std::vector<std::pair<long, long>> all;
        for (LBattleCardView* unit : view->allUnits())
            all.emplace_back(std::lround(unit->positionX()), std::lround(unit->positionY()));
        return all;
    }

    // Must run before expectCleanPlay with the same actor: the boss's play takes for granted that
    // defender 2 has the boss size.
    void fieldFor(Actor actor) {
        Json::Value battle = teams();
        if (actor == Actor::GuildBoss) battle["defender"]["units"]["2"]["size"] = battle::SIZE_GUILD_BOSS;
        field(battle);
    }

    /// When the steps of a type start, for attacker 1 against defenders 2 and 5, of whom 5 is missed.
    std::vector<float> timesOf(LSkillSpec* skill, Step::Type type, LBattleCardView* actor = nullptr) {
        // The targets are listed in the order of the effects in the log, 2 and then 5. Delays come
        // back in the order in which the steps were generated, not sorted, and the ElementsAre
        // checks depend on that order.
        auto* entry = LBattleActionLog::create();
        entry->unitLog(
            parse<LBattleUnitLog>(use(0, R"({"side": 1, "target": 2}, {"side": 1, "target": 5, "is_missed": true})")));
        entry->action(entry->unitLog()->effects().object());
        const auto targets = Array<LBattleCardView>::create({defender(2), defender(5)});
        std::vector<float> times;
        for (Step* step :
             Step::generateAnimations(skill, actor ? actor : attacker(1), targets, entry, view)->animations) {
            if (step->type() == type) times.push_back(step->delay());
        }
        return times;
    }

    // Expected times are sums of fractions such as 7 / 24, which floats hold only roughly, hence
    // the tolerance.
    static auto at(float seconds) { return FloatNear(seconds, 0.001f); }
};

class EveryActor : public Skills, public testing::WithParamInterface<Actor> {};

TEST_P(EveryActor, PlaysEverySchemeToItsEnd) {
    fieldFor(GetParam());
    LSkillSpec* skill = addSkill(PLAIN_FAMILY, 0);
    // A second skill with all four periods emptied shows that a scheme also ends when it has no
    // entries to play.
    const Ref<LSkillSpec> bare = addSkill(PLAIN_FAMILY + 100, 0);
    for (auto* period : {&bare->prepare, &bare->castSpell, &bare->hit, &bare->recover}) (*period)().clear();

    // Both ends of a range are played: {300, 310} stands for eleven schemes, and each is played
    // with the full and the bare skill.
    constexpr std::pair<int, int> SCHEMES[] = {{100, 103}, {200, 200}, {300, 310}, {400, 403}, {450, 463}, {500, 504}};
    for (const auto& [first, last] : SCHEMES) {
        for (int vfx = first; vfx <= last; ++vfx) {
            // Set on every round because the skill is reused; without the 0, type 44 would stay
            // for the schemes after 460. The bare skill has no cast entry to set.
            skill->castSpell()[0].type = vfx == 460 ? 44 : 0;
            for (LSkillSpec* each : {skill, bare.get()}) {
                each->vfxType(vfx);
                expectCleanPlay(each, GetParam());
            }
        }
    }
}

TEST_P(EveryActor, PlaysEveryFamilyToItsEnd) {
    fieldFor(GetParam());
    constexpr std::pair<unsigned, int> FAMILIES[] = {{9013, 300}, {9014, 400}, {9019, 400}, {9022, 300}, {9024, 400},
                                                     {9026, 300}, {9027, 300}, {9028, 300}, {9042, 400}, {9044, 300},
                                                     {9045, 400}, {9046, 457}, {9081, 400}, {9082, 300}, {9084, 502},
                                                     {9085, 300}, {9086, 300}, {9099, 400}, {3, 300},    {75, 300}};
    // The third argument is the cast type; only family 9084 is played with one other than 0.
    for (const auto& [id, vfx] : FAMILIES) expectCleanPlay(addSkill(id, vfx, id == 9084 ? 35 : 0), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Battle, EveryActor,
                         testing::Values(Actor::Standing, Actor::Walker, Actor::Spirit, Actor::GuildBoss));

TEST_F(Skills, EveryPlacementCleansUpAfterItself) {
    field();
    LSkillSpec* skill = addSkill(PLAIN_FAMILY, 400);
    // One pass varies three placements at once. Prepare types repeat after 8 and hit types after
    // 7, so type 53 plays prepare 5 and hit 4, and no pair of the two occurs twice in the 54
    // rounds.
    for (unsigned type = 0; type <= 53; ++type) {
        SCOPED_TRACE(type);
        skill->prepare()[0].type = type % 8;
        skill->castSpell()[0].type = type;
        skill->hit()[0].type = type % 7;
        expectCleanPlay(skill, Actor::Walker);
    }
}

TEST_F(Skills, TheSampleWorldHasTheArtForAllOfItsSkills) {
    field();
    for (auto* row : LSpecsBase::DictRecords()[typeid(LSkillSpec)])
        expectCleanPlay(cast<LSkillSpec>(row), Actor::Walker);
}

TEST_F(Skills, ACrosshairWithoutAPathStandsStill) {
    field();
    addSkill(9086, 300)->actionParamsExt({0, 0, 1, 0.5f, 0.1f});
    // Counted before the start, so that the crosshair's two parts can be told from the card's own
    // children.
    const auto parts = defender(2)->childCount();
    start(use(9086, R"({"side": 1, "target": 2, "damage": 1})"));
    run(0.5f);
    EXPECT_EQ(defender(2)->childCount(), parts + 2);
    // A NaN or an infinity in either value makes the sum non-finite, so one check covers both.
    for (engine::Node* part : defender(2)->children()) EXPECT_TRUE(std::isfinite(part->positionX() + part->scale()));
    finish();
    EXPECT_EQ(defender(2)->childCount(), parts);
}

TEST_F(Skills, AnEntryWithoutASoundIsSilent) {
    field();
    // A still frame and a crosshair start their sounds themselves, the other placements through their sheet.
    constexpr struct {
        unsigned skill;
        int vfx;
        unsigned castType;
    } PLACEMENTS[] = {{PLAIN_FAMILY, 400, 34}, {9086, 300, 0}, {PLAIN_FAMILY + 100, 400, 0}};
    for (const auto& placement : PLACEMENTS) {
        LSkillSpec* skill = addSkill(placement.skill, placement.vfx, placement.castType);
        for (const char* sound : {"", "2_hit"}) {
            SCOPED_TRACE(engine::format("skill %u, sound \"%s\"", placement.skill, sound));
            // Each cast entry gets the sound, so none keeps one from the spec or from the round
            // before.
            for (auto& entry : skill->castSpell()) entry.sound = sound;
            heard.clear();
            play(use(placement.skill, R"({"side": 1, "target": 2, "damage": 1})"));
            // Other sounds of the battle are heard too, so only files with the skill prefix count.
            // Expecting exactly one also shows that no placement starts its sound twice, by itself
            // and through its sheet.
            const auto skillSounds = std::count_if(heard.begin(), heard.end(),
                                                   [](const std::string& file) { return file.starts_with("skill_"); });
            EXPECT_EQ(skillSounds, *sound ? 1 : 0);
        }
    }
}

TEST_F(Skills, PeriodsFollowEachOtherByTheirSheetsAndDelays) {
    field();
    // Sheet lengths are frames at 24 a second, so CAST is 8 frames or a third of a second.
    constexpr float WALK = 0.13f, POSE = 0.45f, CHARGE = 7 / 24.f, CAST = 8 / 24.f, HIT_0 = 10 / 24.f, HIT_1 = 6 / 24.f;
    LSkillSpec* skill = addSkill(PLAIN_FAMILY, 300);
    skill->actionParams({0.1f, -0.2f, 0});
    // The first action parameter delays the cast and the second shifts the hit: cast is 0.13 +
    // 0.45 + 0.1 = 0.68, and hit is 0.68 + 0.333 - 0.2 = 0.813.
    const float cast = WALK + POSE + 0.1f, hit = cast + CAST - 0.2f;
    // The charge is timed by its end: it starts at 0.58 - 0.292 = 0.288 and is over with the pose,
    // before the extra 0.1 of the cast.
    EXPECT_THAT(timesOf(skill, Step::OnRole), ElementsAre(at(WALK + POSE - CHARGE)));
    // The second card action waits for the whole cast sheet, at 1.013; the earlier hit does not
    // pull it forward.
    EXPECT_THAT(timesOf(skill, Step::CardAction), ElementsAre(at(0), at(cast + CAST)));
    EXPECT_THAT(timesOf(skill, Step::HitResult), ElementsAre(at(hit), at(hit)));
    EXPECT_THAT(timesOf(skill, Step::DeathCheck), ElementsAre(at(hit + HIT_0)));

    // A delay of -5 would put the start before the skill begins, so it is held at 0.
    skill->actionParams({-5, 0, 0});
    EXPECT_THAT(timesOf(skill, Step::Missile), testing::Each(at(0)));

    skill->actionParams({});
    skill->vfxType(455);
    skill->isAttack(0);
    // Without an attack the walk drops out and times count from POSE. The second, shorter sheet
    // starts 4 frames later, at 0.95 instead of 0.783, so both end at 1.2.
    EXPECT_THAT(timesOf(skill, Step::HitEffect), ElementsAre(at(POSE + CAST), at(POSE + CAST + HIT_0 - HIT_1)));

    // The row with a miss shows no hit.
    skill->vfxType(302);
    // The action parameters are empty by now, so this 0.1 belongs to the scheme and not to the
    // spec's delays.
    EXPECT_THAT(timesOf(skill, Step::HitEffect), ElementsAre(at(POSE + 0.1f), at(POSE + 0.1f)));

    skill->vfxType(400);
    const float summoning = 0.2f + 1.3f + 10 / 24.f + 0.2f;
    EXPECT_THAT(timesOf(skill, Step::Pose, view->spiritAtk()), ElementsAre(at(summoning)));
}

TEST_F(Skills, PointsAreMirroredBetweenTheSides) {
    field();
    const auto one = [](LBattleCardView* unit) { return Array<LBattleCardView>::create({unit}); };
    const auto y = [](LBattleCardView* unit) { return unit->getCenterPoint().y; };
    // The reference is the front card of the column: place 6 stands behind place 3. The offset
    // changes its sign with the side that attacks.
    EXPECT_NEAR(view->getWorldPosForAttackTargetColumn(attacker(1), one(defender(6))).y, y(defender(3)) - 212, 0.01);
    EXPECT_NEAR(view->getWorldPosForAttackTargetColumn(defender(1), one(attacker(6))).y, y(attacker(3)) + 212, 0.01);
    // The far end of a column is measured from its back card, so a target at place 1 is answered
    // by place 4 plus or minus 200.
    EXPECT_NEAR(view->getPosForTargetColumnCrossEnd(one(defender(1)), effects()).y, y(defender(4)) + 200, 0.01);
    EXPECT_NEAR(view->getPosForTargetColumnCrossEnd(one(attacker(1)), effects()).y, y(attacker(4)) - 200, 0.01);
    EXPECT_EQ(view->getWorldPosForTargetRow(one(view->spiritDef())), defender(5)->getCenterPoint());
    EXPECT_EQ(view->getCardPosition(true, 1), defender(1)->getCenterPoint());
    // Row 1 to 3 of each side faces the other side, which is why the order of y is reversed
    // between attackers and defenders.
    EXPECT_GT(y(attacker(1)), y(attacker(4)));
    EXPECT_LT(y(defender(1)), y(defender(4)));
}

}  // namespace

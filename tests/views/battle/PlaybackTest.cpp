/*
 * Plays battle reports on a real battle field and checks what is left: hit points, buffs, loot,
 * visible cards and the number of endings. A test usually builds a field, starts a report written
 * as short JSON logs, lets simulated time run and waits for exactly one ending with no unit busy.
 * Fields share the same memory and configuration, so a value set for one case can still be there
 * for the next. Later tests leave reports aside and cover the ways into and out of a battle,
 * dragging, marching, duel cards and the opening battle.
 */
#include "Classes/module/LUser.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/views/battle/BraveArenaScene.h"
#include "Classes/views/battle/LBattleResultBaseView.h"
#include "Classes/views/battle/LFirstBattleScene.h"
#include "Classes/views/boot/LGameBeginningAnimationView.h"
#include "engine/controls/Button.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "host/LocalServer.h"
#include "tests/views/battle/BattleFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds short forms for the logs most tests need: a blow against the defenders, a buff cast
// straight on the field, and access to parts of the view by name.
class Playback : public BattleFixture {
protected:
    // Writes one effect against the defenders, who are side 1. `more` follows a comma, so it must
    // hold at least one JSON member; that is why its default is a coin of 0 and not an empty
    // string.
    static std::string blow(int target, int damage, const char* more = R"("coin": 0)") {
        return engine::format(R"({"side": 1, "target": %d, "damage": %d, %s})", target, damage, more);
    }

    /// Type and rounds of each.
    static std::vector<std::pair<unsigned, unsigned>> buffsOf(const LBattleCardView* unit) {
        std::vector<std::pair<unsigned, unsigned>> all;
        for (const auto& buff : unit->buffs()) all.emplace_back(buff.extraEffect, buff.lastingRound);
        return all;
    }

    // Hands the view one buff log for position 1 without playing a round. The side says who casts;
    // which side receives depends on the type. The index tells apart two buffs of one type on the
    // same unit.
    void buff(bool fromPlayer, int type, int rounds, int index = 1) {
        view->addBufferLogs(parse<LAddBufferLog>(engine::format(
                                R"({"extra_effect": %d, "lasting_round": %d, "targets": [1], "buffer_idxs": [%d]})",
                                type, rounds, index)),
                            parse<LBattleUnitLog>(fromPlayer ? R"({"side": 0})" : R"({"side": 1})"));
    }

    template <class T>
    T* part(const char* name) const {
        return cast<T>(view->findByName(name));
    }
};

TEST_F(Playback, SimulatedBattlesEndAlikeAtEverySpeedAndWhenSkipped) {
    // Declared before the server and therefore destroyed after it, so the folder is there for as
    // long as the server uses it.
    const support::TemporaryFolder data;
    const auto server = host::LocalServer::start(data.path());
    server->control("account", json(R"({"name": "novice"})"));
    for (const int attackerId : {4, 13, 24}) {
        SCOPED_TRACE(attackerId);
        const Json::Value battle = server->control(
            "simulate", json(engine::format(R"({"attacker": %d, "defender": %d, "seed": 5, "loot": "p,108,1"})",
                                            attackerId, attackerId - 1)))["battle"];
        // The first full playback counts its actions, which gives the skipped run further down a
        // point halfway through.
        int actions = 0;
        field(battle);
        view->addEventListener(LBattleView::EVENT_BATTLE_NEXT_ROUND, [&] { ++actions; });
        startReport(battle["log"]);
        // Whole simulated battles get up to 900 seconds in place of the usual 20.
        finish(900);
        const auto outcome = hitPoints();
        // The hit points list six attackers and then six defenders, so a won battle has its losers
        // from index 6 and a lost one from index 0.
        const auto losers = outcome.begin() + (view->report()->won() ? 6 : 0);
        EXPECT_THAT(std::vector(losers, losers + 6), testing::Each(0));

        for (const auto& [speed, isSkipped] : {std::pair{2u, false}, {3u, false}, {1u, true}}) {
            // A new field means a new view, so listeners have to be added again for each run.
            field(battle);
            engine::director().setTimeScale(lutils::get_campaign_speed(speed));
            int played = 0;
            view->addEventListener(LBattleView::EVENT_BATTLE_NEXT_ROUND, [&, isSkipped = isSkipped] {
                // The count moves only in the skipped run, and the comparison with equality makes
                // the skip happen once, not at every action after the middle.
                if (isSkipped && ++played == actions / 2) view->createFinishAction();
            });
            startReport(battle["log"]);
            finish(900);
            EXPECT_EQ(hitPoints(), outcome);
            // A skip has to tidy up the cards as well as the numbers: the living fully shown, the
            // dead not.
            for (LBattleCardView* unit : view->allUnits()) EXPECT_EQ(isShown(unit), unit->isAlive());
        }
    }
}

TEST_F(Playback, ASkipAtAnyMomentFollowsTheRulesOfPlayback) {
    Json::Value battle = teams();
    // Defender 6 enters with 400 of his 1000 hit points, so the blow of 100 leaves the 300 at the
    // end of the expected list.
    battle["defender"]["units"]["6"]["hp_left_wb"] = 400;
    const std::string round =
        use(SLASH, blow(1, 5000) + "," + blow(6, 100) + "," + blow(2, 300, R"("is_missed": true)")) + "," +
        use(SPARK, R"({"target": 2, "damage": 150, "beat_own": true},)" + blow(3, 200, R"("whites": [4, 5])"),
            R"("preSkillLogs": [{"damage": 90, "whites": [1, 3], "damages": [7, 60]}],
               "postSkillLogs": [{"extra_effect": 4, "suck_hp": 500}])") +
        R"(, {"side": 1, "position": 2, "skill_id": 105, "effects": [{"side": 1, "target": 1, "damage": 250}]})";

    // The moments run from before the first frame to long after the start. finish() asks for
    // exactly one ending, so a skip that comes after the end must not bring a second one.
    for (const float skipTime : {0.f, 0.25f, 1.6f, 2.6f, 60.f}) {
        SCOPED_TRACE(skipTime);
        field(battle);
        start(round);
        run(skipTime);
        view->createFinishAction();
        finish();
        // Gives anything still pending after the ending time to act, so that a late change to the
        // hit points would show up below.
        run(0.5f);
        // Attacker 2 loses 150 to his own side's skill, and attacker 3 loses the 60 from
        // `damages`, not the 90 beside it. Attacker 1 loses 7 but is full again after sucking 500.
        // Defender 1 falls and is healed to 250, the missed blow costs defender 2 nothing, and the
        // 200 aimed at 3 falls on the `whites` 4 and 5 instead.
        EXPECT_THAT(hitPoints(), ElementsAre(FULL, 850, 940, FULL, FULL, FULL, 250, FULL, FULL, 800, 800, 300));
        // He was killed by the 5000 and then healed, so his card has to be back.
        EXPECT_TRUE(isShown(defender(1)));
        EXPECT_FALSE(view->isCreateFinishAction());
    }
}

TEST_F(Playback, AMalformedReportIsLoggedAndStillEnds) {
    // Each log breaks one thing: a position beyond six, a skill without effects, targets 0 and 7,
    // a white of 40, a white of 8 with no damages, and a buff target of -3.
    const std::string logs[] = {
        R"({"position": 9, "skill_id": 101, "effects": [{"side": 1, "target": 1, "damage": 1}]})",
        use(SLASH, ""),
        use(SLASH, blow(0, 1) + "," + blow(7, 1)),
        use(SLASH, blow(1, 1, R"("whites": [40])")),
        use(0, "", R"("preSkillLogs": [{"whites": [2, 8], "damages": []}])"),
        use(0, "", R"("addBufferLogs": [{"extra_effect": 1, "targets": [1, -3]}])"),
    };
    // One field serves all the logs, because none of them may change a hit point.
    field();
    for (const std::string& unitLog : logs) {
        // A new capture for each log, so that a complaint about an earlier one can't stand in for
        // it.
        const support::LogCapture complaints;
        play(unitLog);
        EXPECT_THAT(complaints.text(), HasSubstr("Battle report")) << unitLog;
        EXPECT_THAT(hitPoints(), testing::Each(FULL));
    }
    // A report that is an empty array has no rounds at all; it still has to reach its ending.
    startReport(json("[]"));
    finish();
}

TEST_F(Playback, LootIsCountedOnceAndBeforeTheEnd) {
    field();
    // The name hides the fixture's run() for the rest of this test.
    auto* run = memory.ongoingCampaign();
    // The buff after the kills keeps them from being the last action.
    play(use(SLASH, blow(1, FULL) + "," + blow(1, FULL) + "," + blow(2, FULL), R"(
        "rewards": [{"position": 1, "type": 2}, {"position": 2, "type": 12, "coin": 30}, {"position": 3, "type": 3}],
        "addBufferLogs": [{"extra_effect": 11, "targets": [1], "buffer_idxs": [1]}])"));
    // Defender 1 takes two deadly blows but gives his equipment once. Defender 3 is never struck,
    // so his reward isn't counted.
    EXPECT_THAT((std::vector<unsigned>{run->cards(), run->equips(), run->props()}), ElementsAre(0, 1, 0));
    EXPECT_EQ(run->coin(), 30);
    EXPECT_FALSE(defender(1)->viewCard()->isVisible());
    // The fallen unit's card is hidden, but the unit itself must be back at its normal size.
    EXPECT_FLOAT_EQ(defender(1)->scale(), battle::UNIT_SCALE);
}

TEST_F(Playback, BlowsEarnCoinsOnlyFromAWorldBossButRenownAlways) {
    for (const auto& [type, coins] : {std::pair{BATTLE_CAMPAIGN, 0}, {BATTLE_WORLD_BOSS, 40}}) {
        field();
        view->battleType(type);
        // Cleared for each battle so that 7 is the renown of this one alone. The coins aren't
        // cleared here, and the check holds because the campaign battle goes first and adds none.
        memory.battleDropRenown(0);
        int refreshes = 0;
        view->addEventListener(events::REFRESH_REWARDS, [&] { ++refreshes; });
        play(use(SLASH, blow(1, 10, R"("coin": 40, "renown": 7)")));
        EXPECT_EQ(memory.ongoingCampaign()->coin(), coins);
        EXPECT_EQ(memory.battleDropRenown(), 7);
        // Coins bring one refresh more than the renown alone.
        EXPECT_EQ(refreshes, coins > 0 ? 2 : 1);
    }
}

TEST_F(Playback, AUnitWithALastSkillDiesAfterIt) {
    // The skill has to be in the specs before the report names it, and its trigger marks it as one
    // used while dying.
    addSkill(9001, 400)->triggerType(battle::TRIGGER_DYING);
    const std::string kill = use(SLASH, blow(1, FULL, R"("die_action": true)"));
    field();
    start(kill + R"(, {"side": 1, "position": 1, "skill_id": 9001, "effects": [{"target": 1, "damage": 5}]})");
    // Two seconds in, the unit has no hit points left but must stay on show, as its last skill is
    // still to come.
    run(2);
    EXPECT_TRUE(isShown(defender(1)));
    finish();
    EXPECT_FALSE(isShown(defender(1)));

    field();
    // The kill announces a dying action, but no such skill follows in the report. The unit must
    // still be gone by the end and not hold the battle up.
    play(kill);
    EXPECT_FALSE(isShown(defender(1)));
}

TEST_F(Playback, BuffsGoToTheSideOfTheirKindAndRunOut) {
    using Buff = std::pair<unsigned, unsigned>;
    field();
    buff(true, 2, 1);
    // Type 5 cast by the defenders lands on attacker 1. The next call has the same type and index
    // and replaces it, so 3 rounds become 2 and no second entry appears. Type 3 leaves no entry on
    // either unit.
    buff(false, 5, 3);
    buff(false, 5, 2);
    buff(false, 3, 2);
    EXPECT_THAT(buffsOf(attacker(1)), ElementsAre(Buff{2, 1}, Buff{5, 2}));
    buff(true, 10, 2);
    // Same type as the line before but index 2, so both are kept. An entry with 0 rounds stays
    // until a log uses it up.
    buff(true, 10, 0, 2);
    buff(false, 11, 2);
    EXPECT_THAT(buffsOf(defender(1)), ElementsAre(Buff{10, 2}, Buff{10, 0}, Buff{11, 2}));

    start(R"({"side": 1, "position": 1, "skill_id": 104, "effects": [{"target": 1, "damage": 1}],
              "preSkillLogs": [{"extra_effect": 10, "buffer_idx": 2}]},
             {"position": 1, "postSkillLogs": [{"extra_effect": 5}]},)" +
          use(SLASH, blow(2, 1)));
    // By now {2, 1} has run out, {5, 2} and {11, 2} have lost a round each, and the log naming
    // index 2 has removed {10, 0} while {10, 2} is untouched.
    run(2);
    EXPECT_THAT(buffsOf(attacker(1)), ElementsAre(Buff{5, 1}));
    EXPECT_THAT(buffsOf(defender(1)), ElementsAre(Buff{10, 2}, Buff{11, 1}));
    finish();
    // The end of the battle clears what is left, including buffs with rounds to spare.
    EXPECT_THAT(buffsOf(defender(1)), IsEmpty());
}

TEST_F(Playback, TheAuraShowsBeforeASpecialSkill) {
    // With trigger 1 and the rule 2/2 the aura shows at round 1 and not at round 2, so it comes
    // ahead of the skill's round. A 0 after the slash shows nothing.
    const struct {
        int trigger;
        const char* rule;
        unsigned round;
        bool shows;
    } cases[] = {
        {1, "2/2", 1, true}, {1, "2/2", 2, false}, {1, "1/3", 0, true}, {1, "1/0", 0, false}, {2, "1", 0, false}};
    LSkillSpec* skill = addSkill(9001, 400);
    Json::Value battle = teams();
    battle["attacker"]["units"]["1"]["special_skill_id"] = 9001;
    // Leaves a place empty from the start. The last case expects no aura, so an empty place
    // doesn't count as a fallen comrade.
    battle["attacker"]["units"].removeMember("6");
    field(battle);
    const auto shows = [&] {
        // Takes away the aura of the case before, which would otherwise still be visible and
        // answer for this one.
        view->removeAllCardEff();
        view->showSpecSkillEffectIfNeed(attacker(1));
        return attacker(1)->spriteSpecialSkillEff()->isVisible();
    };
    for (const auto& each : cases) {
        skill->triggerType(each.trigger);
        skill->rule(each.rule);
        attacker(1)->curRound(each.round);
        EXPECT_EQ(shows(), each.shows) << each.rule;
    }
    // The skill still has the last case's trigger 2 and rule "1", which showed nothing. One fallen
    // attacker is enough to change that.
    attacker(2)->troop()->damage(FULL);
    EXPECT_TRUE(shows());
}

TEST_F(Playback, FuryFollowsTheReportFromEitherSide) {
    field();
    view->isReplay(true);
    view->battleType(BATTLE_ARENA);
    view->spiritSelf(LUserSpirit::create(LSpiritSpec::getSpiritById(7001)));
    auto* tireless = addRow<LSpiritSpec>();
    tireless->spiritId(7002);
    view->spiritOppo(LUserSpirit::create(tireless));
    const int full = view->spiritSelf()->cardSpec()->releaseFury();
    // Twice the full amount goes in, and the check below expects it to be held at the full one.
    view->initFury(full * 2);
    view->initSpiritFuryBar();
    view->enterBattle();
    EXPECT_EQ(view->initFury(), full);
    EXPECT_EQ(part<engine::ProgressTimer>("progSelfCover")->percentage(), 0);

    // The log's "self" is the side that acts. Side 1 is the opponent, so his bar takes the 9 and
    // the player's takes `opponent_fury`, which is half of the full amount.
    view->refreshFuryBar(
        parse<LBattleUnitLog>(engine::format(R"({"side": 1, "self_fury": 9, "opponent_fury": %d})", full / 2)));
    // full / 2 is a whole-number division, so an odd amount gives slightly less than 50.
    EXPECT_NEAR(part<engine::ProgressTimer>("progSelf")->percentage(), 50, 1);
    EXPECT_EQ(part<engine::ProgressTimer>("progOppoCover")->percentage(), 100);
}

TEST_F(Playback, EachKindOfBattleOpensInItsOwnWay) {
    const struct {
        unsigned type;
        const char* events;
    } cases[] = {{BATTLE_ARENA, "title after start"},
                 {BATTLE_WORLD_BOSS, "title boss start"},
                 {BATTLE_FIRST, "title start"},
                 {BATTLE_CARDS_DUEL, "title after start"},
                 {BATTLE_MOUNT, "title"}};
    for (const auto& each : cases) {
        field();
        // The string has the name of the namespace, but a name before :: is looked up only among
        // namespaces, types and the like, so events::PRE_BOSS still means the constant.
        std::string events;
        view->addEventListener(events::BEFORE_SHOW_WAVE_TITLE, [&] { events += "title"; });
        view->addEventListener(events::AFTER_SHOW_WAVE_TITLE, [&] { events += " after"; });
        view->addEventListener(events::PRE_BOSS, [&] { events += " boss"; });
        view->addEventListener(events::START_BATTLE, [&] { events += " start"; });
        view->battleType(each.type);
        // The type has to be set first, as entering the battle chooses the opening by it.
        view->enterBattle();
        run(4);
        EXPECT_EQ(events, each.events);
    }
}

TEST_F(Playback, APeakArenaRoundShowsItsResultUnlessItIsTheLast) {
    memory.isInPeakArena(true);
    memory.maxPeakArenaRound(3);
    field();
    for (const unsigned round : {2, 3}) {
        memory.curPeakArenaRound(round);
        // An empty round has nothing to play, so the battle goes straight to its end.
        start("");
        run(1);
        // After a second, round 2 of 3 is still showing its result and hasn't ended, while the
        // last round has ended without one. finish() then sees both through.
        EXPECT_EQ(endings, round == 3);
        EXPECT_EQ(part<engine::Sprite>("spriteResult")->isVisible(), round == 2);
        finish();
    }
}

TEST_F(Playback, TheSpeedButtonOffersWhatThePlayerHasEarned) {
    const auto speedsOfThreeTaps = [&] {
        std::vector<float> scales;
        for (int i = 0; i < 3; ++i) {
            tap(view->btnSpeed());
            scales.push_back(engine::director().timeScale());
            // A popup left open by one tap could catch the next.
            mlib::MScreenManager::closeAllPopups();
        }
        return scales;
    };
    field();
    EXPECT_THAT(speedsOfThreeTaps(), ElementsAre(1.5f, 1, 1.5f));
    // The speed is 1.5 when the level drops. The first tap brings it back to 1 and the following
    // ones leave it there.
    memory.hostProfile()->level(1);
    EXPECT_THAT(speedsOfThreeTaps(), testing::Each(1));
}

TEST_F(Playback, AResultIgnoresTheTapsOfItsFirstSeconds) {
    auto* result = add(LBattleResultBaseView::createWithCCB(engine::winSize()));
    int closings = 0;
    result->addEventListener(LBattleResultBaseView::EVENT_CLOSE_BATTLE_RESULT_VIEW, [&] { ++closings; });
    for (const int expected : {0, 0, 1}) {
        result->onCloseTapped();
        EXPECT_EQ(closings, expected);
        // The clock moves after each tap, so they come 0, 1 and 2 seconds after the first, and
        // only the third closes the result.
        engine::clock::advance(1);
    }
}

TEST_F(Playback, ABraveArenaWithoutMapsKeepsTheFieldsOwn) {
    config.braveArenaMap({});
    auto* scene = BraveArenaScene::createWithCCB(engine::winSize());
    scene->reloadData();
    EXPECT_GE(scene->viewBattle()->spriteBg()->height(), engine::winSize().height);
}

TEST_F(Playback, AHugeDefenderKeepsItsPlaceHoweverOftenItIsSeated) {
    Json::Value battle = teams();
    battle["defender"]["units"]["5"]["size"] = battle::SIZE_HUGE;
    field(battle);
    // Seats the same units a second time. An offset for the huge unit that was added again would
    // move it away from the middle between positions 1 and 4.
    view->reloadTroops();
    EXPECT_NEAR(defender(5)->getCenterPoint().y, (defender(1)->getCenterPoint() + defender(4)->getCenterPoint()).y / 2,
                0.01);
}

TEST_F(Playback, DraggingSwapsTwoAttackers) {
    memory.formation(parse<LUserFormation>(R"({"slot1": 11, "slot5": 55})"));
    field();
    view->isAdjustable(true);
    const Ref<LTroop> first = attacker(1)->troop();
    // Both places are noted before the drag, which moves the card away from its own.
    const Point home = attacker(1)->getCenterPoint(), goal = attacker(5)->getCenterPoint();
    auto& finger = engine::TouchDispatcher::instance();
    finger.began(home);
    finger.moved(goal);
    finger.ended(goal);

    EXPECT_EQ(attacker(5)->troop(), first);
    // The list counts from 0, so index 4 is position 5. The swap has to reach the view, this list
    // and the saved formation alike, or they would disagree about who stands where.
    EXPECT_EQ(memory.atkTroops()[4], first);
    EXPECT_EQ(memory.formation()->getRecordIdForPosition(5), 11u);
    // The troops change places, not the cards: the dragged card returns to its own place with
    // another troop.
    EXPECT_NEAR(attacker(1)->getCenterPoint().distanceTo(home), 0, 0.01);
}

TEST_F(Playback, TheLivingDashToTheNextWaveAndMarchOff) {
    field();
    attacker(3)->troop()->damage(FULL);
    view->reloadTroops();
    const float seconds = view->move(LBattleMoveParam::createDash({320, -400}, false));
    // The dash reports its own length: 0.3 + 3 * (0.167 + 0.4) + 0.3 = 2.3 seconds.
    EXPECT_NEAR(seconds, 0.3f + 3 * (4 / 24.f + 0.4f) + 0.3f, 0.001);
    run(1);
    EXPECT_FALSE(isShown(attacker(1)));
    // Together with the second above this is 0.1 past the end of the dash, so the living are back
    // on show and the fallen one isn't.
    run(seconds - 0.9f);
    EXPECT_TRUE(isShown(attacker(1)));
    EXPECT_FALSE(isShown(attacker(3)));
    EXPECT_NEAR(view->spriteBg()->positionY(), -400, 0.01);
    EXPECT_EQ(effects()->childCount(), 0u);

    // No report was started here, so the count of endings is still 0 and serves for this event.
    view->addEventListener(events::BOTTOM_LEGION_MOVE_OUT, [this] { ++endings; });
    view->moveOut();
    run(1.6f);
    EXPECT_EQ(endings, 1);
    // The lower edge of the card is level with the top of the view, so it has just left the
    // screen.
    EXPECT_NEAR(attacker(4)->worldBoundingBox().minY(), view->height(), 0.01);
}

TEST_F(Playback, ADuelCardLiesFaceDownUntilItHasFought) {
    auto* card = show<LBattleCardView>();
    const auto shown = [&] {
        return std::vector{card->spriteBack()->isVisible(), card->viewCard()->isVisible(),
                           card->spriteDuelVictory()->isVisible(), card->spriteTomb()->isVisible()};
    };
    card->reloadDuelCard(50920, LBattleCardView::DUEL_FACE_DOWN, false);
    // The card stays visible along with its back while it lies face down.
    EXPECT_THAT(shown(), ElementsAre(true, true, false, false));
    card->reloadDuelCard(50920, LBattleCardView::DUEL_WON, false);
    EXPECT_THAT(shown(), ElementsAre(false, true, true, false));
    // Changes the state without loading the card again; the tomb takes the place of the card and
    // the victory mark goes.
    card->updateDuelCardVisible(LBattleCardView::DUEL_LOST);
    EXPECT_THAT(shown(), ElementsAre(false, false, false, true));
}

TEST_F(Playback, AFirstBattleThatCannotBePlayedLeadsOnToTheStory) {
    const auto expectStory = [&](const char* complaint) {
        const support::LogCapture complaints;
        engine::director().replaceScene(LFirstBattleScene::scene());
        // Taps on through the opening scenes second by second until an error is logged, and gives
        // up after 90.
        for (int second = 0; second < 90 && complaints.errors().empty(); ++second) {
            run(1);
            tap(Point(320, 100));
        }
        run(0.2f);
        EXPECT_THAT(complaints.text(), HasSubstr(complaint));
        // The battle's failure must lead to the story as the running scene's first child, not
        // leave the player on a dead field.
        EXPECT_TRUE(cast<LGameBeginningAnimationView>(engine::director().runningScene()->children().front().get()));
    };
    config.firstBattleRound(9);
    expectStory("ends before");

    folder.write("first_battle_log", "bm90IHBhY2tlZA==");
    // The first pass may have left the original log in the cache, so it is emptied for the file
    // just written to be read.
    engine::files::purgeCache();
    expectStory("cannot be read");
}

}  // namespace

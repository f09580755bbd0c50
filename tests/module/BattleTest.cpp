/*
 * Parses server replies about battles into module objects and checks how missing, out-of-range and
 * odd values are settled. Most tests build one object from JSON text and read it back; the ladder
 * test instead fills the shared memory in two steps, opponents first and then their cards, which
 * are joined to them. Positions in replies count from 1, while the arrays they land in count from
 * 0.
 */
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LBattleReport.h"
#include "Classes/module/LPVPSignUp.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCardsDuel.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LBraveArenaSpec.h"
#include "mlib/c++/MLocalizationManager.h"
#include "tests/module/SmallWorld.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Battles = SmallWorld;

// The reply is read level by level: report, rounds, unit logs, then the lists inside an action.
TEST_F(Battles, ReportNestsRoundsActionsAndEntries) {
    auto* report = LBattleReport::createWithJson(json(R"({'result': 'win', 'rounds': [{'round': 1, 'unitLogs': [{
        'position': 2, 'side': 1, 'skill_id': 71, 'self_fury_delta': -10,
        'preSkillLogs': [{'lasting_type': 1, 'damage': -5, 'whites': [3], 'damages': [-120]}],
        'postSkillLogs': [{'extra_effect': 4, 'suck_hp': 12, 'is_over': true}],
        'addBufferLogs': [{'side': 2, 'lasting_round': 2, 'targets': [1, 4], 'buffer_idxs': [0, 1]}],
        'effects': [{'side': 0, 'target': 3, 'damage': 250, 'is_critical': true, 'die_action': true}],
        'rewards': [{'position': 3, 'type': 5}, {'position': 2, 'type': 1}, {'position': 3, 'type': 2}]}]},
        {'round': 2}]})"));
    EXPECT_TRUE(report->won());
    ASSERT_EQ(report->rounds().size(), 2u);
    // A round without logs must give an empty array, not a null one, so callers can loop over it
    // unchecked.
    EXPECT_TRUE(report->rounds()[1]->unitLogs() && report->rounds()[1]->unitLogs().empty());

    auto* action = report->rounds()[0]->unitLogs()[0];
    // Side 1 is not the attacker, whereas the effect below with side 0 is.
    EXPECT_EQ(std::tuple(action->position(), action->isAttacker(), action->selfFuryDelta()),
              std::tuple(2u, false, -10));
    EXPECT_TRUE(action->getSkill());
    // Damages are kept unsigned, so -120 wraps to 4294967296 - 120 = 4294967176.
    EXPECT_THAT(action->preSkillLogs()[0]->damages(), ElementsAre(4294967176u));
    EXPECT_EQ(action->postSkillLogs()[0]->suckHp(), 12u);
    EXPECT_THAT(action->addBufferLogs()[0]->targets(), ElementsAre(1, 4));
    auto* hit = action->effects()[0];
    EXPECT_TRUE(hit->isAttacker() && hit->isCritical() && hit->dieAction() && !hit->isMissed());
    // Position 3 is listed twice, with types 5 and 2, and the later entry answers; a position
    // without a reward gives 0.
    EXPECT_EQ(std::pair(action->getRewardType(3), action->getRewardType(6)), std::pair(2u, 0u));
    // The result is compared with its case, so 'Win' is no win.
    EXPECT_FALSE(LBattleReport::createWithJson(json("{'result': 'Win'}"))->won());
}

// The player's own troops always come out as attackerTroops here. As player1 that is legion1 and a
// 'won' of 2 is read as Won; otherwise the legions change places and the same 2 is read as Lost.
TEST_F(Battles, ARecordIsTurnedToThePlayersSide) {
    auto reply = json(R"({'player1': 8, 'won': 2, 'legion2': {'units': {'a': {'position': 1, 'card_id': 12}}},
        'legion1': {'units': {'a': {'position': 4, 'card_id': 10}, 'b': {'position': 0}, 'c': {'position': 7}}}})");
    auto* defence = LBattleRecordDetail::createWithJson(reply);
    EXPECT_EQ(defence->won(), LBattleRecordDetail::Lost);
    EXPECT_EQ(defence->attackerTroops()[0]->cardId(), 12u);
    // Of the three units only position 4 is valid; 0 and 7 are dropped, which leaves 5 of the 6
    // places filled with empty troops rather than null.
    EXPECT_EQ(defence->defenderTroops().count([](LTroop* troop) { return troop->isEmpty(); }), 5u);

    reply["player1"] = PLAYER_ID;
    auto* attack = LBattleRecordDetail::createWithJson(reply);
    EXPECT_EQ(attack->won(), LBattleRecordDetail::Won);
    EXPECT_EQ(attack->attackerTroops()[3]->cardId(), 10u);
    // The change is to minus from, 95 - 120 = -25, so moving to a smaller rank number is negative.
    EXPECT_EQ(LBattleRecord::createWithJson(json("{'rank_from': 120, 'rank_to': 95}"))->rankChanges(), -25);
}

TEST_F(Battles, TroopHitPointsStayWithinBounds) {
    // A remaining value of 0 is taken as not given and means full health.
    EXPECT_EQ(LTroop::createWithJson(json("{'hp_max': 1000, 'hp_left_wb': 0}"))->leftHp(), 1000);
    EXPECT_EQ(LTroop::createWithJson(json("{'hp_max': 1000, 'hp_left_wb': 40}"))->leftHp(), 40);
    auto* troop = LTroop::createWithJson(json("{'hp_max': 1000, 'hp_left_wb': 40, 'brave_arena_for_hp_init': 300}"));
    // The brave arena value takes precedence over hp_left_wb: 300 / 1000 = 0.3.
    EXPECT_FLOAT_EQ(troop->getLeftHPPercent(), 0.3f);
    // Damage stops at 0 and healing at hp_max, and healing also brings a dead troop back. The
    // value after the divine skill keeps its 300 throughout.
    troop->damage(5000);
    EXPECT_EQ(std::pair(troop->leftHp(), troop->isDead()), std::pair(0, true));
    troop->treat(5000);
    EXPECT_EQ(std::pair(troop->leftHp(), troop->isDead()), std::pair(1000, false));
    EXPECT_EQ(troop->getLeftHPAfterDivineSkill(), 300);
}

// The table has rows for stages 5 and 6 only, so the ladder ends at 6 although the reply also
// lists 7.
TEST_F(Battles, BraveArenaLadder) {
    table<LBraveArenaSpec>("id, star, image", "(5, 1, 'a,b,c'), (6, 2, 'a,b,c')");
    memory->braveArenaOpponents(JsonView(json(R"([
        {'user_id': 7, 'stage': 5, 'status': 3, 'spirit': {'spirit_id': 51},
         'formation': {'captain': 1, 'slot1': 1, 'slot2': 2, 'slot3': 1}},
        {'user_id': 7, 'stage': 6, 'status': 2}, {'user_id': 7, 'stage': 7}])"))
                                    .objects<LUserBraveArenaOpponent>());
    // A missing formation is logged, and the opponent is still kept.
    EXPECT_THAT(log.text(), HasSubstr("formation data is empty for brave arena opponent"));
    // Cards find their opponent by user and stage together; user 7 holds card 1 in both stages,
    // and mixing them would give wrong health.
    memory->parseBraveArenaOpponentsCards(json(R"([
        {'user_id': 7, 'stage': 5, 'card_record_id': 1, 'hp_loss': 300, 'hp_max': 400, 'card': {}},
        {'user_id': 7, 'stage': 5, 'card_record_id': 2, 'status': 2, 'card': {}},
        {'user_id': 7, 'stage': 6, 'card_record_id': 1, 'card': {}}])"));

    auto* beaten = memory->braveArenaOpponents().first();
    EXPECT_EQ(beaten->spirit()->battle_type(), LUserSpirit::OpposingSide);
    EXPECT_EQ(std::pair(beaten->getStageInfo(), beaten->getRewardImage()),
              std::pair(std::string("5/6"), std::string("b")));
    EXPECT_TRUE(beaten->getCaptainCard()->isCaptain());
    // Health is what the loss leaves: (400 - 300) / 400 = 0.25.
    EXPECT_FLOAT_EQ(beaten->getCaptainCard()->getHPPercent(), 0.25f);
    // Slots 1 and 3 repeat the captain and are left out, so only card 2 remains.
    ASSERT_EQ(beaten->getCardsExceptCaptain().size(), 1u);
    // Status 2 means no health left even without any hp figures, while the card of stage 6, with
    // neither, counts as full.
    EXPECT_FLOAT_EQ(beaten->getCardsExceptCaptain()[0]->getHPPercent(), 0);
    EXPECT_FALSE(beaten->isAllCardFetched());

    auto* last = beaten->getNextOpponent();
    EXPECT_EQ(std::pair(beaten->getMapPage(), last->getMapPage()), std::pair(1u, 2u));
    EXPECT_FALSE(last->getNextOpponent());
    // Without a formation nobody can be named captain, so the list of the others is null too,
    // though the cards themselves are there.
    EXPECT_FALSE(last->getCaptainCard() || last->getCardsExceptCaptain() || last->getCards()[0]->isCaptain());
    EXPECT_FLOAT_EQ(last->getCards()[0]->getHPPercent(), 1);
}

TEST_F(Battles, PositionsOutsideATeamAreIgnored) {
    auto* duel = LUserCardsDuel::createWithJson(
        json("{'round_results': {'1-3': 1, '2-1': 2, '0-4': 1, '3-6': 1, '4': 1, 'x-y': 1}}"));
    // A key is attacker-defender, and the value is the attacker's result; the defender gets the
    // opposite one. '2-1': 2 sets attacker 2 to 2 and defender 1 to 1. Keys outside 1 to 5 or
    // without two numbers change nothing on either side.
    EXPECT_THAT(duel->atkResults(), ElementsAre(1, 2, 0, 0, 0));
    EXPECT_THAT(duel->defResults(), ElementsAre(1, 0, 2, 0, 0));

    auto* entrant = LPVPSignUp::createWithJson(json("{'band': '12,5;13;;0,0;0,0;14,2;15,1'}"));
    std::vector<unsigned> numbers;
    for (auto [cardId, level] : entrant->band()) numbers.insert(numbers.end(), {cardId, level});
    // The band has exactly six places: a missing level or an empty piece becomes 0, and the
    // seventh piece, 15,1, is cut off.
    EXPECT_THAT(numbers, ElementsAre(12, 5, 13, 0, 0, 0, 0, 0, 0, 0, 14, 2));
    EXPECT_EQ(entrant->name(), mlib::tr("zu"));
}

}  // namespace

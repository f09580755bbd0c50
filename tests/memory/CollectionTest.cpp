/*
 * Builds a small client state (card specs, seven cards and a formation) and checks how the shared
 * memory object filters, sorts and counts the player's cards, gear, props, spirits, mounts and
 * troops. Each test adds the spec rows and records it needs to that state, calls a memory query or
 * update, and compares record ids or amounts in exact order. The order of the results is therefore
 * part of what is checked, so a changed level, lock or slot in the fixture shifts many
 * expectations. Later checks in a test often depend on what earlier calls there built, sorted or
 * removed.
 */
#include "Classes/module/LMissions.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LCardEvolveSpec.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "tests/support/ClientStateTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;

/// Cards 1 to 6 are copies of card 101; 7 is a card 102 that evolves.
class Collection : public support::ClientStateTest {
protected:
    // The seven records differ in just what the filters look at. Cards 1 and 6 stand in the
    // formation, 2, 5 and 6 are locked, 5 is also on a mission, and 3 and 4 are free. Card 7 is at
    // level 30, the maximum set by addCard. Only card 1 names a weapon and a skill record.
    Collection() {
        common = addCard(101, 3);
        evolving = addCard(102, 5);
        evolving->evolveTo(103);
        evolving->profession(1);
        common->equipWeapon(addEquip(501)->card_id());
        memory.mainCards(parseAll<LUserCard>(R"([
            {"record_id": 1, "user_id": 7, "card_id": 101, "level": 5, "weapon": 11, "normal_skill": 21},
            {"record_id": 2, "card_id": 101, "level": 1, "locked": true},
            {"record_id": 3, "card_id": 101, "level": 9},
            {"record_id": 4, "card_id": 101, "level": 2},
            {"record_id": 5, "card_id": 101, "level": 1, "locked": true, "in_mission": true},
            {"record_id": 6, "card_id": 101, "level": 1, "locked": true},
            {"record_id": 7, "card_id": 102, "level": 30}])",
                                             LUserCard::CharacterKind));
        // The formation has to follow the cards because its slots refer to their record ids. The
        // spirit captain, 31, gets no spirit record here; the spirit test supplies it.
        memory.formation(parse<LUserFormation>(R"({"slot1": 1, "slot3": 6, "spirit_captain": 31})"));
    }

    // Every card shares the maximum level of 30, so in the fixture only card 7 is fully levelled.
    // The row is returned so that a test can go on to set costs or fragments.
    LMainSpec* addCard(unsigned id, unsigned star) {
        auto* row = addRow<LMainSpec>();
        row->cardId(id);
        row->star(star);
        row->maxLevel(30);
        row->breakDownOutput(1);
        return row;
    }
    // The default of two stars matters to the ownership test, which tells the player's weapon from
    // a stranger's by its stars.
    LEquipSpec* addEquip(unsigned id, unsigned star = 2) {
        auto* row = addRow<LEquipSpec>();
        row->card_id(id);
        row->type(LUserCard::Weapon);
        row->star(star);
        return row;
    }
    // The property string carries different things by family: a recipe such as "8,2;7;8" for
    // equipment material, or a target id such as "55" for a soul.
    LPropSpec* addProp(unsigned id, unsigned family, const std::string& property = "") {
        auto* row = addRow<LPropSpec>();
        row->prop_id(id);
        row->family(family);
        row->property(property);
        return row;
    }
    // Keeps the order of the list, so an ElementsAre on the result checks sorting as well as
    // membership. A blank card shows up as id 0.
    static std::vector<unsigned> ids(const Array<LUserCard>& cards) { return each(cards, &LUserCard::recordId); }
    LUserCard* card(unsigned recordId) { return memory.getUserCard(recordId); }

    // Both rows stay reachable so that tests can change evolve or fragment costs after the cards
    // have been loaded.
    LMainSpec* common;
    LMainSpec* evolving;
};

TEST_F(Collection, ListsForEachPurpose) {
    // Cards 1 and 6 drop out for standing in the formation, 2 and 5 for being locked. What remains
    // keeps the order of the records.
    EXPECT_THAT(ids(memory.getCardsForSell()), ElementsAre(3, 4, 7));
    // Card 7 qualifies through its level of 30 and its evolution target. That same full level
    // keeps it out of the cards that can be enhanced.
    EXPECT_THAT(ids(memory.getEvolvableCards()), ElementsAre(7));
    EXPECT_THAT(ids(memory.getEnhancableCards()), Not(Contains(7)));
    // The argument 7 leaves out record 7, while 8, which matches no record, leaves all seven in.
    EXPECT_THAT(ids(memory.getCardsForDreamland(7)), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(memory.getCardsForDreamland(8).size(), 7u);
    // The free cards come first by rising level: 4 at level 2, 3 at level 9, 7 at level 30. Locked
    // cards and those in the formation are not dropped but follow at the end.
    EXPECT_THAT(ids(memory.getBreakDownUserCard()), ElementsAre(4, 3, 7, 6, 1, 5, 2));

    // A mission does not shut out its own team. Asked for mission 1, the list keeps card 3, which
    // is already assigned there, but loses 4 and 5, which belong to mission 2. Locks and the main
    // formation play no part.
    memory.missions(LMissions::create());
    memory.missions()->updateFormation(1, {3});
    memory.missions()->updateFormation(2, {4, 5});
    EXPECT_THAT(ids(memory.getMissionAvailableCards(1)), ElementsAre(1, 2, 3, 6, 7));

    memory.userPeakArena(parse<LUserPeakArena>(R"({"formation_1": {"slot2": 7}, "formation_2": {"slot1": 3}})"));
    // Plants a stale team number on card 1, which is in neither team. The query has to work out
    // the numbers afresh from the formations: card 1 falls back to 0, card 3 gets 2 and card 7
    // gets 1.
    card(1)->peakArenaFormationId(3);
    EXPECT_THAT(each(memory.getCardsForPeakArenaTeamSelect(), &LUserCard::peakArenaFormationId),
                ElementsAre(0, 0, 2, 0, 0, 0, 1));
}

TEST_F(Collection, TheMaterialOrderIsAnOrder) {
    EXPECT_THAT(ids(memory.updateMainCardsSortedByCompareMaterial(true)), ElementsAre(4, 3, 7, 2, 6, 5, 1));
    // A sort needs a strict order: two cards may not each come before the other, and no card
    // before itself. The loops also pair every card with itself, so both rules are covered. A
    // comparison that breaks them gives std::sort undefined behaviour.
    for (auto* a : memory.mainCards()) {
        for (auto* b : memory.mainCards())
            EXPECT_FALSE(LMemory::compareMaterial(a, b) && LMemory::compareMaterial(b, a));
    }

    // The last argument decides whether the material order is sorted again. With false the lookup
    // answers from the order built before the removal, so card 4 still comes back; with true the
    // order is renewed and card 3 is next. Callers that have changed the cards need true.
    memory.removeUserCard(card(4));
    EXPECT_EQ(memory.getAvailableUserCard(101, nullptr, false)->recordId(), 4u);
    EXPECT_EQ(memory.getAvailableUserCard(101, nullptr, true)->recordId(), 3u);
}

TEST_F(Collection, EvolutionTakesEachCopyOnceAndSumsTheProps) {
    // A cost is a list split by semicolons: "p7,2" means two of prop 7, "m101" one copy of card
    // 101. Empty and unknown pieces are skipped. With three of prop 7 held, "p7" and "p7,2" add up
    // to 3 and suffice, but "p7" and "p7,3" add up to 4 and do not. A missing card is listed with
    // record id 0.
    const std::tuple<const char*, bool, std::vector<unsigned>> cases[] = {
        {"", true, {}},       {"p7;;x1;p7,2;m101;m101", true, {4, 3}}, {"p7;p7,3", false, {}},
        {"p8", false, {}},    {"m101;m101;m101", false, {4, 3, 2}},  // the third is locked
        {"m102", false, {0}},                                        // a card is not its own material
    };
    memory.obtainProp(7, 3);
    for (const auto& [cost, isEnough, cards] : cases) {
        evolving->evolveCost(cost);
        // Starts from the opposite of the expected answer, so the check fails if the call leaves
        // the flag untouched.
        bool enough = !isEnough;
        EXPECT_EQ(ids(memory.getEvolveMaterials(card(7), enough, true).as<LUserCard>()), cards) << cost;
        EXPECT_EQ(enough, isEnough) << cost;
    }
    // The request adds up repeated props, 1 + 2 = 3 of prop 7, and leaves the card out. Prop 9 is
    // listed although none is held, because the request states what is needed and not what is
    // there.
    evolving->evolveCost("p7;m101;p7,2;p9");
    EXPECT_THAT(memory.getEvolveMaterialsRequest(card(7)), ElementsAre(Pair(7, 3), Pair(9, 1)));

    // The coin price is found by the star of the card. Card 7 has five stars and so costs 100, and
    // holding exactly that amount is enough.
    auto* evolution = addRow<LCardEvolveSpec>();
    evolution->star(5);
    evolution->cost(100);
    memory.hostProfile()->coin(99);
    EXPECT_FALSE(memory.isEvolveCoinEnough(card(7)));
    memory.hostProfile()->coin(100);
    EXPECT_TRUE(memory.isEvolveCoinEnough(card(7)));
}

TEST_F(Collection, EquipmentRecipes) {
    // Prop 8 appears twice in the recipe and is merged into 2 + 1 = 3, keeping its place before
    // prop 7. Two of prop 7 are held but none of prop 8, so the flag has to turn false.
    addProp(40, LUserProp::EquipMaterial, "8,2;7;8");
    addEquip(502)->evolve_cost("p7,2;m101");
    memory.obtainProp(7, 2);
    bool enough = true;
    EXPECT_THAT(memory.getEquipMaterialFuseProps(memory.getProp(40), enough),
                ElementsAre(Pair(memory.getProp(8), 3), Pair(memory.getProp(7), 1)));
    EXPECT_FALSE(enough);
    // The same two pieces of prop 7 cover this recipe exactly, and its one card material is found
    // among the copies of 101. The flag enters as false and has to be set to true.
    EXPECT_EQ(memory.getEvolveMaterials(LUserEquipCard::create(LEquipSpec::getEquipById(502)), enough).size(), 1u);
    EXPECT_TRUE(enough);
}

TEST_F(Collection, LegendMaterialsPreferTheRequiredLevel) {
    // The levels run 9, 5, 2, 1, 1, 1, so the copies that reach level 5 lead. Locked cards and
    // those in the formation are listed too, unlike in the list for selling.
    EXPECT_THAT(ids(memory.getLegendCardMaterials(101, 5)), ElementsAre(3, 1, 4, 2, 5, 6));
    addCard(110, 6);
    // With a spec but no owned copy the answer is a blank card with record id 0, not null, so
    // callers have to test the id.
    EXPECT_EQ(memory.getLegendCardMaterial(110, 1)->recordId(), 0u);
}

TEST_F(Collection, ARemovedCardLeavesEverySelection) {
    memory.enhanceTargetCard(card(1));
    memory.enhanceMaterialCards(Array<LUserCard>::create({card(3), card(4)}));
    memory.evolveSrcCard(card(7));
    memory.evolveMaterials(Array<engine::Object>::create({memory.getProp(7), card(3)}));
    memory.studyInfluenceCard(card(3));
    // Listeners are told before the card leaves the list, so they can still look it up and find
    // its place there. Moving the event behind the removal would break them.
    memory.addEventListener(LMemory::EVENT_REMOVE_USER_CARD, [this](mlib::MEvent* event) {
        if (memory.mainCards().contains(event->context<LUserCard>())) heard.push_back("still listed");
    });

    memory.removeUserCard(card(3));
    EXPECT_THAT(heard, ElementsAre("still listed"));
    EXPECT_THAT(ids(memory.mainCards()), ElementsAre(1, 2, 4, 5, 6, 7));
    // The lists react differently to losing card 3. The enhance materials shrink to card 4, while
    // the evolve materials, read as cards, still yield one entry with record id 0.
    EXPECT_THAT(ids(memory.enhanceMaterialCards()), ElementsAre(4));
    EXPECT_THAT(ids(memory.evolveMaterials().as<LUserCard>()), ElementsAre(0));
    EXPECT_FALSE(memory.studyInfluenceCard());

    // Materials mean nothing without the card they are meant for, so removing the evolving card
    // clears the materials along with it.
    memory.removeUserCard(card(7));
    EXPECT_FALSE(memory.evolveSrcCard() || memory.evolveMaterials());
}

TEST_F(Collection, DefaultGearAndSkillsAreBuiltOnceFromTheirCard) {
    addRow<LSkillSpec>();
    // A default is built only for a record id that one of the cards names. Neither 0 nor 99 is
    // named, so both give null and leave nothing behind in the list.
    EXPECT_FALSE(memory.getEquipCard(0) || memory.getEquipCard(99) || memory.getUserSkillByRecordId(0));
    ASSERT_TRUE(memory.getEquipCard(11));
    // Card 1 names weapon record 11, for which no gear was loaded. The lookup makes it from the
    // weapon in the spec of card 101 and stores it, so asking again does not add a second one.
    EXPECT_EQ(memory.getEquipCard(11)->cardId(), 501u);
    EXPECT_EQ(memory.equipments().size(), 1u);

    // This question builds skill record 21 as a side effect, still without an upgrade. The later
    // update with the same record id replaces it, so the list stays at one.
    EXPECT_FALSE(memory.hasUpgradeSkill(card(1)));
    EXPECT_EQ(memory.userSkills().size(), 1u);
    memory.updateSkills(parse<LUserSkill>(R"({"record_id": 21, "level": 2})"));
    EXPECT_TRUE(memory.hasUpgradeSkill(card(1)));
    EXPECT_EQ(memory.userSkills().size(), 1u);
}

TEST_F(Collection, AnotherPlayersEquipmentIsFoundButNotOwned) {
    addEquip(509, 6);
    // Called for its side effect: it puts the default two-star weapon of card 1 into the list, so
    // that the player owns something to compare with.
    memory.getEquipCard(11);
    memory.updateEquipments(
        parse<LUserEquipCard>(R"({"record_id": 90, "user_id": 8, "card_id": 509})", LUserCard::EquipKind));

    EXPECT_TRUE(memory.getEquipCard(90));
    // The limit includes its own value, as a two-star weapon passes for 2. The six-star piece
    // belongs to user 8, so it does not count for 3 even though a lookup by record id finds it.
    EXPECT_TRUE(memory.hasEquipOverStar(2));
    EXPECT_FALSE(memory.hasEquipOverStar(3));
    EXPECT_EQ(memory.getEquipByType(LUserCard::Weapon).size(), 1u);
}

TEST_F(Collection, GearIsFoundAsTheListHoldsItNowWhateverChangedItSinceTheLastLookUp) {
    addEquip(509);
    // The items are held in Ref so that they outlive their removal from the list and can still be
    // compared by address.
    const auto item = [](unsigned id) {
        return Ref(parse<LUserEquipCard>(R"({"card_id": 509, "record_id": )" + std::to_string(id) + "}",
                                         LUserCard::EquipKind));
    };
    const auto first = item(90), second = item(91);
    memory.updateEquipments(first);
    memory.updateEquipments(second);
    EXPECT_EQ(memory.getEquipCard(91), second.get());

    // Replacing the first moves the second to its place.
    const auto renewed = item(90);
    memory.updateEquipments(renewed);
    EXPECT_EQ(memory.getEquipCard(91), second.get());
    EXPECT_EQ(memory.getEquipCard(90), renewed.get());

    // Changes the list directly rather than through an update method of memory, so a lookup that
    // remembers positions has to notice the change by itself.
    memory.equipments().remove(second);
    EXPECT_FALSE(memory.getEquipCard(91));
    const auto another = item(91);
    // The new list holds one item, just as the old one did after the removal. Comparing lengths
    // would therefore not reveal that record 90 is gone.
    memory.equipments(Array<LUserEquipCard>::create());
    memory.equipments().add(another);
    EXPECT_EQ(memory.getEquipCard(91), another.get());
    EXPECT_FALSE(memory.getEquipCard(90));
}

TEST_F(Collection, PropsAreSortedStackedAndCounted) {
    addProp(1, LUserProp::AttackGem)->rank(9);
    addProp(2, LUserProp::CardSoul, "55")->rank(1);
    addProp(3, LUserProp::CardFragment)->rank(5);
    memory.props(parseAll<LUserProp>(R"([{"prop_id": 99, "amount": 1}, {"prop_id": 1, "amount": 250},
                                         {"prop_id": 2, "amount": 99}, {"prop_id": 3, "amount": 4}])"));
    // Sorted by rising rank: prop 2 has rank 1, prop 3 rank 5 and prop 1 rank 9. Prop 99 has no
    // spec row and goes last.
    EXPECT_THAT(each(memory.props(), &LUserProp::amount), ElementsAre(99, 4, 250, 1));

    // Each amount is cut into stacks of at most 99: 250 becomes 99, 99 and 52, while exactly 99
    // stays a single stack with no empty one behind it. The fragments and the prop without a spec
    // are not on this shelf.
    config.invPropStackLimit(99);
    EXPECT_THAT(each(memory.getPropStacksByShelf(0), &LUserProp::amount), ElementsAre(99, 99, 99, 52));
    // A limit of 0 means no splitting, so the gems come back as one stack of 250.
    config.invPropStackLimit(0);
    EXPECT_THAT(each(memory.getGemProps(), &LUserProp::amount), ElementsAre(250));
    EXPECT_EQ(memory.getFragmentNum(LUserProp::CardSoul), 99);
    EXPECT_EQ(memory.getSpiritFragment(LUserProp::CardSoul, 55), memory.getProp(2));

    memory.addEventListener(LMemory::EVENT_PROP_AMOUNT_UPDATE, [this](mlib::MEvent* event) {
        unsigned id = 0;
        int amount = 0;
        // The buffer holds the id first and then the new amount, and has to be read in that order.
        // The prop itself still shows the old amount at this moment, so a listener can work out
        // the difference.
        event->buffer().seekBegin() >> id >> amount;
        heard.push_back(mlib::format_text("%u: %d to %d", id, memory.getProp(id)->amount(), amount));
    });
    memory.setPropAmount(2, 0);
    EXPECT_THAT(heard, ElementsAre("2: 99 to 0"));
    EXPECT_FALSE(memory.getSpiritFragment(LUserProp::CardSoul, 55));
}

TEST_F(Collection, FusableFragmentsComeFirst) {
    // Cards 101 and 104 have enough pieces, 5 of 5 and 9 of 5, and come first with the larger
    // amount ahead. Card 102 has the most pieces but only 20 of 50, so it follows.
    config.idpropuniversalclone(900);
    common->fragmentCost(5);
    evolving->fragmentCost(50);
    addCard(104, 3)->fragmentCost(5);
    for (const auto& [cardId, amount] : {std::pair{101, 5}, {102, 20}, {104, 9}}) {
        addProp(cardId, LUserProp::CardFragment, std::to_string(cardId));
        memory.obtainProp(cardId, amount);
    }
    EXPECT_THAT(each(memory.getFragmentProps(false), &LUserFragment::fuseCardId), ElementsAre(104, 101, 102));
    EXPECT_TRUE(memory.hasFragment(102));
    EXPECT_FALSE(memory.hasFragment(103));

    // A universal clone is fused from soul fragments, and offered without a single piece of its own.
    addCard(105, 4)->fragmentId(900);
    addProp(900, LUserProp::CardFragment, "105");
    EXPECT_THAT(each(memory.getFragmentProps(true), &LUserFragment::fuseCardId), ElementsAre(105, 104, 101, 102));
}

TEST_F(Collection, SpiritOrdersAndPrey) {
    for (unsigned star : {3, 5}) {
        auto* row = addRow<LSpiritSpec>();
        row->spiritId(star);
        row->star(star);
        row->maxLevel(10);
    }
    memory.spirits(parseAll<LUserSpirit>(
        R"([{"record_id": 32, "spirit_id": 3, "level": 10}, {"record_id": 31, "spirit_id": 3, "level": 10},
                                             {"record_id": 33, "spirit_id": 5, "level": 10}, {"record_id": 34, "spirit_id": 5, "level": 9}])"));
    // The captain, 31, leads despite having only three stars. The others go by falling star and
    // then level: 33 before 34, then 32. The list for breaking down runs exactly the other way,
    // which puts the captain last.
    EXPECT_THAT(each(memory.getUserSpirits(), &LUserSpirit::recordId), ElementsAre(31, 33, 34, 32));
    EXPECT_THAT(each(memory.getUserBreakDownSpirits(), &LUserSpirit::recordId), ElementsAre(32, 34, 33, 31));
    EXPECT_THAT(each(memory.getSpiritsToBeDevoured(memory.spirits()[0], 0), &LUserSpirit::recordId), ElementsAre(33));
    EXPECT_TRUE(memory.getSpiritsToBeDevoured(memory.spirits()[0], 3).empty());
}

TEST_F(Collection, RewardsAreListedOrApplied) {
    const Json::Value rewards = json(R"([
        {"type": 1, "value": 101, "context": {"record_id": 8, "card_id": 101}}, {"type": 2, "value": 501},
        {"type": 3, "value": 7, "amount": 5}, {"type": 11, "value": 50}, {"type": 24, "value": 2},
        {"type": 17, "value": 30}, {"type": 21, "value": 1}, {"type": 19, "value": 404}, {"type": 77}])");
    LUser& player = *memory.hostProfile();
    // The month card is still running for 100 seconds, so its extension can be told apart from a
    // fresh start.
    player.monthCardTime(NOW + 100);

    // With true both methods only list the rewards, one entry each even for the unknown type 77,
    // and change nothing in the player's state.
    EXPECT_EQ(memory.handleRewards(rewards, true).size(), 9u);
    EXPECT_EQ(memory.handleComplexRewards(rewards, true).size(), 9u);
    EXPECT_FALSE(card(8) || memory.props() || player.renown());

    memory.handleRewards(rewards, false);
    EXPECT_TRUE(card(8));
    EXPECT_EQ(memory.equipments().size(), 1u);
    EXPECT_TRUE(memory.mounts().empty());
    // The simple method hands out the card, gear, prop and renown, but leaves cash and VIP time
    // untouched.
    EXPECT_EQ(std::tuple(memory.getProp(7)->amount(), player.cash(), player.renown(), player.vipTime()),
              std::tuple(5, 0, 2u, 0u));

    // The complex method also pays cash and time, on top of what the first pass gave: 5 + 5 props
    // and 2 + 2 renown. VIP time starts from now because none was left, while the month card adds
    // a day to its remaining 100 seconds.
    memory.handleComplexRewards(rewards, false);
    EXPECT_EQ(std::tuple(memory.getProp(7)->amount(), player.cash(), player.renown()), std::tuple(10, 50, 4u));
    EXPECT_EQ(player.vipTime(), NOW + 30 * DAY);
    EXPECT_EQ(player.monthCardTime(), NOW + 100 + DAY);

    // A single object is accepted in place of an array. Adding the amount to 50 cash would
    // overflow an int, so the sum stops at the largest int.
    EXPECT_EQ(memory.handleComplexRewards(json(R"({"type": 11, "value": 4294967295})"), false).size(), 1u);
    EXPECT_EQ(player.cash(), std::numeric_limits<int>::max());
}

TEST_F(Collection, TroopsShowTheFallenAndTheFriend) {
    const Json::Value battle =
        json(R"({"attacker": {"units": {"a": {"position": 1, "card_id": 900}, "b": {"position": 7}}},
                                        "defender": {"units": {"a": {"position": 2, "card_id": 901}}}})");
    // Unit a takes slot 1 from the battle, and position 7 is ignored because there are six slots.
    // Slot 3 is filled from the formation with card 6, which has no unit in the battle and so
    // counts as fallen. Empty attacker slots also read as dead, empty defender slots do not.
    memory.parseTroops(battle);
    memory.resurrect(99);
    EXPECT_THAT(each(memory.atkTroops(), &LTroop::cardId), ElementsAre(900, 0, 101, 0, 0, 0));
    EXPECT_THAT(each(memory.atkTroops(), &LTroop::isEmpty), ElementsAre(false, true, false, true, true, true));
    EXPECT_THAT(each(memory.atkTroops(), &LTroop::isDead), ElementsAre(false, true, true, true, true, true));
    EXPECT_THAT(each(memory.defTroops(), &LTroop::cardId), ElementsAre(0, 901, 0, 0, 0, 0));
    EXPECT_THAT(each(memory.defTroops(), &LTroop::isDead), Not(Contains(true)));

    // The friend's card takes the slot given by friend_pos, counted from 1, so it lands at index
    // 5. It is not dead, although the battle has no unit there.
    memory.formation(parse<LUserFormation>(R"({"friend": 8, "friend_pos": 6, "friend_card": {"card_id": 102}})"));
    memory.parseTroops(battle);
    memory.resurrect(99);
    EXPECT_EQ(memory.atkTroops()[5]->cardId(), 102u);
    EXPECT_FALSE(memory.atkTroops()[5]->isDead());

    memory.dreamland(parse<LUserDreamland>(R"({"formation": {"0": {"slot2": 7}}})"));
    memory.curDreamlandCampaignSpec(addRow<LCampaignConfigSpec>());
    // The last flag fills the gaps from the dreamland formation instead of the main one, so card 7
    // appears in the second slot.
    memory.parseTroops(battle, false, true);
    EXPECT_THAT(each(memory.atkTroops(), &LTroop::cardId), ElementsAre(900, 102, 0, 0, 0, 0));
    // The result is the index of the revived troop, counted from 0, or -1 when the record does not
    // stand in this formation.
    EXPECT_EQ(memory.dreamlandResurrect(3), -1);
    EXPECT_EQ(memory.dreamlandResurrect(7), 1);

    memory.userPeakArena(parse<LUserPeakArena>(R"({"formation_2": {"slot4": 3}})"));
    // The number picks the team: formation_2 puts card 3 in its fourth slot, whatever the main
    // formation holds.
    memory.parsePeakArenaTroops(battle, 2);
    EXPECT_THAT(each(memory.atkTroops(), &LTroop::cardId), ElementsAre(900, 0, 0, 101, 0, 0));
}

TEST_F(Collection, TheBraveArenaFightsWithItsFrozenCards) {
    memory.braveArenaSelf(parse<LUserBraveArenaSelf>(R"({"formation": {"slot2": 1, "slot3": 3}})"));
    memory.braveArenaSelfCards(
        parseAll<LUserBraveArenaSelfCard>(R"([{"card_record_id": 1, "card": {"card_id": 102}}])"));
    memory.formation(parse<LUserFormation>(R"({"friend": 8, "friend_pos": 6, "friend_card": {"card_id": 102}})"));
    // The player's card 1 is a 101, but its frozen copy says 102, and that is what fights. Card 3
    // has no frozen copy, so its slot stays empty, and the friend is left out of this arena.
    memory.parseTroops({}, true);
    EXPECT_THAT(each(memory.atkTroops(), &LTroop::cardId), ElementsAre(0, 102, 0, 0, 0, 0));

    // The entry for record 1 replaces the frozen card instead of adding a second one. The entry
    // for record 3 brings no card and is dropped.
    memory.updateBraveArenaCardsAfterBattle(
        json(R"([{"card_record_id": 1, "hp_loss": 40, "card": {"card_id": 102}}, {"card_record_id": 3}])"));
    EXPECT_THAT(each(memory.braveArenaSelfCards(), &LUserBraveArenaSelfCard::hp_loss), ElementsAre(40));
}

TEST_F(Collection, MountsAreOfferedByTalentSpeedAndStatus) {
    // Before the mounts are loaded the result is a null array, so callers have to test it before
    // use.
    EXPECT_FALSE(memory.getUserMountsCanBreakthrough());
    config.mountPromoteQuality(50);
    config.mountSpeed5(500);
    memory.mounts(parseAll<LUserMount>(R"([
        {"record_id": 1, "speed": 500, "talent": 50, "status": 1}, {"record_id": 2, "speed": 500, "talent": 49},
        {"record_id": 3, "speed": 400, "talent": 90}, {"record_id": 4, "speed": 500, "talent": 60}])"));
    // Both limits include their own value: record 1 passes with exactly 500 speed and 50 talent.
    // Record 2 misses by one point of talent, record 3 by its speed.
    EXPECT_THAT(each(memory.getUserMountsCanBreakthrough(), &LUserMount::recordId), ElementsAre(4, 1));
    EXPECT_EQ(memory.getEquipByType(64).size(), 4u);

    // The owned record decides, not the copy that a screen still holds.
    EXPECT_TRUE(memory.isOKForMountTrain(parse<LUserMount>(R"({"record_id": 1})")));
    EXPECT_FALSE(memory.isOKForMountTrain(parse<LUserMount>(R"({"record_id": 2, "status": 1})")));
    EXPECT_FALSE(memory.isOKForMountTrain(parse<LUserMount>(R"({"record_id": 9, "status": 1})")));
}

}  // namespace

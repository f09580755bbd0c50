/*
 * Checks the rules for cards and what hangs on them: gear, gems, skills, mounts, spirits, filters
 * and teams. Cards and gear are put into the shared memory by own and equip and refer to each
 * other by record id, so a card's sums depend on what memory holds at the time of the call. A
 * context, such as another user or a brave arena snapshot, can replace memory as the source.
 * Totals are read after setTotalValue, and tests that need other limits overwrite the config or
 * tables first.
 */
#include <climits>

#include "Classes/module/LBattlecry.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserDreamland.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserPartner.h"
#include "Classes/module/LUserPeakArena.h"
#include "Classes/module/LUserProp.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LCardUpgradeSpec.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountPromoteSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPartnerSpec.h"
#include "mlib/c++/MLocalizationManager.h"
#include "tests/module/SmallWorld.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Cards : public SmallWorld {
protected:
    /// A level-11 character, record 1, whose slots name the equipment records 31, 32 and 33.
    static constexpr const char* FOX =
        "{'record_id': 1, 'card_id': 10, 'level': 11, 'weapon': 31, 'armor': 32, 'necklace': 33, 'normal_skill': 41, "
        "'active_skill': 42, 'special_skill': 43}";

    // The returned card belongs to the memory, which holds it in mainCards. Call it before reading
    // anything that looks the card up by its record id.
    LUserCard* own(const char* text) {
        memory->mainCards().add(LUserCard::createWithJson(json(text), LUserCard::CharacterKind));
        return memory->mainCards().last();
    }

    // The item is bound to the character with record 1 through 'main'. Using a record id again
    // puts the new item in place of the old, which lets a test change the gear without touching
    // the card. Pass "null" as gems to get an item without any slot data.
    LUserEquipCard* equip(unsigned recordId, unsigned cardId, const std::string& gems = "[]") {
        const auto text = engine::format("{'record_id': %u, 'card_id': %u, 'level': 1, 'main': 1, 'gem_info': %s}",
                                         recordId, cardId, gems.c_str());
        auto* item = LUserEquipCard::createWithJson(json(text), LUserCard::EquipKind);
        memory->updateEquipments(item);
        return item;
    }

    // The status numbers in slot order; an item without slots gives an empty list.
    static std::vector<unsigned> slotStates(LUserEquipCard* item) {
        std::vector<unsigned> states;
        for (const auto& slot : item->gemSet()) states.push_back(slot.status);
        return states;
    }
};

// Only gems with status 3 count. The second gem of item 32 has status 2, so type 24 level 2 gives
// its 40 hp twice, not three times.
TEST_F(Cards, TotalsAddEquipmentGemsAndSuit) {
    auto* fox = own(FOX);
    equip(31, 251, "[{'type': 21, 'level': 1, 'status': 3}, {'type': 23, 'level': 1, 'status': 3}]")->level(2);
    equip(32, 360, "[{'type': 24, 'level': 2, 'status': 3}, {'type': 24, 'level': 2, 'status': 2}]");
    equip(33, 460, "[{'type': 24, 'level': 2, 'status': 3}]");
    // Fills the card's own values, which the total_ methods then add gear, gems and suit to.
    fox->setTotalValue();
    EXPECT_EQ(std::tuple(fox->hp(), fox->damage(), fox->price()), std::tuple(225, 65, 330u));
    EXPECT_EQ(fox->totalPatk, 9 + 6);
    // Own 225, two gems of 40, 200 from the gear and 100 from the suit make 605.
    EXPECT_EQ(fox->total_hp_calculate(), 225 + 2 * 40 + 200 + 100);
    EXPECT_EQ(fox->total_damage_calculate(), 65 + 52);
    EXPECT_EQ(fox->total_armor_calculate(), 30);
    EXPECT_TRUE(fox->hasUpgradeEquip());

    std::vector<std::pair<unsigned, int>> gems;
    for (auto* gem : fox->getGems()) gems.emplace_back(gem->propId(), gem->amount());
    // A gem's prop id is type * 10 + level, so type 24 at level 2 is 242. Equal gems are merged
    // into one entry with their count.
    EXPECT_THAT(gems, ElementsAre(Pair(211, 1), Pair(231, 1), Pair(242, 2)));
}

// The bonus is worked out anew at each call. The loop swaps the item behind record 31 while the
// card keeps the same slot number, so a remembered bonus would show up as the result of the
// previous case.
TEST_F(Cards, TheSuitFollowsTheGearWornNow) {
    auto* fox = own(FOX);
    equip(32, 360);
    equip(33, 460);
    const struct {
        unsigned weapon;
        int hp, damage;
    } cases[] = {{240, 0, 0}, {251, 100, 0}, {252, 100, 20}, {260, 5400, 20}};
    for (const auto& expected : cases) {
        equip(31, expected.weapon);
        EXPECT_EQ(fox->equip_suit_bonus_attr(LUserCard::SuitHp), expected.hp) << expected.weapon;
        EXPECT_EQ(fox->equip_suit_bonus_attr(LUserCard::SuitDamage), expected.damage) << expected.weapon;
    }
    // An empty slot breaks the suit even though the item is still in memory.
    fox->weapon(0);
    EXPECT_EQ(fox->equip_suit_bonus_attr(LUserCard::SuitHp), 0);
}

TEST_F(Cards, GuildTechnologyIsTheOwners) {
    set(config->userEnergyInterval, 360);
    set(config->userEnergyLimit, 60);
    memory->guild(LGuild::create());
    memory->guild()->level(UINT_MAX);  // opens every building
    memory->guild()->researchLevel(2);
    LUserGuildTech::updateDatas(json("[{'type': 1, 'level': 1}, {'type': 2, 'level': 1}, {'type': 11, 'level': 1}]"));
    // Technology types 1 and 2 change the owner's energy: the interval falls from 360 to 300 and
    // the limit rises from 60 to 70.
    EXPECT_EQ(memory->hostProfile()->getUserEnergyInterval(), 300u);
    EXPECT_EQ(memory->hostProfile()->getUserEnergyLimit(), 70u);

    auto* fox = own("{'card_id': 10, 'level': 1}");
    fox->setTotalValue();
    // Type 11 at level 1 adds 30 hp to the card's 100 and 3 damage to its 40.
    EXPECT_EQ(std::pair(fox->total_hp_calculate(), fox->total_damage_calculate()), std::pair(130, 43));
    auto* rival = LOtherUser::create();
    rival->updateGuildTechs(json("[{'type': 11, 'level': 2}]"));
    // With the rival as context the card uses his level 2, which adds 70 and 7 instead; the
    // player's own technology must not be added on top.
    fox->context(rival);
    EXPECT_EQ(std::pair(fox->total_hp_calculate(), fox->total_damage_calculate()), std::pair(170, 47));
}

TEST_F(Cards, ABraveArenaCardReadsItsSnapshotWhileThatLives) {
    // A decoy: memory holds weapon 240 under the same record id as the snapshot's 260, so the
    // totals below are right only if the card reads the snapshot.
    equip(31, 240);
    LUserBraveArenaGuildTech::updateDatasForSelf(json("[{'type': 11, 'level': 1}, {'type': 11, 'level': 2}]"));
    // A null reply must leave the technology as it was. Of the two entries of type 11, level 2 is
    // the one in force.
    LUserBraveArenaGuildTech::updateDatasForSelf(json("null"));
    auto frozen = makeRef<LUserBraveArenaSelfCard>();
    frozen->parseJson(json(std::string("{'card': ") + FOX + R"(, 'mount': {'mount_id': 61}, 'weapon': {'record_id': 31,
        'card_id': 260, 'level': 1, 'gem_info': [{'type': 24, 'level': 2, 'status': 3}]}})"));
    // A reference of its own keeps the card alive after the snapshot is gone.
    const Ref<LUserCard> fox = frozen->user_card();
    fox->setTotalValue();
    // 225 of its own, 40 from the gem in the frozen weapon and 70 from the technology: 335.
    EXPECT_EQ(fox->total_hp_calculate(), 225 + 40 + 70);
    EXPECT_EQ(fox->total_damage_calculate(), 65 + 70 + 7);
    EXPECT_EQ(fox->getUserMount(), frozen->mount());
    // The card must not keep its snapshot alive nor point to a destroyed one, so its context turns
    // null here.
    frozen.reset();
    EXPECT_FALSE(fox->context());
}

TEST_F(Cards, GrowthStopsAtTheMaximumLevel) {
    table<LCardUpgradeSpec>("star, form, level, exp", "(5, 1, 1, 10), (5, 1, 2, 20), (5, 1, 3, 30), (5, 1, 4, 1)");
    auto* fox = own("{'card_id': 10, 'level': 1, 'exp': 4}");
    // The way to the top level costs 10 + 20 + 30 = 60, and 4 are already there. The row of level
    // 4 is not counted, as there is no level after it.
    EXPECT_EQ(fox->getRemainExp(), 56u);
    // Experience goes to a separate preview card, so trying out an upgrade does not alter the
    // original.
    auto* preview = fox->createEnhanceTargetCard();
    preview->gainExp(27);
    // 4 + 27 = 31 pays 10 and 20 for two levels and leaves 1.
    EXPECT_EQ(std::pair(preview->level(), preview->exp()), std::pair(3u, 1u));
    preview->gainExp(500);
    // 1 + 500 = 501 pays 30 for level 4; the other 471 stay as experience and buy nothing more.
    EXPECT_EQ(std::tuple(preview->level(), preview->exp(), preview->getRemainExp()), std::tuple(4u, 471u, 0u));
    EXPECT_THAT(fox->getFusePropsMap(), ElementsAre(Pair(101, 3)));
    EXPECT_EQ(fox->createEvolveTargetCard()->cardId(), 11u);
    // Card 11 has no further form, so its target is null and callers must check for that.
    EXPECT_FALSE(fox->createEvolveTargetCard()->createEvolveTargetCard());
}

// Gear is in a team only through 'main', the record id of its wearer. Setting that to 0 cuts the
// tie at once, although the character still stands in the team.
TEST_F(Cards, EquipmentIsInATeamWhenItsWearerIs) {
    auto* fox = own(FOX);
    auto* item = equip(31, 251, "[{'status': 2}, {'type': 24, 'level': 2, 'status': 3}]");
    memory->formation(LUserFormation::createWithJson(json("{'slot2': 1}")));
    EXPECT_TRUE(fox->isInBand() && item->asCard()->isInBand());
    EXPECT_EQ(item->asCard()->getEquipGemLevel(), 2u);
    // asCard and fromCard lead to the same object and back; a character card gives null.
    EXPECT_EQ(LUserEquipCard::fromCard(item->asCard()), item);
    EXPECT_FALSE(LUserEquipCard::fromCard(fox));
    item->main(0);
    EXPECT_FALSE(item->asCard()->isInBand());

    memory->userPeakArena(LUserPeakArena::createWithJson(json("{'formation_1': {}, 'formation_3': {'slot6': 1}}")));
    EXPECT_TRUE(fox->isInPeakArenaBand());
    // The index counts from 0 and the names in the reply from 1, so formation_3 is index 2. The
    // empty formation, the missing one and index 3 must all answer no.
    for (unsigned index : {0, 1, 2, 3}) {
        memory->peakArenaSelectFormationIndex(index);
        EXPECT_EQ(fox->isInSelectPeakArenaBand(), index == 2);
    }

    memory->dreamland(LUserDreamland::createWithJson(json("{'formation': {'601': {'slot1': 1}}}")));
    memory->curDreamlandCampaignSpec(LCampaignConfigSpec::create());
    // Dreamland teams are kept by campaign id, so the card counts only while the current campaign
    // is 601.
    EXPECT_FALSE(fox->isInDreamlandBand());
    memory->curDreamlandCampaignSpec()->campaign_id(601);
    EXPECT_TRUE(fox->isInDreamlandBand());
}

TEST_F(Cards, EquipmentSlotsBonusesAndEvolution) {
    // Without a reply the slots come from the specification. An empty list in the reply is padded
    // to four slots of status 0, but null gives no slots at all.
    EXPECT_THAT(slotStates(LUserEquipCard::create(LEquipSpec::getEquipById(240))), ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(slotStates(equip(31, 260)), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(slotStates(equip(31, 260, "null")), IsEmpty());
    EXPECT_FLOAT_EQ(equip(31, 251)->PAtkInc(), 0.075f);
    EXPECT_FLOAT_EQ(equip(31, 251)->HitInc(), 0);

    auto* fox = own(FOX);
    EXPECT_EQ(LUserEquipCard::createOriginEquip(31, fox, LUserCard::Weapon)->cardId(), 251u);
    // Character 10 comes with an original weapon but no original armor, so the latter is null.
    EXPECT_FALSE(LUserEquipCard::createOriginEquip(32, fox, LUserCard::Armor));
    for (auto [cardId, canEvolve] : {std::pair(240, true), {251, false}, {260, false}}) {
        auto* item = equip(31, cardId);
        // Evolution needs level 5, so nothing can evolve at level 1. At level 5 only item 240 can;
        // for 251 and 260 the level is not enough.
        EXPECT_FALSE(item->canEvolve());
        item->level(5);
        EXPECT_EQ(item->canEvolve(), canEvolve) << cardId;
    }
}

TEST_F(Cards, SkillsRiseOneLevelAtATime) {
    auto* fox = own(FOX);
    // Nothing is created where the character has no original skill for that place.
    EXPECT_FALSE(LUserSkill::createOriginSkill(43, fox, LUserCard::SpecialSkill));
    // The test adds no skill of its own; record 42 comes from the card's active_skill slot, and it
    // is tied to the card's record and the player.
    auto* skill = memory->getUserSkillByRecordId(42);
    EXPECT_EQ(std::tuple(skill->skillId(), skill->main(), skill->userId()), std::tuple(72u, 1u, PLAYER_ID));
    EXPECT_TRUE(skill->increaseSkillExp(35));
    // The first level costs 10 and leaves 25. That would pay the next level, 20, but one call
    // rises by one level at most.
    EXPECT_EQ(std::pair(skill->level(), skill->exp()), std::pair(2u, 25u));
    // Adding 0 therefore still rises: 25 - 20 = 5 at level 3.
    EXPECT_TRUE(skill->increaseSkillExp(0));
    // At the top level the call refuses and takes nothing, so the experience stays at 5.
    EXPECT_FALSE(skill->increaseSkillExp(100));
    EXPECT_EQ(std::pair(fox->getMaxSkillLevel(), skill->exp()), std::pair(3u, 5u));
}

TEST_F(Cards, PartnerBonusIsCappedByItsRow) {
    table<LPartnerSpec>("id, max_lvl, lv1_value, lv2_value, lv3_value, lv4_value", "(1, 3, 11, 22, 33, 44)");
    set(config->partnerExpLv2, 10);
    set(config->partnerExpLv3, 20);
    set(config->partnerExpLv4, 30);
    set(config->partnerExpLv5, 40);
    auto* partner = LUserPartner::createWithJson(json("{'partner_id': 1}"));
    // The value follows the experience at the time of asking. 10 is just enough for level 2, and
    // 99 would go past level 3, but max_lvl holds it at 33.
    for (auto [exp, value] : {std::pair(9u, 11u), {10, 22}, {99, 33}}) {
        partner->exp(exp);
        EXPECT_EQ(partner->value(), value);
    }
}

// Card 331 needs 80 pieces, of which souls may replace at most 0.5 * 80 = 40. With 30 souls, 50
// fragments are enough; with 60 souls only 40 count, so 39 fragments are one too few. A negative
// amount never fuses.
TEST_F(Cards, SoulsStandInForAShareOfTheFragments) {
    set(config->fragmentfusefactor, 0.5f);
    const struct {
        unsigned souls;
        int own;
        bool canFuse;
    } cases[] = {{30, 45, false}, {30, 50, true}, {60, 39, false}, {60, 40, true}, {0, 80, true}, {99, -1, false}};
    for (const auto& [souls, own, canFuse] : cases) {
        auto* prop = LUserProp::create(331, own);
        // The prop itself looks the souls up in memory, while LUserFragment is told their number.
        // Both paths must agree, so both are set.
        memory->props(Array<LUserProp>::create({LUserProp::create(641, souls)}));
        EXPECT_EQ(LUserFragment::create(prop, souls)->isCardFuse(), canFuse) << souls << " + " << own;
        EXPECT_EQ(prop->isCardFuse(), canFuse) << souls << " + " << own;
    }
    // For prop 900 only the second number decides: 20 are enough with none owned, and 99 owned do
    // not help 19.
    EXPECT_TRUE(LUserFragment::create(LUserProp::create(900, 0), 20)->isCardFuse());
    EXPECT_FALSE(LUserFragment::create(LUserProp::create(900, 99), 19)->isCardFuse());
    EXPECT_EQ(LUserProp::create(341, 0)->fuseCardStar(), 6u);

    auto* resin = LUserProp::create(411, 2);
    EXPECT_THAT(resin->getPropFuseMaterials(), ElementsAre(Pair(5, 4), Pair(6, 1)));
    // Asking for more than is there must take nothing, otherwise the next call for 2 would fail.
    EXPECT_FALSE(resin->use(3));
    EXPECT_TRUE(resin->use(2));
    EXPECT_EQ(resin->amount(), 0);
}

// Devoured spirit 404 has no specification, and the empty list stands where an object is expected;
// neither may upset the parsing.
TEST_F(Cards, SpiritPadsItsBattleCriesAndCountsWhatItDevoured) {
    auto* spirit = LUserSpirit::createWithJson(json(R"({'spirit_id': 51, 'level': 10, 'devoured_spirits': [52, 404, 51],
        'battlecry_fixed': {'level': 5, 'max_lv': 5, 'value': 9, 'max_val': 9}, 'battlecry_fixed_refreshed': [],
        'battlecries': [{'level': 5, 'max_lv': 5, 'value': 8, 'max_val': 9}]})"));
    EXPECT_EQ(spirit->attr(), 182u);
    EXPECT_TRUE(spirit->canBeDevourer());
    EXPECT_TRUE(spirit->battlecryFixedRefresh().empty());
    const auto cries = spirit->getAllBattlecries();
    // The fixed cry comes first, then the others, padded to three, so there are always four here.
    ASSERT_EQ(cries.size(), 4u);
    // The label says Max only when both level and value are at their limits. The second cry has
    // level 5 of 5 but value 8 of 9 and so shows its level.
    EXPECT_EQ(cries[0]->getLevelOfLocalized(), mlib::tr("(Max)"));
    EXPECT_EQ(cries[1]->getLevelOfLocalized(), "(" + mlib::trf("Lv%u", 5) + ")");
    // The filling cries are one shared object, so a change to one would show in both places.
    EXPECT_TRUE(!cries[1]->refresh() && cries[2]->refresh() && cries[2] == cries[3]);
}

// The bounds are inclusive: 180 is enough for star 4, while 149 misses the 150 of star 3 because
// talent adds nothing at level 0. Any breakthrough gives star 6, whatever the speed.
TEST_F(Cards, MountStarFollowsTheFlooredSpeed) {
    set(config->mountSpeed3, 150);
    set(config->mountSpeed4, 180);
    set(config->mountSpeed5, 258);
    const std::pair<const char*, unsigned> cases[] = {
        {"{'speed': 149, 'talent': 50, 'level': 0}", 2},
        {"{'speed': 120, 'talent': 15, 'level': 5}", 3},
        {"{'speed': 180, 'level': 1}", 4},
        {"{'speed': 150, 'talent': 12, 'level': 10}", 5},
        {"{'speed': 1, 'bkth_level': 1}", 6},
    };
    for (const auto& [text, star] : cases) EXPECT_EQ(LUserMount::createWithJson(json(text))->getStar(), star) << text;

    auto* elk = LUserMount::createWithJson(json("{'mount_id': 61, 'bkth_level': 2}"));
    EXPECT_EQ(elk->getName(), "Elk+2");
    EXPECT_THAT(elk->getDecomposeStoneRangeCount(), ElementsAre(3, 8));
    EXPECT_THAT(LUserMount::create(LMountSpec::getMountSpecById(62))->getDecomposeStoneRangeCount(), ElementsAre(1, 1));
    // A mount without specification gives an empty range instead of failing.
    EXPECT_THAT(LUserMount::create()->getDecomposeStoneRangeCount(), IsEmpty());
}

TEST_F(Cards, BreakthroughNeedsTalentAndSpeed) {
    set(config->mountSpeed5, 200);
    set(config->mountPromoteQuality, 25);
    auto* firstStep = LMountPromoteSpec::create();
    // Row 1 holds the speed a mount without breakthrough needs for its first step.
    firstStep->mountSpeed(250);
    set(config->mountPromoteSpecs, Dictionary<unsigned, LMountPromoteSpec>::create());
    config->mountPromoteSpecs().set(1, firstStep);

    const auto mounts = JsonView(json(R"([{'speed': 300, 'talent': 24}, {'speed': 175, 'talent': 25},
        {'speed': 200, 'talent': 25}, {'speed': 300, 'talent': 25, 'bkth_level': 1}])"))
                            .objects<LUserMount>();
    std::vector<std::pair<bool, bool>> answers;
    for (auto* mount : mounts) answers.emplace_back(mount->isCanBreakthrough(), mount->isSpeedEnoughToNextBKTHLevel());
    // Breaking through asks for talent 25 and speed 200 from the config; the second answer
    // compares with the row of the next step. Speed 200 passes the one but not the 250 of the
    // other, and a mount at step 1 finds no row 2, which means no.
    EXPECT_THAT(answers, ElementsAre(Pair(false, true), Pair(false, false), Pair(true, false), Pair(true, false)));

    auto* filter = LCardFilter::create();
    filter->star5(false);
    filter->star6(false);
    const auto shown = filter->filterMounts(mounts);
    // Speeds of 200 and more have star 5 and the broken-through mount star 6, so only the one with
    // 175 is left.
    EXPECT_TRUE(shown.size() == 1 && shown.first() == mounts[1]);
}

TEST_F(Cards, ImagesFallBackToTheCardId) {
    auto* fox = own(FOX);
    // Without an image name the card id takes its place. The suffix and the file type depend on
    // the size asked for: _spt.jpg for small, _l.png for large.
    EXPECT_EQ(fox->srcSmall(), "images/10_spt.jpg");
    fox->mainSpec()->image("fox");
    EXPECT_EQ(fox->srcLarge(), "images/fox_l.png");
    auto* item = equip(31, 251);
    item->cardSpec()->image("thorn");
    EXPECT_EQ(item->srcMedium(), "images/thorn_m.png");
}

// The live card and the frozen one share record 1 but differ in card and influence, so each pair
// of answers shows which set was read. Record 404 is in neither and must be passed over.
TEST_F(Cards, ABraveArenaTeamIsMadeOfTheFrozenCards) {
    table<LInfluenceSpec>("influence_id", "(81), (82)");
    own("{'record_id': 1, 'card_id': 11, 'influence': 81}");
    memory->braveArenaSelfCards(JsonView(json("[{'card_record_id': 1, 'card': {'card_id': 10, 'influence': 82}}]"))
                                    .objects<LUserBraveArenaSelfCard>());
    auto* team = LUserFormation::createWithJson(json("{'captain': 1, 'slot1': 1, 'slot2': 404}"));
    EXPECT_EQ(std::pair(team->supply(), team->supplyForBrave()), std::pair(15u, 12u));
    EXPECT_EQ(team->getInfluence(), LInfluenceSpec::getRecords()[0]);
    EXPECT_EQ(team->getInfluenceForBrave(), LInfluenceSpec::getRecords()[1]);
}

TEST_F(Cards, FilterByKindStarAndCoinCards) {
    set(config->idMainCoincardFilter, {12});
    const auto cards = Array<LUserCard>::create({own("{'card_id': 10}"), own("{'card_id': 11}"), own("{'card_id': 12}"),
                                                 equip(31, 240)->asCard(), equip(32, 360)->asCard()});
    auto* filter = LCardFilter::create();
    const auto shown = [&] {
        std::vector<unsigned> ids;
        for (auto* card : filter->filterCards(cards)) ids.push_back(card->cardId());
        return ids;
    };
    // Gear is hidden until its kind is switched on.
    EXPECT_THAT(shown(), ElementsAre(10, 11, 12));
    filter->star1(false);
    filter->star6(false);
    EXPECT_THAT(shown(), ElementsAre(10));
    filter->setFlags(LCardFilter::CoinCardRule);
    // Card 12, listed as a coin card in the config, now passes although its star is switched off;
    // card 11 stays hidden.
    EXPECT_THAT(shown(), ElementsAre(10, 12));
    filter->frog(false);
    // Kinds must be cleared before weapon is chosen, or the characters would remain in the list.
    filter->unSelectAllType();
    filter->weapon(true);
    EXPECT_THAT(shown(), ElementsAre(240));
    EXPECT_EQ(filter->filterCards(memory->equipments()).size(), 1u);
}

TEST_F(Cards, FormationKeepsAnEmptySlotForTheFriend) {
    own("{'record_id': 101, 'card_id': 10}");
    own("{'record_id': 103, 'card_id': 12}");
    auto* team = LUserFormation::createWithJson(json("{'slot1': 101, 'slot3': 103, 'friend_pos': 9}"));
    // The friend position 9 is outside the team, so the first empty slot, index 1, is held for the
    // friend and left out of the list.
    EXPECT_THAT(team->slotsShow(), ElementsAre(0, 2, 3, 4, 5));
    EXPECT_EQ(team->supply(), 15u);
    EXPECT_TRUE(team->isCardInBandForFamily(2));
    EXPECT_EQ(team->getSlotForRecordId(555), -1);

    auto* helper = LOtherUser::create();
    helper->captain(own("{'record_id': 555}"));
    team->useCandidate(helper);
    // Positions count from 1 and slots from 0: the friend stands at position 2, which is slot 1.
    EXPECT_EQ(team->getRecordIdForPosition(2), 555u);
    team->swap(0, 1);
    // Slot 6 does not exist, so this swap must do nothing.
    team->swap(0, 6);
    // The friend's card is not the player's own and is written as 0; the 0 at the front is its new
    // place after the swap.
    EXPECT_EQ(team->getBandParam(), "0,101,103,0,0,0");
    EXPECT_EQ(std::pair(team->friendPos(), team->getSlotForRecordId(555)), std::pair(1, 0));
    EXPECT_THAT(team->slotsShow(), ElementsAre(1, 2, 3, 4, 5));

    team->takeOff(101);
    EXPECT_THAT(takeShownScreens(), IsEmpty());
    // Card 103 is the last of the player's own. The friend does not count, so the removal is
    // refused with a message and the team stays as it was.
    team->takeOff(103);
    EXPECT_THAT(takeShownScreens(), ElementsAre(mlib::tr("你的小队中至少要有一张zu卡牌。")));
    EXPECT_EQ(team->getBandParam(), "0,0,103,0,0,0");

    team->slots({1, 2, 3, 4, 5, 6});
    // Setting the slots does not rebuild the list by itself. With all six filled there is no empty
    // slot to hold back, so all are shown.
    team->refreshSlotsShow();
    EXPECT_EQ(team->slotsShow().size(), 6u);
}

}  // namespace

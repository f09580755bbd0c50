/*
 * Fills spec tables with small sets of rows and checks what the card, skill, equipment, prop,
 * legend, dialogue and shop lookups make of them. A test passes the tail of an insert statement to
 * load, which leaves the rows readable through the static lookups of that spec class, and then
 * compares the ids or values that come back. Many rows are placed out of order, hidden or
 * malformed on purpose, so the expected lists show sorting, filtering and parsing at once. Where
 * one table refers to another, the referred table is loaded first.
 */
#include "tests/specs/TablesTest.h"

#include "Classes/specs/LBraveArenaSpec.h"
#include "Classes/specs/LConversationConfigSpec.h"
#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LEquipUpgradeSpec.h"
#include "Classes/specs/LGuildShopConfigSpec.h"
#include "Classes/specs/LLegendCardSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPartnerSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSkillLevelSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/specs/LSpiritSpec.h"

TEST_F(TablesTest, CardsAreListedByKind) {
    load<LPartnerSpec>("(id, place1, place3, lv2_value) VALUES (3, 11, 12, 50), (7, 0, 0, 0)");
    load<LMainSpec>(
        "(card_id, type, family_id, star, form, rank, is_show, partner) VALUES (1, 1, 3, 1, 0, 0, 1, '7,99,3'),"
        "(2, 1, 2, 5, 0, 0, 1, ''), (3, 1, 2, 4, 1, 0, 0, ''), (4, 2, 8, 3, 0, -1, 1, ''), (5, 2, 9, 2, 0, 0, 0, ''),"
        "(6, 1, 2, 5, 0, 0, 0, '')");
    const auto ids = [](Array<LMainSpec> cards) { return column(cards, &LMainSpec::cardId); };
    // Card 3 leads with four stars because its form is 1. The rest go by falling stars, and the
    // tie between 2 and 6 keeps the lower id first. Cards with is_show 0 stay in this list.
    EXPECT_THAT(ids(LMainSpec::getCardsSorted(1)), ElementsAre(3, 2, 6, 1));
    // Rank outweighs stars here: card 4 has three stars against two, but its rank of -1 puts it
    // behind card 5.
    EXPECT_THAT(ids(LMainSpec::getCardsSorted(2)), ElementsAre(5, 4));
    // The cards left out, 3, 5 and 6, are the ones with is_show 0.
    EXPECT_THAT(ids(LMainSpec::getCardsNotForm(3)), ElementsAre(1, 2, 4));
    EXPECT_THAT(ids(LMainSpec::getCardsForGallery(true)), ElementsAre(4, 2, 1));
    // Card 3 has the fewest stars of family 2 but is passed over, being hidden and of form 1.
    // Cards 2 and 6 then tie at five stars and the first one wins.
    EXPECT_EQ(LMainSpec::getMinStarCardByFamilyId(2)->cardId(), 2u);

    // The order of the partner text is kept, and the unknown id 99 is dropped without an error;
    // the log check at the end would catch one.
    EXPECT_THAT(column(LMainSpec::getCardById(1)->partners(), &LPartnerSpec::id), ElementsAre(7, 3));
    // Empty places are squeezed out, whereas level values keep a fixed five slots with zeros, so
    // an index there still tells the level.
    EXPECT_THAT(LPartnerSpec::getSpecById(3)->places(), ElementsAre(11, 12));
    EXPECT_THAT(LPartnerSpec::getSpecById(3)->levelValues(), ElementsAre(0, 50, 0, 0, 0));

    // Id 0 means no card and returns null quietly. Only the lookup of 77 adds an error.
    EXPECT_FALSE(LMainSpec::getCardById(0));
    EXPECT_FALSE(LMainSpec::getCardById(77));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("can't find m spec for 77")));
}

TEST_F(TablesTest, SkillScriptsSurviveShortCells) {
    load<LSkillSpec>(
        "(skill_id, action_cast_spell, action_params, rule, shake, upgrade_desc_param) VALUES"
        "(1, 'orb:0.5,0.25,3,1.2,zap,extra|bare|half:1', '0.3,x,0.2', '1/3', 2, '5,6'), (2, '', '', '4', 3, '')");
    auto* skill = LSkillSpec::getSkillById(1);
    // Steps are split at the bar, and a colon parts the name from its comma-separated fields.
    // Surplus fields such as "extra" are ignored, and a step may have no fields or just the first.
    ASSERT_EQ(skill->castSpell().size(), 3u);
    const auto& step = skill->castSpell()[0];
    EXPECT_EQ(std::tuple(step.name, step.anchor.y, step.type, step.fixedScale, step.sound),
              std::tuple("orb", 0.25f, 3u, 1.2f, "zap"));
    EXPECT_EQ(skill->castSpell()[1].name, "bare");
    EXPECT_EQ(skill->castSpell()[2].anchor.x, 1);
    EXPECT_THAT(skill->hit(), IsEmpty());
    EXPECT_EQ(skill->getDurationOfHit(0), 0);
    // The delays come from action_params by position. The unreadable "x" and the absent fourth
    // value both give 0, without shifting the 0.2 that follows.
    EXPECT_EQ(std::tuple(skill->getDelayCastSpell(), skill->getDelayHit(), skill->getDelayRecover(),
                         skill->getDelayMultiKill()),
              std::tuple(0.3f, 0.f, 0.2f, 0.f));
    EXPECT_THAT(skill->getRule(), ElementsAre(1, 3));
    EXPECT_THAT(skill->upgradeDescParams(), ElementsAre(5, 6));
    EXPECT_EQ(skill->shakeStrength(), 5);
    // A rule with one number is padded with 0, so callers can count on two entries.
    EXPECT_THAT(LSkillSpec::getSkillById(2)->getRule(), ElementsAre(4, 0));
    EXPECT_EQ(LSkillSpec::getSkillById(2)->shakeStrength(), 0);

    EXPECT_EQ(LSkillLevelSpec::getMaxLevel(), 0u);
    load<LSkillLevelSpec>("(level, exp_gap) VALUES (3, 30), (1, 10), (2, 20)");
    EXPECT_EQ(LSkillLevelSpec::getMaxLevel(), 3u);
    // The gap stored on a level is the price of reaching it: from level 1 the sum is 20 + 30, and
    // the 10 of level 1 itself is not counted.
    EXPECT_EQ(LSkillLevelSpec::getToMaxLevelExp(1), 50u);
}

TEST_F(TablesTest, MountsSpiritsAndEquipmentHaveTheirOrdersAndPictures) {
    load<LMountSpec>(
        "(id, speed, talent, is_show) VALUES (7, 125, '120,150;100,140', 1), (8, 125, '0,5;90,130;7', 1), (9, 100, '', 1)");
    // Slower mounts come first, and equal speeds put the higher id first.
    EXPECT_THAT(column(LMountSpec::getCardsForGallery(true), &LMountSpec::id), ElementsAre(9, 8, 7));
    // The range spans all pairs: the lowest start, 100, and the highest end, 150, each divided by
    // 100. For mount 8 the pair starting at 0 and the lone 7 are left out, leaving 90 to 130.
    EXPECT_EQ(LMountSpec::getMountSpecById(7)->getTalentRange(), "1.00 - 1.50");
    EXPECT_EQ(LMountSpec::getMountSpecById(8)->getTalentRange(), "0.90 - 1.30");
    EXPECT_EQ(LMountSpec::getMountSpecById(7)->srcSmall(), "images/7_2_spt.jpg");

    load<LSpiritSpec>(
        "(spirit_id, star, image, is_show) VALUES (1, 2, 'wisp', 1), (2, 1, '', 1), (3, 2, '', 1), (4, 1, '', 0)");
    EXPECT_THAT(column(LSpiritSpec::getCardsForGallery(true), &LSpiritSpec::spiritId), ElementsAre(2, 3, 1));
    EXPECT_EQ(LSpiritSpec::getSpiritById(1)->srcLarge(), "images/wisp_l.png");

    load<LEquipSpec>(
        "(card_id, type, star, rank, is_show) VALUES (1, 4, 3, 1, 1), (2, 4, 3, 1, 1), (3, 4, 5, 0, 1), (4, 4, 1, 0, 0), (5, 8, 1, 2, 1)");
    // Rank 1 beats the five stars of card 3, and the tie goes to the higher id. Unlike the main
    // cards, hidden equipment is missing from the sorted list.
    EXPECT_THAT(column(LEquipSpec::getCardsSorted(4), &LEquipSpec::card_id), ElementsAre(2, 1, 3));
    EXPECT_THAT(column(LEquipSpec::getCardsForGallery(true), &LEquipSpec::card_id), ElementsAre(3, 2, 1, 5));
}

TEST_F(TablesTest, LevellingEquipmentStopsAtTheBudgetOrAGap) {
    load<LEquipUpgradeSpec>("VALUES (3, 0, 1, 10), (3, 0, 2, 20), (3, 1, 3, 999), (3, 0, 3, 30), (3, 0, 5, 50)");
    // The cost of the starting level counts too. A budget of -1 sets no limit, so 10 + 20 + 30 is
    // summed until level 4 is missing; the 999 row has another second key. With 59 the third step
    // no longer fits, and the total stays at 30 rather than being filled up to the budget.
    for (const auto& [budget, total] : std::map<int, unsigned>{{-1, 60}, {5, 0}, {30, 30}, {59, 30}}) {
        EXPECT_EQ(LEquipUpgradeSpec::getToMaxLevelCost(LEquipUpgradeSpec::getSpec(3, 0, 1), budget), total) << budget;
    }
}

TEST_F(TablesTest, PropPicturesFollowTheirGrammar) {
    const struct {
        const char *text, *small, *medium;
        // The text holds a base name, then suffixes after the semicolon, then masks after each
        // hash. Without a base name the prop id is used, a missing suffix falls back to its
        // default, a bare hash counts as 1, and masks 1 and 2 combine to 3.
        unsigned mask;
    } cases[] = {
        {"", "images/123_spt.jpg", "images/123_m.png", 0},
        {"#", "images/123_spt.jpg", "images/123_m.png", 1},
        {"box;_s.png|_b.png#2", "images/box_s.png", "images/box_b.png", 2},
        {"box;_s.png#1#2", "images/box_s.png", "images/box_m.png", 3},
    };
    // One object serves all cases, so parseImage must also clear what the previous text set;
    // otherwise "_b.png" would leak into the last case.
    auto* prop = LPropSpec::create();
    prop->prop_id(123);
    for (const auto& each : cases) {
        prop->parseImage(each.text);
        EXPECT_EQ(std::tuple(prop->srcSmall(), prop->srcMedium(), prop->maskFlags()),
                  std::tuple(each.small, each.medium, each.mask));
    }
}

TEST_F(TablesTest, FragmentsAreFoundByTheirCard) {
    configure("('id.prop.universal_clone', 641)");
    load<LMainSpec>("(card_id, fragment_id) VALUES (10, 641), (11, 2)");
    load<LPropSpec>("(prop_id, family, property) VALUES (3, 21, '10'), (1, 33, '10'), (2, 33, '11')");
    // Prop 1 qualifies through its card: property 10 names the card whose fragment_id equals the
    // configured 641. Prop 3 names the same card but belongs to family 21, and the card of prop 2
    // has another fragment.
    EXPECT_THAT(column(LPropSpec::getBrellanLikeFragments(), &LPropSpec::prop_id), ElementsAre(1));
    EXPECT_EQ(LPropSpec::getPropByFamilyAndProperty(33, 10)->prop_id(), 1u);
}

TEST_F(TablesTest, LegendsSkipUnknownMaterials) {
    load<LMainSpec>("(card_id, name) VALUES (1, 'fox'), (501, 'owl')");
    load<LSpiritSpec>("(spirit_id, name) VALUES (2, 'wisp')");
    load<LLegendCardSpec>(
        "(card_id, type, rank, place2_id, place2_level, place8_id) VALUES (1, 1, 5, 501, 30, 0), (2, 2, -1, 2, 9, 66), (3, 3, 0, 501, 4, 0)");
    // Materials are resolved during the load, so the cards and spirits must already be there. The
    // message gives the card, the place and the unknown id.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("legend spec spirit at 2, 8, 66")));
    const auto legends = LLegendCardSpec::getLegendCards();
    EXPECT_EQ(legends, LLegendCardSpec::getRecords());
    // The records themselves are sorted by rank, -1, 0, 5, so the rows appear as 2, 3, 1. The type
    // decides whether an id is looked up among cards or spirits; type 3 finds neither a name nor
    // materials, even though card 501 exists.
    EXPECT_EQ(std::tuple(legends[0]->getName(), legends[1]->getName(), legends[2]->getName()),
              std::tuple("wisp", "", "fox"));
    EXPECT_EQ(legends[0]->materials().size(), 1u);
    EXPECT_TRUE(legends[1]->materials().empty());
    EXPECT_EQ(legends[2]->materials()[0], LMainSpec::getCardById(501));
    EXPECT_EQ(legends[2]->getMaterialLevel(501), 30u);
}

TEST_F(TablesTest, ConversationsSkipUnknownLines) {
    load<LDialogueConfigSpec>("(dialogue_id) VALUES (5), (7)");
    load<LConversationConfigSpec>("(conversation_id, dialogue) VALUES (1, '7,6,5'), (2, '6'), (3, '')");
    const auto linesOf = [](unsigned id) { return LConversationConfigSpec::getConversationById(id)->getDialogs(); };
    EXPECT_THAT(column(linesOf(1), &LDialogueConfigSpec::dialogue_id), ElementsAre(7, 5));
    EXPECT_FALSE(linesOf(2));
    EXPECT_FALSE(linesOf(3));
}

TEST_F(TablesTest, BraveArenaEndsAtItsHighestStage) {
    EXPECT_EQ(LBraveArenaSpec::getMaxID(), 0u);
    load<LBraveArenaSpec>("(id, image) VALUES (3, 'a,b'), (1, ''), (2, '')");
    EXPECT_EQ(LBraveArenaSpec::getMaxID(), 3u);
    EXPECT_EQ(LBraveArenaSpec::getSpec(3)->getImage(1), "b");
    // The index is zero-based, and one past the end yields a default picture.
    EXPECT_EQ(LBraveArenaSpec::getSpec(3)->getImage(2), "misc_box_silver_close.png");
}

TEST_F(TablesTest, GuildShopLevelsAreSearchedUpToTheFirstGap) {
    tables.execute(
        "CREATE TABLE guild_shop_configs (level, shelf, guild_level DEFAULT 1, name DEFAULT '', upgrade_cost DEFAULT 0)");
    load<LGuildShopConfigSpec>("(level, shelf) VALUES (2, '5,6'), (1, '5'), (4, '7')");
    EXPECT_EQ(LGuildShopConfigSpec::getShopItemLevel(6), 2);
    // Item 7 is sold at level 4, but the search counts up from 1 and ends at the missing level 3,
    // so it reports -1.
    EXPECT_EQ(LGuildShopConfigSpec::getShopItemLevel(7), -1);
}

/*
 * Checks the rules behind the equipment and skill views as plain functions, with no view on stage.
 * Pieces and heroes are built on spec rows made on the spot, which carry only the fields that the
 * rules under test need. The skill tests work on texts and numbers alone.
 */
#include <gmock/gmock.h>

#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/views/equip/EquipRules.h"
#include "Classes/views/skills/LSkillUpgradeCellView.h"

namespace {

// The defaults describe one ordinary piece, so a test names only the values in which two pieces
// differ.
LUserEquipCard* piece(unsigned professions, unsigned maxLevel = 20, unsigned star = 3, unsigned level = 1,
                      unsigned cardId = 60130) {
    LEquipSpec* row = LEquipSpec::create();
    row->profession(professions);
    row->max_level(maxLevel);
    row->star(star);
    row->card_id(cardId);
    LUserEquipCard* item = LUserEquipCard::create(row);
    item->level(level);
    return item;
}

LUserCard* hero(unsigned profession) {
    LMainSpec* row = LMainSpec::create();
    row->profession(profession);
    return LUserCard::create(row);
}

TEST(EquipRules, APieceSuitsTheProfessionsItSharesABitWith) {
    const struct {
        unsigned mask, profession;
        bool suits, firstChoice;
    } cases[] = {
        {1, 1, true, true}, {2, 1, false, false}, {15, 4, true, true}, {5, 4, true, false}, {0, 8, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(equip::suits(piece(c.mask), hero(c.profession)), c.suits) << c.mask << " for " << c.profession;
        EXPECT_EQ(equip::isFirstChoice(piece(c.mask), hero(c.profession)), c.firstChoice) << c.mask;
    }
    EXPECT_FALSE(equip::suits(piece(15), nullptr));
}

TEST(EquipRules, PiecesComeByTopLevelStarLevelAndThenTheLowerId) {
    // A negative result puts the first piece ahead. Each comparison leaves the keys before the
    // tested one equal, so that key alone decides.
    EXPECT_LT(equip::comparePieces(piece(1, 30), piece(1, 20)), 0);
    EXPECT_LT(equip::comparePieces(piece(1, 20, 4), piece(1, 20, 3)), 0);
    EXPECT_LT(equip::comparePieces(piece(1, 20, 3, 9), piece(1, 20, 3, 2)), 0);
    EXPECT_LT(equip::comparePieces(piece(1, 20, 3, 2, 60130), piece(1, 20, 3, 2, 60230)), 0);
    EXPECT_EQ(equip::comparePieces(piece(1), piece(1)), 0);
}

TEST(EquipRules, FloatsReadAsATextStreamWritesThem) {
    EXPECT_EQ(equip::floatText(1430), "1430");
    EXPECT_EQ(equip::floatText(12.5f), "12.5");
    // A stream keeps six significant digits by default, so seven digits turn into the exponent
    // form and lose the last one.
    EXPECT_EQ(equip::floatText(1234567), "1.23457e+06");
}

TEST(SkillRules, AGainFindsItsTierByTheFirstOutcomeThatGivesIt) {
    // The entry without a number pair is dropped, which leaves four. A gain of 20 occurs twice and
    // the earlier one, at index 1, wins; a gain that is not listed gives the size of the list, 4.
    const auto outcomes = skills::outcomes("10,70;20,25;50,5;bad;20,1");
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_EQ(outcomes[1].percent, 25u);
    EXPECT_EQ(skills::tierOf(outcomes, 10), 0u);
    EXPECT_EQ(skills::tierOf(outcomes, 20), 1u);
    EXPECT_EQ(skills::tierOf(outcomes, 50), 2u);
    EXPECT_EQ(skills::tierOf(outcomes, 7), 4u);
}

TEST(SkillRules, ADescriptionEndsBeforeItsLastXAndItsValuesGrowWithTheLevel) {
    EXPECT_EQ(skills::descriptionText("Урон x1 и x2"), "Урон x1 и ");
    EXPECT_EQ(skills::descriptionText("Урон %"), "Урон %");
    // The value is the second argument times the level over 100, with one decimal: 30 x 5 / 100 =
    // 1.5, and 30 x 10 / 100 keeps its zero as 3.0. A percent sign in the description is carried
    // over to the value.
    EXPECT_EQ(skills::valueText("Урон", 30, 5), "1.5");
    EXPECT_EQ(skills::valueText("Урон %", 30, 4), "1.2%");
    EXPECT_EQ(skills::valueText("Урон", 30, 10), "3.0");
}

}  // namespace

/*
 * Dresses made-up heroes in equipment from the spec table and checks what the equipment page and
 * the suit banner show for them. A hero is built with its suit bonuses, given three pieces, and
 * only then handed to the view, which works out the reached levels from the pieces' stars and
 * forms. The page is looked at through plain row values, so that a whole panel can be compared in
 * one expectation. The fixture keeps one page for a whole test, which lets the tests see what
 * carries over from one hero to the next.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/views/equip/LEquipSuitScroll.h"
#include "Classes/views/equip/LEquipView.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "tests/views/cardlist/CardListTest.h"

namespace {

using engine::Color3;

// The text colours of a reached six-star row, a reached five-star row and a row not reached.
constexpr Color3 SIX_STARS{255, 166, 51}, FIVE_STARS{225, 107, 255}, GREY{107, 107, 107};

/// One row of the suit panel as the player sees it.
struct Row {
    bool shown;
    std::string stars;
    // Shared by the star text and the suit's name.
    Color3 colour;
    std::string star;
    // Image name of the bonus icon, which the row's title repeats.
    std::string icon;
    std::string bonus;
};

// Goes through the colour channel by channel and covers all the fields. A field added to Row must
// be added here and to the printer below, or a difference in it goes unnoticed.
bool operator==(const Row& a, const Row& b) {
    return std::tie(a.shown, a.stars, a.colour.r, a.colour.g, a.colour.b, a.star, a.icon, a.bonus) ==
           std::tie(b.shown, b.stars, b.colour.r, b.colour.g, b.colour.b, b.star, b.icon, b.bonus);
}

// Used by the test library to print rows that differ. The channels are turned into int so that
// they print as numbers.
std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << (row.shown ? "shown " : "hidden ") << '"' << row.stars << "\" (" << int{row.colour.r} << ", "
               << int{row.colour.g} << ", " << int{row.colour.b} << ") " << row.star << ' ' << row.icon << ' '
               << row.bonus;
}

class EquipPage : public CardListTest {
protected:
    // Weapons, armours and necklaces of the sample world by star and form: 50 is five stars at form 0, 60 six stars.
    static constexpr unsigned WEAPON = 60100, ARMOR = 61200, NECKLACE = 62100;

    // The page is loaded before any hero exists, so a test begins with a page that has been given
    // no card.
    EquipPage() { page = add(engine::loadLayout<LEquipView>("EquipPage.ccbi", engine::winSize())); }

    /// A hero of six stars at most whose suit has the given bonuses (type and value of levels 1 to 3, then six stars).
    LUserCard* hero(const std::array<std::pair<int, int>, 4>& bonuses) {
        LMainSpec* row = LMainSpec::create();
        // The row belongs to no spec table, so the fixture holds a reference to it for as long as
        // the test may use the card built on it.
        rows.push_back(row);
        row->name("Лис");
        row->star(5), row->maxStar(6), row->yieldType(2), row->maxLevel(60);
        // A type and value of 0 mean that the suit has no bonus at that level.
        row->equipbonus1Type(bonuses[0].first), row->equipbonus1Value(bonuses[0].second);
        row->equipbonus2Type(bonuses[1].first), row->equipbonus2Value(bonuses[1].second);
        row->equipbonus3Type(bonuses[2].first), row->equipbonus3Value(bonuses[2].second);
        row->equipbonus4Type(bonuses[3].first), row->equipbonus4Value(bonuses[3].second);
        LUserCard* card = LUserCard::create(row);
        // Heroes and pieces draw on one counter, so no two records made here share an id.
        card->recordId(++lastRecord);
        card->level(1);
        memory.mainCards().add(card);
        return card;
    }
    // Types 1, 2 and 3 show as the hp, atk and armor icons. The six-star bonus is again of type 2,
    // but at 160 instead of 80, so its text tells it from level 2.
    LUserCard* fullSuit() { return hero({{{1, 400}, {2, 80}, {3, 40}, {2, 160}}}); }

    /// Dresses the hero in pieces of these star and form codes: weapon, armour, necklace.
    void wear(LUserCard* card, unsigned weapon, unsigned armor, unsigned necklace) {
        const auto piece = [&](unsigned family, unsigned code) {
            // The id is the family's base plus the code: a weapon of code 53 is 60100 + 53 =
            // 60153, which has to be in the spec table.
            auto* item = LUserEquipCard::create(LEquipSpec::getEquipById(family + code));
            item->recordId(++lastRecord);
            // The link is kept on both sides: the piece names its hero here, and the hero gets the
            // piece's record id below.
            item->main(card->recordId());
            memory.equipments().add(item);
            return item->recordId();
        };
        card->weapon(piece(WEAPON, weapon));
        card->armor(piece(ARMOR, armor));
        card->necklace(piece(NECKLACE, necklace));
    }

    // Reads row n, counted from 1, out of the page's named nodes. On the way it checks that the
    // title is visible exactly when the row is, and that title and row agree in icon and colour. A
    // mismatch is reported with n but does not stop the reading.
    static Row row(int n) {
        const std::string end = "_" + std::to_string(n);
        auto* stars = cast<engine::Label>(named("lblStarName" + end));
        auto* title = named("spriteEquipSuitTitleIcon" + end);
        auto* icon = cast<engine::Sprite>(named("spriteEquipSuitIcon" + end));
        EXPECT_EQ(title->isVisible(), named("layerEquipSuitItem" + end)->isVisible()) << n;
        EXPECT_EQ(cast<engine::Sprite>(title)->imageName(), icon->imageName()) << n;
        EXPECT_EQ(cast<engine::Label>(named("lblSuitName" + end))->color(), stars->color()) << n;
        return {named("layerEquipSuitItem" + end)->isVisible(),
                stars->text(),
                stars->color(),
                cast<engine::Sprite>(named("spriteEquipSuitStar" + end))->imageName(),
                icon->imageName(),
                cast<engine::Label>(named("lblEquipSuitDesc" + end))->text()};
    }
    static std::vector<Row> rows1To4() { return {row(1), row(2), row(3), row(4)}; }
    static bool panelShown() { return named("layerEquipSuit")->isVisible(); }
    // The rows sit in a layer of their own, which folding hides while the panel around it stays
    // visible.
    static bool rowsShown() { return named("layerEquipSuitView")->isVisible(); }

    LEquipView* page = nullptr;
    std::vector<Ref<LMainSpec>> rows;
};

// Star images of a reached five-star row, a reached six-star row and a row not reached.
const std::string LIT = "misc_equip_suit_star.png", LIT6 = "misc_equip_suit_star_6.png",
                  OUT = "misc_equip_suit_star_d.png";

TEST_F(EquipPage, SuitRowsLightTheLevelsThatEveryPieceReaches) {
    const struct {
        const char* gear;
        unsigned weapon, armor, necklace;
        bool lit1, lit2, lit3, lit6;
    } cases[] = {
        {"one piece below five stars", 42, 53, 60, false, false, false, false},
        {"a five-star weapon at form 1 among six-star pieces", 51, 60, 60, true, false, false, false},
        {"five stars at forms 2 and 3", 53, 52, 53, true, true, false, false},
        {"all six stars", 60, 60, 60, true, true, true, true},
    };
    // The weakest piece decides. With codes 53, 52 and 53 the lowest form is 2, so levels 1 and 2
    // light up and 3 stays grey. With 51, 60 and 60 the six-star pieces pass for any five-star
    // level, but the weapon stops the suit at level 1. One piece of code 42 is below five stars
    // and leaves all rows grey.
    for (const auto& c : cases) {
        LUserCard* fox = fullSuit();
        wear(fox, c.weapon, c.armor, c.necklace);
        page->userCard(fox);
        // A level not reached keeps its row and its bonus text; only the colour, the star and the
        // icon change.
        const auto five = [](bool lit, int level, const char* icon, const char* bonus) {
            return Row{true,
                       "5        +" + std::to_string(level),
                       lit ? FIVE_STARS : GREY,
                       lit ? LIT : OUT,
                       std::string(icon) + (lit ? ".png" : "_d.png"),
                       bonus};
        };
        // The six-star row has no form to name, so its text ends in blanks where the others show
        // the level.
        EXPECT_THAT(rows1To4(),
                    testing::ElementsAre(five(c.lit1, 1, "icon_hp", "+400"), five(c.lit2, 2, "icon_atk", "+80"),
                                         five(c.lit3, 3, "icon_armor", "+40"),
                                         Row{true, "6         ", c.lit6 ? SIX_STARS : GREY, c.lit6 ? LIT6 : OUT,
                                             c.lit6 ? "icon_atk.png" : "icon_atk_d.png", "+160"}))
            << c.gear;
    }
}

TEST_F(EquipPage, ASuitOfLevelsOneAndThreeFillsTheFirstTwoRowsAndAnUnknownSixStarBonusStillShowsItsValue) {
    // A full suit goes first so that its four rows are filled, and anything the next hero fails to
    // overwrite would show.
    LUserCard* full = fullSuit();
    wear(full, 53, 53, 53);
    page->userCard(full);
    // No bonus at level 2 and none at six stars. The lowest piece is five stars at form 3, so
    // levels 1 and 3 are both reached, and level 3 moves up into the second row.
    LUserCard* gapped = hero({{{1, 300}, {0, 0}, {3, 30}, {0, 0}}});
    wear(gapped, 53, 53, 60);
    page->userCard(gapped);
    const std::vector<Row> shown = rows1To4();
    EXPECT_EQ(shown[0], (Row{true, "5        +1", FIVE_STARS, LIT, "icon_hp.png", "+300"}));
    EXPECT_EQ(shown[1], (Row{true, "5        +3", FIVE_STARS, LIT, "icon_armor.png", "+30"}));
    EXPECT_FALSE(shown[2].shown);
    // The six-star suit of no known kind keeps the icons it had, but not the value of the hero shown before.
    EXPECT_EQ(shown[3], (Row{true, "6         ", GREY, OUT, "icon_atk_d.png", "+0"}));
}

TEST_F(EquipPage, ThePanelStartsFoldedKeepsItsFoldAcrossHeroesAndHidesForAHeroWithoutSuits) {
    EXPECT_FALSE(panelShown());
    LUserCard* fox = fullSuit();
    wear(fox, 53, 53, 53);
    page->userCard(fox);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(rowsShown());
    // The names run against the effect: tapping the button named Fold opens the rows, and the one
    // named Unfold, tapped further down, closes them.
    tap(named("btnEquipSuitFold"));
    EXPECT_TRUE(rowsShown());
    LUserCard* wolf = fullSuit();
    // Pieces at form 0 reach no level, yet the panel stays open: it depends on the suit having
    // bonuses, not on their being reached.
    wear(wolf, 50, 50, 50);
    page->userCard(wolf);
    EXPECT_TRUE(rowsShown());
    tap(named("btnEquipSuitUnfold"));
    page->userCard(fox);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(rowsShown());

    LUserCard* plain = hero({{{0, 0}, {0, 0}, {0, 0}, {0, 0}}});
    // These pieces would reach level 3, so it is the lack of bonuses alone that hides the panel.
    wear(plain, 53, 53, 53);
    page->userCard(plain);
    EXPECT_FALSE(panelShown());
    page->userCard(nullptr);
    EXPECT_FALSE(panelShown());
}

/// The banner of a suit just completed, and its unrolling from the first roller outwards.
TEST_F(EquipPage, TheSuitBannerNamesTheBonusGainedAndUnrollsToItsRollers) {
    const struct {
        unsigned weapon, formTips;
        const char* text;
        const char* icon;
        const char* bonus;
    } cases[] = {
        {53, 3, "Бонус комплекта 5★+3 получен!", "icon_armor.png", "+40"},
        {52, 2, "Бонус комплекта 5★+2 получен!", "icon_atk.png", "+80"},
        {53, 0, "Бонус комплекта 5★+0 получен!", "icon_hp.png", "+0"},
        {60, 3, "Бонус комплекта 6★ получен!", "icon_atk.png", "+160"},
    };
    // The form set on the card picks the level: 2 gives the second bonus, +80. Form 0 matches no
    // level and reads +0. For six-star pieces the form is passed over, so a form of 3 still gives
    // the fourth bonus, +160, and no +3 in the text.
    for (const auto& c : cases) {
        LUserCard* fox = fullSuit();
        wear(fox, c.weapon, c.weapon, c.weapon);
        // Must be set before the banner is shown, since the text and the bonus follow from it.
        fox->equipSuitFormTips(c.formTips);
        auto* banner = add(LEquipSuitScroll::createWithCCB({460, 150}));
        auto* left = cast<engine::Sprite>(banner->findByName("spriteScroll_1"));
        auto* right = cast<engine::Sprite>(banner->findByName("spriteScroll_2"));
        EXPECT_EQ(cast<engine::Label>(banner->findByName("lblDesc"))->text(), "");
        banner->showEquipSuitTips(fox);
        EXPECT_EQ(banner->userCard(), fox);
        EXPECT_EQ(cast<engine::Label>(banner->findByName("lblDesc"))->text(), c.text);
        EXPECT_EQ(cast<engine::Label>(banner->findByName("lblProperty"))->text(), c.bonus);
        EXPECT_EQ(cast<engine::Sprite>(banner->findByName("spriteIcon"))->imageName(), c.icon);

        // Taken after the banner has started and before time moves on, so the distances below
        // cover just the first half second.
        const float leftStart = left->positionX(), rightStart = right->positionX();
        tick(0.5f);
        // The rollers part at the same pace, 103.5 in half a second or 207 a second.
        EXPECT_FLOAT_EQ(left->positionX(), leftStart - 103.5f);
        EXPECT_FLOAT_EQ(right->positionX(), rightStart + 103.5f);
        run(2);
        // The ends are compared exactly, so the rollers must come to rest on these positions and
        // not merely near them.
        EXPECT_EQ(left->positionX(), 0);
        EXPECT_EQ(right->positionX(), 440);
        banner->removeFromParent();
    }
}

}  // namespace

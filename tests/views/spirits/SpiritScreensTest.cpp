/*
 * Checks the spirit screens at two levels: rules called directly, such as yields, buttons and
 * landing points, and lists, pages and battle cry panels that are shown and tapped. The fixture
 * loads the sample world and puts a new formation into the shared memory. The captain is named
 * there by record id, so spirits that take part in one test need different ids. The panel tests
 * build on the same fixture and parse their spirits from JSON.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattlecry.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/spirits/LBattlecryRefreshView.h"
#include "Classes/views/spirits/LSpiritCardDetailView.h"
#include "Classes/views/spirits/LSpiritExploreView.h"
#include "Classes/views/spirits/LSpiritListView.h"
#include "Classes/views/spirits/LSpiritView.h"
#include "Classes/views/spirits/SpiritRules.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

namespace {

class SpiritScreens : public support::ViewTest {
protected:
    SpiritScreens() {
        support::loadSampleWorld();
        // Gives each test a formation of its own, which lead writes to and would otherwise lack.
        LMemory::SharedInstance()->formation(LUserFormation::create());
    }

    static LUserSpirit* spirit(unsigned spiritId, unsigned level, unsigned recordId) {
        LUserSpirit* made = LUserSpirit::create(LSpiritSpec::getSpiritById(spiritId));
        made->level(level);
        made->recordId(recordId);
        return made;
    }
    static void lead(const LUserSpirit* captain) {
        // Stores just the record id, so another spirit with the same id would pass for the captain
        // too.
        LMemory::SharedInstance()->formation()->spirit_captain(captain->recordId());
    }

    LSpiritListView* showList(Array<LUserSpirit> spirits, LSpiritListView::Type type) {
        auto* list = add(LSpiritListView::create(engine::winSize(), type));
        list->isShowSelect(true);
        list->spirits(spirits);
        list->reloadData();
        // Lets the reloaded list settle for a tick before its rows are fetched or tapped.
        tick();
        return list;
    }
    static LSpiritSelectCellView* rowOf(const LSpiritListView* list, size_t index) {
        return cast<LSpiritSelectCellView>(list->cellAt(index));
    }
    /// Away from the icon and the badge.
    static void tapRow(const LSpiritSelectCellView* row) {
        const engine::Rect box = row->worldBoundingBox();
        tap(engine::Point{box.origin.x + box.size.width * 0.5f, box.origin.y + 20});
    }
};

TEST_F(SpiritScreens, ABreakDownGivesTheKindsShareAndTheLevels) {
    // Two stars: 20 of the kind; level 10 adds 4 * 10 * 9.
    EXPECT_EQ(spirits::breakDownYield(spirit(7001, 1, 1)), 20u);
    EXPECT_EQ(spirits::breakDownYield(spirit(7001, 10, 2)), 380u);
    // A level without a row adds nothing.
    EXPECT_EQ(spirits::breakDownYield(spirit(7001, 99, 3)), 20u);
    // The yields add up: 20 for the first, then 125 for the kind of 7009 and 4 * 2 * 1 = 8 for its
    // level 2.
    EXPECT_EQ(spirits::breakDownYield(Array<LUserSpirit>::create({spirit(7001, 1, 4), spirit(7009, 2, 5)})),
              20u + 125u + 8u);
    EXPECT_FALSE(spirits::hasFiveStars(Array<LUserSpirit>::create({spirit(7006, 1, 6)})));
    EXPECT_TRUE(spirits::hasFiveStars(Array<LUserSpirit>::create({spirit(7006, 1, 6), spirit(7009, 1, 7)})));
}

TEST_F(SpiritScreens, PickAllGivesWayToPickNoneOnceEverySpareLevelOneSpiritIsPicked) {
    LUserSpirit* captain = spirit(7001, 1, 1);
    LUserSpirit* spare = spirit(7002, 1, 2);
    LUserSpirit* grown = spirit(7003, 3, 3);
    lead(captain);
    const auto listed = Array<LUserSpirit>::create({captain, spare, grown});
    using Buttons = spirits::SelectButtons;
    // Untouched defaults mean that pick all is shown and enabled and pick none is hidden; the
    // other two name just what differs.
    const Buttons pickAll{}, pickNone{.selectAllVisible = false, .cancelAllVisible = true},
        nothingToPick{.selectAllEnabled = false};
    // A spare is a level 1 spirit that is not the captain. Once it is picked the buttons swap,
    // whether or not the grown one is picked too. A list without a spare has nothing to pick, and
    // neither has a list of one spirit.
    const std::tuple<Array<LUserSpirit>, Array<LUserSpirit>, Buttons> cases[] = {
        {listed, Array<LUserSpirit>::create(), pickAll},
        {listed, Array<LUserSpirit>::create({spare}), pickNone},
        {listed, Array<LUserSpirit>::create({spare, grown}), pickNone},
        {Array<LUserSpirit>::create({captain, grown}), Array<LUserSpirit>::create(), nothingToPick},
        {Array<LUserSpirit>::create({spare}), Array<LUserSpirit>::create(), nothingToPick},
    };
    for (const auto& [shown, picked, expected] : cases) EXPECT_EQ(spirits::selectButtons(shown, picked), expected);
}

TEST_F(SpiritScreens, ATapOnTheCaptainsIconLosesNoLaterTapOnARow) {
    LUserSpirit* captain = spirit(7009, 30, 1);
    LUserSpirit* other = spirit(7002, 1, 2);
    lead(captain);
    LSpiritListView* list = showList(Array<LUserSpirit>::create({captain, other}), LSpiritListView::TypeBreakDown);
    // Two spirits make three cells, so the cell count is not the number of spirits.
    ASSERT_EQ(list->tableCellCount(list), 3u);
    EXPECT_FALSE(rowOf(list, 0)->isEnable());

    // The captain's row is disabled for selection, yet its icon still opens the detail. The popup
    // is closed and a tick run before the next tap, which must then reach the row below.
    tap(rowOf(list, 0)->viewCard());
    ASSERT_TRUE(newest<LSpiritCardDetailView>());
    mlib::MScreenManager::closeAllPopups();
    tick();
    tapRow(rowOf(list, 1));
    EXPECT_TRUE(list->selectedSpirits().contains(other));
    EXPECT_FALSE(list->selectedSpirits().contains(captain));
}

TEST_F(SpiritScreens, ASingleSelectListKeepsOnlyTheLastPick) {
    LUserSpirit* first = spirit(1, 10, 1);
    LUserSpirit* second = spirit(1, 10, 2);
    LSpiritListView* list = showList(Array<LUserSpirit>::create({first, second}), LSpiritListView::TypeDevour);
    list->isSingleSelect(true);
    // The list was already loaded by showList, so it is loaded again under the new selection mode.
    list->reloadData();
    tick();
    EXPECT_FALSE(rowOf(list, 0)->layerBreakSoul()->isVisible());

    tapRow(rowOf(list, 0));
    tapRow(rowOf(list, 1));
    EXPECT_FALSE(list->selectedSpirits().contains(first));
    EXPECT_TRUE(list->selectedSpirits().contains(second));
    EXPECT_FALSE(rowOf(list, 0)->isSelect());
    // A second tap on the picked row undoes the pick, and the last selected spirit is forgotten
    // with it.
    tapRow(rowOf(list, 1));
    EXPECT_TRUE(list->selectedSpirits().empty());
    EXPECT_EQ(list->lastSelectSpirit(), nullptr);
}

// A spoilt reply can leave the captain a spirit of a kind the game does not know: the page asks for a spirit, where it
// went back and forth between the empty page and the captain until the stack ran out.
TEST_F(SpiritScreens, APageWithoutASpiritShowsACaptainOnlyOfAKindItKnows) {
    LUserSpirit* unknown = spirit(7010, 1, 41);
    // Taking the kind's row away makes this a spirit of a kind the game does not know.
    unknown->cardSpec(nullptr);
    LMemory::SharedInstance()->spirits(Array<LUserSpirit>::create({unknown}));
    lead(unknown);
    auto* page = add(LSpiritView::createWithCCB(engine::winSize()));
    page->reloadData();
    EXPECT_TRUE(page->lblSelectCard()->isVisible());

    LUserSpirit* known = spirit(7010, 1, 42);
    LMemory::SharedInstance()->spirits(Array<LUserSpirit>::create({unknown, known}));
    lead(known);
    // The page is handed the unknown spirit but turns to the captain, whose kind it knows. The two
    // share a spirit id and differ in record id, so the check is on the object itself.
    page->userSpirit(unknown);
    EXPECT_EQ(page->userSpirit(), known);
    EXPECT_FALSE(page->lblSelectCard()->isVisible());
}

TEST_F(SpiritScreens, ALandingPointFoldsItsDrawTowardsTheEdges) {
    // A positive draw loses 1 and one of 0 or below gains 1, so 0.3 becomes -0.7 and -0.3 becomes
    // 0.7: small draws land far from the middle. Draws beyond 1 on either side give 0, as 1 itself
    // does.
    const std::pair<float, float> cases[] = {{0, 1}, {0.3f, -0.7f}, {-0.3f, 0.7f}, {1.2f, 0}, {-1.2f, 0}, {1, 0}};
    for (const auto& [drawn, folded] : cases) EXPECT_NEAR(LSpiritExploreView::foldRandomOffset(drawn), folded, 1e-6);
}

TEST_F(SpiritScreens, APieceRestsAtItsButtonShiftedByItsAnchor) {
    // The shift is the anchor's distance from the middle times 100: (0.43 - 0.5) * 100 = -7 and
    // (0.65 - 0.5) * 100 = 15. In these rows the last two digits of the id make up the picture's
    // name, so 524 is 2_4.
    const std::tuple<unsigned, Point, Point, const char*> cases[] = {
        {511, {0.43f, 0.65f}, {-7, 15}, "spirit/1_1.png"}, {512, {0.56f, 0.35f}, {6, -15}, "spirit/1_2.png"},
        {524, {0.50f, 0.30f}, {0, -20}, "spirit/2_4.png"}, {535, {0.26f, 0.38f}, {-24, -12}, "spirit/3_5.png"},
        {536, {0.58f, 0.26f}, {8, -24}, "spirit/3_6.png"},
    };
    for (const auto& [propId, anchor, offset, picture] : cases) {
        const LPropSpec* row = LPropSpec::getPropById(propId);
        ASSERT_TRUE(row) << propId;
        Point shift;
        const Point found = LSpiritExploreView::getFragmentAnchorPoint(row, shift);
        EXPECT_NEAR(found.x, anchor.x, 1e-5) << propId;
        EXPECT_NEAR(found.y, anchor.y, 1e-5) << propId;
        EXPECT_NEAR(shift.x, offset.x, 1e-3) << propId;
        EXPECT_NEAR(shift.y, offset.y, 1e-3) << propId;
        EXPECT_EQ(LSpiritExploreView::getPicName(row), picture);
    }
}

class BattleCryPanels : public SpiritScreens {
protected:
    static std::string cry(unsigned type, unsigned value, unsigned level = 1) {
        return engine::format(R"({"type": %u, "value": %u, "level": %u, "max_lv": 5, "max_val": 300})", type, value,
                              level);
    }
    /// A spirit of kind 7011, whose row has four random slots, with a fixed cry and these lists.
    static LUserSpirit* spiritWith(const std::string& random, const std::string& candidates,
                                   const std::string& fixedCandidate = "null") {
        // The fixed cry is set here to type 7 and value 50. The lists are pasted in as JSON, so an
        // empty text makes an empty list, and a fixed candidate left out becomes a JSON null.
        return parse<LUserSpirit>(R"({"record_id": 5, "spirit_id": 7011, "level": 1, "battlecry_fixed": )" +
                                  cry(7, 50) + R"(, "battlecry_fixed_refreshed": )" + fixedCandidate +
                                  R"(, "battlecries": [)" + random + R"(], "battlecries_refreshed": [)" + candidates +
                                  "]}");
    }
    LBattlecryUnit* panel(LUserSpirit* spirit, bool candidates) {
        auto* unit = add(LBattlecryUnit::createWithCCB(engine::winSize()));
        // Chooses between current cries and candidates before the spirit is set, so that the slots
        // are filled from the right list.
        unit->bNew(candidates);
        unit->userSpirit(spirit);
        return unit;
    }
    static LBattlecryItemUnit* slot(LBattlecryUnit* unit, unsigned number) {
        // Slots count from 1. The first holds the fixed cry and the random ones follow, so random
        // cry 0 is in slot 2.
        return cast<LBattlecryItemUnit>(unit->findByName("item" + std::to_string(number)));
    }
    static std::string flags(const LBattlecryItemUnit* item) {
        return std::string(item->isUp() ? "up" : "") + (item->isDown() ? "down" : "") +
               (item->isRefresh() ? "changed" : "");
    }
};

// A candidate is compared by value just with a cry of its own type: 40 to 60 is up and 30 to 20 is
// down. In slot 4 type 11 gives way to type 2, so it counts as changed and gets no up arrow,
// though 500 is more than 200. The equal fixed cry has no flag.
TEST_F(BattleCryPanels, CandidatesAreFlaggedAgainstTheCriesTheyWouldReplace) {
    LUserSpirit* spirit = spiritWith(cry(9, 40) + "," + cry(10, 30) + "," + cry(11, 200),
                                     cry(9, 60) + "," + cry(10, 20) + "," + cry(2, 500), cry(7, 50));
    LBattlecryUnit* offered = panel(spirit, true);
    EXPECT_EQ(flags(slot(offered, 1)), "");
    EXPECT_EQ(flags(slot(offered, 2)), "up");
    EXPECT_EQ(flags(slot(offered, 3)), "down");
    EXPECT_EQ(flags(slot(offered, 4)), "changed");
    EXPECT_FALSE(slot(offered, 4)->spriteUp()->isVisible());
}

TEST_F(BattleCryPanels, MoreCriesThanSlotsOrFewerCandidatesStayInBounds) {
    // Five random cries beside the fixed one, and a single candidate for them.
    LUserSpirit* spirit = spiritWith(
        cry(9, 40) + "," + cry(10, 30) + "," + cry(11, 200) + "," + cry(1, 10) + "," + cry(2, 10), cry(9, 10));
    LBattlecryUnit* current = panel(spirit, false);
    LBattlecryUnit* offered = panel(spirit, true);
    // Slot 4 shows the third random cry; the fourth and fifth must not push it out.
    EXPECT_EQ(slot(current, 4)->data(), spirit->battlecries()[2]);
    EXPECT_EQ(flags(slot(offered, 2)), "down");
    // No candidate exists for this slot, so it has nothing to compare and carries no flag.
    EXPECT_EQ(flags(slot(offered, 3)), "");
    EXPECT_TRUE(slot(offered, 4)->hasData());
}

TEST_F(BattleCryPanels, APageThatLosesItsSpiritShowsNoneOfItsCries) {
    LUserSpirit* spirit = spiritWith(cry(9, 40), "");
    LBattlecryUnit* unit = panel(spirit, false);
    // Shows that the slot was filled to begin with; otherwise the empty slots below would prove
    // nothing.
    ASSERT_TRUE(slot(unit, 2)->data());
    unit->userSpirit(nullptr);
    unit->reloadData();
    // Slots that held a cry and slots that did not must end up alike: no data and the lock
    // showing.
    for (unsigned number = 1; number <= 4; ++number) {
        EXPECT_EQ(slot(unit, number)->data(), nullptr);
        EXPECT_TRUE(slot(unit, number)->spriteLock()->isVisible());
    }
}

}  // namespace

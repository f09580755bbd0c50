#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/spirits/LSpiritCardDetailView.h"
#include "Classes/views/spirits/LSpiritListView.h"
#include "Classes/views/spirits/SpiritRules.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

namespace {

class SpiritScreens : public support::ViewTest {
protected:
    SpiritScreens() {
        support::loadSampleWorld();
        LMemory::SharedInstance()->formation(LUserFormation::create());
    }

    static LUserSpirit* spirit(unsigned spiritId, unsigned level, unsigned recordId) {
        LUserSpirit* made = LUserSpirit::create(LSpiritSpec::getSpiritById(spiritId));
        made->level(level);
        made->recordId(recordId);
        return made;
    }
    static void lead(const LUserSpirit* captain) {
        LMemory::SharedInstance()->formation()->spirit_captain(captain->recordId());
    }

    LSpiritListView* showList(Array<LUserSpirit> spirits, LSpiritListView::Type type) {
        auto* list = add(LSpiritListView::create(engine::winSize(), type));
        list->isShowSelect(true);
        list->spirits(spirits);
        list->reloadData();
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
    const Buttons pickAll{}, pickNone{.selectAllVisible = false, .cancelAllVisible = true},
        nothingToPick{.selectAllEnabled = false};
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
    ASSERT_EQ(list->tableCellCount(list), 3u);
    EXPECT_FALSE(rowOf(list, 0)->isEnable());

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
    list->reloadData();
    tick();
    EXPECT_FALSE(rowOf(list, 0)->layerBreakSoul()->isVisible());

    tapRow(rowOf(list, 0));
    tapRow(rowOf(list, 1));
    EXPECT_FALSE(list->selectedSpirits().contains(first));
    EXPECT_TRUE(list->selectedSpirits().contains(second));
    EXPECT_FALSE(rowOf(list, 0)->isSelect());
    tapRow(rowOf(list, 1));
    EXPECT_TRUE(list->selectedSpirits().empty());
    EXPECT_EQ(list->lastSelectSpirit(), nullptr);
}

}  // namespace

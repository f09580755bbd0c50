/*
 * Checks a row of up to four reward icons: which slots show, how they are centred, where their
 * tooltips open and which of them lead to a card's detail. The fixture shows one row and a test
 * may refill it several times, so what an earlier set of rewards left behind is tested as well.
 */
#include "Classes/module/LReward.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "Classes/views/shared/LMultipleRewardsCellView.h"
#include "engine/text/Label.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

namespace {

using mlib::MToolTipPosition;

class RewardRow : public support::ViewTest {
protected:
    RewardRow() {
        support::loadSampleWorld();
        row = show<LMultipleRewardsCellView>();
    }

    void give(const std::string& rewards) {
        // An empty text becomes an empty array here and does not go through the parser.
        row->rewards(rewards.empty() ? Array<LReward>() : LReward::parsePreviewRewards(rewards));
        row->title("Место 1");
        row->reloadData();
    }
    std::vector<bool> shownSlots() const {
        std::vector<bool> shown;
        for (const auto& slot : row->cardViews) shown.push_back(slot->isVisible());
        return shown;
    }
    MToolTipPosition placementOf(size_t slot) const {
        auto* icon = row->cardViews[slot]->viewCard();
        // Loads the icon's tips before asking the row for the placement, as the row is asked about
        // this very icon.
        icon->loadTips();
        return row->onPrepareShowToolTip(icon).position;
    }

    LMultipleRewardsCellView* row = nullptr;
};

TEST_F(RewardRow, ShowsItsRewardsCentredAndHidesWithoutThem) {
    const float centre = row->contentSize().width / 2;
    // A missing icon moves the layer right by 52, half the space of one slot: one reward gives 3 *
    // 52 = 156, three give 52 and four give 0. A fifth reward gets no slot and moves nothing.
    const struct {
        const char* rewards;
        std::vector<bool> shown;
        float offset;
    } cases[] = {
        {"cash,500", {true, false, false, false}, 156},
        {"cash,500;coin,100;p,101,2", {true, true, true, false}, 52},
        {"cash,500;coin,100;p,101,2;m,10441,1", {true, true, true, true}, 0},
        {"cash,500;coin,100;p,101,2;m,10441,1;vip,7", {true, true, true, true}, 0},
    };
    for (const auto& [rewards, shown, offset] : cases) {
        give(rewards);
        EXPECT_TRUE(row->isVisible()) << rewards;
        EXPECT_EQ(row->lblTitle()->text(), "Место 1");
        EXPECT_EQ(shownSlots(), shown) << rewards;
        EXPECT_FLOAT_EQ(row->layerReward()->positionX(), centre + offset) << rewards;
    }
    // After the last case slot 0 must hold the very object from the row's list, not an equal one.
    EXPECT_EQ(row->cardViews[0]->reward(), row->rewards()[0]);

    give("");
    EXPECT_FALSE(row->isVisible());
    EXPECT_EQ(row->lblTitle()->text(), "Место 1");  // hidden whole, not redrawn
}

// With four icons the outer two open their tooltips to the left and right placements. With three
// the row is narrower, and the ends are centred like the middle.
TEST_F(RewardRow, KeepsTheTooltipsOfTheEndsOnScreen) {
    give("cash,500;coin,100;p,101,2;vip,7");
    EXPECT_EQ(placementOf(0), MToolTipPosition::Left);
    EXPECT_EQ(placementOf(1), MToolTipPosition::Center);
    EXPECT_EQ(placementOf(2), MToolTipPosition::Center);
    EXPECT_EQ(placementOf(3), MToolTipPosition::Right);

    give("cash,500;coin,100;vip,7");
    for (size_t slot = 0; slot < 3; ++slot) EXPECT_EQ(placementOf(slot), MToolTipPosition::Center) << slot;
    // The hidden fourth icon is no longer one of the row's.
    const mlib::MToolTipPlacement none = row->onPrepareShowToolTip(row->cardViews[3]->viewCard());
    EXPECT_EQ(none.position, MToolTipPosition::ScreenCenter);
    EXPECT_EQ(none.scale, 0);
}

TEST_F(RewardRow, OpensTheDetailOfACharacterButNotOfACurrency) {
    give("cash,500;m,10441,1");
    tap(row->cardViews[0]->viewCard());
    EXPECT_FALSE(newest<LCardDetailView>());
    tap(row->cardViews[1]->viewCard());
    EXPECT_TRUE(newest<LCardDetailView>());
}

}  // namespace

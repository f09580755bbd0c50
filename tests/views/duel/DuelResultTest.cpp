/*
 * Lays out the reward panel of a won duel for a short and a long reward list, and compares the
 * icons' boxes with the panel's in world coordinates, which makes them comparable although they
 * hang under different nodes.
 */
#include <gtest/gtest.h>

#include "Classes/module/LReward.h"
#include "Classes/views/duel/LDuelRewardView.h"
#include "Classes/views/shared/LRewardView.h"
#include "mlib/ccext/MGrid.h"
#include "tests/support/ViewTest.h"

namespace {

class DuelResultTest : public support::ViewTest {};

TEST_F(DuelResultTest, TheRewardsStandInTheMiddleOfTheirPanelAndWithinIt) {
    // The duel's coins alone, and a full row of five; experience is never an icon.
    for (const char* rewards : {"coin,20000;exp,200", "coin,20000;cash,50;p,101,2;p,101,3;cash,10;exp,50"}) {
        auto* view = LDuelRewardView::createWithCCB(engine::winSize());
        view->won(true);
        view->rewards(LReward::parsePreviewRewards(rewards));
        add(view);
        run(3);
        const engine::Rect panel = view->layerReward()->worldBoundingBox();
        const engine::Array<engine::Node> icons = view->viewReward()->grid()->nodes();
        ASSERT_FALSE(icons.empty()) << rewards;
        // The extremes start swapped so that the first icon within the panel replaces both.
        // Without icons their middle would still be the panel's middle and the centring check
        // would pass, hence the assertion above that there are some.
        float left = panel.maxX(), right = panel.minX();
        for (const engine::Node* icon : icons) {
            const engine::Rect box = icon->worldBoundingBox();
            left = std::min(left, box.minX());
            right = std::max(right, box.maxX());
            EXPECT_TRUE(panel.contains({box.minX(), box.minY()}) && panel.contains({box.maxX(), box.maxY()}))
                << rewards;
        }
        EXPECT_NEAR((left + right) / 2, panel.midX(), 1) << rewards;
        // The view goes before the next list is shown, so one panel is on stage at a time.
        view->removeFromParent();
    }
}

}  // namespace

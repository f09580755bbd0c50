/*
 * Checks that the reward icons of three result views, for a duel, a world boss and a guild boss,
 * stay within their panel and are centred in it. One helper shows a view, waits, measures the
 * icons in world coordinates and takes the view away again, so that the next one is measured
 * alone. Each view is told of the win and given its rewards before it is shown.
 */
#include <gtest/gtest.h>

#include "Classes/module/LReward.h"
#include "Classes/views/duel/LDuelRewardView.h"
#include "Classes/views/guildboss/GuildBossScene.h"
#include "Classes/views/shared/LRewardView.h"
#include "Classes/views/worldboss/LWorldBossRewardView.h"
#include "mlib/ccext/MGrid.h"
#include "tests/support/ViewTest.h"

namespace {

class ResultRewardsTest : public support::ViewTest {
protected:
    /// The icons of the view's rewards lie within the panel that holds them, and their row in its middle.
    void expectInTheMiddle(engine::Node* view, const std::string& rewards) {
        add(view);
        // Lets the view come to rest, since boxes measured during its entrance would be off.
        run(3);
        const auto* grid = engine::cast<LRewardView>(view->findByName("viewReward"));
        const engine::Rect panel = grid->parent()->worldBoundingBox();
        const engine::Array<engine::Node> icons = grid->grid()->nodes();
        // Without icons the loop below would check nothing and the middle would be computed from
        // the starting values.
        ASSERT_FALSE(icons.empty()) << view->className() << " " << rewards;
        // Starts with the edges swapped so that the first icon inside replaces both. In a panel
        // from 100 to 500, icons at 150 to 250 and 350 to 450 give 150 and 450, whose middle is
        // 300, the panel's own.
        float left = panel.maxX(), right = panel.minX();
        for (const engine::Node* icon : icons) {
            const engine::Rect box = icon->worldBoundingBox();
            left = std::min(left, box.minX());
            right = std::max(right, box.maxX());
            EXPECT_TRUE(panel.contains(box.origin) && panel.contains({box.maxX(), box.maxY()}))
                << view->className() << " " << rewards;
        }
        EXPECT_NEAR((left + right) / 2, panel.midX(), 1) << view->className() << " " << rewards;
        view->removeFromParent();
    }
};

TEST_F(ResultRewardsTest, TheRewardsOfAWonDuelOrBossStandInTheMiddleOfTheirPanel) {
    // One reward, coins and one, and a full row of five. Experience is never an icon, nor the world boss's coins.
    for (const char* rewards :
         {"cash,50;exp,200", "coin,20000;cash,50", "cash,50;p,101,2;p,102,1;p,103,1;p,104,1;exp,50"}) {
        auto* duel = LDuelRewardView::createWithCCB(engine::winSize());
        duel->won(true);
        duel->rewards(LReward::parsePreviewRewards(rewards));
        expectInTheMiddle(duel, rewards);

        auto* worldBoss = LWorldBossRewardView::createWithCCB(engine::winSize());
        worldBoss->is_win(true);
        worldBoss->rewards(LReward::parsePreviewRewards(rewards));
        expectInTheMiddle(worldBoss, rewards);

        auto* guildBoss = LGuildBossRewardView::createWithCCB(engine::winSize());
        guildBoss->won(true);
        guildBoss->rewards(LReward::parsePreviewRewards(rewards));
        expectInTheMiddle(guildBoss, rewards);
    }
}

}  // namespace

/*
 * Gives one activity row three tiers in turn and reads back its four card places, each time
 * comparing visibility and amount with the reward string. The row is built once and reloaded for
 * every tier, so the cases also depend on each other.
 */
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/views/activity/LActivityCellView.h"
#include "Classes/views/shared/LCardViewSmallWithNum.h"
#include "tests/support/ViewTest.h"

namespace {

using ActivityCell = support::ViewTest;

// A tier's rewards go into the row's four places, cardView1 to cardView4, in order; the places left over are hidden,
// and a tier with more rewards shows its first four.
TEST_F(ActivityCell, RewardsFillTheFourPlacesInOrder) {
    auto* row = add(LActivityCellView::createWithCCB(engine::winSize()));
    row->userAct(parse<LUserActivity>(R"({"type": 2, "context": {"total_deposit": 0}, "received": []})"));
    const struct {
        const char* rewards;
        std::vector<unsigned> amounts;
    } cases[] = {
        {"0", {}},
        {"cash,10;coin,20", {10, 20}},
        {"cash,1;cash,2;cash,3;cash,4;cash,5", {1, 2, 3, 4}},
    };
    // The "0" tier comes first and hides all the places, so the next one has to show cards again,
    // and the last has to replace the amounts 10 and 20 with 1 and 2.
    for (const auto& tier : cases) {
        Json::Value json;
        json["type"] = 2;
        json["expect"] = 300;
        json["reward"] = tier.rewards;
        row->act(LOperationalActivity::createWithJson(json));
        row->reloadData();
        for (unsigned place = 0; place < LActivityCellView::SLOTS; ++place) {
            auto* icon = dynamic_cast<LCardViewSmallWithNum*>(row->findByName("cardView" + std::to_string(place + 1)));
            ASSERT_TRUE(icon) << place;
            // Two amounts make places 0 and 1 filled and leave 2 and 3 hidden; a hidden card's
            // reward isn't read.
            const bool filled = place < tier.amounts.size();
            EXPECT_EQ(icon->isVisible(), filled) << tier.rewards << " " << place;
            if (filled) {
                EXPECT_EQ(icon->reward()->value(), tier.amounts[place]) << tier.rewards << " " << place;
            }
        }
    }
}

}  // namespace

/*
 * Drives the campaign page, the reward summary and the mop-up cell of the dreamland views from
 * state written into memory. A test sets the opening windows or the day's counters first, then
 * builds or reloads a view and reads back its cells, labels and named nodes. The campaigns and
 * stages come from the config tables by id, so the four campaign ids must exist there, and stage 1
 * of EARTH too.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/dreamland/DreamlandRules.h"
#include "Classes/views/dreamland/LDreamlandCampaignRewardView.h"
#include "Classes/views/dreamland/LDreamlandCampaignView.h"
#include "Classes/views/dreamland/LDreamlandDropDownEntryView.h"
#include "tests/views/cardlist/CardListTest.h"

namespace {

class DreamlandTest : public CardListTest {
protected:
    static constexpr unsigned EARTH = 401, WATER = 402, WIND = 403, FIRE = 404;

    /// Opens each campaign from `start` to `end` seconds from now.
    void open(std::initializer_list<std::tuple<unsigned, long, long>> windows) {
        // Start and end are offsets in seconds from the server's time, negative for the past. The
        // new list is handed to memory in one go, so a later call describes the whole set of
        // windows again.
        auto list = Array<LActivity>::create();
        for (const auto& [id, start, end] : windows) {
            auto* window = LActivity::create();
            window->campaignId(id);
            window->startTime(memory.serverTime() + start);
            window->endTime(memory.serverTime() + end);
            list.add(window);
        }
        memory.dreamlandOpenCampaigns(list);
    }
    LDreamlandCampaignMapPageView* pageOf(std::initializer_list<unsigned> ids) {
        auto rows = Array<LCampaignConfigSpec>::create();
        for (const unsigned id : ids) rows.add(LCampaignConfigSpec::getCampaignById(id));
        auto* page = add(LDreamlandCampaignMapPageView::createWithCCB(engine::winSize()));
        page->configs(rows);
        return page;
    }
    // Gives 0 for a place that holds no campaign, so an empty place compares like an id. The slot
    // itself must exist, because its cell is read without a null check.
    static unsigned idIn(const LDreamlandCampaignMapPageView* page, unsigned slot) {
        const LCampaignConfigSpec* row = page->cell(slot)->config();
        return row ? row->campaign_id() : 0;
    }
};

TEST_F(DreamlandTest, APageFillsEveryPlaceThatACampaignNames) {
    // WIND is left out on purpose: its place, slot 2, stays empty and FIRE still lands in slot 3,
    // so the place follows from the campaign and not from its position in the list. Slot 4 is past
    // the last place and has no cell.
    const auto* page = pageOf({EARTH, WATER, FIRE});
    EXPECT_EQ(idIn(page, 0), EARTH);
    EXPECT_EQ(idIn(page, 1), WATER);
    EXPECT_EQ(idIn(page, 2), 0u);
    EXPECT_EQ(idIn(page, 3), FIRE);
    EXPECT_EQ(page->cell(4), nullptr);
}

TEST_F(DreamlandTest, ACardIsOpenOnlyInsideItsWindowBothEndsIncluded) {
    // EARTH's window begins and ends at the present second, so it is open only if both ends count.
    // WATER opens one second from now, WIND closed one second ago, and FIRE has no window at all.
    open({{EARTH, 0, 0}, {WATER, 1, 100}, {WIND, -100, -1}});
    auto* page = pageOf({EARTH, WATER, WIND, FIRE});
    const std::pair<unsigned, bool> cases[] = {{0, true}, {1, false}, {2, false}, {3, false}};
    for (const auto& [slot, isOpen] : cases) {
        page->cell(slot)->reloadData();
        EXPECT_EQ(page->cell(slot)->isOpen(), isOpen) << slot;
        // Here the mask is visible on an open card, the reverse of the mop-up cell below, where a
        // node of the same name is visible on a locked one.
        EXPECT_EQ(page->cell(slot)->findByName("spriteMask")->isVisible(), isOpen) << slot;
    }
}

TEST_F(DreamlandTest, TheResultSumsOnlyTheMoonCoins) {
    auto* view = add(LDreamlandCampaignRewardView::createWithCCB(engine::winSize()));
    auto rewards = Array<LReward>::create();
    // The two rewards of type 22 add up to 30 + 20 = 50, and the 700 of type 12 must stay out of
    // the sum.
    for (const char* json :
         {R"({"type": 22, "value": 30})", R"({"type": 22, "value": 20})", R"({"type": 12, "value": 700})"})
        rewards.add(parse<LReward>(json));
    view->reloadData(rewards);
    EXPECT_EQ(view->lblMoonNum()->text(), "+50");
    // A second load replaces the sum instead of adding to it, and an empty list reads as +0 rather
    // than as a blank.
    view->reloadData(Array<LReward>::create());
    EXPECT_EQ(view->lblMoonNum()->text(), "+0");
    EXPECT_FALSE(view->btnClose()->isEnabled());
}

TEST_F(DreamlandTest, AttemptsBeyondTheLimitLeaveNoneAndLockEveryStage) {
    memory.achievements()->dreamland({{EARTH, 3}});
    memory.dailyInfo(LUserDailyInfo::create());
    memory.dailyInfo()->lastUpdate(memory.today());
    auto* cell = add(LDreamlandMopupCellView::createWithCCB(engine::winSize()));
    cell->stageConfig(LStageConfigSpec::getStage(EARTH, 1));
    const unsigned limit = LStageConfigSpec::getStage(EARTH, 1)->limit();
    // The counts are unsigned, so limit - (limit + 3) would wrap round to a huge number if the
    // rule did not stop at 0. The second case needs a stage whose limit is at least 1.
    const std::pair<unsigned, unsigned> cases[] = {{0, limit}, {1, limit - 1}, {limit, 0}, {limit + 3, 0}};
    for (const auto& [used, left] : cases) {
        memory.dailyInfo()->dreamlandCount({{EARTH, used}});
        EXPECT_EQ(dreamland::attemptsOf(EARTH).left, left) << used;
        cell->reloadData();
        // State 5 is the cell's state with no attempts left, and 0 its state while one remains.
        EXPECT_EQ(cell->state(), left == 0 ? 5u : 0u) << used;
        EXPECT_EQ(cell->findByName("spriteMask")->isVisible(), left == 0) << used;
    }
}

}  // namespace

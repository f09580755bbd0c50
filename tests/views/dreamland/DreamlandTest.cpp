#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivity.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/views/dreamland/LDreamlandCampaignView.h"
#include "tests/views/cardlist/CardListTest.h"

namespace {

class DreamlandTest : public CardListTest {
protected:
    static constexpr unsigned EARTH = 401, WATER = 402, WIND = 403, FIRE = 404;

    /// Opens each campaign from `start` to `end` seconds from now.
    void open(std::initializer_list<std::tuple<unsigned, long, long>> windows) {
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
    static unsigned idIn(const LDreamlandCampaignMapPageView* page, unsigned slot) {
        const LCampaignConfigSpec* row = page->cell(slot)->config();
        return row ? row->campaign_id() : 0;
    }
};

TEST_F(DreamlandTest, APageFillsEveryPlaceThatACampaignNames) {
    const auto* page = pageOf({EARTH, WATER, FIRE});
    EXPECT_EQ(idIn(page, 0), EARTH);
    EXPECT_EQ(idIn(page, 1), WATER);
    EXPECT_EQ(idIn(page, 2), 0u);
    EXPECT_EQ(idIn(page, 3), FIRE);
    EXPECT_EQ(page->cell(4), nullptr);
}

TEST_F(DreamlandTest, ACardIsOpenOnlyInsideItsWindowBothEndsIncluded) {
    open({{EARTH, 0, 0}, {WATER, 1, 100}, {WIND, -100, -1}});
    auto* page = pageOf({EARTH, WATER, WIND, FIRE});
    const std::pair<unsigned, bool> cases[] = {{0, true}, {1, false}, {2, false}, {3, false}};
    for (const auto& [slot, isOpen] : cases) {
        page->cell(slot)->reloadData();
        EXPECT_EQ(page->cell(slot)->isOpen(), isOpen) << slot;
        EXPECT_EQ(page->cell(slot)->findByName("spriteMask")->isVisible(), isOpen) << slot;
    }
}

}  // namespace

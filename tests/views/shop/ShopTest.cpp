/*
 * Checks the shop's rules as plain functions, then its views against the sample tables. The view
 * tests give the shared memory a fresh user and may alter rows of the shared tables; those edits
 * are recorded as they are made and undone on teardown, so that later tests meet the tables
 * unchanged.
 */
#include <gmock/gmock.h>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/views/shop/LLuckyBoxView.h"
#include "Classes/views/shop/LShopItemCellView.h"
#include "Classes/views/shop/LShopRichView.h"
#include "Classes/views/shop/LShopStickyView.h"
#include "Classes/views/shop/LShopView.h"
#include "Classes/views/shop/ShopRules.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

namespace {

TEST(ShopRules, CountsAndPrices) {
    // Points are divided by the price and the result held between 1 and 10: 35 / 10 gives 3, 500 /
    // 10 is cut to 10, and no points, negative points or a price of 0 give 1.
    const std::tuple<int, unsigned, unsigned> draws[] = {
        {35, 10, 3}, {0, 10, 1}, {500, 10, 10}, {50, 0, 1}, {-5, 1, 1}};
    for (const auto& [points, price, count] : draws) EXPECT_EQ(shop::friendDrawCount(points, price), count) << points;

    // Here 0 is a possible answer, as 5 cannot pay 10. The top is 99, which cuts 5000 / 10 = 500
    // and also stands for a price of 0.
    const unsigned batches[][3] = {{1000, 300, 3}, {5000, 10, 99}, {5, 10, 0}, {0, 0, 99}};
    for (const auto& [balance, price, most] : batches) EXPECT_EQ(shop::batchMaximum(balance, price), most) << balance;

    // A count past the end of the list takes the last price, and an empty list costs 0.
    EXPECT_EQ(shop::refreshPrice({10, 20}, 0), 10u);
    EXPECT_EQ(shop::refreshPrice({10, 20}, 2), 20u);
    EXPECT_EQ(shop::refreshPrice({}, 1), 0u);

    // Half of the height the rows leave free: (800 - 5 * 100) / 2 = 150. Rows taller than the
    // view, 6 * 150 = 900, give 0, and so do no rows.
    EXPECT_EQ(shop::blankHeight(800, 100, 5), 150);
    EXPECT_EQ(shop::blankHeight(800, 150, 6), 0);
    EXPECT_EQ(shop::blankHeight(800, 150, 0), 0);
}

class ShopViews : public support::ViewTest {
protected:
    ShopViews() {
        support::loadSampleWorld();
        LMemory::SharedInstance()->hostProfile(LUser::create());
    }

    /// Changes a row of the shared tables until the test ends.
    template <class Column, class Value>
    void change(Column& column, Value value) {
        // Takes the old value before the new one is written, and holds the column by reference, so
        // the row must live until teardown.
        undo.push_back([&column, old = column()] { column(old); });
        column(value);
    }
    void TearDown() override {
        // Runs oldest first, which suits tests that change a column at most once, and comes before
        // the base fixture's own teardown.
        for (const auto& step : undo) step();
        ViewTest::TearDown();
    }

    static LShopConfigSpec* item(unsigned id) { return LShopConfigSpec::getItemById(id); }
    static bool shows(engine::Node* view, const char* name) { return view->findByName(name)->isVisibleInTree(); }

    std::vector<std::function<void()>> undo;
};

TEST_F(ShopViews, TheRelatedColumnHasThreeGrammars) {
    EXPECT_EQ(shop::detailLink("p,102").id, 102u);
    for (const char* broken : {"", "m", "m,"}) EXPECT_EQ(shop::detailLink(broken).id, 0u) << broken;

    // Empty pieces around the semicolons count for nothing, so one entry remains.
    EXPECT_EQ(shop::packContents(";m10130;").size(), 1u);
    EXPECT_EQ(shop::packContents("m10130;e60120;x101;m").size(), 3u);

    EXPECT_EQ(shop::featuredCard("m12450;m10130")->star(), 5u);
    for (const char* other : {"", "e60120", "m"}) EXPECT_EQ(shop::featuredCard(other), nullptr) << other;
}

TEST_F(ShopViews, OnlyRareRewardsGetAFanfare) {
    struct Case {
        unsigned type, id, showEffect;
        bool special, background, soul;
    };
    // The reward and showEffect decide together: card 12450 has a background at 3 but not at 4,
    // while 55750 keeps it at 4. The type matters too, since id 641 gets a fanfare as a prop and
    // none as a coin.
    const Case cases[] = {
        {LReward::Card, 12450, 3, true, true, false},   {LReward::Card, 12450, 4, true, false, false},
        {LReward::Card, 55750, 4, true, true, true},    {LReward::Card, 10440, 3, false, false, false},
        {LReward::Card, 90450, 3, false, false, false}, {LReward::Equip, 61250, 3, true, true, false},
        {LReward::Equip, 61250, 4, true, false, false}, {LReward::Prop, 641, 3, true, true, true},
        {LReward::Prop, 107, 3, false, false, false},   {LReward::Coin, 641, 3, false, false, false},
    };
    for (const Case& each : cases) {
        const auto [special, background, soul] = shop::fanfareOf(*LReward::create(each.type, each.id), each.showEffect);
        EXPECT_EQ(std::tie(special, background, soul), std::tie(each.special, each.background, each.soul)) << each.id;
    }
}

TEST_F(ShopViews, ATablesTextIsNoPrintfFormat) {
    // Just the leading %u is filled in, here with 3. The %s has to come out as plain text, because
    // as a real format it would read an argument that was never passed.
    change(item(321)->name, std::string("%u %s %n"));
    LMemory::SharedInstance()->hostProfile()->friend_point(350);
    auto* row = add(LShopItemCellView::createWithCCB(engine::winSize()));
    row->item(item(321));
    EXPECT_THAT(cast<engine::Label>(row->findByName("lblName"))->text(), testing::StartsWith("3 %s"));
}

TEST_F(ShopViews, AReusedOfferRowShowsOneCurrencyAndNeedsNoContents) {
    auto* row = LShopRichView::createWithCCB(engine::winSize());
    row->shopSpec(item(801));
    // Showing the row once with the first offer lets it draw that offer's currency, which the
    // second offer must then replace.
    add(row)->removeFromParent();
    row->shopSpec(item(321));
    add(row);
    run(8);
    EXPECT_TRUE(shows(row, "LayerFriendPoint"));
    EXPECT_FALSE(shows(row, "LayerCash"));
}

TEST_F(ShopViews, ThePagerTakesMoreOffersThanDots) {
    for (unsigned id = 201; id <= 208; ++id) {
        change(item(id)->sticky_type, 1u);
        change(item(id)->sticky_bg, item(801)->sticky_bg());
    }
    auto* pager = add(LShopStickyView::createWithCCB(engine::winSize()));
    // Asked for 10, the pager stands at item 208, the last of the eight rows made sticky above.
    pager->reloadData(10);
    EXPECT_EQ(pager->currentShopSpec(), item(208));
    EXPECT_TRUE(shows(pager, "spriteCard1"));
}

TEST_F(ShopViews, AReloadInPlaceDoesNotScrollOn) {
    auto* view = LShopView::createWithCCB({640, 600});
    view->flag(SHOP_GOLD_COUPON);
    add(view);
    const Point offset = view->tableView()->contentOffset();
    // The coupon flag has moved the list off its lowest offset. Without that, a reload that
    // scrolled back there would go unnoticed.
    EXPECT_GT(offset.y, view->tableView()->minContentOffset().y);
    LMemory::SharedInstance()->dispatchEvent(LMemory::EVENT_IAP_COMPLETED);
    EXPECT_EQ(view->tableView()->contentOffset(), offset);
}

TEST_F(ShopViews, ABoxOfAnySizeCanBeLeft) {
    // An empty box and one of twelve must both reach the state in which the cancel button shows.
    for (const size_t count : {0, 12}) {
        auto rewards = Array<LReward>::create();
        while (rewards.size() < count) rewards.add(LReward::create(LReward::Coin, 100));
        auto* box = LLuckyBoxView::createWithCCB(engine::winSize());
        box->setRewards(rewards, item(104));
        add(box);
        run(3);
        EXPECT_TRUE(shows(box, "btnCancel")) << count;
    }
}

}  // namespace

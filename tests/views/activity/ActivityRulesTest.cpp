/*
 * Pins down the rules behind the activity pages as plain functions, without building a view: which
 * entry follows an ended one, what state, progress and button a tier gets, how tiers are ordered
 * and boxes priced. Most cases hand a function a small JSON context and a list of received tiers,
 * then compare the look that comes back. The cases at the edges matter most: a target met exactly,
 * a null context, an empty list. The title test loads words into a shared dictionary and has to
 * clear them again.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "Classes/memory/Hubs.h"
#include "Classes/module/ActivityType.h"
#include "Classes/module/LInviteFriendCellData.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/views/activity/ActivityTierLists.h"
#include "Classes/views/activity/InvitePages.h"
#include "Classes/views/activity/LActPropSaleCellView.h"
#include "Classes/views/activity/LActShareToFacebook.h"
#include "Classes/views/activity/LActivityCellView.h"
#include "Classes/views/activity/LActivityListView.h"
#include "Classes/views/activity/LDailySpendView.h"
#include "Classes/views/activity/LDiamondBoxView.h"
#include "Classes/views/shop/ShopRules.h"
#include "mlib/c++/MLocalizationManager.h"
#include "tests/support/Folders.h"

namespace {

// Makes the context with a single key, so that any other key a rule may look for is absent.
Json::Value contextOf(const char* key, int value) {
    Json::Value context(Json::objectValue);
    context[key] = value;
    return context;
}

// Nearness goes by place in the old list and not by the index itself. 17 stands third, so the
// search goes back over 1 to 0 and doesn't take 3, although 3 is still there too.
TEST(ActivityStrip, AnEndedEntryGivesWayToTheNearestEarlierThenLaterOne) {
    const std::vector<unsigned> old{0, 1, 17, 3};
    EXPECT_EQ(nextVisibleIndex(17, old, {0, 3}), 0u);  // 1 is gone too
    // Index 0, the only one before 1, is gone, so the search turns to the later ones, passes over
    // 17 and ends at 3.
    EXPECT_EQ(nextVisibleIndex(1, old, {3}), 3u);
    EXPECT_EQ(nextVisibleIndex(1, old, {5}), ACTIVITY_IDX_NONE);
    EXPECT_EQ(nextVisibleIndex(9, old, {0, 3}), ACTIVITY_IDX_NONE);  // never listed
    EXPECT_EQ(nextVisibleIndex(0, {}, {}), ACTIVITY_IDX_NONE);
}

// The arguments are type, target, context and received targets; the two empty strings at the end
// belong to shop items, which deposits and spending don't use here.
TEST(ActivityTier, TotalsAreClaimableFromTheirTargetAndClaimedOnceReceived) {
    const Json::Value deposited = contextOf("total_deposit", 300);
    // The total equals the target, 300 of 300, and that is enough.
    EXPECT_EQ(lookOfTier(ACTIVITY_TOTAL_DEPOSIT, 300, deposited, {}, "", "").state, TierState::Claimable);
    EXPECT_EQ(lookOfTier(ACTIVITY_TOTAL_DEPOSIT, 1000, deposited, {}, "", "").state, TierState::Open);
    EXPECT_EQ(lookOfTier(ACTIVITY_TOTAL_DEPOSIT, 1000, deposited, {}, "", "").offer, TierLook::Deposit);
    // The received list wins over a total below the target.
    EXPECT_EQ(lookOfTier(ACTIVITY_TOTAL_DEPOSIT, 1000, deposited, {1000}, "", "").state, TierState::Claimed);
    EXPECT_EQ(lookOfTier(ACTIVITY_DAILY_ACCUMULATIVE_DEPOSIT, 60, deposited, {}, "", "").backPage,
              ACTIVITY_IDX_DAILY_ACCUMULATIVE_DEPOSIT);

    // Spending shows its progress and offers nothing below the target.
    const TierLook spending = lookOfTier(ACTIVITY_TOTAL_SPENDING, 7, contextOf("total_spend", 3), {}, "", "");
    EXPECT_EQ(spending.progress, "3 / 7");
    EXPECT_EQ(spending.offer, TierLook::Nothing);
    // A null context counts as no progress and must not fail.
    EXPECT_EQ(lookOfTier(ACTIVITY_DAILY_ACCUMULATIVE_SPENDING, 50, Json::Value(), {}, "", "").progress, "0 / 50");
}

TEST(ActivityTier, EachTypeReadsItsOwnProgress) {
    // The first recharge waits for any deposit.
    EXPECT_EQ(lookOfTier(ACTIVITY_FIRST_RECHARGE, 1, Json::Value(Json::objectValue), {}, "", "").state,
              TierState::Open);
    EXPECT_EQ(lookOfTier(ACTIVITY_FIRST_RECHARGE, 1, contextOf("deposited", 1), {}, "", "").state,
              TierState::Claimable);
    // The received list is asked before the deposit: the same context without the 1 in the list
    // was claimable just above.
    EXPECT_EQ(lookOfTier(ACTIVITY_FIRST_RECHARGE, 1, contextOf("deposited", 1), {1}, "", "").state, TierState::Claimed);
    // Any entry in the received list ends the continuous deposit.
    EXPECT_EQ(lookOfTier(ACTIVITY_CONTINUOUS_DEPOSIT, 3, contextOf("receive_days", 1), {9}, "", "").state,
              TierState::Claimed);
    // One day of three leaves the tier open. The received entry 9 above isn't the target 3, yet it
    // ended the activity, unlike the totals, where the target itself has to be listed.
    EXPECT_EQ(lookOfTier(ACTIVITY_CONTINUOUS_DEPOSIT, 3, contextOf("receive_days", 1), {}, "", "").progress, "1 / 3");
    // A product: 1 claimable, -1 claimed, nothing open with the buy button.
    EXPECT_EQ(lookOfTier(ACTIVITY_FIRST_BUY_PACKAGE, 2, contextOf("2", 1), {}, "P", "").state, TierState::Claimable);
    EXPECT_EQ(lookOfTier(ACTIVITY_FIRST_BUY_PACKAGE, 2, contextOf("2", -1), {}, "P", "").state, TierState::Claimed);
    // The context is keyed by the tier's target, so an entry for 3 says nothing about tier 2,
    // which stays open.
    EXPECT_EQ(lookOfTier(ACTIVITY_FIRST_BUY_PACKAGE, 2, contextOf("3", 1), {}, "P", "").offer, TierLook::BuyItem);
    // A sale counts its claims; without a shop item the title stays empty.
    const TierLook sale = lookOfTier(ACTIVITY_ITEM_SALE, 102, contextOf("102", 3), {}, "", "");
    EXPECT_EQ(sale.state, TierState::Claimable);
    // The number in the context is how many claims are waiting, and 3 comes through as it is and
    // isn't cut down to a yes or no.
    EXPECT_EQ(sale.claims, 3u);
    EXPECT_EQ(sale.title, "");
    // A count of zero is the same as nothing to claim, so the buy button returns.
    EXPECT_EQ(lookOfTier(ACTIVITY_ITEM_SALE, 102, contextOf("102", 0), {}, "", "").offer, TierLook::BuyItem);
    // A type without a row of its own.
    const TierLook other = lookOfTier(99, 1, Json::Value(), {}, "", "");
    EXPECT_EQ(other.title, "");
    EXPECT_EQ(other.offer, TierLook::Deposit);
    // No back page is an empty optional, which callers can tell apart from an index of 0.
    EXPECT_FALSE(other.backPage.has_value());
}

TEST(ActivityTier, AnItemSaleLeadsToTheShopOfItsShelf) {
    EXPECT_EQ(shopKindOfShelf(1), unsigned{SHOP_MALL});
    EXPECT_EQ(shopKindOfShelf(8), unsigned{SHOP_CARDS});
    EXPECT_EQ(shopKindOfShelf(16), unsigned{SHOP_ITEMS});
    EXPECT_EQ(shopKindOfShelf(32), unsigned{SHOP_FRIEND_POINTS});
    // 2 has no shop of its own here and falls back to the mall, the same answer as for 1.
    EXPECT_EQ(shopKindOfShelf(2), unsigned{SHOP_MALL});
}

// Counts the claimed tiers up to the first one that isn't claimed. With 100 and 200 received the
// count is 2, which is also the position of the 300 tier to open at.
TEST(ActivityTierList, OpensPastTheClaimedTiersAtItsStart) {
    Array<LOperationalActivity> tiers;
    for (unsigned expect : {100, 200, 300}) {
        auto* tier = LOperationalActivity::create();
        tier->expect(expect);
        tiers.add(tier);
    }
    EXPECT_EQ(claimedTiersAtStart(tiers, {100, 200}), 2u);
    EXPECT_EQ(claimedTiersAtStart(tiers, {200}), 0u);  // out of order
    // With every tier claimed the count would be 3, one past the last position, so the answer is 0
    // and the list opens at its beginning.
    EXPECT_EQ(claimedTiersAtStart(tiers, {100, 200, 300}), 0u);
    EXPECT_EQ(claimedTiersAtStart({}, {}), 0u);
}

TEST(DailySpendTier, TheReceivedListWinsAndTheThresholdItselfIsEnough) {
    const Json::Value spent = contextOf("total_spend", 150);
    EXPECT_EQ(lookOfSpendTier(300, spent, {}).state, SpendTierLook::Pending);
    EXPECT_EQ(lookOfSpendTier(300, spent, {}).progress, "150/300");
    // The target equals the 150 spent, so the comparison has to include equality.
    EXPECT_EQ(lookOfSpendTier(150, spent, {}).state, SpendTierLook::Claimable);
    // 150 spent is short of 300, but the tier has been received and that decides.
    EXPECT_EQ(lookOfSpendTier(300, spent, {300}).state, SpendTierLook::Claimed);
    EXPECT_EQ(lookOfSpendTier(100, Json::Value(), {}).progress, "0/100");
}

TEST(Invitations, ReceivedTiersSinkBelowTheOpenOnesEachInRisingOrder) {
    Array<LInviteFriendCellData> tiers;
    // Friends needed and whether received, in mixed order. Only the first pair names its type; the
    // others in the braces take it over.
    for (const auto& [friends, received] : {std::pair{5, true}, {10, false}, {1, true}, {3, false}}) {
        auto* tier = LInviteFriendCellData::create();
        tier->inviteAmount(friends);
        tier->isReceived(received);
        tiers.add(tier);
    }
    // Sorts the list in place. 5 and 1 are received and sink, so 10 and 3 come first as 3, 10, and
    // then 1, 5.
    orderInviteTiers(tiers);
    std::vector<unsigned> order;
    for (auto* tier : tiers) order.push_back(tier->inviteAmount());
    EXPECT_EQ(order, (std::vector<unsigned>{3, 10, 1, 5}));

    EXPECT_EQ(inviteVerdictOf(0), InviteVerdict::Invalid);
    EXPECT_EQ(inviteVerdictOf(1), InviteVerdict::OwnCode);
    EXPECT_EQ(inviteVerdictOf(2), InviteVerdict::Accepted);
}

// Turns count from 1, so turn 3 takes the third price. Turn 9 is past the end and pays 400 again,
// while turn 0 or an empty list has no price at all.
TEST(DiamondBoxes, TurnsBeyondThePriceListPayItsLastPrice) {
    EXPECT_EQ(diamondBoxPrice("50,150,400", 1), 50u);
    EXPECT_EQ(diamondBoxPrice("50,150,400", 3), 400u);
    EXPECT_EQ(diamondBoxPrice("50,150,400", 9), 400u);
    EXPECT_FALSE(diamondBoxPrice("50,150,400", 0).has_value());
    EXPECT_FALSE(diamondBoxPrice("", 1).has_value());
}

TEST(DiamondBoxes, AShortListFromTheServerIsFilledWithThePlainBoxes) {
    const std::array<unsigned, 5> plain{1, 2, 3, 4, 5};
    EXPECT_EQ(fiveBoxValues({}, plain), (std::vector<unsigned>{1, 2, 3, 4, 5}));
    // The plain boxes fill in by position: two values came, so the plain ones from the third on
    // follow. The plain 1 and 2 are not moved up, and repeated values stay.
    EXPECT_EQ(fiveBoxValues({5, 5}, plain), (std::vector<unsigned>{5, 5, 3, 4, 5}));
    // The sixth value is cut off, as the page has five boxes.
    EXPECT_EQ(fiveBoxValues({9, 8, 7, 6, 5, 4}, plain), (std::vector<unsigned>{9, 8, 7, 6, 5}));
}

TEST(SharePage, TheClaimedRewardHidesBothClaimsWhateverTheShare) {
    // Both values of the share flag are tried, because a claimed reward must give the same look
    // for either.
    for (bool shared : {false, true}) {
        const SharePageLook claimed = sharePageLook(true, shared);
        EXPECT_FALSE(claimed.enableAward || claimed.disableAward || claimed.shareEnabled);
        EXPECT_TRUE(claimed.complete);
    }
    const SharePageLook before = sharePageLook(false, false);
    EXPECT_TRUE(before.disableAward && before.shareEnabled && !before.enableAward && !before.complete);
    const SharePageLook after = sharePageLook(false, true);
    EXPECT_TRUE(after.enableAward && !after.disableAward && !after.shareEnabled && !after.complete);
}

TEST(PropSaleCell, TheFirstElementThatNamesTheTierGivesItsClaimsEvenZero) {
    Json::Value context(Json::arrayValue);
    // This context is an array of one-key objects, unlike the single object that lookOfTier()
    // reads.
    context.append(contextOf("200", 5));
    context.append(contextOf("102", 0));
    context.append(contextOf("102", 3));
    // The first element naming 102 holds 0, so the answer is 0 and not the 3 further on. A found
    // zero must not be taken for a missing entry.
    EXPECT_EQ(propSaleClaims(102, context), 0u);
    EXPECT_EQ(propSaleClaims(200, context), 5u);
    EXPECT_EQ(propSaleClaims(7, context), 0u);
    EXPECT_EQ(propSaleClaims(102, Json::Value()), 0u);
    EXPECT_EQ(propSaleClaims(102, Json::Value(Json::arrayValue)), 0u);
}

TEST(ActivityTier, ItsTitleCountsDiamondsAndDaysInTheFormOfTheirNumber) {
    auto* words = mlib::MLocalizationManager::sharedInstance();
    words->loadFile(support::fixture("../assets/lang/ru-ru/activity.json").string());
    // Russian has three forms, chosen by the last digits: 1 and 21 take the first, 3, 44 and 1002
    // the second, 5 and 300 the third. 111 ends in 1 but takes the third form too, because its
    // last two digits are 11.
    const std::tuple<unsigned, unsigned, const char*> cases[] = {
        {ACTIVITY_CONTINUOUS_DEPOSIT, 1, "Пополняйте 1 день подряд"},
        {ACTIVITY_CONTINUOUS_DEPOSIT, 3, "Пополняйте 3 дня подряд"},
        {ACTIVITY_CONTINUOUS_DEPOSIT, 5, "Пополняйте 5 дней подряд"},
        {ACTIVITY_TOTAL_DEPOSIT, 21, "Пополните всего на 21 алмаз"},
        {ACTIVITY_DAILY_DEPOSIT, 300, "Пополните сегодня на 300 алмазов"},
        {ACTIVITY_DAILY_ACCUMULATIVE_DEPOSIT, 1002, "Пополните за сегодня на 1002 алмаза"},
        {ACTIVITY_TOTAL_SPENDING, 44, "Потратьте всего 44 алмаза"},
        {ACTIVITY_DAILY_ACCUMULATIVE_SPENDING, 111, "Потратьте за сегодня 111 алмазов"},
    };
    for (const auto& [type, target, title] : cases)
        EXPECT_EQ(lookOfTier(type, target, Json::Value(), {}, "", "").title, title) << target;
    // The dictionary belongs to a shared instance that outlives this test, and other tests here
    // expect empty titles. The checks above don't stop the test when they fail, so this line is
    // reached all the same.
    words->clearDictionary();
}

}  // namespace

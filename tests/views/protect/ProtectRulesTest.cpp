/*
 * Checks the small rules behind the protect views: which entry of a comma-separated list belongs
 * to the current raid, how a gift's text is read, which gifts count as currency and when a new day
 * is due. They work on plain strings and numbers, so no fixture is needed.
 */
#include <gtest/gtest.h>

#include "Classes/views/protect/ProtectRules.h"

namespace {

TEST(ProtectRules, TheRaidsPositionCountsTheRaidsAlreadyFought) {
    // The position is the length of the list minus the raids left: three entries with two left
    // give 1.
    EXPECT_EQ(protect::raidIndex("0,30,60", 3), 0);
    EXPECT_EQ(protect::raidIndex("0,30,60", 2), 1);
    EXPECT_EQ(protect::raidIndex("0,30,60", 1), 2);
    // More raids left than the list has: a position before its start, which no entry answers.
    EXPECT_EQ(protect::raidIndex("0,30", 3), -1);
    EXPECT_FALSE(protect::entryAt("701,702", -1));
    EXPECT_FALSE(protect::entryAt("701,702", 2));
    // The result is optional, so a missing entry stays distinct from an entry that is there.
    EXPECT_EQ(protect::entryAt("701,702", 1), "702");
    EXPECT_FALSE(protect::entryAt("", 0));
}

TEST(ProtectRules, AGiftNeedsItsTypeAndItsValue) {
    const auto coins = protect::parseGift("12,5000");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->type, 12u);
    EXPECT_EQ(coins->value, 5000u);
    EXPECT_EQ(coins->valueText, "5000");
    // Either half missing makes the whole gift invalid, so no gift comes back with just a type or
    // just a value.
    for (const char* broken : {"", "12", "12,", ",5000"}) EXPECT_FALSE(protect::parseGift(broken)) << broken;
}

TEST(ProtectRules, OnlyCurrenciesShowAnAmountUnderTheirName) {
    EXPECT_EQ(protect::currencyName(12), "银币");
    EXPECT_EQ(protect::currencyName(24), "声望");
    for (const unsigned item : {1u, 2u, 3u, 13u, 16u}) EXPECT_FALSE(protect::isCurrencyGift(item)) << item;
}

TEST(ProtectRules, TheNewDayIsAskedForAtTheSecondBeforeTheServersLastOne) {
    constexpr long MIDNIGHT = 1715817600;  // 2024-05-16 00:00 UTC
    // Exactly one of these three neighbouring seconds answers yes, so a caller that looks once a
    // second asks once. MIDNIGHT - 1 is the day's last second, MIDNIGHT - 2 the one wanted.
    EXPECT_TRUE(protect::isJustBeforeMidnight(MIDNIGHT - 2, 0));
    EXPECT_FALSE(protect::isJustBeforeMidnight(MIDNIGHT - 1, 0));
    EXPECT_FALSE(protect::isJustBeforeMidnight(MIDNIGHT - 3, 0));
    // A server eight hours east of UTC has its midnight eight hours earlier.
    EXPECT_TRUE(protect::isJustBeforeMidnight(MIDNIGHT - 8 * 3600 - 2, 8 * 3600));
    // At this moment the server's own clock reads 07:59:58, so the midnight of UTC means nothing
    // to it.
    EXPECT_FALSE(protect::isJustBeforeMidnight(MIDNIGHT - 2, 8 * 3600));
}

}  // namespace

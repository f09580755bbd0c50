#include <gmock/gmock.h>

#include "Classes/views/events/LDailyActiveProgressView.h"
#include "Classes/views/events/LDailyLogin.h"
#include "Classes/views/events/LLevyView.h"

namespace {

TEST(DailyActiveFill, StandsWhereTheChestsAre) {
    const std::vector<unsigned> expects{30, 60, 100};
    const std::vector<float> places{0.3f, 0.6f, 0.9f};
    const std::tuple<unsigned, float> cases[] = {
        {0, 0.0f},   {15, 0.15f}, {30, 0.3f},   {45, 0.45f}, {60, 0.6f},
        {80, 0.75f}, {100, 0.9f}, {125, 0.95f}, {150, 1.0f}, {900, 1.0f},  // past the last chest, up to the day's most
    };
    for (const auto& [score, fill] : cases)
        EXPECT_NEAR(dailyActiveFill(score, expects, places, 150), fill, 1e-5) << score;
}

TEST(DailyActiveFill, KeepsToWhatItHas) {
    // The day's most equal to the last chest: reaching it fills the bar, where the stretch after it has no length.
    EXPECT_FLOAT_EQ(dailyActiveFill(100, {30, 60, 100}, {0.3f, 0.6f, 0.9f}, 100), 1.0f);
    // Fewer than three chests.
    EXPECT_NEAR(dailyActiveFill(20, {40}, {0.5f}, 80), 0.25f, 1e-5);
    EXPECT_NEAR(dailyActiveFill(60, {40}, {0.5f}, 80), 0.75f, 1e-5);
    EXPECT_FLOAT_EQ(dailyActiveFill(10, {}, {}, 80), 0.0f);
}

TEST(LoginFlip, RewritesTheDaysRecordAsPreviews) {
    const std::pair<const char*, const char*> cases[] = {
        {",1,5,12,300", "m,5;coin,300"},
        {",3,105,11,20,15,20", "p,105;cash,20;energy,20"},
        {",9,4", "9,4"},  // a kind without a word of its own stays a number
        {"", ""},
        {",", ""},
        {",2,60120,24", "e,60120;renown,"},
    };
    for (const auto& [record, previews] : cases) EXPECT_EQ(LDailyLogin::parseTypeValue(record), previews) << record;
}

TEST(LoginFlip, CountsTheFlipsThatAreLeft) {
    const std::tuple<unsigned, unsigned, int> cases[] = {
        {0, 0, 0}, {1, 0, 1}, {5, 1, 2},
        {3, 3, 0}, {2, 3, 0},  // a day that counts more flips than its logins allow never shows a negative number
    };
    for (const auto& [days, flipped, left] : cases) EXPECT_EQ(login_flips_left(days, flipped), left) << days;
}

TEST(Levy, PricesRiseAndStartAgainEachDay) {
    const std::tuple<const char*, unsigned, bool, unsigned> cases[] = {
        {"2,5,10", 0, true, 2},  {"2,5,10", 1, true, 5},
        {"2,5,10", 5, true, 10}, {"2,5,10", 5, false, 2},  // a count of an earlier day
        {"", 3, true, 0},        {"7", 4, true, 7},
    };
    for (const auto& [prices, count, today, price] : cases)
        EXPECT_EQ(levyPriceFor(prices, count, today), price) << prices << " " << count;
}

}  // namespace

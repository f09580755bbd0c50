#include <gtest/gtest.h>

#include "Classes/views/guildboss/LGuildBossView.h"
#include "Classes/views/guildboss/LGuildShrineAltarView.h"

namespace {

TEST(GuildShrine, ASummoningBeamPointsFromItsMaterialAtTheAltarsMiddle) {
    const engine::Point centre{320, 500};
    const struct {
        engine::Point material;
        float degrees;
    } cases[] = {
        {{100, 500}, 0},    // level, to the left
        {{540, 500}, 180},  // level, to the right
        {{320, 700}, 90},   // above
        {{320, 300}, -90},  // below: negative
        {{120, 300}, -45},  // below and to the left
        {{520, 700}, 135},  // above and to the right
        {{320, 500}, 0},    // on the middle itself
    };
    for (const auto& each : cases)
        EXPECT_NEAR(guildboss::beamRotation(each.material, centre), each.degrees, 0.01f)
            << each.material.x << "," << each.material.y;
}

}  // namespace

namespace {

TEST(GuildShrine, TheHealthBarIsAShareOfTheMaximumWithoutOverflow) {
    EXPECT_FLOAT_EQ(guildboss::hpPercent(1500, 3000), 50);
    EXPECT_FLOAT_EQ(guildboss::hpPercent(2000000000, 2100000000), 2000000000.0 * 100 / 2100000000);
    EXPECT_FLOAT_EQ(guildboss::hpPercent(0, 3000), 0);
    EXPECT_FLOAT_EQ(guildboss::hpPercent(10, 0), 0);  // a boss without a maximum shows an empty bar
}

}  // namespace

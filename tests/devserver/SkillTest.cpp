/*
 * Trains hero skills with scrolls and redraws the captain skill, as a copy of the veteran account.
 * The helpers read and write the player in short transactions of their own, while the actions
 * under test go through `send`, so that the checks see what was stored and not just what was
 * answered. The gain of a scroll is drawn at random, so the tests check a set of values or a
 * direction of change.
 */
#include "tests/devserver/ServerTest.h"

namespace server {
namespace {

constexpr int SCROLL = 108;
constexpr int TOP_LEVEL = 10;

class Skill : public ServerTest {
protected:
    Skill() { logIn("veteran"); }

    /// The normal skill of the first hero of that family.
    int skillOf(int family) {
        // Record id 0 stands for no match yet, which keeps the first hero found. Dividing by 100
        // drops the last two digits, so a card 21803 would belong to family 218.
        int recordId = 0;
        withPlayer([&](Player& player) {
            for (const Value& card : player.cards())
                if (!recordId && card["card_id"].asInt() / 100 == family) recordId = card["normal_skill"].asInt();
        });
        return recordId;
    }
    Value skill(int recordId) {
        // The value is copied out because the player lives only as long as the transaction.
        Value copy;
        withPlayer([&](Player& player) { copy = player.skills().at(recordId); });
        return copy;
    }
    void setScrolls(int count) {
        withPlayer([&](Player& player) { player.state("props")[key(SCROLL)] = count; });
    }
    int scrolls() {
        int count = 0;
        withPlayer([&](Player& player) { count = player.propCount(SCROLL); });
        return count;
    }
    static Value train(int recordId, bool toMax) { return object({{"r", recordId}, {"m", +toMax}}); }
};

TEST_F(Skill, OneScrollGivesOneOfTheWeightedGains) {
    const int legend = skillOf(218);
    const Value before = skill(legend);
    const int owned = scrolls();
    const Value reply = send("skill.upgrade", train(legend, false));
    ASSERT_EQ(reply["consume_exp"].size(), 1u);
    EXPECT_THAT(reply["consume_exp"][0].asInt(), testing::AnyOf(10, 20, 50));
    EXPECT_EQ(scrolls(), owned - 1);
    const Value after = skill(legend);
    // Level and experience are joined into one number, because experience may drop as the level
    // rises: level 2 with 10 gives 2010, which is still more than level 1 with 990, or 1990.
    EXPECT_EQ(
        after["level"].asInt() * 1000 + after["exp"].asInt() > before["level"].asInt() * 1000 + before["exp"].asInt(),
        true);

    // A hero whose line stops below level 100 trains nothing.
    EXPECT_EQ(codeOf("skill.upgrade", train(skillOf(101), false)), Code::NotAllowed);
    EXPECT_EQ(codeOf("skill.upgrade", train(999999, false)), Code{21602});
}

TEST_F(Skill, TrainingToMaxSpendsScrollsUntilTheTopOrTheLast) {
    const int legend = skillOf(218);
    // Three scrolls are too few for the top level, so the training stops when they run out and
    // lists one gain for each. The next request is refused for want of scrolls.
    setScrolls(3);
    const Value reply = send("skill.upgrade", train(legend, true));
    EXPECT_EQ(reply["consume_exp"].size(), 3u);
    EXPECT_EQ(scrolls(), 0);
    EXPECT_EQ(codeOf("skill.upgrade", train(legend, true)), Code::NotAllowed);

    // Here the scrolls outlast the training. Some must be left over, so the refusal that follows
    // comes from the top level and not from an empty bag.
    setScrolls(500);
    send("skill.upgrade", train(legend, true));
    EXPECT_EQ(skill(legend)["level"], TOP_LEVEL);
    EXPECT_GT(scrolls(), 0);
    EXPECT_EQ(codeOf("skill.upgrade", train(legend, false)), Code::NotAllowed);
}

TEST_F(Skill, TheCaptainSkillIsFreeToRedrawOnceADayAndIsTaught) {
    // The first redraw is free, the second takes 20 of the 25, and the 5 that remain cannot pay
    // for a third.
    withPlayer([](Player& player) { player.profile()["cash"] = 25; });
    const Value first = send("user.refresh_influence");
    EXPECT_EQ(first["cash_cost"], 0);
    EXPECT_EQ(first["daily"]["influence_refreshed_count"], 1);
    const Value second = send("user.refresh_influence");
    EXPECT_EQ(second["user"]["cash"], 5);
    EXPECT_NE(second["user"]["influence_refreshed"], first["user"]["influence_refreshed"]);
    EXPECT_EQ(codeOf("user.refresh_influence"), Code::NotEnoughCash);

    int bear = 0;
    withPlayer([&](Player& player) {
        for (const Value& card : player.cards())
            if (!bear && card["card_id"].asInt() / 100 == 102) bear = card["record_id"].asInt();
    });
    const Value taught = send("user.use_influence", object({{"r", bear}}));
    EXPECT_EQ(taught["user_main"]["influence"], second["user"]["influence_refreshed"]);
    EXPECT_EQ(taught["user"]["influence_refreshed"], 0);
    EXPECT_EQ(codeOf("user.use_influence", object({{"r", bear}})), Code::NotAllowed);
}

}  // namespace
}  // namespace server

/*
 * Checks the guild rules and the fading pager as plain functions, without opening a view. Most
 * tests walk a table of inputs and expected results and print the input on failure. The values are
 * chosen around the limits, where a result changes from one input to the next.
 */
#include <gmock/gmock.h>

#include "Classes/module/GuildRole.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildApplication.h"
#include "Classes/module/LGuildMember.h"
#include "Classes/views/guild/LGuildGreatHallView.h"
#include "Classes/views/guild/LGuildMemeberFunctionView.h"
#include "Classes/views/guild/LGuildRankView.h"
#include "Classes/views/guild/LGuildRecruitTab.h"
#include "Classes/views/shared/LFadePager.h"

namespace {

TEST(GuildRules, AnIntroductionIsCutToItsBytesAndLines) {
    const std::string line40(40, 'a');
    // The limit is 210 bytes, not characters: 209 letters and the two bytes of "ж" make 211, and
    // the cut at 210 would fall inside the character. Line breaks count too. The text of 40
    // letters, a break and 139 more has only 180 bytes, yet it is cut after the break, while 200
    // letters without a break stay whole.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(250, 'a'), std::string(210, 'a')},
        // A cut that would split a character moves back to its start.
        {std::string(209, 'a') + "ж" + "b", std::string(209, 'a')},
        {std::string(49, 'a') + "\n" + std::string(49, 'a') + "\n",
         std::string(49, 'a') + "\n" + std::string(49, 'a') + "\n"},
        {line40 + "\n" + std::string(139, 'b'), line40 + "\n"},
        {std::string(200, 'a'), std::string(200, 'a')},
        {"", ""},
    };
    for (const auto& [text, sent] : cases) EXPECT_EQ(guild::fitIntroduction(text), sent) << text.size();
}

TEST(GuildRules, WhoMayDoWhatOnAMembersPage) {
    using guild::memberActions;
    // The first argument is false for somebody else's page. A consultant may dismiss plain members
    // only, not elites, the founder or another consultant; members and elites may dismiss nobody.
    const auto fire = [](unsigned member, unsigned viewer) { return memberActions(false, member, viewer).fire; };
    EXPECT_TRUE(fire(GUILD_ROLE_CONSULTANT, GUILD_ROLE_FOUNDER));
    EXPECT_TRUE(fire(GUILD_ROLE_MEMBER, GUILD_ROLE_CONSULTANT));
    for (const unsigned member : {GUILD_ROLE_CONSULTANT, GUILD_ROLE_ELITE, GUILD_ROLE_FOUNDER})
        EXPECT_FALSE(fire(member, GUILD_ROLE_CONSULTANT)) << member;
    for (const unsigned viewer : {GUILD_ROLE_MEMBER, GUILD_ROLE_ELITE}) EXPECT_FALSE(fire(GUILD_ROLE_MEMBER, viewer));

    // On the player's own page quitting replaces what can be done to others. Transfer is offered
    // there too, but to the founder and not to a plain member.
    const auto own = memberActions(true, GUILD_ROLE_MEMBER, GUILD_ROLE_MEMBER);
    EXPECT_TRUE(own.quit);
    EXPECT_FALSE(own.fire || own.addFriend || own.sendMessage || own.transfer);
    EXPECT_TRUE(memberActions(true, GUILD_ROLE_FOUNDER, GUILD_ROLE_FOUNDER).transfer);
}

TEST(GuildRules, OnlyThePlayersNewestApplicationIsListed) {
    const auto application = [](unsigned user, unsigned time) {
        auto* each = LGuildApplication::create();
        each->userId(user);
        each->timestamp(time);
        return each;
    };
    auto cached = Array<LGuildApplication>::create(
        {application(7, 100), application(3, 50), application(7, 300), application(5, 200)});
    // User 7 applied at 100 and at 300, and only the later one is kept, so four applications
    // become three, newest first.
    const auto listed = guild::newestApplications(cached);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0]->timestamp(), 300u);
    EXPECT_EQ(listed[1]->userId(), 5u);
    EXPECT_EQ(listed[2]->userId(), 3u);
    // The array passed in is itself reordered, oldest first: user 3 with time 50 now leads, where
    // user 7 stood before. A caller must not rely on its former order.
    EXPECT_EQ(cached[0]->userId(), 3u);
}

TEST(GuildRules, APlaceShrinksAsItGrows) {
    // The scale falls as the number gets longer, and from 100 on the text is aligned to the right.
    const std::tuple<unsigned, float, bool> places[] = {{4, 0.8f, false},  {9, 0.8f, false},   {99, 0.7f, false},
                                                        {100, 0.6f, true}, {9999, 0.5f, true}, {10000, 0.4f, true}};
    for (const auto& [place, scale, right] : places) {
        EXPECT_FLOAT_EQ(guild::placeLook(place).scale, scale) << place;
        EXPECT_EQ(guild::placeLook(place).rightAligned, right) << place;
    }
}

TEST(FadePager, ADragFadesThePageAndBeyondHalfWayShowsTheNext) {
    struct Case {
        std::size_t current;
        float offset;
        FadeStep step;
    };
    // The page fades out up to half way and the next fades in after it, so 0.25 and 0.75 both give
    // about half of 255, but with targets 0 and 1. Dragging before the first or past the last of
    // the three pages only reports the end, and target and opacity are then not compared.
    const Case cases[] = {
        {0, 0.0f, {false, 0, 255}},  {0, 0.25f, {false, 0, 127}}, {0, 0.75f, {false, 1, 127}},
        {1, -1.0f, {false, 0, 255}}, {0, -0.3f, {true, 0, 255}},  {2, 0.3f, {true, 2, 255}},
    };
    for (const auto& [current, offset, step] : cases) {
        const FadeStep got = fadeStep(current, 3, offset);
        EXPECT_EQ(got.atEnd, step.atEnd) << current << " " << offset;
        if (step.atEnd) continue;
        EXPECT_EQ(got.target, step.target) << current << " " << offset;
        EXPECT_NEAR(got.opacity, step.opacity, 1) << current << " " << offset;
    }
    // Exactly one half is not yet enough to move on.
    EXPECT_EQ(settledOffset(0, 0.5f), 0);
    EXPECT_EQ(settledOffset(0, 1.5f), 1);
    EXPECT_EQ(settledOffset(1, -1.5f), 0);
    EXPECT_EQ(settledOffset(1, 2.0f), 1);
}

}  // namespace

/*
 * Checks what the client state offers a player for the progress made: campaigns and stages,
 * activity windows, drop places, admission prices, quests and the brave arena. Tests first add
 * rows to the spec tables through the fixture's helpers, then set the player's side in memory, and
 * last ask memory for lists, prices or yes-and-no answers. Rows must be there before the question,
 * since the answers come from joining them with the player's records. Many inputs sit right at a
 * limit, so a changed comparison shows up.
 */
#include "Classes/module/LActivity.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/LUserDailyStageAdmission.h"
#include "Classes/module/LUserQuest.h"
#include "Classes/specs/LBraveArenaSpec.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LQuestSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "tests/support/ClientStateTest.h"

namespace {

using testing::ElementsAre;

class Progress : public support::ClientStateTest {
protected:
    // The guided-stage test sets flags on the achievements directly, so the object has to exist
    // first.
    Progress() { memory.achievements(LUserAchievements::create()); }

    // Returns the new row, so a test can adjust it or compare against the very same object.
    LStageConfigSpec* addStage(unsigned campaign, unsigned stage, unsigned type = CAMPAIGN_NORMAL) {
        auto* row = addRow<LStageConfigSpec>();
        row->campaign(campaign);
        row->stage(stage);
        row->type(type);
        return row;
    }
    LCampaignConfigSpec* addCampaign(unsigned id, unsigned type) {
        auto* row = addRow<LCampaignConfigSpec>();
        row->campaign_id(id);
        row->type(type);
        return row;
    }
    // Takes both ends of the period as timestamps in seconds.
    static LActivity* window(unsigned campaign, long start, long end) {
        return parse<LActivity>(
            mlib::format_text(R"({"campaign_id": %u, "start_time": %d, "end_time": %d})", campaign, start, end));
    }
    void addQuest(unsigned id, LUserQuest::Type kind, int priority, unsigned target) {
        auto* row = addRow<LQuestSpec>();
        row->quest_id(id);
        row->type(kind);
        row->priority(priority);
        row->expected({target});
    }
    static std::vector<unsigned> ids(const Array<LCampaignConfigSpec>& rows) {
        return each(rows, &LCampaignConfigSpec::campaign_id);
    }
};

TEST_F(Progress, CampaignListsEndWhereThePlayerIs) {
    for (unsigned id : {1, 2, 3, 4}) addCampaign(id, CAMPAIGN_NORMAL);
    for (unsigned id : {101, 102}) addCampaign(id, CAMPAIGN_ELITE);
    for (unsigned stage : {3, 4, 5}) addStage(3, stage);
    memory.hostProfile()->campaignElite(101);

    // Newest first, and cut at the player's place: campaign 4 and, below, stage 5 lie beyond it,
    // and elite 102 lies beyond the 101 set above.
    EXPECT_THAT(ids(memory.getCampaigns()), ElementsAre(3, 2, 1));
    EXPECT_THAT(ids(memory.getCampaignsElite()), ElementsAre(101));
    EXPECT_THAT(each(memory.getStages(3), &LStageConfigSpec::stage), ElementsAre(4, 3));
}

TEST_F(Progress, ActivityWindows) {
    for (unsigned id : {1, 2, 3, 4}) addCampaign(id, CAMPAIGN_ACTIVITY);
    // Its window is open, but the player has not reached level 21, so it must not be listed.
    addCampaign(5, CAMPAIGN_ACTIVITY)->min_level(21);
    // NOW is noon on the server, so the day ends in 12 hours. Window 1 starts a second before that
    // and is listed as coming today; window 2 starts at midnight and is not. Window 3 ends right
    // now and is left out, and window 6 has no campaign row.
    memory.activities(Array<LActivity>::create(
        {window(1, NOW + 12 * HOUR - 1, NOW + DAY), window(2, NOW + 12 * HOUR, NOW + DAY), window(3, 0, NOW),
         window(4, NOW, NOW + 1), window(5, 0, NOW + 1), window(6, 0, NOW + 1)}));
    EXPECT_THAT(ids(memory.getCampaignsActivity()), ElementsAre(4, 1));
    // An end time equal to NOW still counts as open here, although the list above already drops
    // campaign 3.
    EXPECT_TRUE(memory.isActivityOpen(3) && memory.isActivityOpen(4));
    EXPECT_FALSE(memory.isActivityOpen(1));

    memory.dreamlandOpenCampaigns(Array<LActivity>::create({window(9, 0, NOW - 60)}));
    // The second argument is a grace period: the end at NOW - 60 plus 60 seconds is exactly NOW,
    // which is not yet late. Id 0 and the unknown id 8 count as timed out.
    EXPECT_FALSE(memory.isDreamlandCampaignsTimeout(9, 60));
    EXPECT_TRUE(memory.isDreamlandCampaignsTimeout(0, 60));
    EXPECT_TRUE(memory.isDreamlandCampaignsTimeout(8, 60));
}

TEST_F(Progress, DropPlaces) {
    addStage(3, 5);
    auto* recommended = addStage(3, 7);
    auto* prop = addRow<LPropSpec>();
    // Without any origin text the result is null.
    EXPECT_FALSE(memory.getPropDropStages(prop));
    // Places are campaign and stage, and # marks a recommended one. "3" lacks a stage and 9,9 has
    // no row, so both are skipped, leaving 3,5 and 3,7.
    prop->origin_stage("3,5;3;9,9#;3,7#");
    EXPECT_THAT(each(memory.getPropDropStages(prop), &LStageConfigSpec::stage), ElementsAre(5, 7));
    EXPECT_EQ(memory.getPropDropStagesRecommend(prop).size(), 1u);
    EXPECT_TRUE(memory.isPropDropStageRecommended(prop, recommended));
}

TEST_F(Progress, GuidedStagesCannotBeQuit) {
    config.spiritOpen({4, 2});
    const struct {
        unsigned campaign, stage, type, round, flags;
        bool canQuit;
    } cases[] = {{2, 1, 1, 1, 0, true},       {1, 2, 1, 1, 0, false},     {1, 2, 1, 1, 0x4, true},
                 {4, 2, 1, 1, 0x8000, false}, {4, 2, 1, 1, 0x4000, true}, {201, 1, 3, 5, 0, false},
                 {201, 1, 3, 6, 0, true},     {401, 1, 6, 9, 0, false}};
    for (const auto& each : cases) {
        memory.curStage(addStage(each.campaign, each.stage, each.type));
        memory.achievements()->newbieFlag(each.flags);
        EXPECT_EQ(memory.shouldShowQuitForCurStage(each.round), each.canQuit) << each.campaign << '-' << each.stage;
    }
}

TEST_F(Progress, MopUpChoicesHaveDefaults) {
    addStage(302, 4, CAMPAIGN_HERO);
    // The only hero row is stage 4 of campaign 302, and the default is index 3. The activity type
    // has no row and gives 0, while the normal type gives 9 without one.
    EXPECT_EQ(memory.getMopupStageindexBy(2, CAMPAIGN_HERO), 3u);
    EXPECT_EQ(memory.getMopupStageindexBy(2, CAMPAIGN_ACTIVITY), 0u);
    EXPECT_EQ(memory.getMopupStageindexBy(2, CAMPAIGN_NORMAL), 9u);
    memory.SetMopupStageindexBy(2, CAMPAIGN_NORMAL, 1);
    EXPECT_EQ(memory.getMopupStageindexBy(2, CAMPAIGN_NORMAL), 1u);
    // Asking for a default stores it, which makes three entries; the later set replaces the normal
    // one and adds none.
    EXPECT_EQ(memory.mopupStagesVec().size(), 3u);
}

TEST_F(Progress, AdmissionsGetDearerAndHeroStagesShareTheirCount) {
    config.eliteTimePrices({10, 20, 50});
    config.heroTimePrices({1, 2, 3, 4});
    // The purchase day is set after parsing, since it is not part of the JSON text.
    const auto buy = [this](unsigned stage, unsigned type, unsigned count, long day = NOW) {
        auto* admission = parse<LUserDailyStageAdmission>(
            mlib::format_text(R"({"campaign": 1, "stage": %u, "type": %u, "buy_count": %u})", stage, type, count));
        admission->last_update_time_stamp(day);
        memory.updateStageAdmission(admission);
    };
    buy(1, CAMPAIGN_ELITE, 1);
    buy(2, CAMPAIGN_ELITE, 1);
    // A second purchase for the same stage replaces the count of 1 with 5.
    buy(2, CAMPAIGN_ELITE, 5);
    buy(3, CAMPAIGN_ELITE, 2, NOW - DAY - 1);
    buy(4, CAMPAIGN_HERO, 1);
    buy(5, CAMPAIGN_HERO, 2);

    EXPECT_EQ(memory.getStageAdmissionCost(1, 1, CAMPAIGN_ELITE), 20u);
    // The count is an index into the price list, held at its end: one purchase gives 20, and five
    // would pass the third price, so 50 stays.
    EXPECT_EQ(memory.getStageAdmissionCost(1, 2, CAMPAIGN_ELITE), 50u);
    // Two purchases were made, but before today, so the price starts again at 10 and the stage
    // counts as not bought.
    EXPECT_EQ(memory.getStageAdmissionCost(1, 3, CAMPAIGN_ELITE), 10u);
    // Hero stages share one count, so even a stage never bought costs more. The count is 2, not
    // the sum of 1 and 2, which would give 4.
    EXPECT_EQ(memory.getStageAdmissionCost(8, 8, CAMPAIGN_HERO), 3u);
    EXPECT_EQ(memory.getStageAdmissionCost(1, 1, CAMPAIGN_NORMAL), 0u);
    EXPECT_TRUE(memory.hasBuyStageAdmission(1, 1, CAMPAIGN_ELITE));
    EXPECT_FALSE(memory.hasBuyStageAdmission(1, 3, CAMPAIGN_ELITE));
}

TEST_F(Progress, OneQuestOfEachKindIsOffered) {
    addQuest(1, LUserQuest::PlayerLevel, 9, 10);
    addQuest(2, LUserQuest::PlayerLevel, 2, 99);
    addQuest(3, LUserQuest::GemsFused, 5, 99);
    addQuest(4, LUserQuest::GemsFused, 1, 99);
    addQuest(5, LUserQuest::CardsUsed, 4, 99);
    addQuest(6, LUserQuest::EquipsUsed, 1, 99);
    // Ties the quest to stage 3-4, which keeps it off the list even though no other quest is of
    // its kind.
    LQuestSpec::getQuestById(6)->showStage({3, 4});

    EXPECT_TRUE(memory.hasQuestNotify());
    std::vector<unsigned> offered;
    for (auto* quest : memory.availableQuests()) offered.push_back(quest->spec()->quest_id());
    // Quest 1 has reached its target of 10 and is offered before quest 2, although their
    // priorities are 9 and 2. Neither GemsFused quest is done, and there 4 with priority 1 is
    // offered, not 3 with priority 5.
    EXPECT_THAT(offered, ElementsAre(5, 4, 1));
    EXPECT_EQ(memory.numOfCollectableQuests(), 1u);
}

TEST_F(Progress, TheBraveArenaMapAndItsCardCache) {
    // Before there are any opponents a page is null, not an empty list.
    EXPECT_FALSE(memory.getBraveArenaOpponentsByPage(1));
    for (unsigned stage = 1; stage <= 12; ++stage) {
        addRow<LBraveArenaSpec>()->id(stage);
        auto* opponent = LUserBraveArenaOpponent::create();
        opponent->user_id(PLAYER);
        opponent->stage(stage);
        opponent->status(stage <= 7 ? LUserBraveArenaOpponent::Beaten : LUserBraveArenaOpponent::Locked);
        memory.braveArenaOpponents().add(opponent);
    }
    // Pages hold five stages and count from 1. Seven are beaten, so the next is stage 8, on page 2
    // with 6 to 10.
    EXPECT_EQ(memory.getBraveArenaMapPage(), 2u);
    // Page numbers outside the map are pulled to the nearest page: 0 shows the first, and 7 shows
    // the third with the two stages left over.
    EXPECT_THAT(each(memory.getBraveArenaOpponentsByPage(0), &LUserBraveArenaOpponent::stage),
                ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(each(memory.getBraveArenaOpponentsByPage(7), &LUserBraveArenaOpponent::stage), ElementsAre(11, 12));

    // Both entries name the same user, stage and card, so the later one replaces the first and one
    // card with a loss of 9 remains.
    memory.parseBraveArenaOpponentsCards(json(R"([{"user_id": 7, "stage": 2, "card_record_id": 5, "hp_loss": 1},
                                                  {"user_id": 7, "stage": 2, "card_record_id": 5, "hp_loss": 9}])"));
    EXPECT_THAT(each(memory.getBraveArenaOpponentStageCards(7, 2), &LUserBraveArenaOpponentCard::hp_loss),
                ElementsAre(9));

    config.braveArenaResetCount(3);
    memory.dailyInfo(LUserDailyInfo::create());
    // More resets used than allowed; an unsigned 3 - 5 would wrap to a huge number, so the result
    // must stop at 0.
    memory.dailyInfo()->braveArenaResetCount(5);
    EXPECT_EQ(memory.getBraveArenaRemainResetCount(), 0u);
}

}  // namespace

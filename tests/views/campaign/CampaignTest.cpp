/*
 * Tests the campaign screens: the time window of an activity, the cells of a map page, the victory
 * view and the advice given after a defeat. Victory tests fill in a result, hand it to the view
 * through one helper and read labels by name once time has run. Advice tests build a team from
 * cards in the player's shared memory and change coins, props, equipment or progress between
 * calls. The order of those steps matters, since every call to the advice reads the memory as it
 * is then.
 */
#include "Classes/module/LActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/campaign/ActivityStatus.h"
#include "Classes/views/campaign/LCampaignFailTo.h"
#include "Classes/views/campaign/LCampaignMapCellView.h"
#include "Classes/views/campaign/LCampaignMapPageView.h"
#include "Classes/views/campaign/LCampaignRewardView.h"
#include "Classes/views/shared/LRewardView.h"
#include "tests/views/cardlist/CardListTest.h"

namespace {

using testing::ElementsAre;
using Team = Array<LUserCard>;

class CampaignTest : public CardListTest {
protected:
    static constexpr unsigned CHESTNUT = 90430, SILVER_COUPON = 105, GOLD_COUPON = 106;

    // The team only refers to cards that memory already owns, so a later change to a card, such as
    // a weapon, shows in the team too.
    static Team teamOf(std::initializer_list<LUserCard*> cards) {
        auto team = Team::create();
        for (LUserCard* card : cards) team.add(card);
        return team;
    }
    /// Locked, so that it is no material.
    LUserCard* hero(unsigned cardId, unsigned level) {
        LUserCard* card = own(cardId, level);
        card->locked(true);
        return card;
    }

    // Takes the results by value and adds the stage itself, so callers name only the fields they
    // test. The results are set before the view joins the scene.
    LCampaignRewardView* showVictory(VictoryResults results) {
        auto* view = LCampaignRewardView::createWithCCB(engine::winSize());
        results.stage = LStageConfigSpec::getStage(2, 1);
        view->results(results);
        return add(view);
    }
    static std::string textOf(engine::Node* view, const char* label) {
        return cast<engine::Label>(view->findByName(label))->text();
    }
};

TEST_F(CampaignTest, AWindowIncludesBothItsEnds) {
    const auto* window = parse<LActivity>(R"({"start_time": 100, "end_time": 200})");
    // The seconds count to the next change: 1 until the start at 99, then 100 until the end at
    // 100. At 200 the window is still running with 0 left, and only 201 closes it.
    const std::tuple<long, ActivityStatus::Phase, unsigned> cases[] = {{99, ActivityStatus::Coming, 1},
                                                                       {100, ActivityStatus::Running, 100},
                                                                       {200, ActivityStatus::Running, 0},
                                                                       {201, ActivityStatus::Closed, 0}};
    for (const auto& [now, phase, seconds] : cases) {
        EXPECT_EQ(ActivityStatus::of(window, now).phase, phase) << now;
        EXPECT_EQ(ActivityStatus::of(window, now).seconds, seconds) << now;
    }
    // Without an activity there is no window, which counts as closed and not as still to come.
    EXPECT_EQ(ActivityStatus::of(nullptr, 150).phase, ActivityStatus::Closed);
}

TEST_F(CampaignTest, APageLooksAtAsManyPlacesAsItHasRows) {
    auto rows = Array<LCampaignConfigSpec>::create();
    // The gap in the ids separates an id from a place: id 2 is found at place 1, since places
    // count from 0.
    for (const unsigned id : {1, 2, 4}) rows.add(LCampaignConfigSpec::getCampaignById(id));
    auto* page = LCampaignMapPageView::createWithCCB(engine::winSize());
    page->configs(rows);
    add(page);

    EXPECT_EQ(page->getMapCellById(2), page->getMapCellView(1));
    // A search by id ends after as many places as there are rows, so id 4 is not found among the
    // first three.
    EXPECT_EQ(page->getMapCellById(4), nullptr);
    // The page has a fourth place that stays hidden, and asking for a fifth gives null.
    EXPECT_FALSE(page->getMapCellView(3)->isVisible());
    EXPECT_EQ(page->getMapCellView(4), nullptr);

    EXPECT_TRUE(page->getMapCellById(2)->isCanEnter());
    // Forbidding a cell closes it even though it could be entered a moment before.
    page->getMapCellById(2)->setForbidden(true);
    EXPECT_FALSE(page->getMapCellById(2)->isCanEnter());
}

TEST_F(CampaignTest, TheStampsShareIsCutAndNeverBelowFivePercent) {
    const std::tuple<float, float, const char*> cases[] = {
        {1, 1, "100%"}, {0, 1, "100%"}, {10, 1, "5%"}, {2, 2, "33.33%"}};
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    for (const auto& [cleared, others, share] : cases)
        EXPECT_EQ((VictoryResults{.passSelfCampaign = cleared, .passFristCamaign = others}.surpassedShare()), share);
}

TEST_F(CampaignTest, CoinsAndExperienceAreSummedAndNeverIcons) {
    VictoryResults results{.nextLevel = 21, .exp = 40, .vipCoin = 15, .totalTime = 12, .timeRating = 3};
    // The two coin rewards add up to 150, and the 60 experience below joins the 40 of the result
    // to make 100.
    results.rewards = LReward::parsePreviewRewards("coin,100;coin,50");
    results.rewards.add(LReward::create(LReward::Exp, 60));
    auto* view = showVictory(results);
    // Gives the view time to finish its animation, so that the labels show their final sums.
    run(3);
    EXPECT_EQ(textOf(view, "lblCoin"), "150");
    EXPECT_EQ(textOf(view, "lblExp"), "100");
    EXPECT_EQ(textOf(view, "lblVipCoin"), "+15 (VIP)");
    EXPECT_FALSE(view->findByName("lblVipExp")->isVisible());
    EXPECT_EQ(textOf(view, "lblTotalTime"), "59:59.99");
    // Coins and experience are the only rewards here and are shown as sums, so no icon is left to
    // list.
    EXPECT_TRUE(cast<LRewardView>(view->findByName("viewReward"))->data().empty());
}

TEST_F(CampaignTest, HastyTapsStillShowEveryNewLevel) {
    memory.shouldShowLevelUpView(true);
    auto* view = showVictory({.nextLevel = 18, .exp = 900});
    std::vector<std::string> announced;
    // The limit of 20 taps ends the loop if the rewards never appear; the check after it then
    // fails instead of hanging.
    for (int taps = 0; taps < 20 && !view->findByName("layerReward")->isVisible(); ++taps) {
        run(0.1f);
        tap(view);
        const std::string level = textOf(view->findByName("viewLevelUp"), "lblLevel");
        // A level may stay on show for more than one tap, so repeats are dropped and each level is
        // listed once.
        if (announced.empty() || announced.back() != level) announced.push_back(level);
    }
    EXPECT_THAT(announced, ElementsAre("18", "19", "20"));
    EXPECT_TRUE(view->findByName("layerReward")->isVisible());
    // The view takes the flag down itself, so the same levels are not announced again later.
    EXPECT_FALSE(memory.shouldShowLevelUpView());
}

TEST_F(CampaignTest, AStaleLevelUpFlagDoesNotHoldTheVictory) {
    memory.shouldShowLevelUpView(true);
    // With 21 as the next level there is none to announce, so the raised flag must not keep the
    // rewards waiting.
    auto* view = showVictory({.nextLevel = 21, .exp = 10});
    run(3);
    EXPECT_TRUE(view->findByName("layerReward")->isVisible());
}

TEST_F(CampaignTest, AdviceFallsBackOnlyWhereTheMeansAreLacking) {
    LUserCard* young = hero(FOX, 3);
    LUserCard* grown = hero(WOLF, 1);
    // A card at its highest level cannot be enhanced, which leaves only the young one for that
    // advice.
    grown->level(grown->maxLevel());
    const Team team = teamOf({young, grown});
    arm(young);
    // Every card is locked, so there is no material, and the advice falls back to its B forms.
    EXPECT_THAT(LCampaignFailTo::adviceFor(team),
                ElementsAre(TRAVEL_EVOLVE_CARD_B, TRAVEL_ENHANCE_CARD_B, TRAVEL_ENHANCE_EQUIP_B));

    hero(CHESTNUT, 1);
    // The new card, the coins and the coupon supply what was lacking: enhancing changes to its A
    // forms and recruiting is added, while evolving stays at B.
    memory.hostProfile()->coin(100000);
    memory.obtainProp(SILVER_COUPON, 1);
    EXPECT_THAT(LCampaignFailTo::adviceFor(team),
                ElementsAre(TRAVEL_ENHANCE_CARD_A, TRAVEL_ENHANCE_EQUIP_A, TRAVEL_RECRUIT, TRAVEL_EVOLVE_CARD_B));
    memory.obtainProp(GOLD_COUPON, 1);
    // With both coupons in hand, the gold one is chosen.
    EXPECT_EQ(LCampaignFailTo::getCallCardPropId(), GOLD_COUPON);

    // Evolution and equipment are not open yet.
    memory.hostProfile()->campaign(1);
    EXPECT_THAT(LCampaignFailTo::adviceFor(team), ElementsAre(TRAVEL_ENHANCE_CARD_A, TRAVEL_RECRUIT));
}

TEST_F(CampaignTest, AdviceGoesToTheWeakestOfTheMostPromising) {
    LUserCard* humble = hero(FROG, 1);
    LUserCard* ahead = hero(TIGER, 9);
    LUserCard* behind = hero(TIGER, 4);
    const Team team = teamOf({humble, ahead, behind});
    // The frog has the lowest level, 1, but the tigers come first as the better card, and between
    // them level 4 is behind level 9.
    EXPECT_EQ(LCampaignFailTo::getEnhanceUserCardByB(team), behind);

    arm(humble, 2);
    arm(behind, 5);
    // The frog's weapon is lower still at level 2, yet the choice is made among the tigers'
    // weapons, 3 against 5.
    const LUserEquipCard* weakest = arm(ahead, 3);
    EXPECT_EQ(LCampaignFailTo::getEnhanceEquipByB(team), weakest);
}

}  // namespace

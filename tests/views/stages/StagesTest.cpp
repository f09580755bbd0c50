/*
 * Tests the rules that list a campaign's stages and decide what a touch or a mopup does, then the
 * views that show the results. A test adds campaign and stage rows to the spec tables, puts the
 * player's ratings, rewards and daily records into the shared `memory`, and only then calls a rule
 * or loads a view. The rules read that state at the moment of the call, so some tests change it
 * between two expectations. View tests look up parts by their layout names and often load the same
 * view twice, because rows are reused for other stages.
 */
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/stages/FightEntry.h"
#include "Classes/views/stages/LCashPromptView.h"
#include "Classes/views/stages/LPreviewStageConfigRewards.h"
#include "Classes/views/stages/LStageButton.h"
#include "Classes/views/stages/LStageCellView.h"
#include "Classes/views/stages/LStageCellViewSmall.h"
#include "Classes/views/stages/StageBuffViews.h"
#include "Classes/views/stages/StageRules.h"
#include "mlib/ccext/MGrid.h"
#include "tests/support/ViewTest.h"

namespace {

using namespace stages;
using engine::Label;
using engine::Node;
using testing::ElementsAre;

/// The player is at stage 3-4.
class Stages : public support::ViewTest {
protected:
    Stages() {
        memory.capaignRating(LGUserCampaignRating::create());
        memory.achievements(parse<LUserAchievements>(R"({"campaign": 2})"));
        memory.dailyInfo(LUserDailyInfo::create());
    }

    // Stages are numbered from 1 and take the campaign's type and limit. With a `stageCount` of 0
    // the campaign exists without stages. The returned row is the one in the table, so a test can
    // still change its rewards afterwards.
    static LCampaignConfigSpec* addCampaign(unsigned id, unsigned type, unsigned stageCount, unsigned limit = 0) {
        auto* campaign = addRow<LCampaignConfigSpec>();
        campaign->campaign_id(id);
        campaign->type(type);
        for (unsigned number = 1; number <= stageCount; ++number) {
            auto* stage = addRow<LStageConfigSpec>();
            stage->campaign(id);
            stage->stage(number);
            stage->type(type);
            stage->limit(limit);
            stage->image("50110_spt.jpg");
        }
        return campaign;
    }

    static LStageConfigSpec* stageOf(unsigned campaign, unsigned number = 1) {
        return LStageConfigSpec::getStage(campaign, number);
    }

    // A rating of 1 is what the rules take as an S. The loop covers the stages present at the time
    // of the call, so they have to be added first.
    void rateAllS(const LCampaignConfigSpec* campaign) {
        for (auto* stage : LStageConfigSpec::getStages(campaign->campaign_id()))
            memory.capaignRating()->setRating(stage->campaign(), stage->stage(), stage->type(), 1);
    }

    /// From the bottom up: "_" is the padding, "3!" the big row.
    static std::string describeRows(const LCampaignConfigSpec* campaign) {
        std::string text;
        for (const Row& row : rowsOf(*campaign, listedStagesOf(*campaign))) {
            const std::string number = row.stage ? std::to_string(row.stage->stage()) : "";
            // The kind of the row is the index, so these names must stay in the order of the
            // enumeration. The array is built anew for each row because two entries contain its
            // stage number: stage 3 gives "3" as a plain row and "3!" as the big one.
            const std::string names[] = {"_", number, number + "!", "clear", "allS", "mopup"};
            text += (text.empty() ? "" : " ") + names[static_cast<int>(row.kind)];
        }
        return text;
    }

    template <class T>
    static T* partOf(const Node* view, const char* name) {
        return cast<T>(view->findByName(name));
    }

    template <class View>
    static bool isShown() {
        bool found = false;
        // The walk goes on after a match, so `found ||` keeps an earlier hit from being
        // overwritten by a later node.
        engine::director().targetScene()->forEachDescendant([&](Node* node) { found = found || cast<View>(node); });
        return found;
    }
};

TEST_F(Stages, RowsFollowProgressRewardsAndRatings) {
    // Campaign 3 has six stages, but the list ends at 4, the stage the player has reached. A
    // campaign without stages gets no rows at all, not even the padding.
    EXPECT_EQ(describeRows(addCampaign(3, CAMPAIGN_NORMAL, 6)), "_ 1 2 3 4");
    EXPECT_EQ(describeRows(addCampaign(1, CAMPAIGN_NORMAL, 0)), "");

    auto* finished = addCampaign(2, CAMPAIGN_NORMAL, 3);
    finished->reward_energy(20);
    finished->reward_cash(50);
    EXPECT_EQ(describeRows(finished), "_ 1 2 3! clear allS");
    rateAllS(finished);
    EXPECT_EQ(describeRows(finished), "_ 1 2 3! clear allS mopup");
    // Taking away the energy reward removes only the "clear" row. "allS" stays until campaign 2 is
    // entered among the received S rewards, and "mopup" outlasts both.
    finished->reward_energy(0);
    EXPECT_EQ(describeRows(finished), "_ 1 2 3! allS mopup");
    memory.achievements()->campReceivedSRwd().insert(2);
    EXPECT_EQ(describeRows(finished), "_ 1 2 3! mopup");

    // An activity lists its stages in reverse, and a single S among its three is enough for the
    // mopup row.
    auto* activity = addCampaign(201, CAMPAIGN_ACTIVITY, 3);
    EXPECT_EQ(describeRows(activity), "_ 3 2 1");
    memory.capaignRating()->setRating(201, 2, CAMPAIGN_ACTIVITY, 1);
    EXPECT_EQ(describeRows(activity), "_ 3 2 1 mopup");

    // An opening campaign gets neither a big last row nor a mopup row, even with an S on each
    // stage.
    auto* opening = addCampaign(100, CAMPAIGN_OPENING, 2);
    rateAllS(opening);
    EXPECT_EQ(describeRows(opening), "_ 1 2");
}

TEST_F(Stages, AttemptsAndVipDecideWhatATouchAndAMopupDo) {
    addCampaign(101, CAMPAIGN_ELITE, 3, 1);
    rateAllS(addCampaign(201, CAMPAIGN_ACTIVITY, 3, 1));
    addCampaign(202, CAMPAIGN_ACTIVITY, 1, 1);
    // The entries name stage 2 of both campaigns. With a limit of 1 those stages have no attempt
    // left: the elite one can be bought again, the activity one is closed.
    memory.dailyInfo(parse<LUserDailyInfo>(R"({"elite_stages": "101-2-2,201-2-3"})"));
    // The VIP mark works differently by type. Elite 101-3 can still be fought and only its mopup
    // is refused, while activity 201-3 is closed for both.
    stageOf(101, 3)->is_vip(1);
    stageOf(201, 3)->is_vip(1);

    const struct {
        unsigned campaign, stage;
        RowState row;
        MopupVerdict verdict;
        MopupCellState cell;
    } cases[] = {
        {101, 1, {Plate::Elite, CLICK_FIGHT}, MopupVerdict::Allowed, MopupCellState::Open},
        {101, 2, {Plate::Bought, CLICK_BUY_ATTEMPT}, MopupVerdict::MayBuyAttempt, MopupCellState::UsedUp},
        {101, 3, {Plate::Elite, CLICK_FIGHT}, MopupVerdict::VipOnly, MopupCellState::Open},
        {201, 1, {Plate::Activity, CLICK_FIGHT}, MopupVerdict::Allowed, MopupCellState::Open},
        {201, 2, {Plate::Closed, CLICK_LOCKED}, MopupVerdict::NoAttempts, MopupCellState::Locked},
        {201, 3, {Plate::Closed, CLICK_LOCKED}, MopupVerdict::NoAttempts, MopupCellState::Locked},
        {202, 1, {Plate::Activity, CLICK_FIGHT}, MopupVerdict::NotRatedS, MopupCellState::Locked},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(engine::format("%u-%u", each.campaign, each.stage));
        const LStageConfigSpec& stage = *stageOf(each.campaign, each.stage);
        EXPECT_EQ(rowStateOf(stage), each.row);
        EXPECT_EQ(mopupVerdictOf(stage), each.verdict);
        EXPECT_EQ(mopupCellStateOf(stage, false), each.cell);
    }
}

TEST_F(Stages, NoAttemptIsSoldThatCouldNotBeUsed) {
    addCampaign(101, CAMPAIGN_ELITE, 1, 1);
    stageOf(101)->is_vip(1);
    // The stage is marked VIP, so its mopup would be refused. The offer has to end in a tooltip
    // and never reach the purchase alert.
    offerAttempt(stageOf(101), {});
    EXPECT_TRUE(isShown<LTextTooltipView>());
    EXPECT_FALSE(isShown<LAlertView>());
}

TEST_F(Stages, AShortCampaignMopsUpItsLastStageAtFirst) {
    auto* campaign = addCampaign(2, CAMPAIGN_NORMAL, 3);
    const auto inOrder = Array<LStageConfigSpec>::create({stageOf(2, 1), stageOf(2, 2), stageOf(2, 3)});
    EXPECT_EQ(chosenMopupStage(*campaign, inOrder), stageOf(2, 3));
    // The stored index counts from 0, so 1 picks the second stage. With nothing stored, the last
    // of the three is chosen.
    memory.SetMopupStageindexBy(2, CAMPAIGN_NORMAL, 1);
    EXPECT_EQ(chosenMopupStage(*campaign, inOrder), stageOf(2, 2));
}

TEST_F(Stages, RangesRunFromStageToStageAcrossCampaigns) {
    // Ranges are parted by "|" and include both ends. "3,5;5,2" covers 4-1 and 4-10 because a
    // campaign between the ends counts whole, but not 3-4 or 5-3. The parts "broken" and "7;8"
    // lack stage numbers and cover nothing, without spoiling the range after them.
    const std::string ranges = "3,5;5,2|broken|7;8|9,2;9,3";
    for (const auto& [campaign, stage] : {std::pair{3, 5}, {4, 1}, {4, 10}, {5, 2}, {9, 3}})
        EXPECT_TRUE(rangesCover(ranges, campaign, stage)) << campaign << "-" << stage;
    for (const auto& [campaign, stage] : {std::pair{3, 4}, {5, 3}, {7, 1}, {9, 1}, {9, 4}})
        EXPECT_FALSE(rangesCover(ranges, campaign, stage)) << campaign << "-" << stage;
}

TEST_F(Stages, AnEndedActivityDoesNotHideARunningOne) {
    addCampaign(3, CAMPAIGN_NORMAL, 1);
    const auto activityUntil = [this](long end) {
        auto* activity = LOperationalActivity::create();
        activity->endTime(memory.serverTime() + end);
        activity->expectString("3,1;3,9");
        return activity;
    };
    // An end equal to the server time already counts as over. The running activity stands first,
    // so a loop that let the last entry decide would fail here. Removing entry 0 leaves just the
    // ended one.
    memory.doubleBossdropActivities(Array<LOperationalActivity>::create({activityUntil(HOUR), activityUntil(0)}));
    EXPECT_TRUE(hasDoubleBossDrop(*stageOf(3)));
    memory.doubleBossdropActivities().removeAt(0);
    EXPECT_FALSE(hasDoubleBossDrop(*stageOf(3)));
}

TEST_F(Stages, AReusedRowShowsItsAttemptsAgain) {
    addCampaign(2, CAMPAIGN_NORMAL, 1);
    addCampaign(201, CAMPAIGN_ACTIVITY, 1, 3);
    stageOf(201)->is_vip(1);
    auto* cell = LStageCellView::createWithCCB(engine::winSize());
    // Stage 2-1 has no limit, so its load hides the layer. The second load has to show it again,
    // not merely fill in the label.
    cell->reloadData(stageOf(2));
    EXPECT_FALSE(partOf<Node>(cell, "layerLeftTimes")->isVisible());
    cell->reloadData(stageOf(201));
    EXPECT_TRUE(partOf<Node>(cell, "layerLeftTimes")->isVisible());
    EXPECT_EQ(partOf<Label>(cell, "lblLeftTimes")->text(), "0 / 3");
}

TEST_F(Stages, APortugueseNameShrinksOnce) {
    addCampaign(2, CAMPAIGN_NORMAL, 1);
    auto* button = LStageButton::createWithCCB(engine::winSize());
    const Label* name = partOf<Label>(button, "lblStageName");
    // Read before the language changes, as the reference for the shrinking. Taking the 6 points
    // off twice would leave the name 12 below this size.
    const float loadedSize = name->fontSize();
    memory.language("pt-br");
    button->data(stageOf(2));
    button->reloadData();
    EXPECT_EQ(name->fontSize(), loadedSize - 6);
}

TEST_F(Stages, ASmallCellAheadOfThePlayerCannotBeChosen) {
    addCampaign(3, CAMPAIGN_NORMAL, 7);
    auto* cell = LStageCellViewSmall::createWithCCB(engine::winSize());
    cell->stageConfig(stageOf(3, 2));
    cell->isRecommended(true);
    cell->reloadData();
    cell->setSelect(true);
    EXPECT_TRUE(cell->btnSelect()->isEnabled());
    EXPECT_EQ(partOf<Node>(cell, "recommendHolder")->childCount(), 1u);

    // The same cell moves from 3-2, behind the player, to 3-7, ahead of them. It is still selected
    // and recommended from before, so the button, the highlight and the mark all have to be reset.
    cell->stageConfig(stageOf(3, 7));
    cell->isRecommended(false);
    cell->reloadData();
    EXPECT_EQ(partOf<Label>(cell, "lblStageNumber")->text(), "3-7");
    EXPECT_FALSE(cell->btnSelect()->isEnabled());
    EXPECT_FALSE(partOf<Node>(cell, "spriteStageHightLight")->isVisible());
    EXPECT_EQ(partOf<Node>(cell, "recommendHolder")->childCount(), 0u);
}

TEST_F(Stages, BuffsReadFromTheTopAndAnEmptyOneKeepsItsPlace) {
    const Node* block = LStageBuffCellView::CreateBuffsView({{1, -1550}, {0, 0}, {4, 2000}});
    std::vector<std::string> upwards;
    for (Node* row : block->children()) {
        // Children run from the bottom up, so the n-th row sits at n times its height. The hidden
        // row counts too and leaves a gap.
        EXPECT_EQ(row->positionY(), upwards.size() * row->height());
        upwards.push_back(row->isVisible() ? partOf<Label>(row, "lblBuff")->text() : "");
    }
    // The first buff given is the top one and so comes last here. Its -1550 reads as 15% higher
    // and the 2000 as 20% lower: values are hundredths of a percent, the fraction is dropped, and
    // a negative value raises.
    EXPECT_THAT(upwards, ElementsAre("Здоровье отряда ниже на 20%", "", "Лечение отряда выше на 15%"));
}

TEST_F(Stages, ThePreviewGrowsForAThirdRowOfDrops) {
    addCampaign(2, CAMPAIGN_NORMAL, 1);
    for (int drop = 0; drop < 11; ++drop) stageOf(2)->rewards().add(LReward::create(LReward::Moon, 5));
    auto* preview = LPreviewStageConfigRewards::createWithCCB(engine::winSize());
    preview->stageConfig(stageOf(2));
    mlib::MScreenManager::popup(preview);

    // A currency counts towards the rows but has no icon.
    EXPECT_EQ(partOf<mlib::MGrid>(preview, "gridBg")->nodes().size(), 4u);
    const Rect frame = partOf<Node>(preview, "spriteBg")->worldBoundingBox();
    // The frame gains 105 over the height of the view and has to stay centred on the screen, so it
    // grows equally up and down.
    EXPECT_EQ(frame.size.height, preview->height() + 105);
    EXPECT_NEAR(frame.center().y, engine::winSize().height / 2, 1);
}

TEST_F(Stages, TheCashPromptGrowsForALongMessageAndClosesWithoutAMainScene) {
    auto* prompt = LCashPromptView::showCashPromptView(TAB_EVENTS, 8, engine::String::create("kept"));
    const float frameHeight = prompt->height();
    const float titleY = partOf<Node>(prompt, "lblTitle")->positionY();
    // The label is made 100 high and the prompt is told that 88 fit, so the frame grows by 100 -
    // 88 = 12 and the title moves up by the same 12.
    partOf<Label>(prompt, "lblTheme")->setDimensions({340, 100});
    prompt->adjustText(88);
    EXPECT_EQ(partOf<Node>(prompt, "spriteBg")->height(), frameHeight + 12);
    EXPECT_EQ(partOf<Node>(prompt, "lblTitle")->positionY(), titleY + 12);

    partOf<engine::Control>(prompt, "btConfirm")->sendEvent(engine::ControlEvent::TouchUpInside);
    EXPECT_TRUE(mlib::MScreenManager::isAllPopupsClosed());
}

}  // namespace

/*
 * Works out what the stage screens offer from the specs and from the player's state in LMemory.
 * Ratings, VIP status and attempts left are the base; the state of a row, the rows of a campaign's
 * list and the mop-up verdicts are built on them. The functions keep no state of their own, so an
 * answer holds only until the client state changes. While ratings or achievements are absent, a
 * stage counts as unrated and a reward as not received.
 */
#include "Classes/views/stages/StageRules.h"

#include <algorithm>
#include <optional>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivityDrop.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "mlib/c++/mlib_utils.h"

using campaign::isPlayedInOrder;

namespace stages {
namespace {

constexpr unsigned RANK_A = 11;
constexpr unsigned ELITE_CAMPAIGN_BASE = 100;
constexpr unsigned ACTIVITY_CAMPAIGN_BASE = 200;
constexpr unsigned HERO_CAMPAIGN_BASE = 300;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// Campaign and stage, which compare in the order of play.
using Place = std::pair<unsigned, unsigned>;

// "3,5" gives campaign 3, stage 5. A text with fewer than two parts gives nothing, and further
// parts are ignored.
std::optional<Place> parsePlace(const std::string& text) {
    const auto numbers = mlib::split_string(text, ",");
    if (numbers.size() < 2) return std::nullopt;
    return Place{mlib::value_from_string<unsigned>(numbers[0]), mlib::value_from_string<unsigned>(numbers[1])};
}

// A reward row needs a finished campaign, a reward other than 0 and no record of its receipt. Once
// the reward is recorded, the row is gone from the next list.
void addChapterRows(std::vector<Row>& rows, const LCampaignConfigSpec& campaign) {
    const bool isFinished = !campaign.isNew();
    if (isFinished && campaign.reward_energy() != 0 && !hasRcvCampRwds(campaign))
        rows.push_back({RowKind::PassAll, {}});
    if (isFinished && campaign.reward_cash() != 0 && !hasRcvCampSRwds(campaign))
        rows.push_back({RowKind::PassAllRankS, {}});
}

bool offersMopup(const LCampaignConfigSpec& campaign) {
    const LGUserCampaignRating* ratings = memory().capaignRating();
    if (!ratings) return false;
    // A campaign played in order needs an S on all its stages, while an activity campaign needs
    // just one. Other types offer no mop-up.
    if (isPlayedInOrder(campaign.type())) return ratings->isCampAllRankS(campaign.campaign_id(), campaign.type());
    return campaign.type() == CAMPAIGN_ACTIVITY &&
           ratings->getCampStageContainRankS(campaign.campaign_id(), campaign.type()) != 0;
}

}  // namespace

unsigned ratingOf(const LStageConfigSpec& stage) {
    const LGUserCampaignRating* ratings = memory().capaignRating();
    return ratings ? ratings->getRating(stage.campaign(), stage.stage(), stage.type()) : 0;
}

unsigned starsFor(unsigned rating) {
    if (rating == 0) return 0;
    if (rating == LGUserCampaignRating::RANK_S) return 3;
    // Ratings are matched, not ranked by size: any other value but 0 is a plain clear with one
    // star.
    return rating == RANK_A ? 2 : 1;
}

bool isRatedS(const LStageConfigSpec& stage) {
    return ratingOf(stage) == LGUserCampaignRating::RANK_S;
}

bool isVipLocked(const LStageConfigSpec& stage) {
    return stage.is_vip() != 0 && !memory().isVip();
}

unsigned attemptsLeft(const LStageConfigSpec& stage) {
    // getLeftTimes() alone does not tell of the VIP lock, so callers who need both ask here.
    return isVipLocked(stage) ? 0 : stage.getLeftTimes();
}

bool sellsAttempts(const LStageConfigSpec& stage) {
    return stage.type() == CAMPAIGN_ELITE || stage.type() == CAMPAIGN_HERO;
}

RowState rowStateOf(const LStageConfigSpec& stage) {
    constexpr RowState LOCKED{Plate::Closed, CLICK_LOCKED};
    if (stage.isNew()) return LOCKED;
    // This comes before the switch, so an elite or hero stage that reaches it has attempts left.
    if (sellsAttempts(stage) && stage.getLeftTimes() == 0) return {Plate::Bought, CLICK_BUY_ATTEMPT};
    switch (stage.type()) {
        case CAMPAIGN_NORMAL:
        case CAMPAIGN_HERO: return {Plate::Plain, CLICK_FIGHT};
        case CAMPAIGN_ELITE: {
            const bool isBought = memory().hasBuyStageAdmission(stage.campaign(), stage.stage(), stage.type());
            return {isBought ? Plate::Bought : Plate::Elite, CLICK_FIGHT};
        }
        case CAMPAIGN_ACTIVITY: return attemptsLeft(stage) > 0 ? RowState{Plate::Activity, CLICK_FIGHT} : LOCKED;
        // An opening stage can be fought although its plate is the closed one.
        case CAMPAIGN_OPENING: return {Plate::Closed, CLICK_FIGHT};
        default: return LOCKED;
    }
}

bool rangesCover(const std::string& ranges, unsigned campaign, unsigned stage) {
    const Place place{campaign, stage};
    for (const std::string& range : mlib::split_string(ranges, "|")) {
        const auto ends = mlib::split_string(range, ";");
        if (ends.size() < 2) continue;
        const auto first = parsePlace(ends[0]);
        const auto last = parsePlace(ends[1]);
        // Pairs compare by campaign first and then by stage, and both ends belong to the range.
        // "3,5;5,2" holds 4,9 and 5,2 but neither 3,4 nor 5,3.
        if (first && last && *first <= place && place <= *last) return true;
    }
    return false;
}

bool hasDoubleBossDrop(const LStageConfigSpec& stage) {
    const long now = memory().serverTime();
    return memory().doubleBossdropActivities().find([&](LOperationalActivity* activity) {
        // The start belongs to the activity's time, the end does not.
        return activity->startTime() <= now && now < activity->endTime() &&
               rangesCover(activity->expectString(), stage.campaign(), stage.stage());
    });
}

Array<LReward> dropsOf(const LStageConfigSpec& stage) {
    // A new array, so that adding the activity's drops leaves the spec's own rewards as they are.
    auto drops = Array<LReward>::create();
    for (LReward* reward : stage.rewards()) drops.add(reward);
    for (LReward* reward : LActivityDrop::getActivityDropReward(stage.campaign(), stage.stage())) drops.add(reward);
    return drops;
}

Array<LStageConfigSpec> listedStagesOf(const LCampaignConfigSpec& campaign) {
    auto listed = LStageConfigSpec::getStages(campaign.campaign_id());
    if (campaign.type() == CAMPAIGN_ACTIVITY) listed.sort([](auto* a, auto* b) { return a->stage() < b->stage(); });
    return listed;
}

std::vector<Row> rowsOf(const LCampaignConfigSpec& campaign, Array<LStageConfigSpec> listedStages) {
    if (listedStages.empty()) return {};
    const bool isAChapter = isPlayedInOrder(campaign.type());
    // The last listed stage is the lowest row, so the padding copies that one, even if the stage
    // is still new.
    std::vector<Row> rows{{RowKind::Padding, listedStages.last()}};
    // Runs from the last index to 0, testing before it decrements, so the unsigned index never
    // wraps inside the loop. For a chapter listed 3, 2, 1 with stage 3 still new, the rows are the
    // padding, 1 and 2, and there is no LastStage row.
    for (size_t index = listedStages.size(); index-- > 0;) {
        LStageConfigSpec* stage = listedStages[index];
        if (!stage->isNew()) rows.push_back({isAChapter && index == 0 ? RowKind::LastStage : RowKind::Stage, stage});
    }
    // Rows added later stand higher, so the rewards come above the stages and the mop-up row on
    // top.
    if (isAChapter) addChapterRows(rows, campaign);
    if (offersMopup(campaign)) rows.push_back({RowKind::Mopup, {}});
    return rows;
}

bool hasRcvCampRwds(const LCampaignConfigSpec& campaign) {
    const LUserAchievements* record = memory().achievements();
    return record && record->campReceivedRwd().contains(campaign.campaign_id());
}

bool hasRcvCampSRwds(const LCampaignConfigSpec& campaign) {
    const LUserAchievements* record = memory().achievements();
    return record && record->campReceivedSRwd().contains(campaign.campaign_id());
}

// Elite 103 becomes 3, hero 305 becomes 5 and activity 207 becomes 7. The numbers are unsigned, so
// an id must not lie below the base of its type.
unsigned baseCampaignNumber(unsigned campaignId, unsigned type) {
    switch (type) {
        case CAMPAIGN_NORMAL: return campaignId;
        case CAMPAIGN_ELITE: return campaignId - ELITE_CAMPAIGN_BASE;
        case CAMPAIGN_HERO: return campaignId - HERO_CAMPAIGN_BASE;
        default: return campaignId - ACTIVITY_CAMPAIGN_BASE;
    }
}

LStageConfigSpec* chosenMopupStage(const LCampaignConfigSpec& campaign, Array<LStageConfigSpec> stages) {
    if (stages.empty()) return nullptr;
    const unsigned type = campaign.type();
    const unsigned choice = memory().getMopupStageindexBy(baseCampaignNumber(campaign.campaign_id(), type), type);
    // A position outside the list falls back to the last entry, which is the lowest row if
    // `stages` comes from listedStagesOf().
    if (isPlayedInOrder(type)) return choice < stages.size() ? stages[choice] : stages.last();
    // An activity's choice is looked up by stage number, so it does not depend on the stage's
    // position. If no stage has that number, the first one is taken.
    LStageConfigSpec* numbered = stages.find([choice](auto* stage) { return stage->stage() == choice; });
    return numbered ? numbered : stages.first();
}

// The order of the tests decides which reason is given: a missing S on an activity stage comes
// before the attempts. A VIP lock makes attemptsLeft() 0, and on a stage that sells attempts it is
// reported instead of an offer to buy.
MopupVerdict mopupVerdictOf(const LStageConfigSpec& stage) {
    if (stage.type() == CAMPAIGN_ACTIVITY && !isRatedS(stage)) return MopupVerdict::NotRatedS;
    if (attemptsLeft(stage) > 0) return MopupVerdict::Allowed;
    if (!sellsAttempts(stage)) return MopupVerdict::NoAttempts;
    return isVipLocked(stage) ? MopupVerdict::VipOnly : MopupVerdict::MayBuyAttempt;
}

MopupCellState mopupCellStateOf(const LStageConfigSpec& stage, bool isChosen) {
    using enum MopupCellState;
    // On an activity stage any refusal, be it the rating or the attempts, shows as locked.
    if (stage.type() == CAMPAIGN_ACTIVITY && mopupVerdictOf(stage) != MopupVerdict::Allowed)
        return isChosen ? LockedChosen : Locked;
    if (stage.getLeftTimes() > 0) return isChosen ? OpenChosen : Open;
    if (sellsAttempts(stage)) return isChosen ? UsedUpChosen : UsedUp;
    // Left for stages with no attempts that sell none, such as normal ones; it looks the same
    // whether chosen or not.
    return Disabled;
}

}  // namespace stages

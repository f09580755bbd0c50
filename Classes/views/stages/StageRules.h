#pragma once

#include <string>
#include <vector>

#include "engine/base/Prelude.h"

class LCampaignConfigSpec;
class LReward;
class LStageConfigSpec;

/// What a touch on a stage may do.
enum ClickType_t : int {
    CLICK_FIGHT = 1,
    CLICK_LOCKED = 2,
    /// Today's attempts are used up, and one more can be bought.
    CLICK_BUY_ATTEMPT = 3,
};

/// The rules of the stage screens. They read the client state and draw nothing.
namespace stages {

// ---- One stage ----

unsigned ratingOf(const LStageConfigSpec& stage);
/// Three for an S, two for an A, one for any other clear.
unsigned starsFor(unsigned rating);
bool isRatedS(const LStageConfigSpec& stage);
/// The stage is for VIPs, and the player is none.
bool isVipLocked(const LStageConfigSpec& stage);
/// Today's, with none on a stage that is locked for lack of VIP.
unsigned attemptsLeft(const LStageConfigSpec& stage);
bool sellsAttempts(const LStageConfigSpec& stage);

/// By the numbers of lutils::get_stage_cell.
enum class Plate : unsigned { Plain = 1, Activity = 2, Elite = 3, Closed = 4, Bought = 5 };
struct RowState {
    Plate plate;
    ClickType_t click;
    bool operator==(const RowState&) const = default;
};
RowState rowStateOf(const LStageConfigSpec& stage);

/// Whether a text such as "3,5;5,2|7,1;7,4" (from campaign and stage to campaign and stage) holds the stage.
bool rangesCover(const std::string& ranges, unsigned campaign, unsigned stage);
bool hasDoubleBossDrop(const LStageConfigSpec& stage);

/// The stage's own drops, then those of a running activity.
Array<LReward> dropsOf(const LStageConfigSpec& stage);

// ---- The stage list ----

enum class RowKind {
    Padding,  ///< an invisible copy of the lowest stage row
    Stage,
    LastStage,
    PassAll,
    PassAllRankS,
    Mopup,
};
struct Row {
    RowKind kind;
    Ref<LStageConfigSpec> stage;  ///< of the first three kinds
};

/// From the top of the list down: the last stage first, but the first in an activity campaign.
Array<LStageConfigSpec> listedStagesOf(const LCampaignConfigSpec& campaign);
/// From the bottom up.
std::vector<Row> rowsOf(const LCampaignConfigSpec& campaign, Array<LStageConfigSpec> listedStages);
bool hasRcvCampRwds(const LCampaignConfigSpec& campaign);
bool hasRcvCampSRwds(const LCampaignConfigSpec& campaign);

// ---- Mop-up ----

/// The number under which a campaign's choice of stage is saved.
unsigned baseCampaignNumber(unsigned campaignId, unsigned type);
/// The saved choice is a position in `stages`, or an activity stage's number. Null only without stages.
LStageConfigSpec* chosenMopupStage(const LCampaignConfigSpec& campaign, Array<LStageConfigSpec> stages);

enum class MopupVerdict { Allowed, NotRatedS, VipOnly, MayBuyAttempt, NoAttempts };
MopupVerdict mopupVerdictOf(const LStageConfigSpec& stage);

/// By the numbers of lutils::get_mopup_cell.
enum class MopupCellState : unsigned {
    Open = 0,
    Disabled = 1,
    OpenChosen = 2,
    UsedUp = 3,
    UsedUpChosen = 4,
    Locked = 5,
    LockedChosen = 6,
};
MopupCellState mopupCellStateOf(const LStageConfigSpec& stage, bool isChosen);

}  // namespace stages

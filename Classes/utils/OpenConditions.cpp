/*
 * Decides whether features are open, from the player's progress, the configured thresholds and the
 * flags in LMemory. Most campaign gates go through checkStage, which compares the threshold with
 * the player's position and, if asked, shows it in a tooltip. Events and activities are switched
 * by number to their own sources instead. Nothing is cached, so an answer holds only for the
 * moment of the call.
 */
#include "Classes/utils/OpenConditions.h"

#include "Classes/memory/Hubs.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/ActivityType.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserActivity.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LDepositGiftPackSpec.h"
#include "Classes/utils/ScreenHooks.h"
#include "mlib/c++/MLocalizationManager.h"

namespace lutils {
namespace {

constexpr unsigned PEAK_ARENA_MIN_CARDS = 3;

LMemory* memory() {
    return LMemory::SharedInstance();
}

const LConfig* config() {
    return LConfig::sharedInstance();
}

// Used by the check and by the tooltip, so both speak of the same stage. {5} reads as 5-0 and an
// empty list as 0-0.
std::pair<unsigned, unsigned> campaignAndStage(const std::vector<unsigned>& threshold) {
    return {threshold.empty() ? 0 : threshold[0], threshold.size() < 2 ? 0 : threshold[1]};
}

void explain(const std::string& text) {
    screens::showTooltip(text, screens::TOOLTIP_SECONDS);
}

// `format` needs exactly two %u, campaign before stage, and is translated before the numbers go
// in.
void explainThreshold(const std::vector<unsigned>& threshold, const char* format) {
    const auto [campaign, stage] = campaignAndStage(threshold);
    explain(mlib::trf(format, campaign, stage));
}

bool checkStage(const std::vector<unsigned>& threshold, bool show, const char* lockedFormat) {
    if (checkOpenConditions(threshold)) return true;
    if (show) explainThreshold(threshold, lockedFormat);
    return false;
}

// The decision is duelVisible's alone; the configured stage only supplies the numbers for the
// tooltip.
bool checkDuel(bool show) {
    if (memory()->duelVisible()) return true;
    if (show) explainThreshold(config()->openStage5cardsDuel(), "历练副本 %u-%u 通关后，五牌对决功能开放。");
    return false;
}

// An activity that memory does not have counts as not running.
bool isRunning(ActivityType_t type) {
    const LUserActivity* activity = memory()->getUserActByType(type);
    return activity && activity->isOngoing();
}

// Translates the index of an activity into its source: the running state of an ActivityType_t, a
// flag in memory or, for the gift pack, its spec. Index and type are separate enumerations. A new
// index stays closed until it gets a case here.
bool isActivityOpen(unsigned activity) {
    switch (activity) {
        case ACTIVITY_IDX_FIRST_RECHARGE: return isRunning(ACTIVITY_FIRST_RECHARGE);
        case ACTIVITY_IDX_TOTAL_DEPOSIT: return isRunning(ACTIVITY_TOTAL_DEPOSIT);
        case ACTIVITY_IDX_CONTINUOUS_DEPOSIT: return isRunning(ACTIVITY_CONTINUOUS_DEPOSIT);
        case ACTIVITY_IDX_TOTAL_SPENDING: return isRunning(ACTIVITY_TOTAL_SPENDING);
        case ACTIVITY_IDX_DAILY_SPENDING: return isRunning(ACTIVITY_DAILY_SPENDING);
        case ACTIVITY_IDX_ITEM_SALE: return isRunning(ACTIVITY_ITEM_SALE);
        case ACTIVITY_IDX_CAMPAIGN_RANK: return memory()->isCampRankVisible();
        case ACTIVITY_IDX_BADGE_RANK: return memory()->isBadgeRankVisible();
        case ACTIVITY_IDX_LEVEL_RANK: return memory()->isPlayerLevelRankVisible();
        case ACTIVITY_IDX_DIAMOND_BOX: return isRunning(ACTIVITY_DIAMOND_BOX);
        case ACTIVITY_IDX_UPGRADE: return memory()->isUpgradeVisible();
        case ACTIVITY_IDX_ITEM_EXCHANGE: return memory()->isItemExchangeVisible();
        case ACTIVITY_IDX_GROWTH_FUND: return memory()->isGrowthFundVisible();
        case ACTIVITY_IDX_MONTH_CARD: return memory()->monthCardVisible();
        case ACTIVITY_IDX_DEPOSIT_GIFT_PACK: return LDepositGiftPackSpec::isAvailable();
        case ACTIVITY_IDX_INVITE_FRIENDS: return memory()->invitationFriendVisible();
        case ACTIVITY_IDX_INVITATION_CODE: return memory()->invitationCodeVisible();
        case ACTIVITY_IDX_DAILY_ACCUMULATIVE_DEPOSIT: return isRunning(ACTIVITY_DAILY_ACCUMULATIVE_DEPOSIT);
        case ACTIVITY_IDX_FIRST_BUY_PACKAGE: return isRunning(ACTIVITY_FIRST_BUY_PACKAGE);
        case ACTIVITY_IDX_DAILY_ACCUMULATIVE_SPENDING: return isRunning(ACTIVITY_DAILY_ACCUMULATIVE_SPENDING);
        case ACTIVITY_IDX_WELFARE: return memory()->isWelfareVisible();
        case ACTIVITY_IDX_DEPOSIT_RANK: return memory()->isDepositRankVisible();
        default: return false;
    }
}

}  // namespace

bool checkOpenConditions(unsigned campaign, unsigned stage) {
    const LUser* player = memory()->hostProfile();
    // Pairs compare by campaign first, then by stage, and the player has to be beyond the
    // threshold, not at it. For 3-10, a player at 3-10 is still locked out, while 3-11 and 4-1
    // pass. Without a profile everything is closed.
    return player && std::pair{player->campaign(), player->stage()} > std::pair{campaign, stage};
}

bool checkOpenConditions(const std::vector<unsigned>& threshold) {
    const auto [campaign, stage] = campaignAndStage(threshold);
    return checkOpenConditions(campaign, stage);
}

// The same strict comparison on the player's elite progress, which is counted apart from the main
// campaign.
bool checkEliteOpenConditions(unsigned campaign, unsigned stage) {
    const LUser* player = memory()->hostProfile();
    return player && std::pair{player->campaignElite(), player->stageElite()} > std::pair{campaign, stage};
}

bool checkOpenConditionsForCampain(unsigned type, bool show) {
    switch (type) {
        case CAMPAIGN_ELITE:
            return checkStage(config()->openStageElite(), show, "历练副本 %u-%u 通关后，精英副本开放。");
        case CAMPAIGN_ACTIVITY:
            return checkStage(config()->openStageActivity(), show, "历练副本 %u-%u 通关后，特殊副本开放。");
        case CAMPAIGN_HERO: return checkStage(config()->openStageHero(), show, "历练副本 %u-%u 通关后，英雄副本开放。");
        // Types without a gate are open, unknown ones included; events and activities do the
        // reverse.
        default: return true;
    }
}

bool checkOpenConditionsForArena(bool show) {
    return checkStage(config()->openStageArena(), show, "历练副本 %u-%u 通关后，挑战功能开放。");
}

bool checkOpenStageBraveArena(bool show) {
    return checkStage(config()->openStageBraveArena(), show, "历练副本 %u-%u 通关后，生存试练功能开放。");
}

bool checkOpenConditionsForPeakArena(bool show) {
    // The stage comes first and returns at once, so a player who fails both conditions sees only
    // the tooltip about the stage.
    if (!checkStage(config()->openStagePeakArena(), show, "历练副本 %u-%u 通关后，巅峰竞技功能开放。")) return false;
    const LUserFormation* team = memory()->formation();
    // An existing peak arena record makes the team size irrelevant. Without one, a missing
    // formation counts as too small. The 3 is also written out in the tooltip, so the constant and
    // the text have to change together.
    if (memory()->userPeakArena() || (team && team->getNumInBand() >= PEAK_ARENA_MIN_CARDS)) return true;
    if (show) explain(mlib::tr("您的默认阵容中必须有3张以上卡牌，才能开始巅峰竞技。"));
    return false;
}

bool checkOpenConditionsForWorldBoss(bool show) {
    const LUser* player = memory()->hostProfile();
    const unsigned level = config()->openLevelWorldBoss();
    // Here reaching the level is enough, unlike the stage checks, which want the player beyond the
    // threshold. A missing profile gets the same tooltip as too low a level.
    if (player && player->level() >= level) return true;
    if (show) explain(mlib::trf("玩家等级达到 %u 后，Noxwal的入侵功能开放。", level));
    return false;
}

bool checkOpenConditionsForFriend(bool show) {
    return checkStage(config()->openStageFriend(), show, "历练副本 %u-%u 通关后，好友功能开放。");
}

bool checkOpenConditionsForSpirit(bool show) {
    return checkStage(config()->spiritOpen(), show, "历练副本 %u-%u 通关后，Gorrath功能开放。");
}

bool checkOpenConditionsForDreamland(bool show) {
    return checkStage(config()->openDreamland(), show, "历练副本 %u-%u 通关后，幻境功能开放。");
}

bool checkOpenConditionsForMount(bool show) {
    return checkStage(config()->openMount(), show, "历练副本 %u-%u 通关后，召唤兽功能开放。");
}

bool checkOpenConditionsForEquip(bool show) {
    return checkStage(config()->openStageEquip(), show, "历练副本 %u-%u 通关后，装备功能开放。");
}

// `show` matters for the duel only; the other events are refused without a tooltip. The daily
// chest and the sign-in have no condition, and an unknown event is closed.
bool checkOpenConditionsForEvent(unsigned event, bool show) {
    switch (event) {
        case EVENT_SLOT_DAILY_ACTIVE:
        case EVENT_SLOT_SIGN_IN: return true;
        case EVENT_SLOT_LOGIN_BONUS: return memory()->dailybounsShow();
        case EVENT_SLOT_BLESSING: return memory()->angelBlessingVisible();
        case EVENT_SLOT_DUEL: return checkDuel(show);
        case EVENT_SLOT_QUESTS: return memory()->achievementsVisible();
        case EVENT_SLOT_LEVY: return memory()->levyVisible();
        default: return false;
    }
}

bool checkOpenConditionsForActivity(unsigned activity, bool show) {
    if (isActivityOpen(activity)) return true;
    // Indexes from ACTIVITY_IDX_SHARE upwards are refused without a tooltip.
    if (show && activity < ACTIVITY_IDX_SHARE) explain(mlib::tr("该活动尚未开启。"));
    return false;
}

bool check_dreamland_campaign_is_open(unsigned campaignId) {
    // Being found in memory is the whole test; the player's stage is the matter of
    // checkOpenConditionsForDreamland.
    return memory()->getDreamlandActCampaignById(campaignId) != nullptr;
}

}  // namespace lutils

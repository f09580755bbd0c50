/*
 * Works out from the client state whether a quest may be shown, may be claimed or is done for
 * good. For a quest not yet completed, udpate has measure pick the number that its type counts,
 * then judge compares it with the row's prerequisite and target. The results are a snapshot kept
 * in the quest, so udpate must run again after the state changes.
 */
#include "Classes/module/LUserQuest.h"

#include <algorithm>
#include <optional>

#include "Classes/memory/LMemory.h"
#include "Classes/module/CardRules.h"
#include "Classes/module/LConnectInfo.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/specs/LQuestSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace {

unsigned entryOf(const std::vector<unsigned>& list, std::size_t index) {
    // A missing entry reads as 0, which as a prerequisite demands nothing.
    return index < list.size() ? list[index] : 0;
}

bool hasCompleted(const LUserAchievements& done, unsigned questId) {
    return std::find(done.completed().begin(), done.completed().end(), questId) != done.completed().end();
}

bool listsGem(const std::string& gemIds, unsigned gemId) {
    // Whole ids are compared, so gem 12 is not found in "112,120".
    const auto ids = mlib::split_string(gemIds, ",");
    return std::any_of(ids.begin(), ids.end(),
                       [gemId](auto& id) { return mlib::value_from_string<long>(id) == gemId; });
}

/// Nothing for the types that are not measured by a number.
std::optional<unsigned> measure(const LQuestSpec& quest, const LUser& player, const LUserAchievements& done) {
    auto* memory = LMemory::SharedInstance();
    auto* guild = memory->guild();
    // Some types need a second entry: {10, 5} on SkillsAtLevel asks for getCardSkillNum(5) to
    // reach 10.
    const unsigned parameter = entryOf(quest.expected(), 1);
    switch (quest.type()) {
        case LUserQuest::PlayerLevel: return player.level();
        case LUserQuest::CashDeposited: return done.totalCashDeposit();
        case LUserQuest::LoginStreak: return done.continuousLogin();
        case LUserQuest::Campaign: return done.campaign();
        case LUserQuest::EliteCampaign: return done.campaignElite();
        case LUserQuest::ArenaRank:
        case LUserQuest::ArenaRankReward: return memory->rank();
        case LUserQuest::CardsUsed: return done.main_used();
        case LUserQuest::EquipsUsed: return done.equip_used();
        case LUserQuest::GemsMounted: return done.gem_mounted();
        case LUserQuest::GemsFused: return done.gem_fused();
        case LUserQuest::GuildJoined: return guild ? 1 : 0;
        case LUserQuest::GuildSize: return guild ? guild->memberSize() : 0;
        case LUserQuest::GuildLevel: return guild ? guild->level() : 0;
        case LUserQuest::LowLevelReferrals: return done.lowLevelUserReferred();
        case LUserQuest::MidLevelReferrals: return done.midLevelUserReferred();
        case LUserQuest::ShopPurchases: return done.questShopCount();
        case LUserQuest::WeaponGrowth: return done.weapon_growth();
        case LUserQuest::ArmorGrowth: return done.armor_growth();
        case LUserQuest::NecklaceGrowth: return done.necklace_growth();
        case LUserQuest::FusedGemLevel: return done.fuse_gem_level();
        case LUserQuest::CardsCollected: return done.getCardsGotNum();
        case LUserQuest::FairylandFloor: return done.fairyland_max_floor();
        case LUserQuest::MountSpeed: return saturated<unsigned>(done.mount_train_max_speed());
        case LUserQuest::Star3Equips: return done.getEquipsGotNum(3);
        case LUserQuest::Star4Equips: return done.getEquipsGotNum(4);
        case LUserQuest::Star5Equips: return done.getEquipsGotNum(5);
        case LUserQuest::Star6Equips: return done.getEquipsGotNum(6);
        // Without a record the rank is 0, which judge treats as unranked.
        case LUserQuest::PeakArenaRank: return memory->userPeakArena() ? memory->peakArenaRank() : 0;
        case LUserQuest::SkillsAtLevel: return done.getCardSkillNum(parameter);
        case LUserQuest::DreamlandsPassed: return done.getPassedDreamlandNum(parameter);
        case LUserQuest::MountsBrokenThrough: return done.getMountGotNum(parameter);
        // FusedGem, AccountBound and Vip end here, and udpate then keeps the value already held.
        default: return std::nullopt;
    }
}

// Becomes isPrerequisiteMet and isExpectationMet in udpate.
struct Verdict {
    bool isOffered;
    bool isReached;
};

Verdict judge(const LUserQuest& quest, const LUser& player, const LUserAchievements& done) {
    auto* memory = LMemory::SharedInstance();
    const unsigned value = quest.value();
    const unsigned prerequisite = entryOf(quest.spec()->prerequisite(), 0);
    const unsigned target = entryOf(quest.spec()->expected(), 0);
    // A row without a target cannot be reached by counting.
    const Verdict byCount{value >= prerequisite, !quest.spec()->expected().empty() && value >= target};
    // Withdraws the offer but keeps the counted result, so a hidden quest can still be marked as
    // reached.
    const Verdict hidden{false, byCount.isReached};
    // A lower rank is better, so the comparisons are reversed: with prerequisite 100 and target
    // 10, rank 50 is offered but not reached, and rank 8 is both. Rank 0 would pass as the best,
    // so it is hidden.
    const Verdict byRank = value == 0 ? hidden : Verdict{prerequisite == 0 || value <= prerequisite, value <= target};

    switch (quest.spec()->type()) {
        // A bonus claim no older than the last login hides the quest until a later login.
        case LUserQuest::LoginStreak: return done.loginBonusClaimed() >= done.lastLogin() ? hidden : byCount;
        case LUserQuest::ArenaRank:
        case LUserQuest::PeakArenaRank: return byRank;
        case LUserQuest::ArenaRankReward:
            // Without daily info the reward counts as not yet claimed.
            return memory->dailyInfo() && memory->dailyInfo()->arenaRewarded() ? hidden : byRank;
        case LUserQuest::FusedGem:
            // Here the prerequisite is the id of a quest to complete first, and the target is a
            // gem id to find among those fused.
            return {prerequisite == 0 || hasCompleted(done, prerequisite),
                    !quest.spec()->expected().empty() && listsGem(quest.fuseGemIds(), target)};
        case LUserQuest::AccountBound: return {true, LConnectInfo::isAnyAccountBound()};
        // When isBuyVip is false, the value already held is counted against the row.
        case LUserQuest::Vip: return player.isBuyVip() ? Verdict{true, player.vipTime() != 0} : byCount;
        default: return byCount;
    }
}

}  // namespace

void LUserQuest::udpate() {
    auto* memory = LMemory::SharedInstance();
    auto* player = memory->hostProfile();
    auto* done = memory->achievements();
    // With anything missing, the previous results stay as they are.
    if (!spec() || !player || !done) return;

    // A repeatable quest is not done for good even if its id is in the completed list.
    isCompleted(!spec()->repeat() && hasCompleted(*done, spec()->quest_id()));
    if (isCompleted()) {
        // The flags are set without measuring, so a later change, such as a worse rank, cannot
        // undo a finished quest.
        value(0);
        isPrerequisiteMet(true);
        isExpectationMet(true);
        return;
    }
    value(measure(*spec(), *player, *done).value_or(value()));
    // Copied before judge runs, because it reads the gem list from the quest.
    if (spec()->type() == FusedGem) fuseGemIds(done->fuse_gem_id());
    const auto verdict = judge(*this, *player, *done);
    isPrerequisiteMet(verdict.isOffered);
    isExpectationMet(verdict.isReached);
}

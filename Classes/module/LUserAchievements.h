#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Classes/module/LData.h"

/// The player's long-lived record of things done, collected and claimed. A re-parse overwrites every number, but
/// keeps a set or list whose key is missing.
class LUserAchievements : public LData<LUserAchievements> {
public:
    /// The states in `activity_upgrade`; any other value is a closed prize.
    enum PrizeState : unsigned { PrizeAhead = 0, PrizeReady = 1, PrizeClaimed = 2 };

    // Everything ever owned.
    Property<std::set<unsigned>> collection;
    Property<std::set<unsigned>> propCollection;
    Property<std::vector<unsigned>> mountCollection;
    Property<std::vector<unsigned>> spiritCollection;

    // Progress.
    Property<unsigned> newbieFlag;
    Property<unsigned> newbie_finish_time;
    Property<unsigned> veteranTime;
    Property<unsigned> campaign;
    Property<unsigned> campaignElite;
    Property<unsigned> campaignHero;
    Property<unsigned> arenaRank;
    Property<unsigned> continuous_protect_day;
    Property<std::map<unsigned, unsigned>> dreamland;  ///< the highest stage passed, by campaign

    // Logins.
    Property<unsigned> lastLogin;
    Property<unsigned> continuousLogin;
    Property<unsigned> loginBonusClaimed;  ///< claimed when at least `lastLogin`
    Property<unsigned> sevenDayLogin;

    // Quests and their counters.
    Property<std::vector<unsigned>> completed;
    Property<unsigned> gem_mounted;
    Property<unsigned> gem_fused;
    Property<unsigned> main_used;
    Property<unsigned> equip_used;
    Property<bool> guild_joined;
    Property<unsigned> invitedUsers;
    Property<unsigned> lowLevelUserReferred;
    Property<unsigned> midLevelUserReferred;
    Property<unsigned> questShopCount;
    Property<unsigned> weapon_growth;
    Property<unsigned> armor_growth;
    Property<unsigned> necklace_growth;
    Property<unsigned> fuse_gem_level;
    Property<std::string> fuse_gem_id;
    Property<double> mount_train_max_speed;
    Property<unsigned> fairyland_max_floor;

    // Purchases.
    Property<unsigned> totalCashDeposit;
    Property<unsigned> total_cash_deposit;
    Property<unsigned> cash_bought;
    Property<std::set<std::string>> purchased_cash_packs;

    // Rewards claimed.
    Property<std::set<unsigned>> receiveInviteGiftpack;
    Property<std::set<unsigned>> receiv_deposit_giftpack;
    Property<std::set<unsigned>> receive_seven_day_packs;
    Property<std::set<unsigned>> campReceivedRwd;
    Property<std::set<unsigned>> campReceivedSRwd;
    Property<std::map<unsigned, unsigned>> activity_upgrade;  ///< `PrizeState` by level-up prize
    Property<bool> share_to_facebook;
    Property<bool> receive_share_rewards;

    // The diamond boxes.
    Property<unsigned> diamondBoxSelect;  ///< 1 to 5; 0 for none
    Property<std::vector<unsigned>> diamondBoxes;
    Property<std::vector<unsigned>> diamondBoxTypes;
    Property<int> diamondBoxCounts;
    Property<unsigned> diamondBoxTime;
    Property<bool> hasBuyAllDmdBoxes;

    void parseJson(JsonView json);
    /// These two take Base64 of a compressed bitmap of ids.
    void parseCollection(const std::string& encoded);
    void parsePropCollection(const std::string& encoded);
    void parseCompleted(const std::string& jsonText);
    void parseReceiveInviteGiftpack(JsonView json);
    void parseReceiveDepositGiftpack(JsonView json);
    void parseReceiveSevenDayPacks(JsonView json);
    void parseCampReceivedRwd(JsonView json);
    void parseCampReceivedSRwd(JsonView json);
    void parsePurchasedCashPacks(JsonView json);
    void parseDiamondBoxes(JsonView json);
    void parsediamondBoxTypes(JsonView json);
    void parseMountCollection(JsonView json);
    void parseSpiritCollection(JsonView json);
    void parseActivityUpgrade(JsonView json);
    void parseDreamland(JsonView json);

    int getCardsGotNum() const;
    int getEquipsGotNum(unsigned minStar) const;
    int getMountGotNum(unsigned minBreakthrough) const;
    int getCardSkillNum(unsigned minLevel) const;
    int getPassedDreamlandNum(unsigned minStage) const;

private:
    void parseProgress(JsonView json);
    void parseQuestCounters(JsonView json);
    void parseClaims(JsonView json);
    void parseDiamondBoxOffer(JsonView json);
};

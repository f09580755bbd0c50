#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/module/LData.h"

class LLevelConfigSpec;
class LReward;

/// One slot of a bought card bag.
struct RewardPos {
    Ref<LReward> reward;
    bool drawn = false;
    int pos = 0;
};

/// The player's profile: identity, level, energy, currencies and progress. Replies re-parse it in place.
class LUser : public LData<LUser> {
public:
    Property<unsigned> userId;
    Property<unsigned> randomId;
    Property<unsigned> referrerId;  ///< who invited the player; 0 for nobody
    Property<bool> isGuest;
    Property<bool> isLegend;
    Property<bool> canChangeName;

    Property<unsigned> level;
    Property<unsigned> exp;
    Property<unsigned> ability;
    Property<unsigned> energy;  ///< as counted at `energyTick`; show `realEnergy()`
    Property<unsigned> energyTick;
    Property<int> extraBagCap;

    Property<int> coin;
    Property<int> cash;
    Property<int> friend_point;
    Property<int> badge;
    Property<int> moon;
    Property<unsigned> spiritSoul;
    Property<unsigned> brave_badge;
    Property<unsigned> peak_badge;
    Property<unsigned> renown;

    Property<unsigned> campaign;
    Property<unsigned> stage;
    Property<unsigned> campaignElite;
    Property<unsigned> stageElite;
    Property<unsigned> campaignHero;
    Property<unsigned> stageHero;
    Property<std::map<unsigned, unsigned>> dreamland;  ///< the stage reached, by dreamland campaign

    Property<unsigned> vipTime;  ///< server time at which VIP ends
    Property<unsigned> monthCardTime;
    Property<bool> isPaid;
    Property<bool> isBuyVip;
    Property<bool> growthFund;

    Property<unsigned> refreshFriendsTime;
    Property<unsigned> influenceRefreshed;  ///< the influence skill drawn by the last refresh
    Property<unsigned> gem_open_time;       ///< 0 while gems are closed

    void parseJson(JsonView json);
    void parseCardBag(JsonView json);
    void parseDreamland(JsonView json);

    const std::string& realNickname() const { return nickname_; }
    /// The name to show: never empty.
    std::string nickname() const;
    void nickname(std::string name) { nickname_ = std::move(name); }

    /// Seconds per regenerated point, after guild technology.
    unsigned getUserEnergyInterval() const;
    unsigned getUserEnergyLimit() const;
    /// The energy now, with what has regenerated since the server counted.
    unsigned realEnergy() const;
    /// Seconds until the next point; 0 when full.
    int energyCD() const;
    /// In whole intervals; 0 when full.
    int timeLeftForFullEnergy() const;

    LLevelConfigSpec* levelSpec() const;
    unsigned supply() const;
    int getBagCap() const;
    /// Returns whether the level rose.
    bool gainExp(unsigned amount);
    bool useCoin(int amount);

    bool hasDrawed(unsigned bagId, unsigned pos) const;
    LReward* getPosReward(unsigned bagId, unsigned pos) const;
    /// Null, not empty, for a bag that has not been bought.
    Array<LReward> getBagRewards(unsigned bagId) const;
    void releaseCardBag();

private:
    const RewardPos* findBagSlot(unsigned bagId, unsigned pos) const;

    std::string nickname_;
    std::map<std::string, std::vector<RewardPos>> cardBag;
};

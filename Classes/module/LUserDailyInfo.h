#pragma once

#include <map>
#include <string>
#include <vector>

#include "Classes/module/LData.h"

class LComplexReward;

/// The player's counters for one server day. The computed answers treat a record of an earlier day as a fresh day;
/// the raw counters keep their values until the server sends new ones.
class LUserDailyInfo : public LData<LUserDailyInfo> {
public:
    /// With `notify`, a change of day is announced on the client state.
    void parseJson(JsonView json, bool notify = false);
    void parseDreamlandCount(JsonView json);
    void parseSignInInfo(JsonView json);

    Property<unsigned> lastUpdate;  ///< the day, in the unit of `LMemory::today()`

    // Energy.
    Property<unsigned> energyBought;
    Property<unsigned> energyReceived;
    Property<unsigned> blessReceived;
    Property<int> blessReceiveTime;

    // Fights.
    Property<std::string> eliteStages;  ///< "campaign-stage-type" for each fight, separated by commas
    Property<unsigned> heroStageCount;
    Property<std::map<unsigned, unsigned>> dreamlandCount;
    Property<unsigned> arenaAttack;
    Property<unsigned> arenaAttackBought;
    Property<unsigned> arenaRewarded;
    Property<int> peakArenaCount;
    Property<unsigned> peakArenaCountBought;
    Property<unsigned> braveArenaResetCount;
    Property<int> duelCount;
    Property<unsigned> duelFailed;

    // The protect event.
    Property<unsigned> isProtection;
    Property<unsigned> protectionAward;
    Property<unsigned> protectCounts;
    Property<unsigned> driftTime;
    Property<unsigned> isDrift;
    Property<std::string> dirftEnemyReward;

    // The login card flip.
    Property<std::string> dailybounsID;
    Property<std::string> dailybounsPos;
    Property<std::string> dailybounsFake;
    Property<unsigned> dailybounsReceivedCount;

    // Claims and refreshes.
    Property<bool> isLoginBonusClaimed;
    Property<bool> isDailyCashClaimed;
    Property<bool> hasRcvCash;
    Property<int> levyCount;
    Property<std::vector<unsigned>> signInDates;
    Property<unsigned> guildIsCheckined;
    Property<Ref<LComplexReward>> guildCheckinedReward;
    Property<unsigned> battlecryRefreshedCount;
    Property<unsigned> influenceRefreshedCount;
    Property<unsigned> missionRefreshCount;

    /// Whether the record is of an earlier day.
    bool isStale() const;
    int getStageCount(unsigned campaign, unsigned stage, unsigned type) const;
    int getEnergyPurchaseCost() const;
    int getArenaAttackPurchaseCost() const;
    int getPeakArenaAttackPurchaseCost() const;
    int getArenaTimesLeft() const;
    int getDreamlandLeftTimes(unsigned campaign) const;
    void resetBless();

private:
    void parseFights(JsonView json);
    void parseEvents(JsonView json);
    void parseClaims(JsonView json);
    int nextPrice(const std::string& priceList, unsigned bought) const;
};

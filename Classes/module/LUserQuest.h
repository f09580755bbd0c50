#pragma once

#include <string>

#include "engine/base/Prelude.h"

class LQuestSpec;

/// The player's progress on one quest row, worked out from the client state by `udpate()`.
class LUserQuest : public engine::Object {
public:
    /// What a quest row measures.
    enum Type : unsigned {
        PlayerLevel = 1,
        CashDeposited = 2,
        LoginStreak = 3,
        Campaign = 4,
        EliteCampaign = 5,
        ArenaRank = 6,
        ArenaRankReward = 7,
        CardsUsed = 8,
        EquipsUsed = 9,
        GemsMounted = 10,
        GemsFused = 11,
        GuildJoined = 12,
        GuildSize = 14,
        GuildLevel = 15,
        LowLevelReferrals = 16,
        MidLevelReferrals = 17,
        ShopPurchases = 20,
        WeaponGrowth = 21,
        ArmorGrowth = 22,
        NecklaceGrowth = 23,
        FusedGemLevel = 24,
        FusedGem = 25,
        AccountBound = 26,
        Vip = 27,
        CardsCollected = 28,
        FairylandFloor = 29,
        MountSpeed = 30,
        Star3Equips = 31,
        Star4Equips = 32,
        Star5Equips = 33,
        PeakArenaRank = 34,
        SkillsAtLevel = 35,
        DreamlandsPassed = 36,
        Star6Equips = 37,
        MountsBrokenThrough = 38,
    };

    static LUserQuest* create() { return make<LUserQuest>(); }

    Property<Ref<LQuestSpec>> spec;
    Property<unsigned> value;
    Property<bool> isPrerequisiteMet;  ///< may be shown
    Property<bool> isExpectationMet;   ///< may be claimed
    Property<bool> isCompleted;        ///< done for good
    Property<std::string> fuseGemIds;

    void udpate();
};

#pragma once

#include <string>

#include "engine/base/Prelude.h"

/// The screens that the main scene shows in its content area. The numbers that are left out have no view.
enum MainTab : unsigned {
    TAB_HOME = 0,                      ///< LHomeView
    TAB_STAGE_RANKS = 1,               ///< LStageRanksView
    TAB_GALLERY = 2,                   ///< LGalleryView
    TAB_GALLERY_DETAIL = 3,            ///< LGalleryDetailView
    TAB_PROP_INVENTORY = 4,            ///< LPropInventoryView
    TAB_CARDS = 5,                     ///< LCardsView
    TAB_CARDS_SELL = 6,                ///< LCardsSellView
    TAB_TEAM = 7,                      ///< LMainSceneTeamView
    TAB_TEAM_SELECT = 8,               ///< LTeamSelectListView
    TAB_MISSION_SELECT = 9,            ///< LMissionSelectListView
    TAB_DEFENCE_TEAM = 10,             ///< LMainSceneDefenceTeamView
    TAB_DEFENCE_TEAM_SELECT = 11,      ///< LDefenceTeamSelectListView
    TAB_CAMPAIGN = 12,                 ///< LCampaignView
    TAB_ENHANCE_PREVIEW = 14,          ///< LEnhancePreviewView
    TAB_ENHANCE_CARD_LIST = 15,        ///< LEnhanceCardListView
    TAB_ENHANCE_MATERIAL_LIST = 16,    ///< LEnhanceMaterialListView
    TAB_STAGES = 17,                   ///< LStageView
    TAB_BAND_ADJUSTMENT = 18,          ///< LBandAdjustmentView
    TAB_ARENA_BAND_ADJUSTMENT = 19,    ///< LBandAdjustForArenaView
    TAB_EVOLVE_ENTRY = 20,             ///< LEvolveEntryView
    TAB_EVOLVE_CARD_LIST = 21,         ///< LEvolveCardListView
    TAB_GUILD_JOIN_CREATE = 22,        ///< LGuildJoinCreateTab
    TAB_GUILD_GREAT_HALL = 23,         ///< LGuildGreatHallView
    TAB_GUILD_SHOP = 24,               ///< LShopView
    TAB_GUILD_SHRINE = 25,             ///< LGuildShrineView
    TAB_GUILD_ALTAR_BOSS_LIST = 26,    ///< LGuildShrineAltarBossListView
    TAB_GUILD_RESEARCH = 27,           ///< LGuildResearchView
    TAB_GUILD_RECRUIT = 28,            ///< LGuildRecruitTab
    TAB_GUILD_TRANSFER_LIST = 29,      ///< LGuildTransferListView
    TAB_GUILD_UPGRADE = 30,            ///< LGuildUpgradeView
    TAB_GUILD_DONATE = 31,             ///< LGuildDonateView
    TAB_GUILD_EVENTS = 32,             ///< LGuildEventsView
    TAB_GUILD_BULLETIN = 33,           ///< LGuildBulletinTab
    TAB_CAMPAIGN_ELITE = 34,           ///< LCampaignEliteView
    TAB_CAMPAIGN_ACTIVITY = 35,        ///< LCampaignActivityView
    TAB_FRIEND_REQUESTS = 36,          ///< LFriendRequestsView
    TAB_MAIL = 37,                     ///< LMainSceneMailView
    TAB_CANDIDATES = 38,               ///< LCandidatesView
    TAB_ARENA_ENTRY = 39,              ///< LArenaEntryView
    TAB_ARENA = 40,                    ///< LArenaView
    TAB_BRAVE_ARENA = 41,              ///< LBraveArenaEntryView
    TAB_BRAVE_ARENA_FIGHT = 42,        ///< LBraveArenaFightView
    TAB_BRAVE_ARENA_TEAM_SELECT = 43,  ///< LBraveArenaTeamSelectListView
    TAB_BRAVE_ARENA_TEAM = 44,         ///< LBraveArenaTeamView
    TAB_BRAVE_ARENA_SHOP = 45,         ///< LShopView
    TAB_QUESTS = 46,                   ///< LQuestsView
    TAB_EQUIP_SELECT = 47,             ///< LEquipSelectView
    TAB_SPIRIT_SELECT = 48,            ///< LSpiritSelectView
    TAB_SPIRIT_DEVOUR_SELECT = 49,     ///< LSpiritDevourSelectView
    TAB_SPIRIT_DEVOUR_LIST = 50,       ///< LSpiritDevourListView
    TAB_GEM_FUSE = 51,                 ///< LGemFuseView
    TAB_GEM_MOUNTING = 52,             ///< LGemMountingView
    TAB_GEM = 53,                      ///< LGemView
    TAB_GEM_BAG = 54,                  ///< LGemBagView
    TAB_SHOP_ENTRY = 55,               ///< LShopEntryView
    TAB_SHOP = 56,                     ///< LShopView
    TAB_SHOP_MOUNT_STONE = 57,         ///< LShopView
    TAB_SHOP_BREAKTHROUGH_STONE = 58,  ///< LShopView
    TAB_FRIEND_MAIL = 59,              ///< LMainSceneFriendMailView
    TAB_FRIEND_ASK_FOR_HELP = 60,      ///< LFriendAskForHelpListView
    TAB_GROWTH = 61,                   ///< LMainSceneGrowthView
    TAB_EQUIP_AND_GEMS = 63,           ///< LMainSceneGemView
    TAB_BAG = 64,                      ///< LMainSceneBagView
    TAB_DEPOSIT = 65,                  ///< LDepositView
    TAB_EVENTS = 66,                   ///< LEventsEntryView
    TAB_BLESSING = 67,                 ///< LBlessingView
    TAB_PROTECT = 68,                  ///< LProtectTinaView
    TAB_MAIN_CARD_FOR_EQUIP = 69,      ///< LMainCardForEquipView
    TAB_SEVEN_DAY_LOGIN = 70,          ///< LSevenDayLoginPacks
    TAB_SPIRIT_ENTRY = 71,             ///< LSpiritEntryView
    TAB_RAIDER_SYSTEM = 72,            ///< LRaiderSystemView
    TAB_WORLD_BOSS = 73,               ///< LWorldBossView
    TAB_FRAGMENTS = 74,                ///< LMainSceneFragmentView
    TAB_VIP = 75,                      ///< LVIPEntryView
    TAB_INFLUENCE_CARDS = 76,          ///< LInfluenceCardsView
    TAB_LEGEND = 77,                   ///< LLegendView
    TAB_LEGEND_SUMMON = 78,            ///< LLegendSummonView
    TAB_LEGEND_GOD = 79,               ///< LLegendGodView
    TAB_LEGEND_MATERIALS = 80,         ///< LLegendMaterialsView
    TAB_LEGEND_RANKS = 82,             ///< LLegendRanksView
    TAB_LEGEND_RECORDS = 83,           ///< LLegendRecordsView
    TAB_GUILD_BADGES = 84,             ///< LBadgeSceneBgView
    TAB_MOUNT_TRAIN = 85,              ///< LMountMainView
    TAB_MOUNT_BREAK_DOWN = 86,         ///< LMountMainView
    TAB_MOUNT_FAIRYLAND = 87,          ///< LMountMainView
    TAB_MOUNT_LIST = 88,               ///< LMountListMainView
    TAB_MOUNT_INHERIT = 89,            ///< LInheritMountView
    TAB_MOUNT_INHERIT_ALIAS = 90,      ///< LInheritMountView
    TAB_MOUNT_INHERIT_LIST = 91,       ///< LMountInheritListView
    TAB_MOUNT_BREAKTHROUGH = 92,       ///< LMountBreakthroughView
    TAB_MOUNT_BREAKTHROUGH_LIST = 93,  ///< LMountBreakthroughListView
    TAB_EQUIP_HELP = 95,               ///< LEquipHelpView
    TAB_CROSS_PVP = 96,                ///< LCrossPVPView
    TAB_CROSS_PVP_RECORDS = 97,        ///< LCrossPVPRecordsView
    TAB_ACTIVITIES = 98,               ///< LActivityEntryView
    TAB_EQUIP_GROWTH = 99,             ///< LMainSceneEquipGrowthView
    TAB_DREAMLAND = 100,               ///< LDreamlandEntry
    TAB_DREAMLAND_STAGES = 101,        ///< LDreamlandStageView
    TAB_DREAMLAND_TEAM = 102,          ///< LDreamlandTeamView
    TAB_DREAMLAND_TEAM_SELECT = 103,   ///< LDreamlandTeamSelectListView
    TAB_PEAK_ARENA = 104,              ///< LPeakArenaView
    TAB_PEAK_ARENA_TEAM = 105,         ///< LPeakArenaTeamView
    TAB_PEAK_ARENA_TEAM_SELECT = 106,  ///< LPeakArenaTeamSelectListView
    TAB_SKILL_UPGRADE_CARDS = 107,     ///< LSKillUpgradeCardsView
    TAB_SHOP_SKILL_PROP = 108,         ///< LShopView
    TAB_INFLUENCE_STUDY = 109,         ///< LMainSceneGrowthView
};

/// In place of a tab or child tab to return to.
inline constexpr int NO_TAB = -1;

/// The backdrops of the main scene, behind its tabs.
enum MainStage : unsigned {
    STAGE_HOME = 1,
    STAGE_CAMPAIGN = 2,
    STAGE_GUILD = 3,
};

/// The pages of TAB_EQUIP_GROWTH, as its context.
enum MainSceneEquipGrowth_t : unsigned {
    EQUIP_GROWTH_ENHANCE = 0,
    EQUIP_GROWTH_EVOLVE = 1,
    EQUIP_GROWTH_GEMS = 2,
};

/// A number as the context of a tab or stage; it travels as decimal text.
inline engine::String* tabNumber(unsigned number) {
    return engine::String::create(std::to_string(number));
}

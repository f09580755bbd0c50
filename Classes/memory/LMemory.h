#pragma once

#include "Classes/memory/LabelType.h"
#include "engine/base/Prelude.h"
#include "mlib/c++/Json.h"
#include "mlib/c++/MEventDispatcher.h"

#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace mlib {
class MHttpRequest;
struct MFontDefinition;
}  // namespace mlib

class LActivity;
class LActivityDrop;
class LActivityExchange;
class LBattleRecord;
class LBattleRecordDetail;
class LBroadcastMessage;
class LCampaignConfigSpec;
class LCardFilter;
class LCardScrollView;
class LCompetitions;
class LComplexReward;
class LConnectInfo;
class LEvents;
class LGUserCampaignRating;
class LGuild;
class LGuildApplication;
class LGuildBadge;
class LGuildBossKilledMaxLevel;
class LGuildBossStatus;
class LGuildChatInfo;
class LGuildEvent;
class LGuildMember;
class LLegendCardSpec;
class LLegendRank;
class LLegendRanksLastInfo;
class LLegendRecord;
class LMail;
class LMissions;
class LNews;
class LNotices;
class LOperationalActivity;
class LOtherUser;
class LPVPSignUp;
class LPropSpec;
class LReward;
class LSceneContext;
class LServerInfo;
class LShopSwitch;
class LSignInConfig;
class LStageConfigSpec;
class LStageRecord;
class LTroop;
class LUser;
class LUserAchievements;
class LUserActivity;
class LUserBraveArenaCardSkill;
class LUserBraveArenaGuildTech;
class LUserBraveArenaOpponent;
class LUserBraveArenaOpponentCard;
class LUserBraveArenaSelf;
class LUserBraveArenaSelfCard;
class LUserCard;
class LUserCardsDuel;
class LUserCustomGiftPack;
class LUserDailyActive;
class LUserDailyInfo;
class LUserDailyShop;
class LUserDailyStageAdmission;
class LUserDreamland;
class LUserEquipCard;
class LUserFairyland;
class LUserFormation;
class LUserFragment;
class LUserGrowthFund;
class LUserGuildBossNotify;
class LUserGuildInfo;
class LUserGuildTech;
class LUserMount;
class LUserOngoingCampaign;
class LUserPartner;
class LUserPeakArena;
class LUserProp;
class LUserQuest;
class LUserShop;
class LUserSkill;
class LUserSpirit;
class LUserStageRecord;
class LUserWelfare;
class LUserWorldBossStatus;
class LWelfareActivity;

/// A store purchase that the game server has not accepted yet.
struct MIAPTransaction {
    std::string p;
    std::string t;
    std::string r;  ///< The store's receipt, which also identifies the purchase.
};

/// The stage that the mop-up drop-down shows for one campaign.
struct LMopupStageRecord {
    unsigned campaign = 0;
    unsigned stageIndex = 0;
    unsigned type = 0;
};

/// The whole client state, and the application-wide event dispatcher.
///
/// Replies write into it; screens read it and hand their selections to each other through it. Setters post no event
/// unless they say so, and nothing saves by itself: whoever changes a saved property calls save() or saveBasic().
/// Start values are those of reset(). Times are seconds on the server's clock. Rendering thread only.
///
/// Nearly every file includes this header, so it only forward-declares; the bodies are in LMemory<Topic>.cpp.
class LMemory : public mlib::MEventDispatcher {
public:
    /// Owned props with the count needed of each, in recipe order.
    using PropCosts = std::vector<std::pair<LUserProp*, unsigned>>;

    // ---- Events ----

    static constexpr const char* EVENT_GUILD_DATA_UPDATED = "event_guild_data_updated";
    static constexpr const char* EVENT_GUILD_UPGRADED = "event_guild_upgraded";
    static constexpr const char* EVENT_GUILD_APPLICATIONS_CHANGED = "event_guild_applications_changed";
    static constexpr const char* EVENT_GUILD_TECH_CELL_TAPPED = "event_guild_tech_cell_tapped";
    static constexpr const char* EVENT_GUILD_TECH_LEARNED = "event_guild_tech_learned";
    static constexpr const char* EVENT_GUILD_TECH_LEARNED_EFFECT_END = "event_guild_tech_learned_effect_end";
    static constexpr const char* EVENT_GUILD_BOSS_ACTIVED = "event_guild_boss_actived";
    static constexpr const char* EVENT_GUILD_BOSS_SUMMONED = "event_guild_boss_summoned";
    static constexpr const char* EVENT_GUILD_BOSS_MATERIAL_FILLED = "event_guild_boss_material_filled";
    static constexpr const char* EVENT_OTHER_USER_CELL_TAB_OPEN = "event_other_user_cell_open";
    static constexpr const char* EVENT_DAILY_ACTIVE_TASK_INFO_BAR_FORWARD = "event_daily_active_task_info_bar_forward";
    static constexpr const char* EVENT_MOUNT_BREAKTHROUGH_SELECTED = "event_mount_breakthrough_selected";
    static constexpr const char* EVENT_OBB_UPDATE_STATUS = "event_obb_update_status";
    static constexpr const char* EVENT_OBB_UPDATE_PROGRESS = "event_obb_update_progress";
    static constexpr const char* EVENT_DATE_CHANGED = "event_date_changed";
    static constexpr const char* EVENT_DATA_RELOADED_AFTER_DATE_CHANGED = "event_data_reloaded_after_date_changed";
    static constexpr const char* EVENT_DAILY_DATE_CHANGED = "event_daily_date_changed";
    static constexpr const char* EVENT_DAILY_ACTIVE_DATE_CHANGED = "event_daily_active_date_changed";
    static constexpr const char* EVENT_DAILY_SHOP_CHANGED = "event_daily_shop_changed";
    static constexpr const char* EVENT_CUSTOM_GIFT_PACK_TRIGGERED = "event_custom_gift_pack_triggered";
    static constexpr const char* EVENT_CUSTOM_GIFT_PACK_UPDATED = "event_custom_gift_pack_updated";
    static constexpr const char* EVENT_CUSTOM_GIFT_PACK_BOUGHT = "event_custom_gift_pack_bought";
    /// Its buffer holds the prop id (unsigned) and the new amount (int); posted before the amount is stored.
    static constexpr const char* EVENT_PROP_AMOUNT_UPDATE = "event_prop_amount_update";
    /// Its context is the LUserCard, which is still in mainCards.
    static constexpr const char* EVENT_REMOVE_USER_CARD = "EVENT_REMOVE_USER_CARD";
    static constexpr const char* EVENT_IAP_COMPLETED = "EVENT_IAP_COMPLETED";
    static constexpr const char* EVENT_CHECK_PERMISSIONS_RESULT = "EVENT_CHECK_PERMISSIONS_RESULT";

    static constexpr long SECONDS_PER_DAY = 86400;
    /// The value of lastBoughtBagdeId while no badge was bought.
    static constexpr unsigned NO_BADGE = 0xffffffff;

    /// The loading tips (localisation keys), filled by the tips table.
    static inline std::vector<std::string> g_tips{""};

    // ---- Life cycle ----

    static LMemory* SharedInstance();

    LMemory();
    ~LMemory() override;
    LMemory(const LMemory&) = delete;
    LMemory& operator=(const LMemory&) = delete;

    /// Cancels the reserved requests, releases the data and restores the start values. Credentials, the language and
    /// what the next reply overwrites anyway are kept.
    void reset();
    void releaseData();

    /// Remembers a sent request, so that a reset() can keep its reply out of the fresh state.
    void reserveRequest(mlib::MHttpRequest* request);
    void cancelReservedRequests();

    // ---- Saved state: one blob for the device ("basic") and one for each server ----

    void saveBasic();
    bool loadBasic();
    void save();
    bool load();
    /// Erases the saved blobs; the state in memory stays.
    bool clear();
    void saveGuildChatMessages(Json::Value& blob) const;
    void loadGuildChatMessages(JsonView list);
    Json::Value getMemoryField(unsigned serverId, const std::string& key) const;
    /// Older versions kept two account flags in the per-server blob; copies them to the basic one.
    void fixThirdParyLoginForOldVer();

    // ---- Account, servers and settings ----

    Property<unsigned> userId;  ///< 0 while nobody is logged in.
    Property<std::string> token;
    Property<unsigned> tokenExpireAt;
    Property<unsigned> accountId;
    Property<std::string> passwordHashed;
    Property<std::string> email;
    Property<unsigned> lastServerId;
    Property<unsigned> recommendedServerId;
    Property<Array<LServerInfo>> servers;
    Property<Array<LConnectInfo>> connects;  ///< The account-link entries of the settings menu.
    Property<std::string> specSignature;     ///< Of the loaded table files; sent with every request.
    Property<std::string> language;
    Property<bool> isSandbox;
    Property<bool> shouldSkipNewbie;
    Property<bool> isPexaPlatform;
    Property<bool> hasBindThirdParty;
    Property<bool> shouldWaitingForThirdPartyLogin;
    Property<bool> shouldCheckOldRoles;
    Property<std::string> weibo_name;
    Property<std::string> qq_name;
    Property<std::string> facebook_name;
    Property<std::string> weibo_id;
    Property<std::string> qq_id;
    Property<std::string> facebook_id;
    Property<bool> pwdChange;  ///< An alert sent the player back to the login screen.
    Property<std::string> appName;
    Property<std::string> bgFileList;  ///< Files to update in the background once the game is entered.
    Property<std::string> quaFileList;
    Property<std::vector<MIAPTransaction>> pendingTransactions;
    Property<bool> musicOn;
    Property<bool> effectOn;

    LServerInfo* getCurServer() const;
    std::string getCurUrl() const;
    std::string getCurAPI() const;
    void parseAccountInfos(JsonView infos);
    bool isHasRoleInServer(unsigned serverId) const;
    unsigned getLevelInServer(unsigned serverId) const;
    unsigned getServerIdByMaxLvl() const;
    void refreshConnectInfo();
    unsigned getConnectCount() const;
    /// The n-th of the entries that are shown.
    LConnectInfo* getNextConnectInfo(unsigned n) const;

    /// The font that stands for a layout's design font in the current language.
    mlib::MFontDefinition getFontDefinition(const std::string& designFont, float size) const;
    /// The font of a kind of label in the current language; the design font and its size do not affect it.
    mlib::MFontDefinition getFontDefinition(LabelType kind, const std::string& designFont, float size) const;
    std::string getIAPChannel() const;

    // ---- Server time ----

    Property<int> timeZoneOffset;  ///< The server's zone, in seconds east of UTC.
    Property<unsigned> today;      ///< The server's day stamp.

    long serverTime() const;
    /// Takes a reply's stamp, the device time at which its request was sent and the server's processing time.
    /// Announces a new server day.
    void updateServerTime(long st, long sentAt, unsigned elapse);
    /// True when a day computed before was replaced by another.
    bool updateStartAndEndServerTimeOfDay();
    long serverRemainTimeOfDay() const;
    long getTimeZoneOffsetBetweenServerAndClient() const;
    /// A shifted stamp whose breakdown in the device's zone shows the server's wall clock.
    long serverTimeFixedWithTimeZoneOffset() const;
    std::tm serverTimeStruct() const;
    /// The bounds of the server day that contains the time; below 1 means now.
    std::pair<long, long> getStartAndEndServerTimeOfDay(long time) const;
    /// The stamp of a server wall-clock time; normalises the record.
    long getServerTimeStamp(std::tm* wallClock) const;

    // ---- The player ----

    Property<Ref<LUser>> hostProfile;
    Property<Ref<LUserAchievements>> achievements;
    Property<Ref<LUserFormation>> formation;
    Property<unsigned> role_id;  ///< The starting character chosen in the opening.
    Property<int> abilityMark;   ///< The battle ability before its latest change.
    Property<bool> isGrowthing;  ///< A growth screen is open and shows the ability change itself.
    Property<unsigned> curConversationID;
    Property<bool> shouldShowLevelUpView;
    Property<bool> isNicknameSettingPrompted;
    Property<bool> isNewbieJustDone;

    bool isVip() const;
    /// Pops up the rise of the ability over abilityMark, if there is one.
    void showAbility() const;
    /// Lists a reply's rewards and, unless listOnly, adds the things won. Most currencies are left to the reply's user.
    Array<LReward> handleRewards(JsonView rewards, bool listOnly);
    /// The same, but adds every currency and privilege too.
    Array<LComplexReward> handleComplexRewards(JsonView rewards, bool listOnly);

    // ---- Cards and skills ----

    Property<Array<LUserCard>> mainCards;
    Property<Array<LUserCard>> mainCardsSortedByCompareMaterial;  ///< A cache; may still hold removed cards.
    Property<Array<LUserPartner>> partners;
    Property<Array<LUserSkill>> userSkills;
    Property<Ref<LCardFilter>> filterBag;
    Property<Ref<LCardFilter>> filterBagSellCard;
    Property<Ref<LCardFilter>> filterEnhanceTarget;
    Property<Ref<LCardFilter>> filterEnhanceMaterial;
    Property<Ref<LCardFilter>> filterEvolve;
    Property<unsigned> friendCardFamilyId;
    Property<Ref<LCardScrollView>> curPartnerDetailView;
    Property<bool> isFirstEnterPartnerView;
    Property<bool> isCardBreakDown;

    LUserCard* getUserCard(unsigned recordId) const;
    bool isMyCard(LUserCard* card) const;
    bool hasCardForFamily(unsigned familyId) const;
    /// Also withdraws the card from the pending growth selections.
    void removeUserCard(LUserCard* card);
    Array<LUserCard> getAllCards() const;
    Array<LUserCard> getEnhancableCards() const;
    Array<LUserCard> getEvolvableCards() const;
    Array<LUserCard> getCardsForSell() const;
    Array<LUserCard> getCardsForDreamland(unsigned campaignType) const;
    /// Every card, each with its peakArenaFormationId refreshed.
    Array<LUserCard> getCardsForPeakArenaTeamSelect();
    Array<LUserCard> getMissionAvailableCards(unsigned missionId) const;
    Array<LUserCard> getBreakDownUserCard() const;
    Array<LUserCard> updateMainCardsSortedByCompareMaterial(bool force);
    /// The least valuable owned copy of a card that is not in exclude.
    LUserCard* getAvailableUserCard(unsigned cardId, const Array<engine::Object>& exclude, bool force);
    LUserPartner* getPartnerById(unsigned partnerId) const;

    void updateSkills(LUserSkill* skill);
    LUserCard* getSkillMainCard(unsigned skillRecordId) const;
    /// The server sends no record for an untrained skill; it is built from its card on first use.
    LUserSkill* getUserSkillByRecordId(unsigned skillRecordId);
    bool hasUpgradeSkill(LUserCard* card);

    // The orders answer whether a comes before b.
    static bool compareMaterial(LUserCard* a, LUserCard* b);
    static bool compareMainCardAndEquipCardBreakDown(LUserCard* a, LUserCard* b);
    static bool compareCardForMission(LUserCard* a, LUserCard* b);

    // ---- Equipment, mounts and spirits ----

    Property<Array<LUserEquipCard>> equipments;  ///< Also holds the items that other players' captains wear.
    Property<Array<LUserMount>> mounts;
    Property<Array<LUserSpirit>> spirits;
    Property<Array<LReward>> fragmentData;       ///< Won by the last spirit exploration.
    Property<Array<LReward>> spiritExploreData;  ///< Won by the last spirit fuse.

    void updateEquipments(LUserEquipCard* equipment);
    LUserCard* getEquipMainCard(unsigned equipRecordId) const;
    /// The server sends no record for a card's default item; it is built from its wearer on first use.
    LUserEquipCard* getEquipCard(unsigned equipRecordId);
    bool hasEquipOverStar(unsigned star) const;
    /// The player's LUserEquipCards of a slot kind, or the LUserMounts for kind 64.
    Array<engine::Object> getEquipByType(unsigned type) const;
    Array<LUserEquipCard> getEquipsByMaxLevel() const;
    Array<LUserEquipCard> getBreakDownEquipCard() const;
    static bool compareEquipCardBreakDown(LUserEquipCard* a, LUserEquipCard* b);

    LUserMount* getEquipMountCard(unsigned recordId) const;
    Array<LUserMount> getUserBreakDownMounts() const;
    /// Null when the player has no mount at all.
    Array<LUserMount> getUserMountsCanBreakthrough() const;
    bool isOKForMountTrain(LUserMount* mount) const;

    /// Sorts spirits in place, best first, and returns it.
    Array<LUserSpirit> getUserSpirits();
    /// Sorts spirits in place, weakest first, and returns it.
    Array<LUserSpirit> getUserBreakDownSpirits();
    /// A spiritId of 0 accepts every kind.
    Array<LUserSpirit> getSpiritsToBeDevoured(LUserSpirit* spirit, unsigned spiritId) const;
    LUserSpirit* getBandSpirit() const;
    bool isMySpirit(LUserSpirit* spirit) const;

    // ---- Props ----

    Property<unsigned> soulFragmentNum;

    Array<LUserProp>& props() { return props_; }
    /// Sorts the list into display order.
    void props(Array<LUserProp> list);
    /// Never null: a prop that the player lacks is added with amount 0.
    LUserProp* getProp(unsigned propId);
    void obtainProp(unsigned propId, unsigned count);
    void setPropAmount(LUserProp* prop);
    /// Posts EVENT_PROP_AMOUNT_UPDATE.
    void setPropAmount(unsigned propId, int amount);
    Array<LUserProp> getPropStacksByShelf(unsigned shelf) const;
    Array<LUserProp> getGemProps() const;
    int getFragmentNum(unsigned family) const;
    LUserProp* getSpiritFragment(unsigned family, unsigned id) const;
    Array<LUserFragment> getFragmentProps(bool withBrellanLike) const;
    bool hasFragment(unsigned cardId) const;

    // ---- Growth: selections handed between the screens, and materials ----

    Property<Ref<LUserCard>> enhanceTargetCard;
    Property<Array<LUserCard>> enhanceMaterialCards;
    Property<Ref<LUserEquipCard>> enhanceTargetEquipCard;
    Property<Ref<LUserCard>> evolveSrcCard;
    Property<Ref<LUserCard>> evolveDstCard;
    Property<Array<engine::Object>> evolveMaterials;  ///< LUserCards and LUserProps.
    Property<bool> isEvolveMaterialEnough;
    Property<std::map<unsigned, bool>> evolveMaterialEnoughCache;  ///< By card record id, for the length of one sort.
    Property<Ref<LUserEquipCard>> evolveSrcEquipCard;
    Property<Ref<LUserEquipCard>> evolveDstEquipCard;
    Property<Array<LUserProp>> equipEvolveMaterials;
    Property<bool> isEquipEvolveMaterialEnough;
    Property<Ref<LUserCard>> studyInfluenceCard;
    Property<unsigned> isUpgradeSkillPage;
    Property<Ref<LUserCard>> mainCardCurSel;  ///< Whose equipment or mount is being chosen.
    Property<Ref<LUserMount>> curSelectCellMount;
    Property<Ref<LUserMount>> inheritMount;    ///< Passes its level on, and is used up.
    Property<Ref<LUserMount>> inheritedMount;  ///< Receives the level.
    Property<Ref<LUserEquipCard>> gemMountEquip;
    Property<Array<LUserProp>> gemMountSelectedGems;
    Property<Point> gemListCellIndex;
    Property<unsigned> _cost;  ///< Of the gem fuse being prepared.
    Property<bool> equipHasGem;
    Property<Ref<LSceneContext>> equipGrowthViewContext;
    Property<Ref<LSceneContext>> evolveEntryViewContext;
    Property<unsigned> levelForCompare;  ///< The level that the legend material orders prefer.

    /// The LUserProps and LUserCards of the next evolution; a card that the player lacks has record id 0.
    Array<engine::Object> getEvolveMaterials(LUserCard* card, bool& enough, bool force);
    Array<LUserProp> getEvolveMaterials(LUserEquipCard* item, bool& enough);
    bool isEvolveMaterialEnoughForCard(LUserCard* card, bool force);
    bool isEvolveCoinEnough(LUserCard* card) const;
    /// Counts by prop id.
    std::map<unsigned, unsigned> getEvolveMaterialsRequest(LUserCard* card);
    PropCosts getEquipMaterialFuseProps(LUserProp* material, bool& enough);
    Array<LUserCard> getLegendCardMaterials(unsigned cardId, unsigned level);
    Array<LUserSpirit> getLegendSpiritMaterials(unsigned spiritId, unsigned level);
    /// The best owned copy, or a placeholder with record id 0.
    LUserCard* getLegendCardMaterial(unsigned cardId, unsigned level);
    LUserSpirit* getLegendSpiritMaterial(unsigned spiritId, unsigned level);
    bool compareLegendCardMaterials(LUserCard* a, LUserCard* b) const;
    bool compareLegendSpiritMaterials(LUserSpirit* a, LUserSpirit* b) const;

    // ---- The battle being shown ----

    Property<Array<LTroop>> atkTroops;  ///< Always six, in slot order.
    Property<Array<LTroop>> defTroops;
    Property<Ref<LUserSpirit>> topBattleSpirit;  ///< Whose battle cry is shown.
    Property<unsigned> speedForBattle;
    Property<unsigned> bandCurSel;

    /// Builds both sides for a fight of the player's main, brave-arena or dreamland formation.
    void parseTroops(JsonView battle, bool braveArena = false, bool dreamland = false);
    void parseSimulateTroops(JsonView battle);
    /// Rounds count from 1.
    void parsePeakArenaTroops(JsonView battle, unsigned round);
    void resetDefTroops();
    void resurrect(unsigned recordId);
    /// The revived slot, or -1 when the card is not in the dreamland formation.
    int dreamlandResurrect(unsigned recordId);

    // ---- Ladder arena and peak arena ----

    Property<unsigned> rank;
    Property<Ref<LOtherUser>> opponent;
    Property<bool> isAutoGotoBandConfirm;
    Property<Ref<LUserFormation>> defenceFormation;
    Property<unsigned> defenceAbility;
    Property<Array<LBattleRecord>> battleRecords;
    Property<Array<LBattleRecordDetail>> battleRecordDetails;
    Property<unsigned> playingRecordId;
    Property<unsigned> playingRecordDetailId;
    Property<Ref<LSceneContext>> arenaRecordContext;
    Property<unsigned> lastEnterArenaRecord;  ///< Match time of the newest record seen.
    Property<Ref<LUserPeakArena>> userPeakArena;
    Property<unsigned> peakArenaRank;
    Property<Ref<LOtherUser>> peakArenaOpponent;
    Property<bool> isInPeakArena;
    Property<unsigned> peakArenaSelectFormationIndex;
    Property<unsigned> curPeakArenaRound;
    Property<unsigned> maxPeakArenaRound;
    Property<unsigned> accumulatedBadge;
    Property<bool> peakArenaNeedSyncFormation;
    Property<bool> peakArenaChangeTempFormation;
    Property<Array<LBattleRecord>> peakBattleRecords;
    Property<Ref<LSceneContext>> peakArenaRecordContext;
    Property<unsigned> lastEnterPeakArenaRecord;

    LBattleRecord* getBattleRecord(unsigned recordId) const;
    LBattleRecordDetail* getBattleRecordDetail(unsigned recordId) const;
    bool hasArenaBattleRecordNotify() const;
    bool hasArenaEntryBattleRecordNotify() const;
    bool hasPeakArenaBattleRecordNotify() const;
    bool hasPeakArenaEntryBattleRecordNotify() const;

    // ---- Brave arena ----

    Property<Ref<LUserBraveArenaSelf>> braveArenaSelf;
    Property<Array<LUserBraveArenaSelfCard>> braveArenaSelfCards;
    Property<Dictionary<unsigned, LUserBraveArenaCardSkill>> braveArenaSelfCardSkills;
    Property<Dictionary<unsigned, LUserBraveArenaGuildTech>> braveArenaSelfGuildTechs;
    Property<Array<LUserBraveArenaOpponent>> braveArenaOpponents;
    /// By "<user id>-<stage>".
    Property<std::map<std::string, Array<LUserBraveArenaOpponentCard>>> braveArenaOpponentsCards;
    Property<Ref<LUserBraveArenaOpponent>> braveArenaFight;

    bool isBraveArenaDataEmpty() const;
    unsigned getBraveArenaRemainResetCount() const;
    bool hasBraveArenaNotify() const;
    LUserBraveArenaSelfCard* getBraveArenaSelfCard(unsigned recordId) const;
    void updateBraveArenaCardsAfterBattle(JsonView cards);
    LUserBraveArenaOpponent* getBraveArenaOpponent(unsigned ownerId, unsigned stage) const;
    /// Null when there are no opponents.
    Array<LUserBraveArenaOpponent> getBraveArenaOpponentsByPage(unsigned page) const;
    Array<LUserBraveArenaOpponentCard> getBraveArenaOpponentStageCards(unsigned ownerId, unsigned stage);
    LUserBraveArenaOpponentCard* getBraveArenaOpponentCard(unsigned ownerId, unsigned stage, unsigned recordId);
    void parseBraveArenaOpponentsCards(JsonView cards);
    void clearBraveArenaOpponentsCards();
    unsigned getBraveArenaMapPage() const;

    // ---- Cross-server tournament and cards duel ----

    Property<Ref<LPVPSignUp>> userSignUp;
    Property<unsigned> pvpStatus;
    Property<unsigned> pvpRefreshTime;
    Property<bool> pvpHasPresent;
    Property<bool> hasChampion;
    Property<unsigned> curPVPBegin;
    Property<std::set<unsigned>> curPVPRecords;
    Property<std::set<unsigned>> readPVPRecords;
    Property<unsigned> pvpRecordId;
    Property<bool> isPVPChampionBattle;
    Property<Ref<LUserCardsDuel>> userCardsDuel;
    Property<bool> isDuelCountDown;

    bool crossPVPVisible() const;
    bool hasCrossPVPNotify() const;

    // ---- Campaigns and stages ----

    Property<Ref<LStageConfigSpec>> curStage;
    Property<Ref<LCampaignConfigSpec>> currentCampaignSpec;
    Property<Ref<LUserOngoingCampaign>> ongoingCampaign;
    Property<Ref<LGUserCampaignRating>> capaignRating;
    Property<Ref<LOtherUser>> lastCandidate;  ///< Who helped in the last fight.
    Property<unsigned> currentCampaignPage;
    Property<unsigned> currentEliteCampaignPage;
    Property<unsigned> currentHeroCampaignPage;
    Property<unsigned> campaignAllPage;
    Property<unsigned> campaignEliteAllPage;
    Property<unsigned> campaignHeroAllPage;
    Property<unsigned> autoCampaignPage;  ///< Where the map jumps by itself while isCampaignAutoPage is set.
    Property<bool> isCampaignAutoPage;
    Property<bool> isShowCampaignEffect;
    Property<unsigned> campEffType;
    Property<bool> isStageFirstPass;
    Property<bool> campaignHeroShowedReward;
    Property<Point> stageOffset;
    Property<bool> shouldFixStageOffset;
    Property<std::map<unsigned, Array<LStageRecord>>> dictStageRanks;
    Property<Dictionary<unsigned, LUserStageRecord>> dictStageRecords;
    Property<bool> isAutoMove;
    Property<bool> isFirstEnergyNotEnough;
    Property<bool> isMopup9GridVisible;
    Property<std::vector<LMopupStageRecord>> mopupStagesVec;
    Property<unsigned> activityUpdateTime;
    Property<std::vector<std::pair<unsigned, unsigned>>> activitiesPassed;  ///< Campaign and stage.
    Property<std::vector<unsigned>> activitiesFirstOpenId;
    Property<Array<LOperationalActivity>> openSpecifiedInstanceZones;
    Property<Array<LOperationalActivity>> doubleBossdropActivities;
    Property<Array<LUserDailyStageAdmission>> stageAdmissions;

    Array<LActivity>& activities() { return activities_; }
    /// Sorts the list, earliest end first.
    void activities(Array<LActivity> list);
    LActivity* getActivity(unsigned campaignId) const;
    bool isActivityOpen(unsigned campaignId) const;
    Array<LCampaignConfigSpec> getCampaigns() const;
    Array<LCampaignConfigSpec> getCampaignsElite() const;
    Array<LCampaignConfigSpec> getCampaignsNewbie() const;
    Array<LCampaignConfigSpec> getCampaignsActivity() const;
    Array<LStageConfigSpec> getStages(unsigned campaignId) const;
    /// Null when the prop names no drop place.
    Array<LStageConfigSpec> getPropDropStages(LPropSpec* prop) const;
    Array<LStageConfigSpec> getPropDropStagesRecommend(LPropSpec* prop) const;
    bool isPropDropStageRecommended(LPropSpec* prop, LStageConfigSpec* stage) const;
    bool shouldShowQuitForCurStage(unsigned round) const;
    unsigned getMopupStageindexBy(unsigned campaign, unsigned type);
    void SetMopupStageindexBy(unsigned campaign, unsigned type, unsigned index);
    Array<LStageRecord> getStageRanks(unsigned stageId) const;
    void setStageRanks(unsigned stageId, Array<LStageRecord> ranks);
    LUserStageRecord* getStageRecord(unsigned stageId) const;
    void setStageRecord(unsigned stageId, LUserStageRecord* record);
    unsigned getStageAdmissionCost(unsigned campaign, unsigned stage, unsigned stageType) const;
    bool hasBuyStageAdmission(unsigned campaign, unsigned stage, unsigned stageType) const;
    void updateStageAdmission(LUserDailyStageAdmission* admission);

    // ---- Dreamland ----

    Property<Ref<LUserDreamland>> dreamland;
    Property<int> getDreamlandCampignsTime;  ///< When the open campaigns were fetched.
    Property<Ref<LCampaignConfigSpec>> curDreamlandCampaignSpec;
    Property<Ref<LStageConfigSpec>> curDreamlandStageSpec;
    Property<unsigned> dreamlandCampaignType;  ///< A CampaignType_t.
    Property<unsigned> dreamlandCampignPage;
    Property<bool> isInDreamlandCampaign;
    Property<bool> isDreamlandAutoMove;
    Property<bool> isDreamlandUpdating;  ///< A request is under way; taps are ignored.
    Property<Point> dreamlandStageOffset;

    Array<LActivity>& dreamlandOpenCampaigns() { return dreamlandOpenCampaigns_; }
    /// Sorts the list, earliest end first.
    void dreamlandOpenCampaigns(Array<LActivity> list);
    LActivity* getDreamlandActCampaignById(unsigned campaignId) const;
    /// Whether the campaign (for 0: any open campaign) is outside its window.
    bool isDreamlandCampaignsTimeout(unsigned campaignId, int graceSeconds) const;

    // ---- Fairyland, world boss, protect event and legend ----

    Property<Ref<LUserFairyland>> userFairyland;
    Property<unsigned> mountBattleStatus;
    Property<bool> hasMountGuide;
    Property<Ref<LUserWorldBossStatus>> worldBossStatus;
    Property<Ref<LUserWorldBossStatus>> friendWorldBossStatus;
    Property<Array<LUserWorldBossStatus>> attackRecords;  ///< The friends' bosses that ask for help.
    Property<unsigned> worldBossOwner;
    Property<bool> isReturnAskList;  ///< The attack started from the help list.
    Property<std::string> protectTinaBattleMap;
    Property<unsigned> protectTinaLegoinId;
    Property<Array<LReward>> proTinaRewardArray;
    Property<Array<LReward>> proTinaFakeRewardArray;
    Property<Array<LComplexReward>> proTinaFakeRewardComplexArray;
    Property<Ref<LLegendCardSpec>> curLegendCard;
    Property<Array<LReward>> legendMaterials;  ///< One for each material slot.
    Property<unsigned> legendCardCallIndex;
    Property<unsigned> legendStatus;
    Property<unsigned> legendEndTime;
    Property<bool> hasCheered;
    Property<Array<LLegendRecord>> legendRecords;
    Property<Ref<LLegendRank>> challengerRank;
    Property<Ref<LLegendRanksLastInfo>> legendRanksLastInfo;

    LLegendRecord* getLegendByName(const std::string& name) const;
    bool legendVisible() const;
    bool hasLegendNotify() const;
    bool hasAskHelpNotify() const;
    bool hasBossNotify() const;

    // ---- Guild ----

    Property<Ref<LUserGuildInfo>> guildInfo;  ///< The player's membership.
    Property<Ref<LGuild>> guild;
    Property<Dictionary<unsigned, LUserGuildTech>> guildTechs;  ///< By type.
    Property<Array<LGuildMember>> guildMembers;
    Property<Array<LGuildEvent>> guildEvents;
    Property<Array<LGuildApplication>> guildApplications;
    Property<Array<LGuildChatInfo>> guildChatMessages;  ///< Oldest first.
    Property<unsigned> maxChatId;
    Property<unsigned> maxChatIdRead;
    Property<unsigned> maxAppIdRead;
    Property<Array<LGuild>> randomGuilds;
    Property<Array<LGuildBadge>> guildBadgeIds;  ///< The badge catalogue.
    Property<unsigned> totalMemberLimit;
    Property<unsigned> curSelectBadge;
    Property<unsigned> lastBoughtBagdeId;
    Property<unsigned> guildAltar;
    Property<Array<LGuildBossStatus>> guildBosses;
    Property<Dictionary<unsigned, LGuildBossKilledMaxLevel>> guildBossKilledMxLvs;  ///< By boss family.
    Property<Dictionary<unsigned, LUserGuildBossNotify>> userGuildBossNotify;       ///< By altar.
    Property<Dictionary<unsigned, LGuildBossStatus>> fakeGuildBosses;               ///< Idle placeholders, by altar.
    Property<Ref<LGuildBossStatus>> selectGuildBoss;
    Property<bool> isAtkGuildBossByCash;
    Property<int> battleDropRenown;

    void clearGuildData();
    void updateGuildFounderForMembers(unsigned oldFounderId, unsigned newFounderId);
    LGuildMember* getGuildMemberById(unsigned memberId) const;
    unsigned getMaxGuildAppId() const;
    LUserGuildTech* getGuildTech(unsigned type) const;
    void setGuildTech(LUserGuildTech* tech);
    /// Merges polled lines into the bounded chat cache and saves it.
    void parseGuildChatMessages(JsonView messages);
    unsigned updateGuildShrineDefaultAltar();
    LGuildBossStatus* getGuildBoss(unsigned altar) const;
    /// Never null: an altar without a boss has a placeholder on which the player's choice is kept.
    LGuildBossStatus* getGuildBossWithFake(unsigned altar);
    unsigned getGuildBossDefaultLevel(unsigned family) const;
    LGuildBossKilledMaxLevel* getGuildBossKilledMaxLevel(unsigned family) const;
    void setGuildBossKilledMaxLevel(LGuildBossKilledMaxLevel* level);
    LUserGuildBossNotify* getUserGuildBossNotify(unsigned altar) const;
    void setUserGuildBossNotify(LUserGuildBossNotify* notify);
    bool hasGuildAppNotify() const;
    bool hasGuildBossNotify() const;
    bool hasGuildChatNotify() const;
    bool hasGuildCheckinedNotify() const;
    bool hasGuildNewEventsNotify() const;

    // ---- Friends, mail, broadcasts and notices ----

    Property<Array<LOtherUser>> friends;
    Property<Array<LOtherUser>> friendRequests;
    Property<unsigned> friend_request_read_num;
    Property<Array<LOtherUser>> lookupFound;
    Property<Array<LOtherUser>> sendMessagefriends;
    Property<Array<LMail>> mails;
    Property<unsigned> maxMailId;
    Property<Array<LBroadcastMessage>> broadcasts;  ///< A queue; the first is shown next.
    Property<unsigned> maxBroadcastId;
    Property<Array<LNews>> news;
    Property<Array<LNotices>> notices;

    bool isFriend(unsigned friendId) const;
    LOtherUser* getFriendById(unsigned friendId) const;
    LMail* getMail(unsigned mailId) const;
    Array<LMail> getNoticeMails() const;
    /// Ordinary mail and the newest message of each friend's thread, oldest first.
    Array<LMail> getGeneralMails() const;
    Array<LMail> getGeneralMailsAll() const;
    Array<LMail> getFriendMessages(unsigned friendId) const;
    /// Dequeues a broadcast or makes a tip (null without tips); polls the server when the queue runs dry.
    LBroadcastMessage* getNextBroadcastMessage();
    void addLocalBroadcastMessage(LBroadcastMessage* message);
    /// Called when the notice view has appeared. Notices arrive whole with their reply, so nothing is left to do.
    void refreshNotices() {}
    bool hasFriendNotification() const;
    bool hasFriendNotify() const;
    bool hasNewMail() const;
    bool hasNewNoticeMail() const;
    bool hasNewGeneralMail() const;

    // ---- Daily records, quests and missions ----

    Property<Array<LComplexReward>> dailyRewards;
    Property<Array<LComplexReward>> dailyFakeRewards;
    Property<bool> firstDailyLoginUse;
    Property<bool> firstBlessingUse;
    Property<unsigned> flagCrit;  ///< Not 0 when the last levy was a critical one.
    Property<Array<LSignInConfig>> signInConfigs;
    Property<Array<LUserQuest>> availableQuests;
    Property<unsigned> numOfCollectableQuests;
    Property<Ref<LMissions>> missions;

    LUserDailyInfo* dailyInfo() const { return dailyInfo_; }
    /// Posts EVENT_DAILY_DATE_CHANGED first when the record is of another day.
    void dailyInfo(LUserDailyInfo* info);
    LUserDailyActive* dailyActive() const { return dailyActive_; }
    /// Posts EVENT_DAILY_ACTIVE_DATE_CHANGED first when the record is of another day.
    void dailyActive(LUserDailyActive* active);
    unsigned getDailyActiveTaskProgress(unsigned taskType) const;
    void refreshQuests();

    // ---- Shops and gift packs ----

    Property<Ref<LUserShop>> userShop;
    Property<Array<LShopSwitch>> shopSwitch;
    Property<Ref<LUserCustomGiftPack>> userCustomGiftPack;
    Property<std::vector<std::string>> vip_hasbuys;
    Property<std::vector<std::string>> arena_hasbuys;
    Property<std::vector<std::string>> brave_arena_hasbuys;
    Property<std::vector<std::string>> dreamland_hasbuys;
    Property<std::vector<std::string>> peak_arena_hasbuys;
    Property<bool> isShopChestBuying;
    Property<Array<LReward>> realRewards;  ///< Won by the last card-bag draw.
    Property<bool> detailState;
    Property<bool> isDrawCardUseCoupon;

    LUserDailyShop* dailyShop() const { return dailyShop_; }
    /// Takes no null. Refills the *_hasbuys lists and posts EVENT_DAILY_SHOP_CHANGED when the shop differs.
    void dailyShop(LUserDailyShop* shop);
    bool shouldShowCustomGiftPack() const;

    // ---- Home screen ----

    Property<Array<LEvents>> events;  ///< The server's announcements.
    Property<bool> hasOpenedEvents;
    Property<unsigned> lastPopupEvents;  ///< The day on which they were last opened.
    Property<std::string> lastEventsHash;
    Property<unsigned> popUpSevenDayViewTime;

    bool needAutoOpenEvents() const;
    bool referralVisible() const;
    bool diamondBoxVisible() const;
    bool hasDiamondBoxNotify() const;
    bool hasSpiritNotify() const;
    bool hasNotify();
    bool isInChristmasTime();

    // ---- Events hub (slots and blessing states: Hubs.h) ----

    void getEventVisibleStatus(unsigned& count, std::vector<bool>& visible);
    bool hasEventsNotify();
    bool achievementsVisible();
    bool hasQuestNotify();
    bool hasDailyActiveNofity() const;
    bool dailybounsShow() const;
    bool dailybounsHasReceived() const;
    bool shouldShowSignIn() const;
    bool duelVisible() const;
    bool hasDuelNotify() const;
    bool levyVisible() const;
    bool hasLevyNotify() const;
    bool angelBlessingVisible() const;
    bool angelBlessingAvailable() const;
    bool shouldShowBlessNotification() const;
    unsigned getBlessStatus() const;
    long getBlessEndTime() const;
    /// Seconds until the blessing's state changes; -1 when the last one was on an earlier day.
    int getBlessCountDown() const;
    bool protectTinaVisible() const;
    bool protectTinaAvailable() const;
    int getProtectTinaCountDown() const;

    // ---- Activities hub (entries: Hubs.h; a type is an ActivityType_t) ----

    Property<Array<LUserActivity>> userActivities;
    Property<Array<LActivityDrop>> activityDrop;
    Property<Array<LActivityExchange>> activityExchange;
    Property<Ref<LCompetitions>> competitions;
    Property<Ref<LUserWelfare>> userWelfare;
    Property<Array<LWelfareActivity>> welfareActivities;
    Property<Array<LUserGrowthFund>> userGrowthFunds;
    Property<unsigned> buyGrowthFundNum;
    Property<unsigned> activityBuyItem;  ///< The item that an activity asks the shop to show.
    Property<bool> hasEnteredUpgradeView;
    Property<unsigned> upgradeActivityMaxLastDay;

    // When each screen was last opened; a visit during an activity's run puts out its red dot.
    Property<unsigned> lastEnterTotalDepositView;
    Property<unsigned> lastEnterFirstRechargeView;
    Property<unsigned> lastEnterContinuousDepositView;
    Property<unsigned> lastEnterDailyAccumulativeDepositView;
    Property<unsigned> lastEnterFirstBuySpecifiedPackageView;
    Property<unsigned> lastEnterDailyAccumulativeSpendingView;
    Property<unsigned> lastEnterWelfareView;
    Property<unsigned> lastEnterTotalSpendingView;
    Property<unsigned> lastEnterDailySpendingView;
    Property<unsigned> lastEnterBuyItemView;
    Property<unsigned> lastEnterDiamondBoxView;
    Property<unsigned> lastEnterItemExchangeView;
    Property<unsigned> lastEnterDepositRankView;
    Property<unsigned> lastEnterCampaignRankView;
    Property<unsigned> lastEnterBadgeRankView;
    Property<unsigned> lastEnterLevelRankView;

    LUserActivity* getUserActByType(unsigned type) const;
    LUserGrowthFund* getUserGrowthFundByType(unsigned fundType) const;
    /// The shown entries, in display order.
    void getActivityVisibleStatus(std::vector<unsigned>& ids);
    unsigned getFirstVisibleActivityIndex();
    bool hasActivitiesNotify();
    bool isActivityVisible(unsigned type) const;
    bool hasEnterActivityView(unsigned type) const;
    bool hasActNotifyFor(unsigned type) const;
    bool isDiamondBoxVisible() const;
    bool isWelfareVisible() const;
    bool hasEnterWelfareView() const;
    bool hasWelfareNotify() const;
    bool isDepositRankVisible() const;
    bool isCampRankVisible() const;
    bool isBadgeRankVisible() const;
    bool isPlayerLevelRankVisible() const;
    bool hasEnterDepositRankView() const;
    bool hasEnterCampaingRankView() const;
    bool hasEnterBadgeRankView() const;
    bool hasEnterLevelRankView() const;
    bool hasDepositRankNotify() const;
    bool hasCampRankNotify() const;
    bool hasBadgeRankNotify() const;
    bool hasPlayerLevelRankNotify() const;
    void setUpgradeMaxLastDay();
    bool isUpgradeVisible();
    bool hasUpgradePrizeNotify();
    /// Asks the server for the state of the level-up prizes; calls done, if given, once it has arrived.
    void setUpgradeActivityState(std::function<void()> done);
    bool isItemExchangeVisible() const;
    bool hasEnterItemExchangeView() const;
    bool hasItemExchangeNotify();
    bool isGrowthFundVisible() const;
    bool hasGrowthFundNotify() const;
    bool monthCardVisible() const;
    bool hasMonthCardNotify() const;
    bool hasDepositGiftPackNotify() const;
    bool invitationFriendVisible() const;
    bool invitationFriendAvailable() const;
    bool invitationCodeVisible() const;
    bool invitationCodeAvailable() const;
    bool isShareToFBVisible() const;
    bool hasShareToFBNotify() const;

private:
    /// Where each item was in `equipments` when they were last looked through; checked at each use, since the list
    /// changes in many places.
    std::unordered_map<unsigned, std::size_t> equipmentPlaces_;

    void resetAccountValues();
    void resetGrowthValues();
    void resetModeValues();
    void resetSocialValues();
    void resetActivityValues();
    /// Calls visit(key, value) for each plain value of a saved blob.
    template <class Visitor>
    void visitBasicFields(Visitor&& visit);
    template <class Visitor>
    void visitServerFields(Visitor&& visit);

    Array<LUserProp> props_;
    Array<LActivity> activities_;
    Array<LActivity> dreamlandOpenCampaigns_;
    Ref<LUserDailyInfo> dailyInfo_;
    Ref<LUserDailyActive> dailyActive_;
    Ref<LUserDailyShop> dailyShop_;
    Property<bool> shouldShowCardDetail;

    std::vector<mlib::MHttpRequest*> reservedRequests;  ///< Not owned; an entry is removed before its request dies.
    std::map<unsigned, unsigned> serverRoleLevels;
    long clockOffset = 0;
    long serverDayStart = 0;  ///< 0 until the first reply.
    long serverDayEnd = 0;
    long christmasEndTime = 0;  ///< 0 until first asked for.
};

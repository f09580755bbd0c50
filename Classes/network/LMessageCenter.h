#pragma once

#include "Classes/module/ActivityType.h"
#include "Classes/network/LHttpRequest.h"

#include <string>
#include <vector>

class LMail;
class LPropSpec;
class LReward;
class LUserBraveArenaOpponent;
class LUserCard;
class LUserEquipCard;
class LUserMount;
class LUserProp;
class LUserSkill;
class LUserSpirit;

/// One method for each action of the game server. A method returns its request unsent (see LHttpRequest). When the
/// reply comes it is applied to LMemory first, so a success callback finds the state up to date.
///
/// "-> X" names what the handler leaves as the reply's context; [X] is an Array of X. Objects passed in are held until
/// the reply has been handled. Where a method takes equipment among cards, pass `LUserEquipCard::asCard()`.
/// The bodies are in L<Module>Center.cpp.
class LMessageCenter {
public:
    // Posted on LMemory once a reply has been applied.
    static constexpr const char* EVENT_ACHIEVEMENT_CHANGED = "event_update_user_achievement_changed";
    static constexpr const char* EVENT_BAND_CHANGED = "event_band_changed";
    static constexpr const char* EVENT_MOP_UP_FINISH = "event_mop_up_finish";
    static constexpr const char* EVENT_BUY_STAGE_ADMISSION_FINISH = "event_buy_stage_admission_finish";
    static constexpr const char* EVENT_MATERIAL_FUSE_FINISH = "event_material_fuse_finish";
    static constexpr const char* EVENT_EVOLVE_FINISH = "event_evolve_finish";
    static constexpr const char* EVENT_PEAK_ARENA_OPPONENT_OUTDATE = "event_peak_arena_opponent_outdate";
    static constexpr const char* EVENT_BRAVE_ARENA_RESET_FINISH = "event_brave_arena_reset_finish";
    static constexpr const char* EVENT_BUY_EQUIP_MATERIAL_FINISH = "event_buy_equip_material_finish";
    static constexpr const char* EVENT_SPIRIT_DEVOUR_FINISH = "events_spirit_devour_finish";
    static constexpr const char* EVENT_MISSION_CHANGED = "event_mission_changed";

    /// The two flags of `createRequest`.
    static constexpr bool SIGNED = true;
    static constexpr bool UNSIGNED = false;
    static constexpr bool BACKGROUND = true;

    enum Currency : unsigned { PAY_CASH = 1, PAY_COIN = 2 };
    enum Decision : unsigned { APPROVE = 1, IGNORE = 2 };
    enum RecordKind : unsigned { ARENA_RECORDS = 2, PEAK_ARENA_RECORDS = 11 };

    static LMessageCenter* SharedInstance();

    /// Where requests are posted; set by the boot scene.
    Property<std::string> api;

    /// A new request with the common parameters and handlers. A signed one carries the login token.
    LHttpRequest* createRequest(const std::string& module, const std::string& action, bool needSignature = SIGNED,
                                bool background = false);

    // ---- Account ----

    LHttpRequest* playAsGuest();
    LHttpRequest* sendNewUserMessage(unsigned accountId, const std::string& passwordHash, unsigned firstCardId);
    /// Logs in by e-mail, or by the stored account id when that is empty. `check` identifies the account without
    /// taking a token. A banned account's reply succeeds, carries "forbidden_time" and stores nothing.
    LHttpRequest* auth(const std::string& passwordHash, const std::string& email, bool check);
    /// These two take the new password in clear and send its hash.
    LHttpRequest* regAccount(unsigned accountId, const std::string& passwordHash, const std::string& email,
                             const std::string& newPassword);
    LHttpRequest* modifyPwd(const std::string& oldPasswordHash, const std::string& email,
                            const std::string& newPassword);
    LHttpRequest* forgetPwd(const std::string& serverUrl, const std::string& email, const std::string& subject,
                            const std::string& linkLine, const std::string& textLine);
    LHttpRequest* UseInviteCode(unsigned inviterAccountId);
    LHttpRequest* ppLogin(const std::string& token, const std::string& name);
    LHttpRequest* pexaLogin(const std::string& token, const std::string& userId);
    /// Whether a reply of the platform's login names the account and its password; it stores nothing otherwise.
    static bool namesIssuedAccount(const LHttpResponse& reply);
    /// The three binds store the link but leave saving it to the caller. They are signed, since only the account's own
    /// session may link it, and they and the recoveries carry the platform's token, which proves the outside user.
    LHttpRequest* setFacebookInfo(unsigned accountId, const std::string& name, const std::string& facebookId);
    LHttpRequest* setSinaInfo(unsigned accountId, const std::string& name, const std::string& weiboAccount);
    LHttpRequest* setQQInfo(unsigned accountId, const std::string& name, const std::string& qqId);
    LHttpRequest* recoverFacebookData(unsigned oldAccountId, const std::string& facebookId);
    LHttpRequest* recoverQQData(unsigned oldAccountId, const std::string& qqId);
    LHttpRequest* recoverSinaInfo(unsigned oldAccount, const std::string& weiboAccount);

    // ---- The player's data ----

    /// The whole account; no game screen can be shown before it.
    LHttpRequest* loadAllInfos();
    LHttpRequest* loadDailyShop();
    /// Always the logged-in player's; the argument is not sent.
    LHttpRequest* loadProfile(unsigned userId);
    LHttpRequest* loadDataRelyOnDateChange();
    LHttpRequest* getCampaignRatings();
    LHttpRequest* loadAchievement();
    /// Sends the guide's flags as they are now.
    LHttpRequest* setNewbieFlag();
    LHttpRequest* loadDailyInfo();
    LHttpRequest* loadGuildInfo();
    LHttpRequest* refreshInfluence();
    LHttpRequest* useInfluence(LUserCard* card);
    LHttpRequest* setNickname(const std::string& name);
    LHttpRequest* changeNickname(const std::string& name);
    LHttpRequest* changeNicknameByCash(const std::string& name);
    LHttpRequest* checkNameAvailable(const std::string& name);  ///< -> engine::Bool, true when the name is taken
    LHttpRequest* getCandidates();                              ///< -> [LOtherUser] who can lend a card
    LHttpRequest* refreshFriends();                             ///< -> [LOtherUser], new candidates

    // ---- Claims ----

    LHttpRequest* receiveSevenDayPack(unsigned day, unsigned rewardId);           ///< -> [LComplexReward]
    LHttpRequest* receiveUpgradePrize(unsigned prizeId);                          ///< -> [LComplexReward]
    LHttpRequest* receivDepositGiftPack(unsigned giftPackId, unsigned rewardId);  ///< -> [LComplexReward]
    LHttpRequest* recvInviteGiftPack(unsigned tier, unsigned rewardId);           ///< -> [LComplexReward]
    LHttpRequest* receiveShareRewards();                                          ///< -> [LComplexReward]
    LHttpRequest* dailyActiveReceiveTaskReward(unsigned taskId);                  ///< -> [LComplexReward]
    LHttpRequest* dailyActiveReceiveProgressReward(unsigned expect);              ///< -> [LComplexReward]
    LHttpRequest* rcvMonthCardCash();                                             ///< -> [LComplexReward]
    LHttpRequest* completeQuest(unsigned questId);                                ///< -> [LComplexReward]
    LHttpRequest* receiveUpgradeData();
    LHttpRequest* receiveUpgradeState();
    LHttpRequest* successShareToFacebook();
    /// Fills LMemory::dailyRewards; a fake flip only lists the unturned cards, in dailyFakeRewards.
    LHttpRequest* dailybounsReward(unsigned position, bool isFake);
    LHttpRequest* applyCampRewards(unsigned campaignId, bool forRankS);
    LHttpRequest* openDiamondBox(unsigned boxNumber);  ///< Counted from 1.
    LHttpRequest* buyDiamondBox();
    LHttpRequest* dailyLevy();
    LHttpRequest* setBlessValue();

    // ---- Formations ----

    LHttpRequest* getFormation();
    /// Sends the main formation as it is now.
    LHttpRequest* setFormation(bool isNewBie);
    LHttpRequest* setCaptain(unsigned recordId);
    /// These three are about LMemory::curDreamlandCampaignSpec.
    LHttpRequest* getDreamlandFormation();
    LHttpRequest* setDreamlandFormation();
    LHttpRequest* setDreamlandCaptain(unsigned recordId);
    LHttpRequest* generateDreamlandData();

    // ---- Fairyland, protect event, cards duel and friends' world bosses ----

    LHttpRequest* enterFairyLand();
    LHttpRequest* exitFairyLand();
    LHttpRequest* searchFairyland();  ///< -> [LComplexReward]
    LHttpRequest* getNextFloor();
    LHttpRequest* setProtectTina();
    LHttpRequest* refreshProtectTinaData();
    /// Fills the three proTina lists of LMemory.
    LHttpRequest* getProtectAward();
    LHttpRequest* getFakeProtectAward(unsigned rewardId);  ///< -> [LComplexReward]
    LHttpRequest* setDriftEnemy();
    LHttpRequest* getRewardAfterDriftEnemy();  ///< -> [LComplexReward]
    LHttpRequest* startCardsDuel();
    LHttpRequest* commitDuelResult();  ///< -> [LReward]
    LHttpRequest* leaveDuel();         ///< -> [LReward]
    LHttpRequest* getDuelFrags();
    LHttpRequest* rcvDuelReward(unsigned position, unsigned type, unsigned value, unsigned amount);
    LHttpRequest* refreshAttackRecord();
    LHttpRequest* refreshWorldBossStatusById(unsigned ownerId);

    // ---- Campaigns ----

    LHttpRequest* getOngoingCampaign();
    LHttpRequest* startCampaign();           ///< -> LBattleReport
    LHttpRequest* doNextFight();             ///< -> LBattleReport
    LHttpRequest* startDreamlandCampaign();  ///< -> LBattleReport; null when the campaign has closed
    LHttpRequest* doDreamlandNextFight();    ///< -> LBattleReport
    LHttpRequest* resurrect(unsigned recordId);
    LHttpRequest* dreamlandResurrect(unsigned recordId);
    LHttpRequest* commitCampaign(bool isManualQuit);                                 ///< -> [LReward]
    LHttpRequest* commitDreamlandCampaign(bool isManualQuit);                        ///< -> [LReward]
    LHttpRequest* mopUp(unsigned campaign, unsigned stage, unsigned type);           ///< -> [LReward]
    LHttpRequest* dreamlandMopUp(unsigned campaign, unsigned stage, unsigned type);  ///< -> [LReward]
    LHttpRequest* getActivities();
    LHttpRequest* getDreamlandOpenCampaigns();
    LHttpRequest* buyStageAdmission(unsigned campaign, unsigned stage, unsigned type);

    // ---- Single battles. Each -> LBattleReport, with both sides' troops in LMemory ----

    LHttpRequest* getFisrtBattleLog();
    LHttpRequest* simulateBattle();
    LHttpRequest* startDriftEnemy(unsigned legionId);
    LHttpRequest* duel(unsigned ownPosition, unsigned opposingPosition);
    LHttpRequest* fightCrossPVP(unsigned recordId);
    LHttpRequest* simulateMountBattle(unsigned stage);
    LHttpRequest* fightFairyland();

    // ---- Ladder arena ----

    LHttpRequest* getArenaOpponent(unsigned userId);
    LHttpRequest* getArenaOpponents();       ///< -> [LOtherUser]
    LHttpRequest* challengeArenaOpponent();  ///< Against LMemory::opponent. -> LBattleReport
    LHttpRequest* confirmArenaFight(unsigned opponentId, unsigned opponentRank);
    LHttpRequest* getRankingList();  ///< -> [LOtherUser]
    LHttpRequest* getArenaReward();  ///< -> [LReward]
    LHttpRequest* getStageRanks(unsigned campaignId);
    LHttpRequest* getDefenceRecords(unsigned kind);  ///< A RecordKind. -> [LOtherUser], if the reply is complete
    LHttpRequest* getDefenceRecordDetail(unsigned recordId, const std::vector<unsigned>& fightIds);
    LHttpRequest* replayBattleRecord(unsigned recordId, unsigned fightId);  ///< -> LBattleReport
    /// The captain's slot counts from 1; 0 keeps the captain.
    LHttpRequest* setArenaDefenceBand(const std::string& band, int captainSlot);
    LHttpRequest* setArenaDefenceCaptain(unsigned captain);
    LHttpRequest* initUserArena();

    // ---- Brave arena ----

    LHttpRequest* braveArenaGenerateData();
    LHttpRequest* braveArenaGetData();
    LHttpRequest* braveArenaGetOpponentCard(LUserBraveArenaOpponent* opponent);
    LHttpRequest* braveArenaUpdateFormation();
    LHttpRequest* braveArenaSetCaptain(unsigned recordId);
    LHttpRequest* braveArenaFight(LUserBraveArenaOpponent* opponent);          ///< -> LBattleReport
    LHttpRequest* braveArenaRewardReceive(LUserBraveArenaOpponent* opponent);  ///< -> [LComplexReward]

    // ---- Peak arena ----

    LHttpRequest* generateUserPeakArena();
    LHttpRequest* getUserPeakArena();
    LHttpRequest* recoverUserPeakArena();
    LHttpRequest* setPeakArenaFormation();
    LHttpRequest* syncPeakArenaFormation();
    LHttpRequest* setPeakArenaCaptain(unsigned recordId);
    LHttpRequest* getPeakArenaOpponents();    ///< -> [LOtherUser]
    LHttpRequest* getPeakArenaRankingList();  ///< -> [LOtherUser]
    LHttpRequest* swapPeakArenaFormation();
    LHttpRequest* confirmPeakArenaFight(unsigned opponentId, unsigned opponentRank);
    /// The caller reads "battles". The new rank is left in LMemory::rank.
    LHttpRequest* challengePeakArenaOpponent();
    LHttpRequest* getPeakArenaAccumulatedBadge();

    // ---- Cross-server tournament ----

    LHttpRequest* getPVPStatus();
    LHttpRequest* signUpCrossPVP();
    LHttpRequest* changePVPFormation();
    LHttpRequest* presentFlower();
    LHttpRequest* getPVPRecords();  ///< -> [LPVPRecord]

    // ---- Cards ----

    LHttpRequest* enhanceCard(LUserCard* card, Array<LUserCard> materials, bool isNewBie);
    LHttpRequest* cardbreakdown(LUserCard* card);  ///< -> LUserProp
    LHttpRequest* spiritSummon(LUserCard* card);
    /// The materials are LUserCards and LUserProps.
    LHttpRequest* evolve(LUserCard* card, Array<engine::Object> materials, bool isNewBie);
    LHttpRequest* summonLegend(unsigned type, Array<LReward> materials);
    LHttpRequest* skillUpgrade(LUserSkill* skill, bool toMax);

    // ---- Equipment and gems ----

    LHttpRequest* equip(LUserCard* card, LUserEquipCard* item);
    LHttpRequest* equipMount(LUserCard* card, LUserMount* mount);
    /// Pass null for whatever stays on.
    LHttpRequest* takeoff(LUserCard* card, LUserEquipCard* weapon, LUserEquipCard* armor, LUserEquipCard* necklace,
                          LUserMount* mount);
    LHttpRequest* takeOffMount(LUserCard* card, LUserMount* mount);
    /// A single fusion is batch 0 with count 1; a batch is batch 1.
    LHttpRequest* fuse(LUserProp* gem, int batch, unsigned count);
    LHttpRequest* fuseMaterial(LUserProp* material, int batch, unsigned count);
    LHttpRequest* drill(LUserEquipCard* item, LUserProp* drill, unsigned position);
    /// Puts a gem into a slot; `unmount` takes it out.
    LHttpRequest* mount(LUserEquipCard* item, LUserProp* gem, unsigned position);
    LHttpRequest* unmount(LUserEquipCard* item, unsigned position);
    LHttpRequest* equipUpgrade(LUserEquipCard* item, bool toMax);
    LHttpRequest* equipEvolve(LUserEquipCard* item, Array<LUserProp> materials);
    LHttpRequest* gemTransform(unsigned oldGemId, unsigned newGemId, unsigned count);

    // ---- Inventory ----

    LHttpRequest* loadCards(unsigned kind);  ///< An LUserCard::Kind.
    LHttpRequest* loadProps();
    LHttpRequest* lockCard(LUserCard* card, bool lock);
    LHttpRequest* sellCards(Array<LUserCard> cards);
    LHttpRequest* sellProp(unsigned propId, int amount);
    LHttpRequest* openProp(unsigned propId, int amount);  ///< -> [LComplexReward]
    /// -> [LUserCard], equipment in its card form
    LHttpRequest* fragmentFuse(LPropSpec* fragment, bool useStoneFirst, int quantity);
    LHttpRequest* expandCardCap();
    LHttpRequest* bossBuy();

    // ---- Mounts ----

    LHttpRequest* mountTrain(LUserMount* mount, unsigned batchCount);  ///< 0 trains once.
    LHttpRequest* mountBreakthrough(LUserMount* mount);
    LHttpRequest* mountBreakDown(Set<LUserMount> mounts);
    /// Removes the donor only: the receiver's level and the reply's "user" are the caller's to apply.
    LHttpRequest* mountInherit(LUserMount* receiver, LUserMount* donor, unsigned cost);
    LHttpRequest* inheritMount();

    // ---- Spirits ----

    /// Takes the price when it is sent and returns it on a failure. Fills LMemory::fragmentData.
    LHttpRequest* explore();
    /// Fills LMemory::spiritExploreData.
    LHttpRequest* spiritFuse(Set<LUserProp> fragments, unsigned type, unsigned batch, bool isNewBie);
    LHttpRequest* spiritBattlecryRefresh(LUserSpirit* spirit);
    LHttpRequest* spiritUpdate(LUserSpirit* spirit);
    LHttpRequest* spiritUpgrade(LUserSpirit* spirit);
    LHttpRequest* setSpiritCaptain(unsigned recordId);
    LHttpRequest* spiritBreakDown(Set<LUserSpirit> spirits);
    LHttpRequest* devourSpirit(LUserSpirit* devourer, LUserSpirit* devoured);

    // ---- Shop ----

    /// -> [LComplexReward] for an item whose show_effect is 0, else [LReward]
    LHttpRequest* buyItem(unsigned itemId, unsigned amount, bool isNewBie, bool isUsedCoupon);
    LHttpRequest* cardBagPos(unsigned itemId, const std::string& position);
    LHttpRequest* giveUp(unsigned itemId);
    LHttpRequest* drawCard(unsigned itemId, unsigned position, bool isUsedCoupon);  ///< Fills LMemory::realRewards.
    LHttpRequest* buyEnergy();
    LHttpRequest* buyArenaAttack();
    LHttpRequest* buyPeakArenaAttack();
    LHttpRequest* claimDailyCash();
    /// Sends a pending store purchase again. Its failures show no alert.
    LHttpRequest* depositAppStore(const std::string& receipt);
    LHttpRequest* refreshBraveArenaStore();
    LHttpRequest* refreshArenaShop();
    LHttpRequest* refreshDreamlandShop();
    LHttpRequest* refreshPeakArenaShop();
    /// Each prop's amount is the count to buy.
    LHttpRequest* buyEquipMaterial(Array<LUserProp> wanted);
    LHttpRequest* getShopSwitch();

    // ---- World boss and legend ----

    LHttpRequest* getWorldBossRanks();               ///< -> [LWorldBossRank]
    LHttpRequest* fightWorldBoss(unsigned ownerId);  ///< -> LBattleReport
    LHttpRequest* getWorldBossStatus();
    LHttpRequest* getLegendRanksStatus();  ///< -> LLegendRanksStatus
    LHttpRequest* encourage();
    LHttpRequest* getLegendRanksList(unsigned userId);  ///< -> [LLegendRanksList]
    LHttpRequest* getLegendRanksHistory();              ///< -> [LLegendRanksHistory]
    LHttpRequest* getLegendStatus();
    LHttpRequest* cheerForChallenger();
    LHttpRequest* getLegendRanks();    ///< -> [LOtherUser]
    LHttpRequest* getLegendRecords();  ///< -> [LLegendRecord]

    // ---- Competitions, sign-in and missions ----

    LHttpRequest* getShownCompetitions();
    LHttpRequest* getCompetitionRanklist(unsigned kind);  ///< An LCompetitions::Kind.
    LHttpRequest* signIn();                               ///< -> [LComplexReward]
    LHttpRequest* getSignInConfigs();
    LHttpRequest* getMissions();
    LHttpRequest* startMission(unsigned recordId, Array<LUserCard> cards);
    LHttpRequest* boostMission(unsigned recordId);
    LHttpRequest* getMissionReward(unsigned recordId);  ///< -> [LComplexReward]
    LHttpRequest* refreshMissions();
    LHttpRequest* getMissionExpectCoin(unsigned recordId, Array<LUserCard> cards);

    // ---- Exchange, gift pack and growth funds ----

    LHttpRequest* getActivityExchange();
    LHttpRequest* getActivityDrop();                                   ///< -> [LActivityDrop]
    LHttpRequest* itemExchange(unsigned userId, unsigned exchangeId);  ///< -> [LComplexReward]
    LHttpRequest* customGiftPackReceive();                             ///< -> [LComplexReward], if it has rewards
    LHttpRequest* getUserGrowthFundByType(unsigned type);              ///< The caller reads the reply.
    LHttpRequest* receiveGrowthFundRewards(unsigned rowId, unsigned type, unsigned expect);  ///< -> [LComplexReward]
    LHttpRequest* getGrowthServerBuyNums();

    // ---- Operational activities ----

    LHttpRequest* getOpenSpecifiedInstanceZones();
    LHttpRequest* getOperationalActivities(ActivityType_t type);  ///< -> [LOperationalActivity]
    LHttpRequest* getContinueDailyDepositActivities();
    LHttpRequest* rcvActivityRewards(unsigned type, unsigned expect);  ///< -> [LComplexReward]
    LHttpRequest* rcvWelfareActivityreRewards(unsigned recordId);      ///< -> [LComplexReward]
    LHttpRequest* getAllUserActivities();
    LHttpRequest* getWelfareActivitiesAndUserWelfare();

    // ---- Guild membership ----

    LHttpRequest* createGuild(const std::string& name, unsigned currency);
    /// Always the player's own; the argument is not sent.
    LHttpRequest* getGuild(unsigned guildId);
    LHttpRequest* getGuildChatMessages(unsigned maxChatId);
    LHttpRequest* sendGuildChatMessage(const std::string& text, unsigned maxChatId);
    /// These three fill LMemory::randomGuilds.
    LHttpRequest* lookupGuild(const std::string& name);
    LHttpRequest* fuzzyLookupGuild(const std::string& text);
    LHttpRequest* getRandomGuilds();
    LHttpRequest* getGuildMembers();
    LHttpRequest* getGuildApplications();
    LHttpRequest* getGuildEvents();
    /// Marks the held events read at once.
    LHttpRequest* readGuildEvents();
    LHttpRequest* applyToJoinGuild(unsigned guildId);
    LHttpRequest* processGuildApplication(unsigned recordId, unsigned decision, unsigned applicantId);
    LHttpRequest* quitGuild();
    LHttpRequest* guildTransfer(unsigned newLeaderId);
    LHttpRequest* checkin();
    LHttpRequest* appoint(unsigned memberId, unsigned role);
    LHttpRequest* kickGuildMember(unsigned memberId);
    LHttpRequest* isJoinGuild();
    LHttpRequest* updateBulletin(const std::string& text);
    LHttpRequest* updateIntroduction(const std::string& text);
    LHttpRequest* getGuildRanks();  ///< -> [LGuild]
    LHttpRequest* changeGuildName(const std::string& name);

    // ---- Guild buildings, badges and bosses ----

    LHttpRequest* getGuildBadgeIds();
    LHttpRequest* buyGUildBadge(unsigned badgeId, unsigned cost, const std::string& badgeName,
                                const std::string& buyerName, unsigned memberBonus);
    LHttpRequest* useGuildBadgeById(unsigned badgeId);
    LHttpRequest* getGuildBadgeStates();
    LHttpRequest* upgradeGuild(unsigned building);
    LHttpRequest* donate(unsigned amount, unsigned currency);
    LHttpRequest* guildTechLearn(unsigned type);
    LHttpRequest* guildBossActive(unsigned altar, unsigned family, unsigned level);
    LHttpRequest* guildBossMaterialFill(unsigned altar, unsigned slot);  ///< The slot counts from 1.
    LHttpRequest* guildBossSummon(unsigned altar);
    LHttpRequest* guildBossActiveNotifyIgnore(unsigned altar);
    LHttpRequest* getGuildBossesStatus(unsigned guildId);
    LHttpRequest* fightGuildBoss(unsigned altar);  ///< Replaces LMemory::hostProfile. -> LBattleReport
    LHttpRequest* buyGuildBossAtk(unsigned altar);
    LHttpRequest* getGuildBossRanks(unsigned guildId, unsigned altar);  ///< -> [LGuildBossRank]

    // ---- Friends ----

    /// These two fill LMemory::lookupFound.
    LHttpRequest* lookupUser(const std::string& name);
    LHttpRequest* fuzzyLookupUser(const std::string& text);
    LHttpRequest* getFriends();
    /// `isByUser`: the player opened the list, and so has read it.
    LHttpRequest* getFriendRequests(bool isByUser);
    LHttpRequest* clearFriendRequests();
    LHttpRequest* requestToAddFriend(unsigned userId);
    LHttpRequest* approveFriendRequest(unsigned userId);
    LHttpRequest* ignoreFriendRequest(unsigned userId);
    LHttpRequest* deleteFriend(unsigned userId);
    LHttpRequest* giveEnergyToFriend(unsigned userId);
    LHttpRequest* claimEnergy(unsigned userId);
    /// These three act on all friends at once.
    LHttpRequest* recVsGiveEnergy();
    LHttpRequest* receiveEnergy();
    LHttpRequest* giveEnergy();

    // ---- Mail and media ----

    /// Mail above an id; 0 stands for the highest held. In the background.
    LHttpRequest* getMails(unsigned maxMailId);
    LHttpRequest* getMail(LMail* mail);
    LHttpRequest* deleteMail(LMail* mail);
    LHttpRequest* deleteFriendMails(unsigned friendId);
    LHttpRequest* sendFriendMessage(unsigned friendId, const std::string& text);
    /// Mail with unclaimed attachments stays.
    LHttpRequest* clearAllMail(Set<LMail> mails);
    LHttpRequest* claimMail(LMail* mail);  ///< -> [LComplexReward]
    LHttpRequest* claimAllNotice();        ///< -> [LComplexReward]
    LHttpRequest* getNotices();
    LHttpRequest* getEvents();
    LHttpRequest* getNews();
    /// Broadcasts above an id; 0 stands for the highest held. In the background.
    LHttpRequest* listen(unsigned maxBroadcastId);

private:
    /// First for every reply: the clock, server messages, a forced update and pushed updates.
    void preLogicRequestHandler(mlib::MEvent* event);
    /// Last: renews the token after a success, reacts to a failure.
    void postLogicRequestHandler(mlib::MEvent* event);
    void renewTokenIfDue();
};

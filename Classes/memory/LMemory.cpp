/*
 * Brings the client state back to its start values, both when the singleton is built and whenever
 * reset() is called. reset() first cancels the requests still on the list, then nulls the shared
 * objects, rebuilds the few lists that must exist even when empty, and last writes the plain
 * values group by group. The order matters, since releaseData() would wipe lists rebuilt before
 * it. Requests enter the list through reserveRequest() and leave it when they finish, die or are
 * cancelled.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LGuildChatInfo.h"
#include "Classes/module/LMail.h"
#include "Classes/module/LTroop.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "mlib/c++/MHttpRequest.h"

namespace {

// The comma fold calls each property's setter with null, from left to right, so one call can mix
// arrays, dictionaries and single references.
template <class... Properties>
void release(Properties&... properties) {
    (properties(nullptr), ...);
}

// Each call builds a new list with its own LTroop objects, so the attacking and defending sides
// never share a slot. Every slot holds a troop flagged as empty, not a null.
Array<LTroop> emptyTroops() {
    auto troops = Array<LTroop>::create();
    while (troops.size() < LTroop::TEAM_SIZE) {
        troops.add(LTroop::create());
        troops.last()->isEmpty(true);
    }
    return troops;
}

}  // namespace

// The first call runs the constructor and with it reset(). Nothing reached from there may call
// SharedInstance() again, because re-entering the initialisation of a local static is undefined
// behaviour.
LMemory* LMemory::SharedInstance() {
    // Never destroyed: at exit the nodes and listeners that it refers to may be gone already.
    static auto* const instance = new LMemory;
    return instance;
}

LMemory::LMemory() {
    reset();
}

LMemory::~LMemory() = default;

void LMemory::reset() {
    // Must stay first: listeners run during the cancellation and may still write into the state,
    // and the steps below then overwrite what they leave in the fields being reset.
    cancelReservedRequests();
    releaseData();
    // These lists were nulled one line earlier, so the rebuilding cannot move above releaseData().
    atkTroops(emptyTroops());
    resetDefTroops();
    // Most of the guild fields are null by now; the call matters here because it turns the null
    // chat list into an empty one.
    clearGuildData();
    broadcasts(Array<LBroadcastMessage>::create());
    mails(Array<LMail>::create());
    dictStageRecords(Dictionary<unsigned, LUserStageRecord>::create());

    // These groups only set plain values, which post no event, so their order among themselves is
    // free.
    resetAccountValues();
    resetGrowthValues();
    resetModeValues();
    resetSocialValues();
    resetActivityValues();

    clockOffset = 0;
    // With the day bounds at 0, the first reply after a reset computes a day without counting as a
    // change of day.
    serverDayStart = 0;
    serverDayEnd = 0;
    christmasEndTime = 0;
}

// capaignRating, legendRanksLastInfo, userSignUp, dailyShop, dreamlandOpenCampaigns and peakArenaOpponent stay until a
// reply replaces them.
void LMemory::releaseData() {
    // Lists become null here, not empty. Whoever calls releaseData() without the rest of reset()
    // has to cope with null troops, mails, broadcasts, stage records and chat messages.
    release(servers, connects);
    release(hostProfile, achievements, formation);
    release(mainCards, mainCardsSortedByCompareMaterial, partners, userSkills, filterBag, filterBagSellCard,
            filterEnhanceTarget, filterEnhanceMaterial, filterEvolve, curPartnerDetailView);
    release(equipments, mounts, spirits, fragmentData, spiritExploreData);
    release(enhanceTargetCard, enhanceMaterialCards, enhanceTargetEquipCard, evolveSrcCard, evolveDstCard,
            evolveMaterials, evolveSrcEquipCard, evolveDstEquipCard, equipEvolveMaterials, studyInfluenceCard,
            mainCardCurSel, curSelectCellMount, inheritMount, inheritedMount, gemMountEquip, gemMountSelectedGems,
            equipGrowthViewContext, evolveEntryViewContext);
    release(atkTroops, defTroops, topBattleSpirit);
    release(opponent, defenceFormation, battleRecords, battleRecordDetails, arenaRecordContext, userPeakArena,
            peakBattleRecords, peakArenaRecordContext);
    release(braveArenaSelf, braveArenaSelfCards, braveArenaSelfCardSkills, braveArenaSelfGuildTechs,
            braveArenaOpponents, braveArenaFight);
    release(userCardsDuel);
    release(curStage, currentCampaignSpec, ongoingCampaign, lastCandidate, dictStageRecords, openSpecifiedInstanceZones,
            doubleBossdropActivities, stageAdmissions);
    release(dreamland, curDreamlandCampaignSpec, curDreamlandStageSpec);
    release(userFairyland, worldBossStatus, friendWorldBossStatus, attackRecords, proTinaRewardArray,
            proTinaFakeRewardArray, proTinaFakeRewardComplexArray, curLegendCard, legendMaterials, legendRecords,
            challengerRank);
    release(guildInfo, guild, guildTechs, guildMembers, guildEvents, guildApplications, guildChatMessages, randomGuilds,
            guildBadgeIds, guildBosses, guildBossKilledMxLvs, userGuildBossNotify, fakeGuildBosses, selectGuildBoss);
    release(friends, friendRequests, lookupFound, sendMessagefriends, mails, broadcasts, news, notices);
    release(dailyRewards, dailyFakeRewards, signInConfigs, availableQuests, missions);
    release(userShop, shopSwitch, userCustomGiftPack, realRewards);
    release(events);
    release(userActivities, activityDrop, activityExchange, competitions, userWelfare, welfareActivities,
            userGrowthFunds);
    // Assigned directly, not through the setters: props() and activities() sort what they are
    // given, and dailyInfo() and dailyActive() can post a date-change event.
    props_ = nullptr;
    activities_ = nullptr;
    dailyInfo_ = nullptr;
    dailyActive_ = nullptr;
    // These three are standard maps held by value, with no null to assign, so they are emptied in
    // place.
    evolveMaterialEnoughCache().clear();
    braveArenaOpponentsCards().clear();
    dictStageRanks().clear();
}

void LMemory::clearGuildData() {
    release(guildInfo, guild, guildTechs, guildMembers, guildEvents, guildApplications, guildBadgeIds, randomGuilds,
            guildBosses, fakeGuildBosses, selectGuildBoss);
    guildChatMessages(Array<LGuildChatInfo>::create());
}

// Replaces the whole list instead of clearing its troops one by one; the attacking side is left
// alone.
void LMemory::resetDefTroops() {
    defTroops(emptyTroops());
}

// token, passwordHashed, email and language are not in this list and so outlive a reset, whereas
// tokenExpireAt goes back to 0.
void LMemory::resetAccountValues() {
    userId(0);
    tokenExpireAt(0);
    accountId(0);
    lastServerId(0);
    recommendedServerId(0);
    isPexaPlatform(false);
    hasBindThirdParty(false);
    shouldWaitingForThirdPartyLogin(false);
    shouldCheckOldRoles(false);
    weibo_name("");
    qq_name("");
    facebook_name("");
    weibo_id("");
    qq_id("");
    facebook_id("");
    pwdChange(false);
    appName("");
    // LAudio follows both switches, so after a reset sound is on again until something writes the
    // player's choice back.
    musicOn(true);
    effectOn(true);
    role_id(0);
    abilityMark(0);
    isGrowthing(false);
    curConversationID(0);
    shouldShowLevelUpView(false);
    isNicknameSettingPrompted(false);
    isNewbieJustDone(false);
}

void LMemory::resetGrowthValues() {
    friendCardFamilyId(0);
    isFirstEnterPartnerView(true);
    isCardBreakDown(false);
    soulFragmentNum(0);
    isEvolveMaterialEnough(false);
    isEquipEvolveMaterialEnough(false);
    isUpgradeSkillPage(0);
    gemListCellIndex({});
    _cost(0);
    equipHasGem(false);
    shouldShowCardDetail(true);
}

void LMemory::resetModeValues() {
    speedForBattle(1);
    rank(0);
    isAutoGotoBandConfirm(false);
    lastEnterArenaRecord(0);
    isInPeakArena(false);
    peakArenaSelectFormationIndex(0);
    // Peak arena rounds count from 1, so a start value of 0 would name no round.
    curPeakArenaRound(1);
    maxPeakArenaRound(1);
    accumulatedBadge(0);
    peakArenaNeedSyncFormation(true);
    peakArenaChangeTempFormation(false);
    lastEnterPeakArenaRecord(0);
    pvpStatus(0);
    pvpRefreshTime(0);
    isDuelCountDown(false);
    currentCampaignPage(0);
    currentEliteCampaignPage(0);
    currentHeroCampaignPage(0);
    campaignAllPage(0);
    campaignEliteAllPage(0);
    autoCampaignPage(0);
    isCampaignAutoPage(false);
    isShowCampaignEffect(false);
    campEffType(1);
    isStageFirstPass(false);
    campaignHeroShowedReward(false);
    stageOffset({});
    shouldFixStageOffset(false);
    isAutoMove(false);
    isFirstEnergyNotEnough(false);
    isMopup9GridVisible(false);
    mopupStagesVec({});
    activityUpdateTime(0);
    getDreamlandCampignsTime(0);
    dreamlandCampaignType(CAMPAIGN_DREAMLAND_FIRST);
    // Starts at 1, unlike currentCampaignPage and its elite and hero counterparts, which start at
    // 0.
    dreamlandCampignPage(1);
    isInDreamlandCampaign(false);
    isDreamlandAutoMove(false);
    isDreamlandUpdating(false);
    dreamlandStageOffset({});
    mountBattleStatus(0);
    hasMountGuide(false);
    worldBossOwner(0);
    isReturnAskList(false);
    protectTinaBattleMap("");
    protectTinaLegoinId(0);
    legendCardCallIndex(0);
    legendStatus(0);
    legendEndTime(0);
    hasCheered(false);
}

void LMemory::resetSocialValues() {
    maxChatId(0);
    maxChatIdRead(0);
    maxAppIdRead(0);
    totalMemberLimit(0);
    curSelectBadge(1);
    // The empty value is 0xffffffff, not 0, so test against NO_BADGE; a test for 0 would take it
    // for a bought badge.
    lastBoughtBagdeId(NO_BADGE);
    guildAltar(1);
    friend_request_read_num(0);
    maxMailId(0);
    maxBroadcastId(0);
}

void LMemory::resetActivityValues() {
    firstDailyLoginUse(true);
    firstBlessingUse(true);
    flagCrit(0);
    numOfCollectableQuests(0);
    isShopChestBuying(false);
    detailState(true);
    hasOpenedEvents(false);
    lastPopupEvents(0);
    lastEventsHash("");
    popUpSevenDayViewTime(0);
    buyGrowthFundNum(0);
    activityBuyItem(0);
    hasEnteredUpgradeView(false);
    upgradeActivityMaxLastDay(0);
    // A time of 0 lies before any activity's run, so no earlier visit keeps these red dots out.
    lastEnterTotalDepositView(0);
    lastEnterFirstRechargeView(0);
    lastEnterContinuousDepositView(0);
    lastEnterTotalSpendingView(0);
    lastEnterDailySpendingView(0);
    lastEnterBuyItemView(0);
    lastEnterDiamondBoxView(0);
    lastEnterItemExchangeView(0);
}

// The list only borrows the pointer. The listeners capture this object, so it must outlive the
// request, as the shared instance does.
void LMemory::reserveRequest(mlib::MHttpRequest* request) {
    reservedRequests.push_back(request);
    // std::erase removes every equal entry and does nothing when there is none, so it may run on
    // finish, again on deletion, and after cancelReservedRequests() has already dropped the entry.
    const auto forget = [this, request] { std::erase(reservedRequests, request); };
    request->addEventListener(mlib::MHttpRequest::EVENT_FINISHED, forget);
    // An earlier listener may cancel the finish event, but no request dies without this one.
    request->addEventListener(mlib::MHttpRequest::EVENT_DELETE, forget);
}

void LMemory::cancelReservedRequests() {
    // One at a time, since a cancellation's listeners may finish or delete the others.
    while (!reservedRequests.empty()) {
        // The entry leaves the list before cancel(), so the list never holds a request that its
        // own cancellation has destroyed, and no iterator is kept across the call. With A, B and C
        // reserved, if cancelling A deletes B, B's listener removes B and the next turn takes C. A
        // request reserved by a listener meanwhile is cancelled too.
        auto* request = reservedRequests.front();
        reservedRequests.erase(reservedRequests.begin());
        // The pointer must not be used after this call, since the request may be gone.
        request->cancel();
    }
}

/*
 * Lists the campaigns and stages open to the player, finds where an item drops, and keeps the
 * choices, records and purchases tied to stages. Campaign lists come from the spec tables and are
 * filtered by the host player's progress or, for activities, by level and by time against
 * serverTime(). The activity setters sort by end time, and the activity listing follows that
 * order. Mop-up choices, ranks and bought admissions live in the memory object; reading a mop-up
 * choice can also store one.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Lookup.h"
#include "Classes/module/LActivity.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LStageRecord.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyStageAdmission.h"
#include "Classes/module/NewbieFlag.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "mlib/c++/mlib_utils.h"

#include <algorithm>

namespace {

/// An activity campaign is listed this long before it starts.
constexpr long ACTIVITY_PREVIEW_SECONDS = 12 * 3600;
constexpr unsigned ACTIVITY_ROUNDS_WITHOUT_QUIT = 5;
constexpr unsigned DEFAULT_MOPUP_STAGE_INDEX = 9;
// The map's chapter n is the campaign with this id plus n.
constexpr unsigned ACTIVITY_CAMPAIGN_BASE = 200;
constexpr unsigned HERO_CAMPAIGN_BASE = 300;
constexpr unsigned OPENING_CAMPAIGN = 100;
constexpr unsigned HERO_GUIDE_CONVERSATION = 171;

/// Earliest end first.
bool compareActivity(const LActivity* a, const LActivity* b) {
    return a->endTime() < b->endTime();
}

// The test compares ids, so campaigns of one type must be numbered in the order in which they
// open. Callers pass 0 when there is no profile, which leaves out each campaign with an id above
// 0.
Array<LCampaignConfigSpec> campaignsUpTo(unsigned type, unsigned reached) {
    return LCampaignConfigSpec::getCampaignsByType(type).filtered(
        [reached](LCampaignConfigSpec* row) { return row->campaign_id() <= reached; });
}

/// "3,5;3,7#": the stages 3-5 and 3-7, of which the second is recommended.
Array<LStageConfigSpec> dropStages(const LPropSpec* prop, bool recommendedOnly) {
    if (!prop || prop->origin_stage().empty()) return nullptr;
    auto stages = Array<LStageConfigSpec>::create();
    for (const auto& place : mlib::split_string(prop->origin_stage(), ";")) {
        const auto fields = mlib::split_string(place, ",");
        // A piece with fewer than two fields, such as the empty one a trailing separator may
        // leave, is skipped. For "3,5;3,7#" with recommendedOnly set, "5" has no mark and is
        // dropped, while "7#" passes. The mark is still there when the number is read below, so
        // the conversion has to stop at it.
        if (fields.size() < 2 || (recommendedOnly && fields[1].find('#') == std::string::npos)) continue;
        stages.add(LStageConfigSpec::getStage(mlib::value_from_string<unsigned>(fields[0]),
                                              mlib::value_from_string<unsigned>(fields[1])));
    }
    return stages;
}

/// A stage that the guide is leading the player through.
bool isGuidedStage(const LMemory& memory, const LStageConfigSpec* stage) {
    const std::vector place{stage->campaign(), stage->stage()};
    const unsigned stepsDone = memory.achievements() ? memory.achievements()->newbieFlag() : 0;
    // Each step is a bit of the flag word, and a place counts as guided until its bit is set.
    // Without achievements the word is 0, so none of these steps counts as done. The first hero
    // stage has no bit here and depends on the current conversation instead.
    const auto awaits = [&](const std::vector<unsigned>& where, NewbieFlag_t step) {
        return place == where && !(stepsDone & step);
    };

    return awaits({OPENING_CAMPAIGN, 1}, NEWBIE_OPENING) || awaits({1, 2}, NEWBIE_SECOND_STAGE) ||
           awaits({1, 3}, NEWBIE_THIRD_STAGE) || awaits(LConfig::sharedInstance()->spiritOpen(), NEWBIE_SPIRIT) ||
           (place == std::vector{HERO_CAMPAIGN_BASE + 1, 1u} && memory.curConversationID() == HERO_GUIDE_CONVERSATION);
}

// The campaign is a chapter number here, not a campaign id: hero chapter 2 is looked up as
// campaign 302. For an activity without ratings the index is 0.
unsigned defaultMopupStageIndex(const LGUserCampaignRating* ratings, unsigned campaign, unsigned type) {
    switch (type) {
        case CAMPAIGN_ACTIVITY:
            return ratings ? ratings->getCampStageContainRankS(ACTIVITY_CAMPAIGN_BASE + campaign, type) : 0;
        case CAMPAIGN_HERO: return LStageConfigSpec::getLastStageIndex(HERO_CAMPAIGN_BASE + campaign, type);
        default: return DEFAULT_MOPUP_STAGE_INDEX;
    }
}

bool isForStage(const LUserDailyStageAdmission* admission, unsigned campaign, unsigned stage) {
    return admission->campaign() == campaign && admission->stage() == stage;
}

}  // namespace

void LMemory::activities(Array<LActivity> list) {
    activities_ = list;
    activities_.sort(compareActivity);
}

void LMemory::dreamlandOpenCampaigns(Array<LActivity> list) {
    dreamlandOpenCampaigns_ = list;
    dreamlandOpenCampaigns_.sort(compareActivity);
}

LActivity* LMemory::getActivity(unsigned campaignId) const {
    return findBy(activities_, &LActivity::campaignId, campaignId);
}

bool LMemory::isActivityOpen(unsigned campaignId) const {
    const LActivity* activity = getActivity(campaignId);
    // Both ends belong to the window: an activity from 100 to 200 is open at 100 and at 200. A
    // campaign without an activity is not open.
    return activity && activity->startTime() <= serverTime() && serverTime() <= activity->endTime();
}

LActivity* LMemory::getDreamlandActCampaignById(unsigned campaignId) const {
    return findBy(dreamlandOpenCampaigns_, &LActivity::campaignId, campaignId);
}

bool LMemory::isDreamlandCampaignsTimeout(unsigned campaignId, int graceSeconds) const {
    const long now = serverTime();
    // An id of 0 asks about the whole list, and one window that is not open is enough for true.
    // For another id, having no window counts as timed out. The grace extends only the end: with
    // an end of 1000 and a grace of 60, time 1030 is still accepted, as 1030 - 60 = 970.
    if (campaignId == 0) {
        return dreamlandOpenCampaigns_.find(
            [=](LActivity* window) { return now < window->startTime() || now - graceSeconds >= window->endTime(); });
    }
    const LActivity* window = getDreamlandActCampaignById(campaignId);
    return !window || now < window->startTime() || now - graceSeconds > window->endTime();
}

Array<LCampaignConfigSpec> LMemory::getCampaigns() const {
    return campaignsUpTo(CAMPAIGN_NORMAL, hostProfile() ? hostProfile()->campaign() : 0);
}

Array<LCampaignConfigSpec> LMemory::getCampaignsElite() const {
    return campaignsUpTo(CAMPAIGN_ELITE, hostProfile() ? hostProfile()->campaignElite() : 0);
}

Array<LCampaignConfigSpec> LMemory::getCampaignsNewbie() const {
    return LCampaignConfigSpec::getCampaignsByType(CAMPAIGN_OPENING);
}

Array<LCampaignConfigSpec> LMemory::getCampaignsActivity() const {
    const unsigned level = hostProfile() ? hostProfile()->level() : 0;
    const long now = serverTime();
    auto campaigns = Array<LCampaignConfigSpec>::create();
    for (auto* activity : activities_) {
        auto* row = LCampaignConfigSpec::getCampaignById(activity->campaignId());
        // The preview is 43200 seconds, so an activity that starts at 50000 is listed once the
        // time has passed 6800. It leaves the list when its end is reached.
        const bool isDue = activity->startTime() < now + ACTIVITY_PREVIEW_SECONDS && now < activity->endTime();
        if (row && level >= row->min_level() && isDue) campaigns.add(row);
    }
    return campaigns;
}

Array<LStageConfigSpec> LMemory::getStages(unsigned campaignId) const {
    const LUser* player = hostProfile();
    return LStageConfigSpec::getStages(campaignId).filtered([=](LStageConfigSpec* stage) {
        const LCampaignConfigSpec* campaign = stage->getCampaign();
        // Elite stages are left out here altogether. The other special types are listed whatever
        // the player's progress, and even without a profile; only normal stages depend on it.
        if (!campaign || campaign->type() == CAMPAIGN_ELITE) return false;
        if (campaign->type() != CAMPAIGN_NORMAL) return true;
        return player && (campaignId < player->campaign() || stage->stage() <= player->stage());
    });
}

Array<LStageConfigSpec> LMemory::getPropDropStages(LPropSpec* prop) const {
    return dropStages(prop, false);
}

Array<LStageConfigSpec> LMemory::getPropDropStagesRecommend(LPropSpec* prop) const {
    return dropStages(prop, true);
}

bool LMemory::isPropDropStageRecommended(LPropSpec* prop, LStageConfigSpec* stage) const {
    return getPropDropStagesRecommend(prop).contains(stage);
}

bool LMemory::shouldShowQuitForCurStage(unsigned round) const {
    const LStageConfigSpec* stage = curStage();
    // This comes before the checks on type, so a guided stage offers no quit whichever type it
    // has.
    if (!stage || isGuidedStage(*this, stage)) return false;
    // Round 5 still has no quit, round 6 has it.
    if (stage->type() == CAMPAIGN_ACTIVITY) return round > ACTIVITY_ROUNDS_WITHOUT_QUIT;
    return stage->type() == CAMPAIGN_NORMAL || stage->type() == CAMPAIGN_ELITE || stage->type() == CAMPAIGN_HERO;
}

unsigned LMemory::getMopupStageindexBy(unsigned campaign, unsigned type) {
    for (const auto& choice : mopupStagesVec()) {
        if (choice.campaign == campaign && choice.type == type) return choice.stageIndex;
    }
    const unsigned index = defaultMopupStageIndex(capaignRating(), campaign, type);
    // The default is stored on the first call, so later calls give the same index, even if the
    // ratings change, until SetMopupStageindexBy replaces it.
    SetMopupStageindexBy(campaign, type, index);
    return index;
}

void LMemory::SetMopupStageindexBy(unsigned campaign, unsigned type, unsigned index) {
    bool isKnown = false;
    for (auto& choice : mopupStagesVec()) {
        if (choice.campaign != campaign || choice.type != type) continue;
        choice.stageIndex = index;
        isKnown = true;
    }
    // The stored entry takes the index before the type, the reverse of this method's parameters.
    if (!isKnown) mopupStagesVec().push_back({campaign, index, type});
}

Array<LStageRecord> LMemory::getStageRanks(unsigned stageId) const {
    const auto found = dictStageRanks().find(stageId);
    // A stage without ranks gives a fresh empty array, so callers need no null check. It is not
    // put in the map, so anything added to it is not kept; setStageRanks does that.
    return found != dictStageRanks().end() && found->second ? found->second : Array<LStageRecord>::create();
}

void LMemory::setStageRanks(unsigned stageId, Array<LStageRecord> ranks) {
    dictStageRanks()[stageId] = ranks;
}

LUserStageRecord* LMemory::getStageRecord(unsigned stageId) const {
    return dictStageRecords().get(stageId);
}

void LMemory::setStageRecord(unsigned stageId, LUserStageRecord* record) {
    dictStageRecords().set(stageId, record);
}

unsigned LMemory::getStageAdmissionCost(unsigned campaign, unsigned stage, unsigned stageType) const {
    if (stageType != CAMPAIGN_ELITE && stageType != CAMPAIGN_HERO) return 0;
    auto* config = LConfig::sharedInstance();
    const auto& prices = stageType == CAMPAIGN_ELITE ? config->eliteTimePrices() : config->heroTimePrices();
    if (prices.empty()) return 0;

    // All hero stages share one count.
    const auto* bought = stageAdmissions().find([=](LUserDailyStageAdmission* admission) {
        return !admission->isExpired() && admission->type() == stageType &&
               (stageType == CAMPAIGN_HERO || isForStage(admission, campaign, stage));
    });
    // The number already bought picks the price, and the last price holds from then on. With
    // prices 10, 20 and 50, counts 0, 1 and 2 cost 10, 20 and 50, and count 7 costs 50 too.
    // Without an unexpired admission the count is 0, so the first price applies.
    return prices[std::min<std::size_t>(bought ? bought->buy_count() : 0, prices.size() - 1)];
}

bool LMemory::hasBuyStageAdmission(unsigned campaign, unsigned stage, unsigned stageType) const {
    if (stageType != CAMPAIGN_ELITE) return false;
    const auto* bought = stageAdmissions().find([=](LUserDailyStageAdmission* admission) {
        return !admission->isExpired() && isForStage(admission, campaign, stage);
    });
    return bought && bought->buy_count() != 0;
}

void LMemory::updateStageAdmission(LUserDailyStageAdmission* admission) {
    if (!admission) return;
    auto& admissions = stageAdmissions();
    // The held entry for this campaign and stage goes before the new one is added, so a repeated
    // update replaces it and does not pile up entries.
    admissions.remove(admissions.find(
        [admission](auto* held) { return isForStage(held, admission->campaign(), admission->stage()); }));
    admissions.add(admission);
    // The new count is copied to the other hero entries because getStageAdmissionCost accepts an
    // unexpired hero entry whatever its stage, and they must all give the same price.
    if (admission->type() != CAMPAIGN_HERO) return;
    for (auto* held : admissions) {
        if (held->type() == CAMPAIGN_HERO) held->buy_count(admission->buy_count());
    }
}

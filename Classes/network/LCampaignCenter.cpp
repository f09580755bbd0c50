/*
 * Starts, continues and commits campaign and dreamland runs, and handles mop-ups, resurrections,
 * activities and stage admissions. Starting and continuing send the stage or enemy together with
 * the team, and the reply refills the ongoing run from which the next request is built. A commit
 * compares the player's progress before and after the reply to decide what the campaign map shows,
 * so the state from before is captured while the request is built. Rewards, daily data and the
 * player are then brought up to date from the same reply.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LActivity.h"
#include "Classes/module/LBroadcastMessage.h"
#include "Classes/module/LGUserCampaignRating.h"
#include "Classes/module/LLegendRank.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LStageRecord.h"
#include "Classes/module/LUserDailyStageAdmission.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/module/LUserWorldBossStatus.h"
#include "Classes/network/Replies.h"
#include "Classes/network/ScreenHooks.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"

using namespace replies;

namespace {

/// The stage type of a legend challenge, which lies on no campaign map.
constexpr unsigned STAGE_LEGEND_CHALLENGE = 5;

/// Where the player's progress and the map's pages are kept for one kind of campaign.
struct Track {
    // Compared with the campaign's type in trackOf; each kind may have one row only, as the first
    // match wins.
    unsigned kind;
    // Pointers to members, so that one piece of code serves every kind of campaign. The property
    // is read as (player()->*track->furthestCampaign)() and written by passing a value in the last
    // brackets.
    Property<unsigned> LUser::*furthestCampaign;
    Property<unsigned> LUser::*furthestStage;
    // Set to the page of the campaign just played, while openPages follows the furthest campaign.
    // The two differ when an older campaign is replayed.
    Property<unsigned> LMemory::*currentPage;
    Property<unsigned> LMemory::*openPages;
};

// A kind without a row here gets no map update and no first-pass flag on commit, because trackOf
// answers null for it.
constexpr Track TRACKS[] = {
    {CAMPAIGN_NORMAL, &LUser::campaign, &LUser::stage, &LMemory::currentCampaignPage, &LMemory::campaignAllPage},
    {CAMPAIGN_ELITE, &LUser::campaignElite, &LUser::stageElite, &LMemory::currentEliteCampaignPage,
     &LMemory::campaignEliteAllPage},
    {CAMPAIGN_HERO, &LUser::campaignHero, &LUser::stageHero, &LMemory::currentHeroCampaignPage,
     &LMemory::campaignHeroAllPage},
};

// Accepts null and answers null for it, which advanceMap relies on.
const Track* trackOf(const LCampaignConfigSpec* campaign) {
    for (const Track& track : TRACKS) {
        if (campaign && campaign->type() == track.kind) return &track;
    }
    return nullptr;
}

/// A run as it stood before its commit.
struct CommittedRun {
    // Kept here because the reply refills the ongoing run before the results are filed under this
    // id.
    unsigned campaignId = 0;
    // Null when the run has no stage; the rating is then skipped.
    Ref<LStageConfigSpec> stage;
    bool isLegendChallenge = false;
    /// The player's furthest campaign of the run's kind; 0 for a kind without a map.
    unsigned furthestCampaignId = 0;
};

LUserOngoingCampaign* ongoingRun() {
    return orBlank(memory().ongoingCampaign());
}

void readRun(Reply& reply) {
    refillOrStore(memory().ongoingCampaign, reply["campaign"]);
}

// Without a stage, 0 is sent for campaign, stage and type, so the fields are present in any case.
LHttpRequest* withStage(LHttpRequest* request, const LStageConfigSpec* stage) {
    return request->with("c", stage ? stage->campaign() : 0)
        ->with("s", stage ? stage->stage() : 0)
        ->with("t", stage ? stage->type() : 0);
}

// The team must not be null. It is read at once, so later changes to it do not reach the request.
LHttpRequest* withTeam(LHttpRequest* request, const LUserFormation* team) {
    return request->with("fpos", team->friendPos())->with("band", team->getBandParam());
}

unsigned dreamlandStageCampaign() {
    const LStageConfigSpec* stage = memory().curDreamlandStageSpec();
    return stage ? stage->campaign() : 0;
}

// Overwrites the coins with the server's balance and subtracts nothing: if 500 coins shrink by a
// price of 100, the reply has to say 400.
void readResurrection(Reply& reply) {
    readRun(reply);
    player()->coin(reply["coin"].asInt());
}

/// Also flags a first pass, which can only be told before the reply moves the player on.
CommittedRun beginCommit() {
    // Must run before the reply is read. The early returns leave furthestCampaignId at 0, which
    // makes advanceMap do nothing.
    CommittedRun run{ongoingRun()->campaign(), ongoingRun()->getStage()};
    if (!run.stage) return run;
    run.isLegendChallenge = run.stage->type() == STAGE_LEGEND_CHALLENGE;
    const Track* track = run.isLegendChallenge ? nullptr : trackOf(run.stage->getCampaign());
    if (!track) return run;
    // The player's furthest stage is still the old one here. If it is 7 and stage 7 was played and
    // is not new, the flag is raised; a replay of stage 5 leaves the flag untouched.
    if (!run.stage->isNew() && run.stage->stage() == (player()->*track->furthestStage)())
        memory().isStageFirstPass(true);
    run.furthestCampaignId = (player()->*track->furthestCampaign)();
    return run;
}

// Works only after readUser, when the player holds the new progress and the run still holds the
// old. If the furthest campaign moves from 12 on page 2 to 13 on page 3, the effect and the
// automatic paging are switched on, autoCampaignPage becomes 2 and the open pages become 3.
void advanceMap(const CommittedRun& run) {
    if (run.furthestCampaignId == 0) return;
    const LCampaignConfigSpec* before = LCampaignConfigSpec::getCampaignById(run.furthestCampaignId);
    const Track* track = trackOf(before);
    // Also covers an unknown campaign, as trackOf answers null for null; from here on before can
    // be used without a test.
    if (!track) return;
    const LCampaignConfigSpec* after = LCampaignConfigSpec::getCampaignById((player()->*track->furthestCampaign)());
    // Beyond the last campaign there is nowhere to move to.
    if (!after) after = before;

    // Written in both cases, so a commit without progress switches off an effect left from an
    // earlier one. The effect's kind is set only when there is a move to show.
    memory().isShowCampaignEffect(after != before);
    if (after != before) memory().campEffType(track->kind);
    memory().isCampaignAutoPage(after->page() != before->page());
    // Remembers the page being left, the starting point for the automatic turn.
    if (after->page() != before->page()) memory().autoCampaignPage(before->page());
    if (const auto* played = LCampaignConfigSpec::getCampaignById(run.campaignId))
        (memory().*track->currentPage)(played->page());
    (memory().*track->openPages)(after->page());
}

// Takes campaign and stage from the captured run, because readRun has already refilled the ongoing
// one.
void readStageResults(const Reply& reply, const CommittedRun& run) {
    if (run.stage)
        orBlank(memory().capaignRating())
            ->setRating(run.campaignId, run.stage->stage(), run.stage->type(), reply["rating"].asUInt());
    // An empty list counts as no news and keeps the ranks stored before.
    if (auto ranks = reply["stage_ranks"]; !ranks.empty())
        memory().setStageRanks(run.campaignId, ranks.objects<LStageRecord>());
    if (auto record = reply["self_record"])
        memory().setStageRecord(run.campaignId, LUserStageRecord::createWithJson(record));
}

// Remembers the helper of this run, or clears the memory if there was none, and frees his place in
// the main formation so that the next run does not start with him.
void dismissHelper(JsonView helper) {
    memory().lastCandidate(helper ? LOtherUser::createWithJson(helper) : nullptr);
    mainFormation()->useCandidate(nullptr);
}

// A campaign without a spec is announced with an empty name.
void announceLoot(const Array<LReward>& rewards, const CommittedRun& run) {
    if (run.isLegendChallenge) return announceNotableRewards(rewards, LBroadcastMessage::LEGEND_REWARD, "");
    const LCampaignConfigSpec* campaign = LCampaignConfigSpec::getCampaignById(run.campaignId);
    announceNotableRewards(rewards, LBroadcastMessage::WON_IN_CAMPAIGN, campaign ? campaign->name() : "");
}

// The order matters. readUser must come before advanceMap, which compares the new progress with
// the old. grantRewards must come before announceLoot, which takes the rewards from the reply's
// context, so nothing between them may set another context.
void readCommit(Reply& reply, const CommittedRun& run) {
    readRun(reply);
    readUser(reply);
    readDaily(reply);
    if (run.isLegendChallenge) {
        orBlank(memory().challengerRank())->isChallengeOver(true);
    } else {
        advanceMap(run);
        readStageResults(reply, run);
    }
    dismissHelper(reply["friend"]);
    grantRewards(reply);
    announceLoot(reply.contextArray<LReward>(), run);
    // The card is removed only if the server sends a number, and the formation is replaced only if
    // the reply has one.
    if (auto lent = reply["card_to_del"]; lent.isNumber()) memory().removeUserCard(memory().getUserCard(lent.asUInt()));
    if (auto* team = reply["formation"].object<LUserFormation>()) memory().formation(team);
    readPartners(reply);
}

// Answers 0 for a campaign without an entry, so that the first progress made in it counts as a
// gain.
unsigned dreamlandProgress(unsigned campaignId) {
    const auto& progress = player()->dreamland();
    const auto entry = progress.find(campaignId);
    return entry == progress.end() ? 0 : entry->second;
}

}  // namespace

LHttpRequest* LMessageCenter::getOngoingCampaign() {
    return createRequest("campaign", "get_ongoing")->onReply([](Reply& reply) {
        memory().ongoingCampaign(LUserOngoingCampaign::createWithJson(reply["campaign"]));
    });
}

LHttpRequest* LMessageCenter::startCampaign() {
    LHttpRequest* request = withStage(createRequest("campaign", "start"), memory().curStage());
    request->with("f", mainFormation()->friendUserId());
    return withTeam(request, mainFormation())->onReply([](Reply& reply) {
        readRun(reply);
        readBattle(reply);
    });
}

// The enemy comes from the stored run, which the reply refills; the next call must wait for that
// reply to name the following enemy.
LHttpRequest* LMessageCenter::doNextFight() {
    LHttpRequest* request = createRequest("campaign", "next")->with("e", ongoingRun()->enemy());
    return withTeam(request, mainFormation())->onReply([](Reply& reply) {
        readRun(reply);
        readBattle(reply);
        if (auto boss = reply["worldboss"]) memory().worldBossStatus(LUserWorldBossStatus::createWithJson(boss));
    });
}

LHttpRequest* LMessageCenter::startDreamlandCampaign() {
    LHttpRequest* request =
        withStage(createRequest("campaign", "start_dreamland_campaign"), memory().curDreamlandStageSpec());
    return withTeam(request, dreamlandFormation(dreamlandStageCampaign()))->onReply([](Reply& reply) {
        // If the dreamland has closed meanwhile, the player is sent back to its entry and neither
        // run nor battle is read, so the stored run stays as it was.
        if (!reply["campaign_open"].asBool()) return screens::returnToDreamlandEntry();
        readRun(reply);
        readDreamlandBattle(reply);
    });
}

// The campaign comes from the selected dreamland stage and not from the run, and it also picks the
// formation. The selection must stay unchanged while the run lasts.
LHttpRequest* LMessageCenter::doDreamlandNextFight() {
    LHttpRequest* request = createRequest("campaign", "next_dreamland_campaign");
    request->with("e", ongoingRun()->enemy())->with("c", dreamlandStageCampaign());
    return withTeam(request, dreamlandFormation(dreamlandStageCampaign()))->onReply([](Reply& reply) {
        readRun(reply);
        readDreamlandBattle(reply);
    });
}

// The record id is captured because the card is revived locally only once the server has agreed
// and sent the new balance.
LHttpRequest* LMessageCenter::resurrect(unsigned recordId) {
    return createRequest("campaign", "resurrect")->with("r", recordId)->onReply([recordId](Reply& reply) {
        readResurrection(reply);
        memory().resurrect(recordId);
    });
}

// Sends the same request as resurrect; only the local revival differs, which is why the caller has
// to choose the right one.
LHttpRequest* LMessageCenter::dreamlandResurrect(unsigned recordId) {
    return createRequest("campaign", "resurrect")->with("r", recordId)->onReply([recordId](Reply& reply) {
        readResurrection(reply);
        memory().dreamlandResurrect(recordId);
    });
}

LHttpRequest* LMessageCenter::commitCampaign(bool isManualQuit) {
    // beginCommit runs here, while the request is built, because an init-capture is evaluated when
    // the lambda is created. Called inside the reader after readUser, it would see the new
    // progress as the old.
    return createRequest("campaign", "commit")
        ->with("isManualQuit", isManualQuit)
        ->onReply([run = beginCommit()](Reply& reply) { readCommit(reply, run); });
}

LHttpRequest* LMessageCenter::commitDreamlandCampaign(bool isManualQuit) {
    const unsigned campaignId = ongoingRun()->campaign();
    // Copied now, since readUser changes the player's progress. Going from 3 to 4 raises the
    // effect flag; staying at 3 leaves it as it is.
    const unsigned progressBefore = dreamlandProgress(campaignId);
    return createRequest("campaign", "dreamland_campaign_commit")
        ->with("isManualQuit", isManualQuit)
        ->onReply([=](Reply& reply) {
            readRun(reply);
            readUser(reply);
            readDaily(reply);
            if (dreamlandProgress(campaignId) > progressBefore) memory().isShowCampaignEffect(true);
            grantRewards(reply);
        });
}

LHttpRequest* LMessageCenter::mopUp(unsigned campaign, unsigned stage, unsigned type) {
    return createRequest("campaign", "mopup")
        ->with("campaign", campaign)
        ->with("stage", stage)
        ->with("type", type)
        ->onReply([](Reply& reply) {
            grantRewards(reply);
            // Sent after the rewards are granted, so that listeners find them in the state.
            memory().dispatchEvent(EVENT_MOP_UP_FINISH);
        });
}

// Unlike mopUp, also reads the daily data and the player from the reply, and sends no event.
LHttpRequest* LMessageCenter::dreamlandMopUp(unsigned campaign, unsigned stage, unsigned type) {
    return createRequest("campaign", "dreamland_mopup")
        ->with("campaign", campaign)
        ->with("stage", stage)
        ->with("type", type)
        ->onReply([](Reply& reply) {
            readDaily(reply);
            readUser(reply);
            grantRewards(reply);
        });
}

LHttpRequest* LMessageCenter::getActivities() {
    return createRequest("campaign", "get_activities")->onReply([](Reply& reply) {
        memory().activities(reply["activities"].objects<LActivity>());
        // The reply's "operation_act" is filed under this one activity, separately from the list
        // above.
        replaceUserActivity(ACTIVITY_DOUBLE_SPECIAL_STAGES, reply["operation_act"]);
    });
}

LHttpRequest* LMessageCenter::getDreamlandOpenCampaigns() {
    return createRequest("campaign", "get_dreamland_campaigns")->onReply([](Reply& reply) {
        readDreamlandCampaigns(reply["campaigns"]);
    });
}

LHttpRequest* LMessageCenter::buyStageAdmission(unsigned campaign, unsigned stage, unsigned type) {
    return createRequest("campaign", "buy_stage_admission")
        ->with("c", campaign)
        ->with("s", stage)
        ->with("t", type)
        ->onReply([](Reply& reply) {
            // Each part is taken over only if the reply has it, and cash is set to the server's
            // balance. The event follows in any case, so listeners cannot take it as proof that an
            // admission was added.
            if (auto cash = reply["cash"]) player()->cash(cash.asInt());
            if (auto daily = reply["dailyinfo"]) refillDaily(daily);
            if (auto admission = reply["admission"])
                memory().updateStageAdmission(LUserDailyStageAdmission::createWithJson(admission));
            memory().dispatchEvent(EVENT_BUY_STAGE_ADMISSION_FINISH);
        });
}

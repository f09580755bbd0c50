/*
 * Takes the player from login into play and prepares phone reminders for when the app is left.
 * Entering the game starts a batch of background requests without waiting for them, then replaces
 * the scene according to the opening step of the tutorial. Progress, pages and reserved requests
 * live in the shared client memory, so the player's profile and achievements must be loaded before
 * play is entered. Reminders are rebuilt from scratch on each call from the current countdowns.
 */
#include "Classes/utils/Session.h"

#include "Classes/android/LLocalNotificationsScheduler.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LMissions.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/NewbieFlag.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/specs/LWorldBossTimeSpec.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/TimeFormat.h"
#include "Classes/utils/ViewEvents.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MAppManager.h"
#include "mlib/ccext/MFileUtils.h"

namespace lutils {
namespace {

using mlib::tr;

constexpr unsigned OPENING_CAMPAIGN = 100;
constexpr int EARLY_NOTICE_SECONDS = 15;

LMemory* memory() {
    return LMemory::SharedInstance();
}

/// The first page for a campaign that the table lacks, as a line that has not been begun has.
unsigned pageOf(unsigned campaignId) {
    const auto* campaign = LCampaignConfigSpec::getCampaignById(campaignId);
    return campaign ? campaign->page() : 1;
}

// Starts the loads that the first screen does not wait for. Each request is also handed to the
// client memory after sending, through reserveRequest.
void loadInBackground() {
    auto* server = LMessageCenter::SharedInstance();
    for (LHttpRequest* request : {
             server->getMails(0),
             server->getFriends(),
             server->getFriendRequests(false),
             server->getGuildChatMessages(memory()->maxChatId()),
             server->getGuildMembers(),
             server->getWelfareActivitiesAndUserWelfare(),
             server->getOpenSpecifiedInstanceZones(),
             server->getOperationalActivities(ACTIVITY_DOUBLE_BOSS_DROP),
             server->getShownCompetitions(),
         }) {
        request->sendInBackground();
        memory()->reserveRequest(request);
    }
}

void enterFirstBattle() {
    using namespace engine::actions;
    // Set before the scene is created, so the battle's stage is already in place when the scene is
    // built.
    memory()->curStage(LStageConfigSpec::getStage(OPENING_CAMPAIGN, 1));
    const Ref<engine::Scene> battle = screens::createCampaignScene();
    // Without a scene nothing is announced, logged or replaced, and the current scene stays.
    if (!battle) return;
    memory()->dispatchEvent(events::CAMPAIGN_SCENE_LOADED);
    // The captured Ref keeps the new scene alive during the delay, when no director holds it yet.
    const auto open = [battle] { engine::director().replaceScene(battle); };
    // The action belongs to the running scene, so a scene must be running, and replacing it within
    // the 0.1 seconds would stop the switch.
    engine::director().runningScene()->runAction(sequence(delay(0.1f), call(open)));
    MAnalysisManager::sharedInstance()->logEvent("firstFightEntered");
}

// Countdowns that are zero or negative are dropped here, so callers may subtract a lead time
// without checking the result.
void remindIn(int seconds, const char* text) {
    if (seconds > 0)
        LLocalNotificationsScheduler::sharedInstance()->scheduleNotificationWithTimeIntervalSinceNow(seconds, tr(text));
}

// Empty when there are no missions; otherwise FilterTimeByInterval picks the times from what is
// left of each.
std::vector<int> missionReminderTimes() {
    std::vector<int> times;
    if (const LMissions* missions = memory()->missions())
        LMissions::FilterTimeByInterval(missions->getAllLeftTime(), times);
    return times;
}

}  // namespace

void set_campaign_info() {
    const LUser* player = memory()->hostProfile();
    // The getters return references, so this one line sets both the furthest page and the page on
    // view to the same number. The player's profile must exist.
    memory()->campaignAllPage() = memory()->currentCampaignPage() = pageOf(player->campaign());
    memory()->campaignEliteAllPage() = memory()->currentEliteCampaignPage() = pageOf(player->campaignElite());
    memory()->campaignHeroAllPage() = memory()->currentHeroCampaignPage() = pageOf(player->campaignHero());
}

void enter_game() {
    // An empty list means there is nothing to fetch, and the updater is not called.
    if (const std::string& list = memory()->bgFileList(); !list.empty())
        mlib::MFileUtils::sharedFileUtils()->updateFiles(list, MAppManager::sharedManager()->resBaseUrl(), true, false);
    loadInBackground();

    // The opening flag alone decides: clear leads to the first battle, set leads to the landing
    // scene.
    if ((memory()->achievements()->newbieFlag() & NEWBIE_OPENING) == 0)
        enterFirstBattle();
    else if (auto* landing = screens::createLandingScene())
        engine::director().replaceScene(landing);
}

void show_ban_page(unsigned bannedUntil) {
    const std::string text = "    " + tr("由于违反游戏规则，您的账号被冻结，解封时间：") + "\n    " +
                             localTime(bannedUntil) + "\n    " + tr("如有疑问请联系客服。");
    // Quitting is the alert's action, so the app ends once the player has read the text and
    // pressed OK.
    screens::showLeftAlignedAlert(text, screens::quitApp);
}

void scheduleNotifications() {
    // Done before the player check, so old reminders are gone even when no profile is loaded, and
    // repeated calls do not pile up duplicates.
    LLocalNotificationsScheduler::sharedInstance()->cancelAllNotifications();
    const LUser* player = memory()->hostProfile();
    if (!player) return;

    // With energy at or above the limit there is nothing left to wait for.
    if (player->realEnergy() < player->getUserEnergyLimit())
        remindIn(player->timeLeftForFullEnergy(), "zu大人，您的体力已满，赶快带领我们战斗吧！");
    // The notice comes 15 seconds early: a countdown of 60 is scheduled for 45, while one of 10
    // gives -5 and is dropped by remindIn.
    if (memory()->shouldShowBlessNotification())
        remindIn(memory()->getBlessCountDown() - EARLY_NOTICE_SECONDS,
                 "香喷喷的Hollin noodles已经出锅了，快来享用并恢复体力吧！");
    // Players below the opening level of the world boss get no reminder of it.
    if (player->level() >= LConfig::sharedInstance()->openLevelWorldBoss())
        remindIn(LWorldBossTimeSpec::timeLeftForWorldBossStart() - EARLY_NOTICE_SECONDS,
                 "“Noxwal”组织率领叛军入侵了，请所有zu立即集合，保卫村庄！");
    for (int seconds : missionReminderTimes()) remindIn(seconds, "派遣参加任务的zu已经归来，快去领取丰厚的奖励吧!");
}

}  // namespace lutils

/*
 * Answers which campaigns are open and leads the player between fights, the campaign entry and the
 * growth screens. What the player chose, the page of the map and the next conversation are kept in
 * LMemory, where other screens pick them up. The routes set a base tab in the main scene and push
 * further tabs over it. The two reply helpers tell by their result whether they took on the
 * failure, so a caller can try them in turn.
 */
#include "Classes/views/campaign/CampaignRoutes.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOperationalActivity.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Conversations.h"
#include "Classes/views/boot/IntroScene.h"
#include "Classes/views/common/LAlertView.h"
#include "Classes/views/home/MainScene.h"
#include "mlib/c++/MLocalizationManager.h"

using mlib::tr;

namespace campaign {
namespace {

constexpr unsigned short RC_SERVER_DOWN = 50007;

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

bool isStage(const LStageConfigSpec* stage, const std::vector<unsigned>& setting) {
    // A setting {3, 5} means stage 5 of campaign 3. One with fewer than two numbers matches no
    // stage, and further numbers are ignored.
    return stage && setting.size() >= 2 && stage->campaign() == setting[0] && stage->stage() == setting[1];
}

bool isPlayedInOrder(unsigned type) {
    return type == CAMPAIGN_NORMAL || type == CAMPAIGN_ELITE || type == CAMPAIGN_HERO;
}

unsigned furthestCampaign(unsigned type) {
    const LUser* player = memory()->hostProfile();
    // Without a player the switch gets 0 and ends in the default, so `player` isn't dereferenced.
    // This relies on 0 being none of the three types.
    switch (player ? type : 0) {
        case CAMPAIGN_NORMAL: return player->campaign();
        case CAMPAIGN_ELITE: return player->campaignElite();
        case CAMPAIGN_HERO: return player->campaignHero();
        default: return 0;
    }
}

bool isZoneOpen(unsigned campaignId) {
    const long now = memory()->serverTime();
    return memory()->openSpecifiedInstanceZones().find([=](const LOperationalActivity* zone) {
        // The start is included and the end isn't: a zone from 100 to 200 is open at 199 and shut
        // at 200.
        return zone->expect() == campaignId && zone->startTime() <= now && now < zone->endTime();
    });
}

bool isOutOfSeason(const LCampaignConfigSpec* campaign) {
    // Other types are never out of season. A time-limited campaign with is_activity 1 counts as
    // out of season here even while its window is open; isZoneOpen answers for zones.
    return campaign->type() == CAMPAIGN_ACTIVITY &&
           (campaign->is_activity() == 1 || !memory()->isActivityOpen(campaign->campaign_id()));
}

bool isEntryCovered() {
    const MainScene* main = MainScene::getRunningView();
    // False as well when no main scene runs.
    return main && main->curStage() == STAGE_CAMPAIGN && MainScene::getCurTab() != TAB_HOME;
}

std::string emblemOf(const LCampaignConfigSpec* campaign) {
    if (campaign->type() == CAMPAIGN_ACTIVITY) return engine::format("misc_activity_%u.png", campaign->campaign_id());
    return engine::format("campaign/btn_camp_%u.png", campaign->map());
}

void choose(LCampaignConfigSpec* campaign) {
    memory()->currentCampaignSpec(campaign);
    // Each of the three ordered types has a page of its own, so a choice in one leaves the pages
    // of the others as they were. Further types set only the campaign.
    if (campaign->type() == CAMPAIGN_NORMAL) memory()->currentCampaignPage(campaign->page());
    if (campaign->type() == CAMPAIGN_ELITE) memory()->currentEliteCampaignPage(campaign->page());
    if (campaign->type() == CAMPAIGN_HERO) memory()->currentHeroCampaignPage(campaign->page());
}

void introduceOnce(unsigned campaignId) {
    auto& opened = memory()->activitiesFirstOpenId();
    const bool isFirstTime = std::find(opened.begin(), opened.end(), campaignId) == opened.end();
    if (isFirstTime) {
        opened.push_back(campaignId);
        // Saved after the id is added, so that the saved state includes it.
        memory()->save();
    }
    // Written on later openings too, which clears a conversation that was still waiting.
    memory()->curConversationID(isFirstTime ? lutils::getConversationByCampaignId(campaignId) : CONVERSATION_NONE);
}

void showEntry(const LCampaignConfigSpec* campaign) {
    // Without a campaign the entry opens on the normal tab.
    MainScene::switchToStage(STAGE_CAMPAIGN, tabNumber(campaign ? campaign->type() : unsigned{CAMPAIGN_NORMAL}));
}

void showEntryAndStages(LCampaignConfigSpec* campaign) {
    showEntry(campaign);
    if (campaign) MainScene::pushTab(TAB_STAGES, campaign);
}

bool returnToGrowth() {
    // Read before the switch, because CampaignScene may clear both contexts on its way out.
    // Equipment wins if both are set.
    const bool cameFromEquipment = memory()->equipGrowthViewContext();
    if (!cameFromEquipment && !memory()->evolveEntryViewContext()) return false;
    MainScene::switchToStage(STAGE_HOME);
    MainScene::pushTab(cameFromEquipment ? TAB_EQUIP_GROWTH : TAB_GROWTH);
    return true;
}

bool offerRetry(LHttpResponse& reply, std::function<void()> retry) {
    // Any other failure is left unmarked, for the caller to deal with.
    if (reply.returnCode() != RC_NETWORK_ERROR) return false;
    reply.isErrorHandled(true);
    LAlertView::ShowAlert(tr("网络错误，请重试！"), "", tr("重试"), "", [retry](const std::string&) { retry(); });
    return true;
}

bool rebootIfServerIsDown(LHttpResponse& reply) {
    if (reply.returnCode() != RC_SERVER_DOWN) return false;
    reply.isErrorHandled(true);
    // The scene is replaced in the alert's callback, not here, so the caller goes on running in
    // the old scene after this returns true.
    LAlertView::ShowAlertTextWithHighestPriority(
        tr("Vashtari正在破坏次元壁，请重新登陆游戏。如果无法进入游戏，请耐心等待或联系客服解决。"),
        [](const std::string&) { engine::director().replaceScene(IntroScene::scene()); });
    return true;
}

}  // namespace campaign

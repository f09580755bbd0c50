/*
 * Gives a script three ways to reach a campaign's stages: the stage tab, a map popup and a page
 * popup. Each handler gets its campaign from the same lookup, which throws before anything on the
 * screen has changed. The popup handlers build and fill their view first, then close the open
 * popups, show the new one and let the game settle.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/stages/LCampaignStage.h"
#include "Classes/views/stages/LStageMapView.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

constexpr const char* AFTER_TAB = "wait 0.7";

LCampaignConfigSpec* campaignFrom(Arguments& arguments) {
    const auto id = static_cast<unsigned>(arguments.number());
    if (!MainScene::getRunningView()) throw Failure("the main scene is not running");
    auto* campaign = LCampaignConfigSpec::getCampaignById(id);
    if (!campaign) throw Failure("there is no campaign " + std::to_string(id));
    return campaign;
}

void openStageList(Session& session, Arguments& arguments) {
    // The spec itself goes along as the tab's context, where the tab verb can only pass a text.
    MainScene::switchTab(TAB_STAGES, campaignFrom(arguments));
    session.perform(AFTER_TAB);
}

void openStageMap(Session& session, Arguments& arguments) {
    LCampaignConfigSpec* campaign = campaignFrom(arguments);
    // The choice outlasts the verb, for nothing here puts the former campaign back.
    LMemory::SharedInstance()->currentCampaignSpec(campaign);
    auto* map = LStageMapView::createWithCCB(campaign->map(), engine::winSize());
    map->stages(LStageConfigSpec::getStages(campaign->campaign_id()));
    mlib::MScreenManager::closeAllPopups();
    mlib::MScreenManager::popup(map);
    session.settle();
}

void openStagePage(Session& session, Arguments& arguments) {
    LCampaignConfigSpec* campaign = campaignFrom(arguments);
    auto* page = LCampaignStage::createWithCCB(engine::winSize());
    page->campaignConf(campaign);
    // Closing has to come before popup(), or the new page would be closed with the rest.
    mlib::MScreenManager::closeAllPopups();
    mlib::MScreenManager::popup(page);
    session.settle();
}

const Verb verbs[] = {
    {"stagelist", "CAMPAIGN", "switches to a campaign's stage list", openStageList},
    {"stagemap", "CAMPAIGN", "pops up a campaign's stage map", openStageMap},
    {"stagepage", "CAMPAIGN", "pops up a campaign's page of stage buttons", openStagePage},
};

}  // namespace
}  // namespace drive

/*
 * Pairs five campaign tabs with the functions that build their views. Two of them need a spec
 * object as the request's context and build nothing without it; the other three take a plain view.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/module/LStageRecord.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/campaign/CampaignLists.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/stages/LCampaignView.h"
#include "Classes/views/stages/LStageRanksView.h"
#include "Classes/views/stages/LStageView.h"

namespace {

engine::Node* buildStageRanks(const TabRequest& request) {
    // Without a stage spec in the context this is null, and the function gives up before any view
    // is created.
    const auto* stage = request.required<LStageConfigSpec>();
    if (!stage) return nullptr;
    auto* view = request.create<LStageRanksView>();
    view->setUserObject(stage->getCampaign());
    view->campId(stage->campaign());
    // The ranks are looked up by the stage's campaign number, so two stages of one campaign open
    // the same list.
    view->ranks(LMemory::SharedInstance()->getStageRanks(stage->campaign()));
    return view;
}

engine::Node* buildStages(const TabRequest& request) {
    auto* campaign = request.required<LCampaignConfigSpec>();
    if (!campaign) return nullptr;
    auto* view = request.create<LStageView>();
    view->campaignConf(campaign);
    return view;
}

const TabRow rows[] = {
    {TAB_STAGE_RANKS, buildStageRanks},

    {TAB_CAMPAIGN, plainTab<LCampaignView>},

    {TAB_STAGES, buildStages},

    {TAB_CAMPAIGN_ELITE, plainTab<LCampaignEliteView>},

    {TAB_CAMPAIGN_ACTIVITY, plainTab<LCampaignActivityView>},
};

}  // namespace

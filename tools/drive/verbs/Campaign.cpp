/*
 * Script verbs that jump straight to the campaign screens. A handler reads its arguments, records
 * the choice through campaign::choose or in the shared LMemory instance, and only then replaces
 * the running scene. The order matters because the scenes are made without parameters, so the
 * choice has to be in place before they are built. The verbs that open a screen end by settling
 * the session, while detour only dispatches an event.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/campaign/CampaignScene.h"
#include "Classes/views/campaign/LCampaignMapScene.h"
#include "Classes/views/campaign/StageScene.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

// Throws before the choice is touched, so an unknown ID leaves the earlier campaign chosen.
void chooseCampaign(unsigned campaignId) {
    auto* row = LCampaignConfigSpec::getCampaignById(campaignId);
    if (!row) throw Failure("there is no campaign " + std::to_string(campaignId));
    campaign::choose(row);
}

void fight(Session& session, Arguments& arguments) {
    // Read in a statement of its own: C++ does not fix the order in which the arguments of one
    // call are evaluated, and the campaign has to be taken before the stage.
    const auto campaignId = static_cast<unsigned>(arguments.number());
    auto* stage = LStageConfigSpec::getStage(campaignId, static_cast<unsigned>(arguments.number()));
    if (!stage) throw Failure("there is no such stage");
    // The sample world has no legend duel; for the rest of the script this stage is one, on the client's side only.
    if (arguments.accept("legend")) stage->type(CAMPAIGN_LEGEND);
    chooseCampaign(campaignId);
    auto* memory = LMemory::SharedInstance();
    // The shared memory outlasts a scene, so an owner left by an earlier worldboss verb is cleared
    // before an ordinary stage starts.
    memory->worldBossOwner(0);
    memory->curStage(stage);
    engine::director().replaceScene(CampaignScene::scene());
    session.settle();
}

void attackWorldBoss(Session& session, Arguments& arguments) {
    auto* memory = LMemory::SharedInstance();
    const auto owner = static_cast<unsigned>(arguments.number());
    // For example, 0 becomes the host player's own ID, while 25 is kept as 25.
    memory->worldBossOwner(owner == 0 ? memory->hostProfile()->userId() : owner);
    engine::director().replaceScene(CampaignScene::scene());
    session.settle();
}

const Verb verbs[] = {
    {"fight", "CAMPAIGN STAGE [legend]",
     "starts a run of that stage, as the team check would; legend makes it a legend duel", fight},
    {"worldboss", "OWNER",
     "starts an attack on the world boss of that player, 0 for the player's own, as the team check would",
     attackWorldBoss},
    {"detour", "", "has the open tab save its state, as it does before a fight for materials",
     [](Session&, Arguments&) { LMemory::SharedInstance()->dispatchEvent(events::TAB_SAVE_CONTEXT); }},
    {"chart", "PAGE", "opens the campaigns' chart",
     [](Session& session, Arguments& arguments) {
         LCampaignMapScene::open(static_cast<unsigned>(arguments.number()));
         session.settle();
     }},
    {"stagescene", "CAMPAIGN", "opens the scene of a campaign's stage map",
     [](Session& session, Arguments& arguments) {
         chooseCampaign(static_cast<unsigned>(arguments.number()));
         engine::director().replaceScene(StageScene::scene());
         session.settle();
     }},
};

}  // namespace
}  // namespace drive

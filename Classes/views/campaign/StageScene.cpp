/*
 * Shows the normal stages of the current campaign on a map, under a player header that is
 * refreshed every second. Loading takes the campaign from LMemory, builds the map for it and keeps
 * both for the later callbacks. If either is missing, the scene still opens with its header and
 * buttons, and the later steps check for that.
 */
#include "Classes/views/campaign/StageScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/campaign/CampaignGuide.h"
#include "Classes/views/campaign/LActivityScene.h"
#include "Classes/views/campaign/LCampaignMapScene.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/stages/LStageMapView.h"
#include "engine/scene/Scene.h"

const LayoutLoader<StageScene> StageSceneLoader;

engine::Scene* StageScene::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

void StageScene::bind(engine::Bindings& layout) {
    layout.member("btnActivity", btnActivity);
    layout.member("btnBack", btnBack);
    layout.member("btnMain", btnMain);
    layout.member("stageViewContainer", stageViewContainer);
    header.bind(layout);
    layout.tap("onActivityTapped", LActivityScene::open);
    layout.tap("onBackTapped", this, &StageScene::onBackTapped);
    layout.tap("onMainTapped", [] { MainScene::switchToStage(STAGE_HOME); });
}

void StageScene::onLoaded() {
    campaign(LMemory::SharedInstance()->currentCampaignSpec());
    if (!campaign()) return;
    auto* map = LStageMapView::createWithCCB(campaign()->map(), engine::winSize());
    if (!map) return;
    map->setAnchorPoint({0, 0});
    map->setPosition(0, 0);
    map->stages(LStageConfigSpec::getStages(campaign()->campaign_id(), CAMPAIGN_NORMAL));
    stageViewContainer->addChild(map);
    stageMapView(map);
}

void StageScene::onEnter() {
    LScene::onEnter();
    // Called directly as well, because the schedule's first call comes only after a second.
    reloadData();
    schedule(&StageScene::reloadData, 1);
}

void StageScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    if (!stageMapView() || guide::isDone(NEWBIE_SECOND_STAGE)) return;
    // Scrolling is locked so that the button the conversation points at stays in place. That is
    // the second stage view's, so the map needs at least two.
    stageMapView()->scrollView()->setTouchEnabled(false);
    LDialogView::showConversation(campaign::TALK_FIRST_STAGE, stageMapView()->stageViews()[1]->btn());
}

void StageScene::reloadData() {
    header.refresh();
}

void StageScene::onBackTapped() {
    // Without a campaign, the map opens at its first page.
    LCampaignMapScene::open(campaign() ? campaign()->page() : 1);
}

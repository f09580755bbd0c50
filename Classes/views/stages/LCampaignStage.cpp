/*
 * Draws a campaign's map, its stage buttons and, for an elite campaign, a pulsing frame. Creating
 * the page starts the campaign music, loading it subscribes to the client state, and entering the
 * screen redraws it from campaignConf, so a campaign set later needs its own reloadData. Until the
 * guide's second stage is done, a STAGE_SHOWN event opens a conversation about the second button.
 */
#include "Classes/views/stages/LCampaignStage.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/stages/LStageButton.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MScreenManager.h"

const LayoutLoader<LCampaignStage> LCampaignStageLoader;

namespace {
constexpr int PAGE_PRIORITY = 10;
constexpr float PULSE_SECONDS = 1;
constexpr uint8_t PULSE_LOW = 76;
constexpr uint8_t PULSE_HIGH = 255;
}  // namespace

LCampaignStage::LCampaignStage() {
    LAudio::playMusic(AudioMusic_t::Campaign);
}

void LCampaignStage::bind(engine::Bindings& layout) {
    layout.member("stageMap", stageMap);
    layout.member("spriteEliteFrame", spriteEliteFrame);
    layout.members("stageView", stageViews);
}

void LCampaignStage::onLoaded() {
    mlib::MScreenManager::setTouchPriorityForAllChildren(this, PAGE_PRIORITY);
    LMemory::SharedInstance()->addEventListener(events::STAGE_SHOWN, this, &LCampaignStage::onStageShown);
}

void LCampaignStage::onEnter() {
    Layer::onEnter();
    reloadData();
}

void LCampaignStage::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    Layer::onExit();
}

void LCampaignStage::onStageShown() {
    if (!guide::isDone(NEWBIE_SECOND_STAGE)) LDialogView::showConversation(guide::SECOND_STAGE_ROW, stageViews[1]);
}

void LCampaignStage::reloadData() {
    // Hidden first, so that a missing campaign or one with fewer stages leaves no buttons of the
    // previous one.
    for (LStageButton* button : stageViews) button->setVisible(false);
    const LCampaignConfigSpec* campaign = campaignConf();
    if (!campaign) return;
    stageMap->setImage(engine::format("campaign/stage_map_%u.jpg", campaign->map()));
    showEliteFrame(campaign->type() == CAMPAIGN_ELITE);

    const auto lastFirst = LStageConfigSpec::getStages(campaign->campaign_id());
    for (size_t slot = 0; slot < std::min(lastFirst.size(), stageViews.size()); ++slot) {
        // The list is read from its end: with 5 stages, slot 0 takes index 4 and slot 4 takes
        // index 0. With 12, the nine slots take indices 11 down to 3.
        stageViews[slot]->data(lastFirst[lastFirst.size() - 1 - slot]);
        stageViews[slot]->setVisible(true);
    }
}

void LCampaignStage::showEliteFrame(bool isElite) {
    using namespace engine::actions;
    // The pulse repeats forever, so without this each redraw of an elite page would add another
    // one on top.
    spriteEliteFrame->stopAllActions();
    spriteEliteFrame->setVisible(isElite);
    if (isElite)
        spriteEliteFrame->runAction(
            repeatForever(sequence(fadeTo(PULSE_SECONDS, PULSE_LOW), fadeTo(PULSE_SECONDS, PULSE_HIGH))));
}

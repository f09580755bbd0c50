/*
 * Lists the activity campaigns in six fixed slots and opens the one the player taps. On entering,
 * the scene takes its rows, hides every slot and listens for EVENT_RELOAD; once the transition has
 * finished it asks for fresh activity windows. From then on reloadData runs on that event and once
 * a second, and campaignIn maps slots to rows for both drawing and tapping, so the two agree.
 */
#include "Classes/views/campaign/LActivityScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LActivity.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Labels.h"
#include "Classes/views/campaign/ActivityStatus.h"
#include "Classes/views/campaign/CampaignRoutes.h"
#include "Classes/views/home/MainScene.h"
#include "engine/scene/Scene.h"

const LayoutLoader<LActivityScene> LActivitySceneLoader;

namespace {

constexpr Color3 NAME_COLOR{255, 253, 219};
/// By ActivityStatus::Phase.
constexpr Color3 TIME_COLORS[] = {{255, 19, 19}, {134, 255, 148}, {190, 190, 190}};

LMemory* memory() {
    return LMemory::SharedInstance();
}

}  // namespace

engine::Scene* LActivityScene::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

void LActivityScene::open() {
    lutils::disable_fullscreen(0.3f);
    engine::director().replaceScene(scene());
}

// The emblem is not among the parts switched here, so it keeps whatever visibility it already had.
void LActivityScene::Slot::setVisible(bool visible) const {
    for (Node* part : std::initializer_list<Node*>{button, name, time, background}) part->setVisible(visible);
}

void LActivityScene::bind(engine::Bindings& layout) {
    for (size_t index = 0; index < SLOT_COUNT; ++index) {
        const std::string number = std::to_string(index + 1);
        layout.member("btnCampaign" + number, slots[index].button);
        layout.member("lblCapaignName" + number, slots[index].name);
        layout.member("lblLeftTime" + number, slots[index].time);
        layout.member("spriteBg" + number, slots[index].background);
        layout.member("spriteEmblem" + number, slots[index].emblem);
    }
    layout.tap("onCampaignTapped", this, &LActivityScene::onCampaignTapped);
    layout.tap("onBackTapped", [] { MainScene::switchToStage(STAGE_HOME); });
}

void LActivityScene::onLoaded() {
    for (const Slot& slot : slots) lutils::setLabelFontSize(slot.name, "Copperplate-Bold", 30);
}

// Slots start hidden and disabled and stay so until reloadData finds a row for them. The listener
// added here is taken off again in onExit.
void LActivityScene::onEnter() {
    LScene::onEnter();
    memory()->addEventListener(EVENT_RELOAD, this, &LActivityScene::reloadData);
    data(LCampaignConfigSpec::getCampaignsByType(CAMPAIGN_ACTIVITY));
    for (const Slot& slot : slots) {
        slot.setVisible(false);
        slot.button->setEnabled(false);
        slot.name->setFillColor(NAME_COLOR);
    }
}

void LActivityScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    // Without a host profile nothing is requested and neither timer starts.
    if (!memory()->hostProfile()) return;
    // The callback captures nothing of the scene and only posts the event, so an answer that comes
    // after onExit finds no listener here.
    campaign::refreshActivities([] { memory()->dispatchEvent(EVENT_RELOAD); });
    schedule(&LActivityScene::reloadData, 1);
    schedule("updateActivityTime", campaign::refreshActivitiesIfStale, campaign::ACTIVITY_CHECK_SECONDS);
}

void LActivityScene::onExit() {
    memory()->removeEventListenerFor(this);
    LScene::onExit();
}

// Counts from the end of the data: with eight rows, slot 0 shows row 7 and slot 5 shows row 2,
// while rows 0 and 1 get no slot. The size check comes first because the unsigned subtraction
// would wrap for a slot beyond the rows.
LCampaignConfigSpec* LActivityScene::campaignIn(size_t slot) const {
    return slot < data().size() ? data().at(data().size() - 1 - slot) : nullptr;
}

void LActivityScene::reloadData() {
    for (size_t index = 0; index < SLOT_COUNT && campaignIn(index); ++index) {
        const Slot& slot = slots[index];
        const auto status = ActivityStatus::ofCampaign(campaignIn(index)->campaign_id());
        slot.setVisible(true);
        slot.button->setEnabled(status.phase == ActivityStatus::Running);
        slot.emblem->setImage(campaign::emblemOf(campaignIn(index)));
        slot.name->setText(campaignIn(index)->name());
        slot.time->setText(status.text());
        // The phase is the index into TIME_COLORS, so the order of that table must follow the
        // enum.
        slot.time->setFillColor(TIME_COLORS[status.phase]);
    }
}

void LActivityScene::onCampaignTapped(engine::Control* sender) {
    for (size_t index = 0; index < SLOT_COUNT; ++index) {
        LCampaignConfigSpec* row = campaignIn(index);
        if (!row || slots[index].button.get() != sender) continue;
        const LActivity* window = memory()->getActivity(row->campaign_id());
        // The button changes only when reloadData runs, so a tap can still arrive just after the
        // window has closed. A campaign without a window passes this check.
        if (window && window->endTime() < memory()->serverTime()) return;
        campaign::choose(row);
        campaign::introduceOnce(row->campaign_id());
        return campaign::showEntryAndStages(row);
    }
}

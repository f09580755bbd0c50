/*
 * Fills the start screen from LMemory and decides where the play button leads. The notice table is
 * created once the layout has loaded; its rows, the player's labels and the server's name are read
 * after the enter transition. The table's callbacks look the notices up in LMemory on each call,
 * so the list follows that shared state. A tap on play first drops a run that can't be shown, then
 * checks for unfinished business in a fixed order, and goes home if there is none.
 */
#include "Classes/views/boot/LandingScene.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LNotices.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCardsDuel.h"
#include "Classes/module/LUserFairyland.h"
#include "Classes/module/LUserOngoingCampaign.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Labels.h"
#include "Classes/views/account/Forms.h"
#include "Classes/views/battle/BattleSimScene.h"
#include "Classes/views/boot/LGlobalAccelermeterListener.h"
#include "Classes/views/boot/LNoticeCellView.h"
#include "Classes/views/boot/LServersView.h"
#include "Classes/views/boot/ListPlace.h"
#include "Classes/views/campaign/CampaignScene.h"
#include "Classes/views/dreamland/DreamlandCampaignScene.h"
#include "Classes/views/duel/CardsDuelScene.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/FairyLandScene.h"
#include "Classes/views/mounts/MountBattleScene.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"

namespace {

const LayoutLoader<LandingScene> LandingSceneLoader;

constexpr float NAME_GAP = 10;
constexpr float TITLE_HEIGHT = 60;
constexpr float NOTICE_GAP = 20;
constexpr float DOUBLE_TAP_GUARD = 0.3f;

/// Such a run would open a battle scene with nothing in it and no way out, on every start.
void forgetRunOfUnknownStage() {
    // A campaign number of 0 means that there is no run, which is left alone. A run that names a
    // campaign but finds no stage is replaced by a newly created one, not by null.
    auto* memory = LMemory::SharedInstance();
    const LUserOngoingCampaign* run = memory->ongoingCampaign();
    if (run && run->campaign() != 0 && !run->getStage()) memory->ongoingCampaign(LUserOngoingCampaign::create());
}

// The campaign's type picks the scene: the dreamland types, first and last included, have their
// own. A campaign that isn't found takes the other branch.
void resumeCampaign(const LUserOngoingCampaign& run) {
    auto* memory = LMemory::SharedInstance();
    auto* campaign = LCampaignConfigSpec::getCampaignById(run.campaign());
    if (campaign && campaign->type() >= CAMPAIGN_DREAMLAND_FIRST && campaign->type() <= CAMPAIGN_DREAMLAND_LAST) {
        memory->curDreamlandCampaignSpec(campaign);
        memory->curDreamlandStageSpec(LStageConfigSpec::getStage(run.campaign(), run.stage()));
        memory->dreamlandCampaignType(campaign->type());
        memory->isInDreamlandCampaign(true);
        engine::director().replaceScene(DreamlandCampaignScene::scene());
    } else {
        // CampaignScene reads the current stage while it loads, so this has to be set before
        // scene() creates it.
        memory->curStage(run.getStage());
        memory->currentCampaignSpec(campaign);
        engine::director().replaceScene(CampaignScene::scene());
    }
}

}  // namespace

engine::Scene* LandingScene::scene() {
    return engine::Scene::create(createWithCCB(engine::winSize()));
}

LandingScene::LandingScene() {
    // The lambda captures nothing, so the listener doesn't depend on this scene staying alive.
    engine::accelerometer::setListener([](const engine::Acceleration& reading) {
        LGlobalAccelermeterListener::getInstance()->didAccelerate(reading);
    });
}

void LandingScene::bind(engine::Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("placeholderList", placeholderList);
    layout.member("spriteFirstCard", spriteFirstCard);
    layout.member("btnServer", btnServer);
    layout.member("lblLevel", lblLevel);
    layout.member("lblNickName", lblNickName);
    layout.member("lblServer", lblServer);
    layout.member("btnSimulateBattle", btnSimulateBattle);
    layout.tap("onPlayTapped", this, &LandingScene::onPlayTapped);
    layout.tap("onChooseServerTapped", this, &LandingScene::onChooseServerTapped);
    layout.tap("onSimulateBattleTapped", this, &LandingScene::onSimulateBattleTapped);
}

void LandingScene::onLoaded() {
    // Needs placeholderList, so bind must have run before.
    table = createTableAt(placeholderList, this);
    table->setFillOrder(engine::TableView::FillOrder::TopDown);
    table->setDelegate(this);
    // The table copied the placeholder's position, which is relative to the placeholder's parent,
    // so it has to be added to that same parent.
    placeholderList->parent()->addChild(table);
}

void LandingScene::onEnterTransitionFinished() {
    LScene::onEnterTransitionFinished();
    reloadData();
}

void LandingScene::reloadData() {
    // The picture gives way to the notices. It isn't shown again here if the list later becomes
    // empty.
    if (!LMemory::SharedInstance()->notices().empty()) spriteFirstCard->setVisible(false);
    showPlayer();
    table->reloadData();
    // Reads the cell count and positions that reloadData has just renewed, so it comes second.
    updateTableScrollAble();
    btnSimulateBattle->setVisible(false);
}

void LandingScene::showPlayer() {
    auto* memory = LMemory::SharedInstance();
    if (const LUser* player = memory->hostProfile()) {
        lblLevel->setText(mlib::trf("Lv%u", player->level()));
        lblNickName->setText(player->nickname());
        lutils::set_legend_name_color(lblNickName, "", player->isLegend());
        // The level's width depends on its text, so this follows setText. A level at x 40 that is
        // 50 wide puts the name at 40 + 50 + 10 = 100.
        lblNickName->setPositionX(lblLevel->positionX() + lblLevel->width() + NAME_GAP);
    }
    if (const LServerInfo* server = memory->getCurServer()) lblServer->setText(server->serverName());
}

/// Notices that all fit stand still, in the middle of their area.
void LandingScene::updateTableScrollAble() {
    // Without cells there may be no last position to read below.
    if (table->cellCount() == 0) return;
    // The last position serves as the height of all rows. In a view 600 high, rows that end at 400
    // leave 200 to spare: touch is off and y is lowered by 100. Rows that end at 900 give -300:
    // touch is on and the table keeps the placeholder's position.
    const float spare = table->viewSize().height - table->cellPositions().back();
    table->setTouchEnabled(spare < 0);
    table->setPosition(placeholderList->position() - Point{0, std::max(spare, 0.f) / 2});
}

/// Whatever the player left unfinished comes before the home screen.
void LandingScene::onPlayTapped() {
    // Comes before the routing, so it applies whichever scene is chosen below.
    lutils::disable_fullscreen(DOUBLE_TAP_GUARD);
    auto* memory = LMemory::SharedInstance();
    // Must come before the run is read, since it may replace the object that ongoingCampaign
    // returns.
    forgetRunOfUnknownStage();
    const LUserOngoingCampaign* run = memory->ongoingCampaign();
    if (run && run->campaign() != 0) return resumeCampaign(*run);

    // Each of these takes the home screen's place.
    if (memory->userCardsDuel() && memory->userCardsDuel()->status() != LUserCardsDuel::NoDuel)
        return engine::director().replaceScene(CardsDuelScene::scene());
    if (memory->mountBattleStatus() != 0)
        return engine::director().replaceScene(MountBattleScene::scene());
    else if (memory->userFairyland() && memory->userFairyland()->status() != 0)
        return engine::director().replaceScene(FairyLandScene::scene());
    // Reached only when no campaign run, duel, mount battle or fairyland is pending.
    MainScene::switchToStage(STAGE_HOME);
}

void LandingScene::onChooseServerTapped() {
    account::openForm<LServersView>();
}

void LandingScene::onSimulateBattleTapped() {
    engine::director().replaceScene(BattleSimScene::scene());
}

size_t LandingScene::tableCellCount(engine::TableView*) {
    return LMemory::SharedInstance()->notices().size();
}

/// The room above a picture is its title's, or a gap from the notice before.
Size LandingScene::tableCellSizeAt(engine::TableView*, size_t index) {
    const LNotices* notice = LMemory::SharedInstance()->notices().at(index);
    // For a picture 200 high, a titled notice takes 260, an untitled one 200 as the first row and
    // 220 further down.
    const float above = !notice->title().empty() ? TITLE_HEIGHT : index == 0 ? 0 : NOTICE_GAP;
    return {LNoticeCellView::rowSize().width, static_cast<float>(notice->height()) + above};
}

engine::TableViewCell* LandingScene::tableCellAt(engine::TableView*, size_t index) {
    LNotices* notice = LMemory::SharedInstance()->notices().at(index);
    const Size size{LNoticeCellView::rowSize().width, static_cast<float>(notice ? notice->height() : 0) + TITLE_HEIGHT};
    auto* row = table->dequeue<LNoticeCellView>();
    if (!row) row = LNoticeCellView::createWithCCB(size);
    // A reused row still has the size of the notice it showed before, so the size is set for new
    // and reused rows alike, before the contents are laid out.
    row->setContentSize(size);
    row->notice(notice);
    row->reloadData();
    return row;
}

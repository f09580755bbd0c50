/*
 * Switches the team tab between its formation and equipment pages. curMod holds the page in view;
 * a tap on the other button changes it and reloadData brings buttons and pages in line with it.
 * onTabShown is passed on to the visible page, except when the guide stands at the equipment
 * button: then that button first slides in and the page is told only when the slide ends.
 */
#include "Classes/views/team/LMainSceneTeamView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/views/common/LControlButton.h"
#include "Classes/views/equip/LEquipView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/team/LBandDetailView.h"
#include "Classes/views/team/TeamGuide.h"
#include "engine/actions/Actions.h"
#include "mlib/ccext/MScrollView.h"

const LayoutLoader<LMainSceneTeamView> LMainSceneTeamViewLoader;

namespace {
/// The guide's slide lifts this block long before it ends.
constexpr float GUIDE_BLOCK_SECONDS = 10;
constexpr float TAB_RISE_SECONDS = 0.3f;
}  // namespace

void LMainSceneTeamView::bind(engine::Bindings& layout) {
    layout.member("scrollView", scrollView);
    layout.member("layerTab", layerTab);
    layout.member("viewBand", viewBand);
    layout.member("viewEquip", viewEquip);
    layout.member("btnBand", btnBand);
    layout.member("btnEquip", btnEquip);
    layout.member("btnClose", btnClose);
    layout.tap("onBandTapped", this, &LMainSceneTeamView::onBandTapped);
    layout.tap("onEquipTapped", this, &LMainSceneTeamView::onEquipTapped);
    layout.tap("onCloseTapped", [] { MainScene::switchTab(TAB_HOME); });
}

void LMainSceneTeamView::onLoaded() {
    auto* memory = LMemory::SharedInstance();
    memory->filterBag(LCardFilter::create());
    // The button's resting place, kept because showEquipAction moves the button down and needs a
    // point to bring it back to.
    btnEquipPos = btnEquip->position();
    mountTabStrip();
    btnEquip->setVisible(lutils::checkOpenConditionsForEquip(false) &&
                         memory->curConversationID() != team::CONVERSATION_EQUIP_SELECT);
}

/// The scroll view never scrolls: it cuts off the tab that rises from below in the guide.
void LMainSceneTeamView::mountTabStrip() {
    scrollView->setDirection(MScrollView::Direction::None);
    // The view is exactly as large as the strip, so whatever lies below the strip is cut off.
    scrollView->setViewSize(layerTab->contentSize());
    // A node can have one parent, so the strip leaves the layout before it becomes the container.
    // The Ref member keeps it alive in between.
    layerTab->removeFromParent();
    scrollView->setScroll(false);
    scrollView->setContainer(layerTab);
}

void LMainSceneTeamView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LMainSceneTeamView::onExit() {
    Layer::onExit();
    LMemory::SharedInstance()->removeEventListenerFor(this);
}

void LMainSceneTeamView::reloadData() {
    btnBand->setSelected(curMod == MODE_BAND);
    btnEquip->setSelected(curMod == MODE_EQUIP);
    viewBand()->setVisible(curMod == MODE_BAND);
    viewEquip()->setVisible(curMod == MODE_EQUIP);
    if (curMod == MODE_BAND)
        viewBand()->reloadData();
    else {
        viewEquip()->reloadData();
        viewEquip()->userCard(nullptr);
    }
}

void LMainSceneTeamView::onBandTapped() {
    // Tapping the button of the page already open changes nothing and skips the reload.
    if (std::exchange(curMod, MODE_BAND) != MODE_BAND) reloadData();
}

void LMainSceneTeamView::onEquipTapped() {
    if (std::exchange(curMod, MODE_EQUIP) == MODE_EQUIP) return;
    reloadData();
    if (guide::isAt(guide::EQUIP_BUTTON)) lutils::disable_fullscreen(GUIDE_BLOCK_SECONDS);
}

void LMainSceneTeamView::onTabShown() {
    if (curMod == MODE_BAND)
        viewBand()->onTabShown();
    else if (guide::isAt(guide::EQUIP_BUTTON))
        showEquipAction();
    else
        viewEquip()->onTabShown();
}

void LMainSceneTeamView::showEquipAction() {
    using namespace engine::actions;
    // Runs after the slide. It lifts the blocks on input, including the long one from
    // onEquipTapped, before the page takes over, since the player could not act on the page
    // otherwise.
    const auto handOver = [this] {
        lutils::closeAllDisableFullscreens();
        LMemory::SharedInstance()->curConversationID(team::CONVERSATION_EQUIP_SELECT);
        viewEquip()->onTabShown();
    };
    btnEquip->setVisible(true);
    // Starts one drawn button height below its place: at y 60, with height 80 and scale 0.5, it
    // starts at y 20.
    btnEquip->setPosition(btnEquipPos - Point(0, btnEquip->height() * btnEquip->scale()));
    btnEquip->runAction(sequence(moveTo(TAB_RISE_SECONDS, btnEquipPos), call(handOver)));
    lutils::disable_fullscreen(TAB_RISE_SECONDS);
}

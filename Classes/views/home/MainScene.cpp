/*
 * Manages the stages, information panel, bars and seasonal decoration of the hub scene. The
 * constructor registers the scene in _RunningView, through which the static functions reach it,
 * and the destructor withdraws it. A request for a stage goes through switchToStage, which either
 * calls showStage directly or has wipeToStage call it behind a cloud. showStage replaces the stage
 * and panel nodes and sets curStage, by which the panel, fade, navigation and music code later
 * decides what to do.
 */
#include "Classes/views/home/MainScene.h"

#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Nodes.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Publisher.h"
#include "Classes/utils/Store.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/home/Christmas.h"
#include "Classes/views/home/LHomeStage.h"
#include "Classes/views/home/LInfoPanelCampaign.h"
#include "Classes/views/home/LInfoPanelView.h"
#include "Classes/views/home/PanelSlide.h"
#include "Classes/views/home/ScreenHooks.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/shared/LSwitchTabParam.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;
using namespace engine::actions;
using mlib::MScreenManager;

const LayoutLoader<MainScene> MainSceneLoader;

namespace {

// The order counts more than the values. An information bar has to be offered a touch before its
// own backdrop, and the navigation before the button outside the menu.
enum TouchPriority {
    PRIORITY_NAVIGATION = -5,
    PRIORITY_MENU_OUTSIDE = -4,
    PRIORITY_INFO_BAR = -3,
    PRIORITY_INFO_BAR_BACKDROP = -2,
    PRIORITY_CONTENT_MASK = 1,
};

/// The tag of the information panel's background says what it holds.
enum PanelBackground { PANEL_FESTIVE = 1, PANEL_PLAIN = 2 };

constexpr uint8_t DIMMED = 128;
constexpr float SERVICE_ROW_HEIGHT = 104;

void post(const char* event) {
    LMemory::SharedInstance()->dispatchEvent(event);
}

Sprite* addPicture(Node* parent, const std::string& image, Point anchor, Point position, int zOrder = 0) {
    auto* sprite = Sprite::create(image);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite, zOrder);
    return sprite;
}

}  // namespace

Scene* MainScene::scene() {
    return Scene::create(createWithCCB(winSize()));
}

// Goes with onLoaded, which hides layerService under the same condition: the offset is then -104,
// otherwise 0.
MainScene::MainScene() : moreLayerOffsetY(lutils::should_use_pexa() ? -SERVICE_ROW_HEIGHT : 0) {
    // Registered during construction, so switchToStage can use the pointer as soon as scene() has
    // returned.
    _RunningView = this;
    LAudio::playMusic(AudioMusic_t::Main);
}

MainScene::~MainScene() {
    // A newer main scene may have registered itself before this one is destroyed, and its entry
    // must stay.
    if (_RunningView == this) _RunningView = nullptr;
}

void MainScene::bind(Bindings& layout) {
    layout.member("viewStageContainer", viewStageContainer);
    layout.member("viewBgBlack", viewBgBlack);
    layout.member("btnContentMask", btnContentMask);
    layout.member("viewContent", viewContent);
    layout.member("layerInfoPanelBG", layerInfoPanelBG);
    layout.member("viewInfoPanel", viewInfoPanel);
    layout.member("layerBroadcast", layerBroadcast);
    layout.member("layerChristmas", layerChristmas);
    layout.member("viewInfoBar", viewInfoBar);
    layout.member("viewTransition", viewTransition);
    bindNavigation(layout);
}

void MainScene::onLoaded() {
    spriteArenaNofity->setVisible(false);
    moreLayerAction->setPositionY(-moreLayerAction->height());
    lutils::clear_cache();
    setTouchEnabled(true);
    refreshPriority();
    // The panel starts where the ticker ends: a ticker at 960 with a height of 40 puts it at 920.
    viewInfoPanel()->setPositionY(layerBroadcast()->positionY() - layerBroadcast()->height());
    reloadAllChristmas();
    layerService->setVisible(!lutils::should_use_pexa());
    if (LMemory::SharedInstance()->language() == "ko-kr") {
        // Adds to the position from the layout, so running it twice on the same captions would
        // raise them by 10.
        for (Label* caption : {lblHome, lblCampaign, lblArena, lblAltar, lblShop, lblMore})
            caption->setPositionY(caption->positionY() + 5);
    }
}

void MainScene::refreshPriority() {
    btnContentMask()->setTouchEnabled(false);
    btnContentMask()->setTouchPriority(PRIORITY_CONTENT_MASK);
    MScreenManager::setTouchPriorityForAllChildren(layerNav(), PRIORITY_NAVIGATION);
    MScreenManager::setTouchPriorityForAllChildren(viewMenu, PRIORITY_NAVIGATION);
    // Set after the two calls above, which would overwrite it if the button lies beneath either
    // node.
    btnClear->setTouchPriority(PRIORITY_MENU_OUTSIDE);
}

void MainScene::onEnter() {
    LScene::onEnter();
    // Paired with the removal in onExit, so that leaving and entering again does not leave a
    // listener registered twice.
    for (const char* event : {events::BRAVE_ARENA_RESET_FINISH, LMemory::EVENT_DATA_RELOADED_AFTER_DATE_CHANGED,
                              events::ARENA_RESET_NOTIFY})
        LMemory::SharedInstance()->addEventListener(event, this, &MainScene::updateArenaNotify);
}

void MainScene::onExit() {
    LMemory::SharedInstance()->removeEventListenerFor(this);
    LScene::onExit();
}

// ---- Stages ----

void MainScene::switchToStage(unsigned stage, Object* context) {
    if (!_RunningView) {
        director().replaceScene(scene());
    } else {
        // Skips a single fade: showFadeEffect returns early once and sets the flag back to true.
        if (stage != _RunningView->curStage()) _RunningView->fadeEnabled = false;
        if (!_RunningView->tabStack.empty()) switchTab(TAB_HOME, nullptr, false);
    }

    // Read again, because replacing the scene above creates a main scene whose constructor sets
    // the pointer.
    MainScene* main = _RunningView;
    if (!main) return;
    bool isWiping = false;
    // Stage 0 means that nothing has been shown yet, so the stage is built without a cloud and its
    // announcement is put off. The same stage again is rebuilt at once, which lets a new context
    // take effect, and a different one goes through the cloud.
    if (main->curStage() == 0) {
        main->showStage(stage, context);
        main->stageShownPending = true;
    } else if (main->curStage() == stage) {
        main->showStage(stage, context);
        post(events::STAGE_SHOWN);
    } else {
        main->wipeToStage(stage, context);
        isWiping = true;
    }
    // The cloud blocks every touch while it crosses. An offer shown over it is modal and takes the touches itself, so
    // that the player's first tap on it is not lost.
    if (lutils::open_custom_gift_pack_trigger_view_if_need() && isWiping) lutils::closeAllDisableFullscreens();
}

/// A cloud crosses the screen, and the stage is swapped while it covers everything.
void MainScene::wipeToStage(unsigned stage, Object* context) {
    constexpr float HALF_WAY = 0.5f;
    post(events::STAGE_CHANGE);

    const Size sky = viewTransition->contentSize();
    auto* cloud = addPicture(viewTransition, "cloud.png", {0.5f, 0.5f}, {});
    // Half the cloud's width, so that it starts and ends just outside the screen. With a scaled
    // width of 800 its centre travels from -400 to 400 beyond the right edge.
    const float margin = cloud->width() * director().contentScaleFactor() / 2;
    cloud->setPosition(-margin, sky.height / 2);

    const float wait = tabStack.empty() ? 0 : 0.08f;
    // The stage is built half a second or more after this call, so the action holds a reference to
    // the context until then.
    cloud->runAction(sequence(delay(wait), moveTo(HALF_WAY, sky.center()),
                              call([this, stage, context = Ref(context)] { showStage(stage, context); }),
                              moveTo(HALF_WAY, {sky.width + margin, sky.height / 2}),
                              call([] { post(events::STAGE_SHOWN); }), removeSelf()));
    // Lasts as long as the cloud's journey: 1 second, or 1.08 with tabs on the stack.
    lutils::disable_fullscreen(wait + 2 * HALF_WAY);
}

void MainScene::showStage(unsigned stage, Object* context) {
    closeMenu(false);
    viewStageContainer->removeAllChildren();
    viewInfoPanel()->removeAllChildren();

    auto* panel = LInfoPanelView::createWithCCB(winSize());
    // The stage number and node are replaced before switchTab, since methods such as reloadNavBar
    // and homeStage read them.
    curStage(stage);
    nodeStage(createStage(stage, context));
    switchTab(TAB_HOME, nullptr, false);

    // The other stages have top bars of their own.
    panel->setVisible(stage == STAGE_HOME);
    layerInfoPanelBG->setVisible(stage == STAGE_HOME);
    viewInfoPanel()->setVisible(true);
    viewInfoPanel()->addChild(panel);
    nodeInfoPanel(panel);
    viewStageContainer->addChild(nodeStage());
    // A slide begun by showInfoPanel may still be running. It is stopped and the background put at
    // its lowered place, or the new stage could inherit a half raised one.
    layerInfoPanelBG->stopAllActions();
    layerInfoPanelBG->setPosition(width() / 2, height());
}

Node* MainScene::createStage(unsigned stage, Object* context) {
    switch (stage) {
        case STAGE_CAMPAIGN: {
            Node* entry = screens::createCampaignEntry(TabRequest::numberIn(context));
            // Centred across and flush with the top: a 600 by 800 entry in a 640 by 960 container
            // goes to (20, 160).
            entry->setPosition((viewStageContainer->width() - entry->width()) / 2,
                               viewStageContainer->height() - entry->height());
            return entry;
        }

        // Made at the window's size, like the home stage.
        case STAGE_GUILD: return screens::createGuildStage();

        default: {
            auto* home = LHomeStage::createWithCCB(winSize());
            if (const auto number = TabRequest::numberIn(context)) home->conversationOpen(*number);
            // The season can begin or end while the game runs, so the decoration is checked again
            // with each new home stage.
            reloadAllChristmas();
            return home;
        }
    }
}

LHomeStage* MainScene::homeStage() const {
    // Null on the other stages, so callers have to test the result.
    return curStage() == STAGE_HOME ? cast<LHomeStage>(nodeStage()) : nullptr;
}

void MainScene::setStageVisible(bool visible) {
    MainScene* main = _RunningView;
    if (!main || !main->nodeStage()) return;
    main->nodeStage()->setVisible(visible || main->tabStack.empty() || main->isOnTab(TAB_HOME));
}

// ---- Bars and panels ----

void MainScene::reloadNavBar(unsigned /*tab*/) {
    if (curStage() == STAGE_HOME) viewNavCamp->setVisible(true);
    if (curStage() == STAGE_CAMPAIGN) viewNavHome->setVisible(true);
    spriteArenaLock()->setVisible(!lutils::checkOpenConditions(LConfig::sharedInstance()->openStageArena()));
    btnHomeStage()->setVisible(true);
    btnNavCamp()->setVisible(true);
}

void MainScene::setNavBarVisible(bool visible) {
    layerNav()->setVisible(visible);
}

void MainScene::showBgBlack(bool show) {
    const uint8_t target = show ? DIMMED : 0;
    // Also ends a fade the other way that has not left this opacity yet.
    viewBgBlack->stopAllActions();
    // Without this check the jump to the opposite opacity below would make a settled background
    // flash.
    if (viewBgBlack->opacity() == target) return;
    // Showing jumps to 0 and rises to 128 in half a second; hiding jumps to 128 and falls to 0.
    viewBgBlack->runAction(sequence(fadeTo(0, show ? 0 : DIMMED), fadeTo(0.5f, target)));
}

void MainScene::showInfoPanel(bool show) {
    const Point down{width() / 2, height()};
    slidePanelPart(layerInfoPanelBG, down, down + Point{0, PANEL_LIFT}, show);
    // The panel may be of either kind, and the cast picks the one to animate. LInfoPanelView is
    // left alone off the home stage, where showStage has hidden it.
    if (auto* campaignPanel = cast<LInfoPanelCampaign>(nodeInfoPanel())) campaignPanel->animate(show);
    if (auto* panel = cast<LInfoPanelView>(nodeInfoPanel()); panel && curStage() == STAGE_HOME) panel->animate(show);
}

void MainScene::showFadeEffect(bool show) {
    if (!std::exchange(fadeEnabled, true)) return;
    const LHomeStage* home = homeStage();
    if (!home) return;
    for (Node* part : {home->bandLayer(), home->viewHome(), home->friendMailInviteLayer()})
        lutils::fade_in_out_for_all_children(part, show, 0.6f);
}

void MainScene::updateArenaNotify() {
    const LMemory* memory = LMemory::SharedInstance();
    const bool hasNews = memory->hasBraveArenaNotify() || memory->hasArenaEntryBattleRecordNotify() ||
                         memory->hasPeakArenaEntryBattleRecordNotify();
    // Several events lead here, and without this stop each could start another animation on top of
    // the last.
    spriteArenaNofity->stopAllActions();
    spriteArenaNofity->setVisible(hasNews);
    if (hasNews) lutils::run_notify_lantern_animate(spriteArenaNofity);
}

void MainScene::playMusicOnBtnTapped() {
    if (!_RunningView) return;
    switch (_RunningView->curStage()) {
        case STAGE_HOME: return LAudio::playMusic(AudioMusic_t::Main);
        case STAGE_CAMPAIGN: return LAudio::playMusic(AudioMusic_t::Campaign);
        default: return LAudio::playMusic(AudioMusic_t::None);
    }
}

void MainScene::showDepositShop(int backTab, int backChildTab, Object* backData) {
    auto* parameter = LSwitchTabParam::create();
    parameter->data(String::create(LMemory::SharedInstance()->getIAPChannel()));
    parameter->back_tab_main(backTab);
    parameter->back_tab_child(backChildTab);
    parameter->back_data(backData);
    switchTab(TAB_DEPOSIT, parameter);
}

void MainScene::showInforBar(Node* bar, Point position, bool modal, bool closeOnTouchOutside) {
    if (!_RunningView || !bar) return;
    bar->setPosition(position);
    auto* container = mlib::MPopupContainer::createContainer(bar, modal, mlib::MPopupOptions::HALF_DARK);
    container->closeOnTouchOutside(closeOnTouchOutside);
    container->keepOnCloseAll(true);
    container->setTouchPriority(PRIORITY_INFO_BAR_BACKDROP);
    // Puts the bar's own controls ahead of the container, which would otherwise take their touches
    // as its backdrop.
    MScreenManager::setTouchPriorityForAllChildren(bar, PRIORITY_INFO_BAR);
    // Covers the whole scene, so that a touch beside the bar lands on the container.
    container->setContentSize(_RunningView->contentSize());
    container->setAnchorPoint({0, 0});
    container->setPosition(0, 0);
    _RunningView->viewInfoBar()->addChild(container);
}

void MainScene::closeInforBar(Node* bar) {
    // The bar goes with its container; a null bar, or one without a container, is ignored.
    if (auto* container = bar ? mlib::MPopupContainer::getPopupContainer(bar) : nullptr) container->removeFromParent();
}

// ---- Christmas ----

void MainScene::reloadAllChristmas() {
    reloadInfoPanelBG();
    reloadChristmas();
}

void MainScene::reloadInfoPanelBG() {
    const PanelBackground wanted = LMemory::SharedInstance()->isInChristmasTime() ? PANEL_FESTIVE : PANEL_PLAIN;
    // The tag records what was built last, so repeated calls within the same season do not rebuild
    // the background.
    if (layerInfoPanelBG->tag() == wanted) return;
    layerInfoPanelBG->setTag(wanted);
    layerInfoPanelBG->removeAllChildren();

    const Size size = layerInfoPanelBG->contentSize();
    if (wanted == PANEL_FESTIVE)
        layerInfoPanelBG->addChild(LChristmasForInfoPanelView::createWithCCB(size));
    else
        addPicture(layerInfoPanelBG, "bg_main_user_info.png", {0.5f, 1}, {size.width / 2, size.height});
}

void MainScene::reloadChristmas() {
    const bool inSeason = LMemory::SharedInstance()->isInChristmasTime();
    // Whether spriteNavSnow is set tells if the decoration is up, so it is added once and taken
    // down once.
    if (inSeason && !spriteNavSnow) {
        const Point middle = layerChristmas->contentCenter();
        addPicture(layerChristmas, "christmas_snow.png", {0.5f, 0.5f}, middle);
        addPicture(layerChristmas, "christmas_main_nav_gift.png", {0.5f, 0}, {middle.x, layerNav()->height()});
        // At -10 the background leaves room for the snow at -9, above it but still below children
        // of a higher order.
        spriteNavBG->setZOrder(-10);
        spriteNavSnow = addPicture(layerNav(), "christmas_main_nav_snow.png", {0.5f, 0}, {layerNav()->width() / 2, 0},
                                   spriteNavBG->zOrder() + 1);
    } else if (!inSeason && spriteNavSnow) {
        layerChristmas->removeAllChildren();
        spriteNavSnow->removeFromParent();
        // Cleared so that the next season builds the decoration again.
        spriteNavSnow = nullptr;
    }
}

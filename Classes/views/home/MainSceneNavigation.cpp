// The main scene's navigation bar and its more-menu.

#include "Classes/android/JavaBridge.h"
#include "Classes/audio/LAudio.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LCardFilter.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/utils/Blockers.h"
#include "Classes/utils/Guild.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/Publisher.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "Classes/views/home/Entrances.h"
#include "Classes/views/home/LEventsView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/ScreenHooks.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/ccext/MScreenManager.h"
#include "mlib/ccext/MUtils.h"

using namespace engine;
using namespace engine::actions;

namespace {

// A sum of card type bits, 4 + 8 + 16, so one number asks for three types at once. The gallery
// detail tab uses the same number for equipment.
constexpr unsigned ALL_EQUIPMENT_TYPES = 28;
constexpr unsigned FRIENDS_PAGE = 0;

}  // namespace

// Ties names in the layout to this scene's fields and handlers. The strings are the keys of that
// link, so renaming a field or method here must leave its string as it is, odd spelling included.
void MainScene::bindNavigation(Bindings& layout) {
    layout.member("layerNav", layerNav);
    layout.member("spriteNavBG", spriteNavBG);
    layout.member("viewNavHome", viewNavHome);
    layout.member("viewNavCamp", viewNavCamp);
    layout.member("btnHomeStage", btnHomeStage);
    layout.member("btnNavCamp", btnNavCamp);
    layout.member("btnArena", btnArena);
    layout.member("btnAltar", btnAltar);
    layout.member("btnShop", btnShop);
    layout.member("btnMore", btnMore);
    layout.member("lblHome", lblHome);
    layout.member("lblCampaign", lblCampaign);
    layout.member("lblArena", lblArena);
    layout.member("lblAltar", lblAltar);
    layout.member("lblShop", lblShop);
    layout.member("lblMore", lblMore);
    layout.member("spriteArenaLock", spriteArenaLock);
    layout.member("spriteArenaNofity", spriteArenaNofity);
    layout.member("evolveNotify", evolveNotify);
    layout.member("viewMenu", viewMenu);
    layout.member("viewMenuBgBlack", viewMenuBgBlack);
    layout.member("moreLayerAction", moreLayerAction);
    layout.member("layerService", layerService);
    layout.member("btnClear", btnClear);

    layout.tap("onHomeTapped", this, &MainScene::onHomeTapped);
    layout.tap("onHomeStageTapped", this, &MainScene::onHomeStageTapped);
    layout.tap("onCampaignMapTapped", this, &MainScene::onCampaignMapTapped);
    // No stage of this scene shows a single campaign, so there is nowhere to go back from.
    layout.tap("onBackCampaignTapped", [] {});
    layout.tap("onActivityTapped", this, &MainScene::onActivityTapped);
    layout.tap("onCampaignTapped", this, &MainScene::onCampaignTapped);
    layout.tap("onShopTapped", this, &MainScene::onShopTapped);
    layout.tap("onBandTapped", this, &MainScene::onBandTapped);
    layout.tap("onArenaTapped", this, &MainScene::onArenaTapped);
    layout.tap("onAltarTapped", this, &MainScene::onAltarTapped);
    layout.tap("onGrowthViewTapped", this, &MainScene::onGrowthViewTapped);
    layout.tap("onGemViewTapped", this, &MainScene::onGemViewTapped);
    layout.tap("onQuestTapped", this, &MainScene::onQuestTapped);
    layout.tap("onBagTapped", this, &MainScene::onBagTapped);
    layout.tap("onFriendTapped", this, &MainScene::onFriendTapped);
    layout.tap("onGuildTapped", this, &MainScene::onGuildTapped);
    layout.tap("onMoreTapped", this, &MainScene::onMoreTapped);
    layout.tap("onClearTapped", this, &MainScene::onClearTapped);
    layout.tap("onDepositTapped", this, &MainScene::onDepositTapped);
    layout.tap("onSettingsTapped", this, &MainScene::onSettingsTapped);
    layout.tap("onServiceTapped", this, &MainScene::onServiceTapped);
    layout.tap("onRaiderTapped", this, &MainScene::onRaiderTapped);
    layout.tap("onEventsTapped", this, &MainScene::onEventsTapped);
}

// Changes the tab and leaves the stage alone, so on the guild stage this leads back to the guild's
// own front. onHomeStageTapped is the one that also returns to the home stage.
void MainScene::onHomeTapped() {
    switchTab(TAB_HOME);
}

// Also the way back for the shop and altar buttons. When the home stage is already in sight it
// returns before the music call, so a repeated tap has no effect.
void MainScene::onHomeStageTapped() {
    if (curStage() == STAGE_HOME && isOnTab(TAB_HOME)) return;
    LAudio::playMusic(AudioMusic_t::Main);
    switchToStage(STAGE_HOME);
}

void MainScene::onCampaignMapTapped() {
    // Both conditions are needed: with the campaign stage up but covered by another tab, the tap
    // must still go through to uncover it.
    if (curStage() == STAGE_CAMPAIGN && isOnTab(TAB_HOME)) return;
    switchToStage(STAGE_CAMPAIGN, tabNumber(CAMPAIGN_NORMAL));
    reportMenu("menu.CampaignMap");
}

// The open condition comes first, so a locked activity page neither changes the stage nor gets
// reported as a menu visit. There is no early return for the campaign stage here, because that
// stage may be showing its normal page.
void MainScene::onActivityTapped() {
    if (!lutils::checkOpenConditions(3, 1)) return;
    switchToStage(STAGE_CAMPAIGN, tabNumber(CAMPAIGN_ACTIVITY));
    reportMenu("menu.Activity");
}

// Hands over to the campaign map hook with the page kept in LMemory, instead of changing the stage
// of this scene as onCampaignMapTapped does.
void MainScene::onCampaignTapped() {
    screens::openCampaignMap(LMemory::SharedInstance()->currentCampaignPage());
}

void MainScene::onShopTapped() {
    // The button is a toggle. With the shop on top, the home tab is not, so the guard in
    // onHomeStageTapped cannot stop the return home.
    if (isOnTab(TAB_SHOP_ENTRY)) return onHomeStageTapped();
    playMusicOnBtnTapped();
    switchTab(TAB_SHOP_ENTRY);
}

void MainScene::onBandTapped() {
    playMusicOnBtnTapped();
    switchTab(TAB_TEAM);
}

void MainScene::onArenaTapped() {
    if (!lutils::checkOpenConditionsForArena(true)) return;
    LAudio::playMusic(AudioMusic_t::Main);
    // A toggle too, but the second tap goes to the home tab of the current stage, where the shop
    // and altar buttons switch to the home stage.
    switchTab(isOnTab(TAB_ARENA_ENTRY) ? TAB_HOME : TAB_ARENA_ENTRY);
}

void MainScene::onAltarTapped() {
    if (isOnTab(TAB_GROWTH)) return onHomeStageTapped();
    // Filters and selections are reset before switchTab, which builds the new view during the
    // call; a later reset would come after the view was made. The toggle above returns first, so
    // leaving the tab does not touch them.
    resetGrowthFilters();
    clearEnhanceSelection();
    clearEvolveSelection();
    playMusicOnBtnTapped();
    switchTab(TAB_GROWTH);
}

void MainScene::onGrowthViewTapped() {
    clearEnhanceSelection();
    playMusicOnBtnTapped();
    // Pushed rather than switched to, so the entries below stay on the stack and popTab can return
    // to them. The evolve selection and the filters are kept, unlike in onAltarTapped.
    pushTab(TAB_GROWTH);
    reportMenu("menu.GrowthView");
}

void MainScene::onGemViewTapped() {
    playMusicOnBtnTapped();
    switchTab(TAB_EQUIP_AND_GEMS, tabNumber(ALL_EQUIPMENT_TYPES));
    reportMenu("menu.GemView");
}

void MainScene::onQuestTapped() {
    playMusicOnBtnTapped();
    switchTab(TAB_QUESTS);
    reportMenu("menu.Quest");
}

void MainScene::onBagTapped() {
    playMusicOnBtnTapped();
    openBag(nullptr);
}

void MainScene::onFriendTapped() {
    playMusicOnBtnTapped();
    switchTab(TAB_FRIEND_MAIL, tabNumber(FRIENDS_PAGE));
    reportMenu("menu.Friend");
}

void MainScene::onGuildTapped() {
    playMusicOnBtnTapped();
    if (checkGuildOpen()) lutils::switch_to_guild();
}

// ---- The more-menu ----

void MainScene::onMoreTapped() {
    // The menu counts as open until closeMenu hides it, so a tap during the closing slide lands
    // here as well and does not start the opening one.
    if (viewMenu->isVisible()) return onClearTapped();
    const float menuHeight = moreLayerAction->height();
    // pushTab and popTab can hide the menu while the closing slide still runs. Without this stop,
    // the end of that old sequence would call closeMenu and hide the menu just reopened.
    moreLayerAction->stopAllActions();
    // The move below is relative, so the start has to be set first. With a height of 300 and an
    // offset of 20, the layer starts at -300, travels 320 and rests at 20.
    moreLayerAction->setPositionY(-menuHeight);
    viewMenu->setVisible(true);
    moreLayerAction->runAction(easeBackInOut(moveBy(0.15f, {0, menuHeight + moreLayerOffsetY})));
    showMenuBgBlack(true);
}

void MainScene::onClearTapped() {
    const Point stowed{moreLayerAction->positionX(), -moreLayerAction->height()};
    // closeMenu comes last because it hides viewMenu at once, which would cut the slide short. The
    // whole closing takes 0.3 seconds: 0.1 of delay and 0.2 of movement.
    moreLayerAction->runAction(sequence(delay(0.1f), moveTo(0.2f, stowed), call([this] { closeMenu(false); })));
}

// Hides the menu without a slide; `immediate` decides just what happens to the backdrop. Tab
// changes call this as well, so it has to work when the menu is not open.
void MainScene::closeMenu(bool immediate) {
    // Takes touches when a tab other than home is on top, and none for an empty stack. pushTab
    // calls this before the new tab is on the stack, so dressBarsForTab has to set the mask again
    // afterwards.
    btnContentMask()->setTouchEnabled(!tabStack.empty() && !isOnTab(TAB_HOME));
    viewMenu->setVisible(false);
    // True takes the backdrop node out of sight altogether; false leaves it visible at zero
    // opacity.
    if (immediate)
        viewMenuBgBlack->setVisible(false);
    else
        showMenuBgBlack(false);
}

/// The menu's backdrop stays clear whichever way the menu goes.
void MainScene::showMenuBgBlack(bool /*show*/) {
    viewMenuBgBlack->setVisible(true);
    viewMenuBgBlack->stopAllActions();
    viewMenuBgBlack->setOpacity(0);
}

void MainScene::onDepositTapped() {
    playMusicOnBtnTapped();
    closeMenu(false);
    showDepositShop(TAB_HOME);
    reportMenu("menu.Deposit");
}

void MainScene::showSettings() {
    mlib::MScreenManager::popup(screens::createSettingsMenu());
}

void MainScene::onSettingsTapped() {
    playMusicOnBtnTapped();
    // The menu goes before the popup opens, so it is not left standing behind the settings.
    closeMenu(true);
    showSettings();
    reportMenu("menu.Settings");
}

// Does nothing while should_use_pexa() holds, and in neither case closes the menu itself.
void MainScene::onServiceTapped() {
    if (!lutils::should_use_pexa()) lutils::open_customer_service();
}

void MainScene::onRaiderTapped() {
    playMusicOnBtnTapped();
    closeMenu(true);
    constexpr float MARGINS = 40;
    const Size design = mlib::get_design_resolution_size();
    // The margin is taken once from each dimension, so it is the total for two sides: a 960 by 640
    // design gives a 920 by 600 guide, with 20 left on each side when centred.
    mlib::MScreenManager::popup(screens::createRaiderSystem({design.width - MARGINS, design.height - MARGINS}));
}

void MainScene::onEventsTapped() {
    playMusicOnBtnTapped();
    closeMenu(true);
    auto* request = LMessageCenter::SharedInstance()->getEvents();
    // The handler captures nothing of the scene and works through LMemory, so a reply that arrives
    // after the scene has gone touches no dead object. It is attached before send().
    request->onSuccess([] {
        auto* memory = LMemory::SharedInstance();
        if (memory->events().empty()) {
            LTextTooltipView::show(mlib::tr("当前没有任何公告。"));
            return;
        }
        // openEventsAfterNewbieIfNeed reads this flag, so a player who has opened the events by
        // hand does not get them again by themselves.
        memory->hasOpenedEvents(true);
        LEventsView::popUp();
    });
    request->send();
}

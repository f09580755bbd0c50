#pragma once

#include <deque>

#include "Classes/utils/Tabs.h"
#include "Classes/views/shared/LScene.h"
#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

namespace engine {
class Button;
class Label;
class Scene;
class Sprite;
}  // namespace engine
class LHomeStage;

/// The hub of the game. From back to front: a stage (home, campaign entry or guild), the stack of tabs, the information
/// panel, the broadcast ticker and the navigation bar. It also runs the polls that last as long as the game does.
///
/// The static operations act on the one running main scene, and do nothing without one unless they say so.
class MainScene : public FromLayout<MainScene, "MainScene.ccbi", LScene>, public mlib::MEventDispatcher {
public:
    /// The tag of both action sequences of a tab change.
    static constexpr int TAB_ACTION_TAG = 2244;

    static engine::Scene* scene();
    static MainScene* getRunningView() { return _RunningView; }

    MainScene();
    ~MainScene() override;

    // ---- Stages ----

    /// A MainStage; creates the main scene if none runs. STAGE_CAMPAIGN needs `tabNumber(campaignType)`.
    static void switchToStage(unsigned stage, engine::Object* context = nullptr);
    void showStage(unsigned stage, engine::Object* context);
    /// The stage cannot be hidden under the home tab.
    static void setStageVisible(bool visible);

    Property<unsigned> curStage;  ///< 0 before the first.
    Property<Ref<engine::Node>> nodeStage;
    Property<Ref<engine::Node>> nodeInfoPanel;

    // ---- Tabs, by MainTab. Opening one answers its view, or null when there is none. ----

    /// Makes the tab the only one on the stack.
    static engine::Node* switchTab(unsigned tab, engine::Object* context = nullptr, bool animated = true);
    /// Keeps the tab below, hidden, for `popTab`.
    static engine::Node* pushTab(unsigned tab, engine::Object* context = nullptr, bool animated = true,
                                 bool removeOld = false);
    /// Answers the view that is then on top. The last tab stays.
    static engine::Node* popTab(bool animated = true);
    static unsigned getCurTab();
    static bool isLastTab();
    engine::Node* getNodeByTab(unsigned tab, engine::Object* context);

    /// The deposit shop, which returns to `backTab` with `backData` when it is closed.
    static void showDepositShop(int backTab, int backChildTab = NO_TAB, engine::Object* backData = nullptr);

    // ---- Bars, menus and panels ----

    static void showInforBar(engine::Node* bar, Point position, bool modal, bool closeOnTouchOutside);
    static void closeInforBar(engine::Node* bar);
    /// The settings menu, as a popup.
    static void showSettings();
    static void playMusicOnBtnTapped();

    void reloadNavBar(unsigned tab);
    void setNavBarVisible(bool visible);
    void refreshPriority();
    void closeMenu(bool immediate);
    void showBgBlack(bool show);
    void showMenuBgBlack(bool show);
    void showInfoPanel(bool show);
    void showFadeEffect(bool show);
    void updateArenaNotify();
    void reloadAllChristmas();
    void reloadInfoPanelBG();
    void reloadChristmas();

    Property<Ref<engine::Layer>> viewContent;
    Property<Ref<engine::Layer>> viewInfoBar;
    Property<Ref<engine::Layer>> viewInfoPanel;
    Property<Ref<engine::Layer>> layerBroadcast;
    Property<Ref<engine::Layer>> layerNav;
    Property<Ref<engine::Button>> btnContentMask;
    // What the guide points at.
    Property<Ref<engine::Button>> btnHomeStage;
    Property<Ref<engine::Button>> btnNavCamp;
    Property<Ref<engine::Button>> btnArena;
    Property<Ref<engine::Button>> btnAltar;
    Property<Ref<engine::Button>> btnShop;
    Property<Ref<engine::Button>> btnMore;
    Property<Ref<engine::Sprite>> spriteArenaLock;
    Property<Ref<engine::Sprite>> evolveNotify;

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    struct TabEntry {
        unsigned id;
        Weak<engine::Node> view;  ///< Owned by viewContent.
    };

    void bind(engine::Bindings& layout) override;
    void bindNavigation(engine::Bindings& layout);
    void onLoaded() override;

    // MainScene.cpp
    void wipeToStage(unsigned stage, engine::Object* context);
    engine::Node* createStage(unsigned stage, engine::Object* context);
    LHomeStage* homeStage() const;

    // MainSceneTabs.cpp
    bool isOnTab(unsigned tab) const { return !tabStack.empty() && tabStack.back().id == tab; }
    void dressBarsForTab(unsigned tab);
    void showTab(engine::Node* oldView, engine::Node* newView, bool forward, bool animated, bool removeOld);
    void showFirstTab(engine::Node* view, bool animated);
    Point restingPlace(engine::Node* view) const;
    void notifyWillHide(engine::Node* view);
    void notifyWillShow(engine::Node* view);

    // MainSceneNavigation.cpp
    void onHomeTapped();
    void onHomeStageTapped();
    void onCampaignMapTapped();
    void onActivityTapped();
    void onCampaignTapped();
    void onShopTapped();
    void onBandTapped();
    void onArenaTapped();
    void onAltarTapped();
    void onGrowthViewTapped();
    void onGemViewTapped();
    void onQuestTapped();
    void onBagTapped();
    void onFriendTapped();
    void onGuildTapped();
    void onMoreTapped();
    void onClearTapped();
    void onDepositTapped();
    void onSettingsTapped();
    void onServiceTapped();
    void onRaiderTapped();
    void onEventsTapped();

    // MainSceneTimers.cpp
    void showBroadcast();
    void checkToken();
    void checkCrossPVP();
    void checkActivitiesNotify();
    void updateGrowthNotify();
    void onNewbieNameSet();
    void openEventsAfterNewbieIfNeed();

    static inline MainScene* _RunningView = nullptr;

    Ref<engine::Layer> viewStageContainer;
    Ref<engine::LayerColor> viewBgBlack;
    Ref<engine::Layer> layerInfoPanelBG;
    Ref<engine::Layer> layerChristmas;
    Ref<engine::Layer> viewTransition;
    Ref<engine::Sprite> spriteNavBG;
    Ref<engine::Sprite> spriteNavSnow;
    Ref<engine::Sprite> spriteArenaNofity;
    Ref<engine::Layer> viewNavHome;
    Ref<engine::Layer> viewNavCamp;
    Ref<engine::Label> lblHome;
    Ref<engine::Label> lblCampaign;
    Ref<engine::Label> lblArena;
    Ref<engine::Label> lblAltar;
    Ref<engine::Label> lblShop;
    Ref<engine::Label> lblMore;
    Ref<engine::Layer> viewMenu;
    Ref<engine::LayerColor> viewMenuBgBlack;
    Ref<engine::Layer> moreLayerAction;
    Ref<engine::Layer> layerService;
    Ref<engine::Button> btnClear;

    std::deque<TabEntry> tabStack;  ///< The top is its back.
    bool broadcastShowing = false;
    /// The first stage was built before the scene was on stage, and has not been announced yet.
    bool stageShownPending = false;
    long lastPvpCheckTime = 0;
    long lastActivitiesCheckTime = 0;
    float moreLayerOffsetY = 0;
    bool fadeEnabled = true;
};

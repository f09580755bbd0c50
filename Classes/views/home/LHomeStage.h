#pragma once

#include <functional>
#include <vector>

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"

namespace engine {
class Action;
class Button;
class Label;
class Sprite;
}  // namespace engine
class LCardViewSmall;
class LVillageScenery;
class MScrollView;

/// The home screen: a row of notification entries, the player's formation, and a village of two pages whose buildings
/// lead to the game's features. It also keeps their red dots current and plays the guide's steps.
class LHomeStage : public FromLayout<LHomeStage, "HomeStage.ccbi"> {
public:
    // The main scene fades these three while a tab is open.
    Property<Ref<engine::Layer>> bandLayer;
    Property<Ref<engine::Layer>> viewHome;
    Property<Ref<engine::Layer>> friendMailInviteLayer;

    /// Spreads the three bands of the screen over the room between the main scene's bars.
    void adJustPosition();
    /// For a layout that has an arena entry of its own.
    void openArena();
    /// Plays the unlock effect over a sprite of the stage, then `done`.
    void runUnlockAction(engine::Action* done, engine::Sprite* sprite);
    /// Puts the spirit shrine back to its locked look, without a name.
    void spiritActionHide();
    /// The stage draws all it shows as it enters; there is nothing to read again.
    void reloadData() {}
    /// The number that the main scene made the stage with; kept, and read by nothing on the stage.
    void conversationOpen(unsigned value) { conversationOpen_ = value; }
    unsigned conversationOpen() const { return conversationOpen_; }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;

private:
    /// A building that opens with the player's progress. Until then a grey twin stands in its button's place.
    struct Feature {
        Ref<engine::Layer> layer;
        Ref<engine::Button> button;
        Ref<engine::Button> twin;
        Ref<engine::Label> label;

        void bind(engine::Bindings& layout, const std::string& layerName, const std::string& name);
        void setOpen(bool open);
        void hide();
        /// Puts twin, label and dot over the button, in this order.
        void restack(engine::Sprite* dot);
    };
    /// One side's means of turning the page.
    struct Arrow {
        Ref<engine::Sprite> sprite;
        Ref<engine::Button> button;
        Ref<engine::Button> fixButton;
        Ref<engine::Sprite> line;

        void bind(engine::Bindings& layout, const std::string& side);
        void setVisible(bool visible);
    };

    // LHomeStage.cpp: the layout, the entrances and the paging
    void bind(engine::Bindings& layout) override;
    void bindEntrances(engine::Bindings& layout);
    void onLoaded() override;
    void setUpScrollViews();
    void setUpTouches();
    void showPageNumber();
    void onButtonsStartScrolling();
    void onButtonScrolled();
    void onLeft() { turnToPage(1); }
    void onRight() { turnToPage(2); }
    void turnToPage(int page);

    // LHomeStageLocks.cpp
    void bindLocks(engine::Bindings& layout);
    void applyLocks();
    void openEquip();
    void openGuild();
    void openFriend();
    void openDreamland();
    void openSpirit();
    void openMount();
    void runActiveNewFunctionAction(std::function<void()> done, Feature& feature);
    static void runNavArenaUnlockAction(engine::Action* done, engine::Sprite* lock);

    // LHomeStageNotify.cpp
    void bindNotifications(engine::Bindings& layout);
    void startNotifications();
    void checkNotify();
    void setNotify();
    void setSpecialArrowButton();
    void layoutNotification();
    void layoutNotificationPos();
    Point getNotificationPosition(int index);
    std::vector<engine::Layer*> notificationEntries() const;
    void refreshLegendStatusIfNeed();
    void checkGuildChat();
    void updateFriendsBossStatus();
    void startWorldBoss();
    void countTime();
    void launchCustomGiftPack();
    void customGiftPackFixTime();
    void updateTimeForCustomGiftPack();
    void finishCustomGiftPack();
    void addChristmas();

    // LHomeStageGuide.cpp
    void onStageShown();
    bool playOpeningStep();
    bool playFeatureStep();
    void playStepForPage(int page);
    void revealOnPage(int page, float blockSeconds, void (LHomeStage::*reveal)());
    void switchPageForGuide(int page, float blockSeconds);
    void reveal(Feature& feature, unsigned conversation, std::function<void()> onShown, std::function<void()> onClosed);
    void runGuideSpiritAction();
    void runGuideMountAction();
    void runGuideEquipAction();
    void runGuideGuildAction();
    void runGuideDreamlandAction();
    void openEvents();
    void autoOpenSevenIfNeed();

    Ref<LVillageScenery> scenery;
    Ref<engine::Node> bandView;
    Ref<engine::Button> btnDisableAll;

    Ref<MScrollView> viewScrollButtons;
    Ref<engine::Layer> layerDirection;
    Ref<engine::Label> lblPage;
    Arrow left;
    Arrow right;

    Feature equip;
    Feature guild;
    Feature friends;
    Feature dreamland;
    Feature spirit;
    Feature mount;
    Ref<engine::Layer> layerFragment;
    Ref<engine::Layer> layerActivity;
    Ref<engine::Layer> layerGallery;
    Ref<engine::Layer> arenaLayer;
    Ref<engine::Layer> arenaDisableLayer;
    Ref<engine::Button> btnArena;
    Ref<engine::Sprite> spriteArenaLock;

    Ref<engine::Layer> notificationLayer;
    Ref<MScrollView> scrollView;
    Ref<engine::Layer> layerStart;
    Ref<engine::Layer> layerSevenDay;
    Ref<engine::Layer> layerSignIn;
    Ref<engine::Layer> layerCustomGiftPack;
    Ref<engine::Layer> layerGuildChat;
    Ref<engine::Layer> layerMail;
    Ref<engine::Layer> layerFirstCharge;
    Ref<engine::Layer> layerReferral;
    Ref<engine::Layer> layerLegend;
    Ref<engine::Layer> layerCrossPVP;
    Ref<engine::Layer> layerWorldBoss;
    Ref<engine::Layer> layerAskForHelp;
    Ref<engine::Button> btnSevenDayPacks;
    Ref<engine::Button> btnMail;
    Ref<engine::Label> lblCustomGiftPackCD;
    Ref<LCardViewSmall> cardBossIcon;
    Ref<engine::Button> btnBossMask;

    Ref<engine::Sprite> spriteMissionsNotify;
    Ref<engine::Sprite> spriteActivityNotify;
    Ref<engine::Sprite> spriteFriendNotify;
    Ref<engine::Sprite> spriteDreamlandNotify;
    Ref<engine::Sprite> spriteGuildAppNotify;
    Ref<engine::Sprite> spriteSpiritNotity;
    Ref<engine::Sprite> spriteMailNotify;
    Ref<engine::Sprite> spriteBossNotify;
    Ref<engine::Sprite> spriteSevenDayNotify;
    Ref<engine::Sprite> spriteAskHelpNotify;
    Ref<engine::Sprite> spriteGuildChatlNotify;
    Ref<engine::Sprite> spriteLegendNotify;
    Ref<engine::Sprite> spriteCrossPVPNotify;
    Ref<engine::Sprite> spriteSignInNotify;

    bool worldBossOpened = false;
    /// A time slot of the world boss is running or has just ended.
    bool worldBossActive = false;
    unsigned conversationOpen_ = 0;
};

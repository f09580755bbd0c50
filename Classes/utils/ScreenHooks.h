#pragma once

#include <functional>
#include <string>

#include "Classes/module/ScreenHooks.h"
#include "Classes/network/ScreenHooks.h"
#include "engine/base/Prelude.h"

class LIconTooltipView;
class LPropSpec;
class LReward;
class LShopConfigSpec;

namespace engine {
class Node;
class Scene;
}  // namespace engine

/// What the utilities and the Java bridge need of the views, which define it in wiring/UtilsHooks.cpp. Texts arrive
/// translated. A `create` function makes its view at the window's size and does not show it; callers bear a null one.
namespace screens {

/// How long a tooltip explains a refusal.
inline constexpr float TOOLTIP_SECONDS = 1.5f;

// Alerts, all with the alert sound

/// The contents of an LAlertView. A button without a text is left out.
struct Alert {
    std::string text{};
    std::string title{};
    std::string button1{};
    std::string button2{};
    std::function<void()> onButton1{};
    std::function<void()> onButton2{};
    bool hasCloseButton = false;
};
void showAlert(const Alert& alert);

/// An alert with just an OK button, its text aligned to the top left.
void showLeftAlignedAlert(const std::string& text, std::function<void()> onOk);

/// An LIconTooltipView with its icon at full size.
LIconTooltipView* createIconTooltip(const std::string& text, const std::string& icon);
/// LFusionTipsView and LMountTipsView.
void showFusionRules(const std::string& text);
void showMountRules(const std::string& text);

// The main scene

/// MainScene::getRunningView, or null.
engine::Node* runningMainScene();
/// MainScene::switchTab, animated.
void switchTab(unsigned tab, engine::Object* context = nullptr);
/// MainScene::pushTab(tab, context, true, false).
void pushTab(unsigned tab, engine::Object* context = nullptr);
void switchToStage(unsigned stage, engine::Object* context = nullptr);
/// MainScene::showDepositShop(backTab, -1, null).
void showDepositShop(unsigned backTab);
/// Switches to TAB_PEAK_ARENA, whose view then calls reloadData on the client state's
/// events::PEAK_ARENA_OPPONENTS_VIEW_REFRESH.
void switchToPeakArena();
/// Pushes TAB_EQUIP_GROWTH with the number `page`, then calls setSelectBar(equip) on its view.
void pushEquipGrowth(unsigned page, LUserEquipCard* equip);
/// The width of the main scene's viewInfoBar.
float infoBarWidth();
/// MainScene::showInforBar(bar, position, false, false) and MainScene::closeInforBar.
void showInfoBar(engine::Node* bar, Point position);
void closeInfoBar(engine::Node* bar);

// Scenes

/// LandingScene::scene, CampaignScene::scene and BraveArenaScene::scene.
engine::Scene* createLandingScene();
engine::Scene* createCampaignScene();
engine::Scene* createBraveArenaScene();
/// An LTransitionView, and its setProg.
engine::Node* createTransitionView();
void setTransitionProgress(engine::Node* view, unsigned percent);
/// Whether the node is an LBattleView.
bool isBattleView(const engine::Node* node);

// Shops

/// An LEnergyPromptView with its title hidden.
engine::Node* createEnergyPrompt();
/// An LConfirmTreasureChests that was given the item.
engine::Node* createChestConfirmation(LShopConfigSpec* item);
/// An LLuckyCardView after setRewards(rewards, the item's id, its name).
engine::Node* createLuckyCardView(LShopConfigSpec* item, Array<LReward> rewards);
/// LDialogView::showConversation(conversation, the view's btnStart).
void pointAtLuckyCardStart(engine::Node* luckyCardView, unsigned conversation);
/// An LLuckyBoxView after setRewards(rewards, item).
engine::Node* createLuckyBoxView(LShopConfigSpec* item, Array<LReward> rewards);
/// LCustomGiftPackTriggerView and LCustomGiftPackView.
engine::Node* createGiftPackTrigger();
engine::Node* createGiftPackView();

// Details

/// An LCardDetailView given its userCard, or its userEquipCard.
engine::Node* createCardDetail(LUserCard* card);
engine::Node* createEquipDetail(LUserEquipCard* equip);
/// An LPropDetailView given its prop, which may be null.
engine::Node* createPropDetail(LPropSpec* prop);
/// An LSpiritCardDetailView given its userSpirit.
engine::Node* createSpiritDetail(LUserSpirit* spirit);
/// An LMountDetailView given its userMount, or its mountSpec.
engine::Node* createMountDetail(LUserMount* mount);
engine::Node* createMountDetail(LMountSpec* spec);

// The guild

/// LGuildChatView and LChangeGuildNameView.
engine::Node* createGuildChat();
engine::Node* createGuildRename();

}  // namespace screens

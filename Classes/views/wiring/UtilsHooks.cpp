// The scenes and screens that the utilities and the data classes open. The alerts and tooltips are in WidgetHooks.cpp.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Details.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/battle/BraveArenaScene.h"
#include "Classes/views/battle/LBattleView.h"
#include "Classes/views/boot/LandingScene.h"
#include "Classes/views/campaign/CampaignScene.h"
#include "Classes/views/cards/LCardDetailView.h"
#include "Classes/views/deposit/LCustomGiftPackTriggerView.h"
#include "Classes/views/deposit/LCustomGiftPackView.h"
#include "Classes/views/equip/LMainSceneEquipGrowthView.h"
#include "Classes/views/guild/LChangeGuildNameView.h"
#include "Classes/views/guild/LGuildChatView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/mounts/LMountDetailView.h"
#include "Classes/views/props/LPropDetailView.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/shared/LTransitionView.h"
#include "Classes/views/shop/LConfirmTreasureChests.h"
#include "Classes/views/shop/LLuckyBoxView.h"
#include "Classes/views/shop/LLuckyCardView.h"
#include "Classes/views/spirits/LSpiritCardDetailView.h"
#include "Classes/views/stages/LEnergyPromptView.h"
#include "engine/scene/Director.h"
#include "mlib/ccext/MScreenManager.h"

namespace screens {

using engine::Node;

// The main scene

Node* runningMainScene() {
    // Null while the main scene is not running, which callers have to allow for, as infoBarWidth
    // does.
    return MainScene::getRunningView();
}

void switchTab(unsigned tab, engine::Object* context) {
    MainScene::switchTab(tab, context);
}

void pushTab(unsigned tab, engine::Object* context) {
    MainScene::pushTab(tab, context);
}

void switchToStage(unsigned stage, engine::Object* context) {
    MainScene::switchToStage(stage, context);
}

void showDepositShop(unsigned backTab) {
    MainScene::showDepositShop(static_cast<int>(backTab));
}

// Opens the peak arena and has its view reload whenever LMemory announces that the opponents were
// refreshed. The closure holds a plain pointer into the view, so it must not run once the view is
// gone; peak is handed over along with it.
void switchToPeakArena() {
    engine::Node* peak = MainScene::switchTab(TAB_PEAK_ARENA);
    // LMainSceneTab is a base beside the node class and not derived from it, so getting from the
    // Node to it takes a dynamic_cast.
    if (auto* tab = dynamic_cast<LMainSceneTab*>(peak))
        LMemory::SharedInstance()->addEventListener(
            events::PEAK_ARENA_OPPONENTS_VIEW_REFRESH, [tab] { tab->reloadData(); }, peak);
}

// The page travels as the tab's context, while the equipment is set on the view that pushTab
// returns. If that view is of another type, the tab stays open and nothing is selected.
void pushEquipGrowth(unsigned page, LUserEquipCard* equip) {
    if (auto* growth = dynamic_cast<LMainSceneEquipGrowthView*>(MainScene::pushTab(TAB_EQUIP_GROWTH, tabNumber(page))))
        growth->setSelectBar(equip);
}

// Outside the main scene there is no info bar to measure, so the window's width stands in for it.
float infoBarWidth() {
    const MainScene* mainScene = MainScene::getRunningView();
    return mainScene ? mainScene->viewInfoBar()->width() : engine::winSize().width;
}

void showInfoBar(Node* bar, Point position) {
    MainScene::showInforBar(bar, position, false, false);
}

void closeInfoBar(Node* bar) {
    MainScene::closeInforBar(bar);
}

// Scenes

engine::Scene* createLandingScene() {
    return LandingScene::scene();
}

engine::Scene* createCampaignScene() {
    return CampaignScene::scene();
}

engine::Scene* createBraveArenaScene() {
    return BraveArenaScene::scene();
}

Node* createTransitionView() {
    return LTransitionView::createWithCCB(engine::winSize());
}

// Callers hold the transition as a plain Node from createTransitionView; for a node of another
// type the call does nothing.
void setTransitionProgress(Node* view, unsigned percent) {
    if (auto* transition = cast<LTransitionView>(view)) transition->setProg(percent);
}

// A null node gives false, as dynamic_cast passes null through.
bool isBattleView(const Node* node) {
    return dynamic_cast<const LBattleView*>(node) != nullptr;
}

// Shops

Node* createEnergyPrompt() {
    auto* prompt = LEnergyPromptView::createWithCCB(engine::winSize());
    // The player came for energy without being short of it.
    prompt->setTitleVisible(false);
    return prompt;
}

Node* createChestConfirmation(LShopConfigSpec* item) {
    auto* view = LConfirmTreasureChests::createWithCCB(engine::winSize());
    view->item(item);
    return view;
}

// The item must not be null, since its id and name are read here. The rewards are set before the
// view is returned, so the caller gets it ready to show.
Node* createLuckyCardView(LShopConfigSpec* item, Array<LReward> rewards) {
    auto* view = LLuckyCardView::createWithCCB(engine::winSize());
    view->setRewards(rewards, item->item_id(), item->name());
    return view;
}

// The conversation is attached to the start button, so it is shown only while that button is
// visible; otherwise the call does nothing.
void pointAtLuckyCardStart(Node* luckyCardView, unsigned conversation) {
    auto* view = cast<LLuckyCardView>(luckyCardView);
    if (view && view->btnStart()->isVisible()) LDialogView::showConversation(conversation, view->btnStart());
}

// Unlike the lucky card view, this one is given the whole item instead of its id and name.
Node* createLuckyBoxView(LShopConfigSpec* item, Array<LReward> rewards) {
    auto* view = LLuckyBoxView::createWithCCB(engine::winSize());
    view->setRewards(rewards, item);
    return view;
}

Node* createGiftPackTrigger() {
    return LCustomGiftPackTriggerView::createWithCCB(engine::winSize());
}

Node* createGiftPackView() {
    return LCustomGiftPackView::createWithCCB(engine::winSize());
}

// Details

Node* createCardDetail(LUserCard* card) {
    // Equipment can arrive as an ordinary user card and is converted here, so callers need not
    // tell the two apart. The null test comes first, so isEquipCard is not called on null; a null
    // card goes on to the plain detail.
    if (card && card->isEquipCard()) return createEquipDetail(LUserEquipCard::fromCard(card));
    auto* detail = LCardDetailView::createWithCCB(engine::winSize());
    detail->userCard(card);
    return detail;
}

// Uses the same view class as createCardDetail; which of the two setters is called decides what it
// shows.
Node* createEquipDetail(LUserEquipCard* equip) {
    auto* detail = LCardDetailView::createWithCCB(engine::winSize());
    detail->userEquipCard(equip);
    return detail;
}

Node* createPropDetail(LPropSpec* prop) {
    auto* detail = LPropDetailView::createWithCCB(engine::winSize());
    detail->prop(prop);
    return detail;
}

Node* createSpiritDetail(LUserSpirit* spirit) {
    auto* detail = LSpiritCardDetailView::createWithCCB(engine::winSize());
    if (detail) detail->userSpirit(spirit);
    return detail;
}

// For a mount of the player's; the overload below shows a mount from its spec alone, in the same
// view. The argument's type picks between them, so a bare nullptr would be ambiguous and has to be
// cast.
Node* createMountDetail(LUserMount* mount) {
    auto* detail = LMountDetailView::createWithCCB(engine::winSize());
    detail->userMount(mount);
    return detail;
}

Node* createMountDetail(LMountSpec* spec) {
    auto* detail = LMountDetailView::createWithCCB(engine::winSize());
    detail->mountSpec(spec);
    return detail;
}

// Going through createCardDetail means that an equipment card opens as equipment here too.
void showCardDetail(LUserCard* card) {
    lutils::popup_card_detail_view(createCardDetail(card));
}

void showEquipDetail(LUserEquipCard* equip) {
    lutils::popup_card_detail_view(createEquipDetail(equip));
}

// Starts from an id and not an object, so the view comes from openCardDetailViewForProp instead of
// createPropDetail, and it is popped up directly by MScreenManager, not by popup_card_detail_view
// as the other details are.
void showPropDetail(unsigned propId) {
    mlib::MScreenManager::popup(lutils::openCardDetailViewForProp(propId));
}

void showSpiritDetail(LUserSpirit* spirit) {
    lutils::popup_card_detail_view(createSpiritDetail(spirit));
}

void showMountDetail(LUserMount* mount) {
    lutils::popup_card_detail_view(createMountDetail(mount));
}

// The type of spec selects the createMountDetail overload that fills the view from the spec, so no
// owned mount is needed.
void showMountDetail(LMountSpec* spec) {
    lutils::popup_card_detail_view(createMountDetail(spec));
}

// The guild

Node* createGuildChat() {
    return LGuildChatView::createWithCCB(engine::director().winSize());
}

Node* createGuildRename() {
    return LChangeGuildNameView::createWithCCB(engine::director().winSize());
}

}  // namespace screens

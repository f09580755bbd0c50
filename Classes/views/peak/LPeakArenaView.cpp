/*
 * Shows one of four peak arena pages at a time and keeps the page buttons, their icons and the
 * record notice in step with it. The chosen page lives in one number, set either before the view
 * enters or by a tap on a page button; the reload then turns that number into what is visible.
 * Going to the opponents also posts an event that calls for new ones, unless the variant that
 * keeps the present ones was chosen. Going to the records first stores the time of the first
 * record as seen, so that the reload reads the notice afterwards.
 */
#include "Classes/views/peak/LPeakArenaView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleRecord.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/common/LCommonTipsView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/peak/LPeakArenaOpponentsView.h"
#include "Classes/views/peak/LPeakArenaTips.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/shop/LShopView.h"
#include "Classes/views/shop/ShopRules.h"
#include "mlib/ccext/MNodeUtils.h"

const LayoutLoader<LPeakArenaView> LPeakArenaViewLoader;

namespace {

constexpr int TAB_BUTTONS = 2;
constexpr float OTHER_TABS_OVERLAP = 20;
constexpr unsigned CONVERSATION_TEAM_DONE = 164;
constexpr unsigned CONVERSATION_TIPS = 165;
constexpr float TIPS_HIGHLIGHT_SCALE = 2;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

}  // namespace

void LPeakArenaView::bind(engine::Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("btnPeakArena", btnPeakArena);
    layout.member("btnRanking", btnRanking);
    layout.member("btnShop", btnShop);
    layout.member("btnRecords", btnRecords);
    layout.member("btnTips", btnTips);
    layout.member("viewOppo", viewOppo);
    layout.member("nodeOtherTabs", nodeOtherTabs);
    layout.member("iconOpponent", iconOpponent);
    layout.member("iconRank", iconRank);
    layout.member("iconShop", iconShop);
    layout.member("iconRecords", iconRecords);
    layout.member("spriteNotify", spriteNotify);
    layout.member("layerOpponents", layerOpponents);
    layout.member("layerRank", layerRank);
    layout.member("layerShop", layerShop);
    layout.member("layerRecord", layerRecord);
    layout.member("spMask", spMask);
    layout.member("shopView", shopView);
    layout.tap("onBackTapped", this, &LPeakArenaView::onBackTapped);
    layout.tap("onPeakArenaTapped", this, &LPeakArenaView::onPeakArenaTapped);
    layout.tap("onRankingTapped", this, &LPeakArenaView::onRankingTapped);
    layout.tap("onShopTapped", this, &LPeakArenaView::onShopTapped);
    layout.tap("onRecordsTapped", this, &LPeakArenaView::onRecordsTapped);
    layout.tap("onTipsTapped", this, &LPeakArenaView::onTipsTapped);
}

void LPeakArenaView::onLoaded() {
    const int priority = btnPeakArena->touchPriority() - 1;
    layerRank->setTouchPriority(priority);
    layerRecord->setTouchPriority(priority);
    // The other tabs start 20 points before the first button's right end: a button at 10 with a
    // width of 120 puts them at 110.
    nodeOtherTabs->setPositionX(btnPeakArena->positionX() + btnPeakArena->width() - OTHER_TABS_OVERLAP);
    tabTop->tabTop()->adjustBtnBG(TAB_BUTTONS);
    shopView->flag(SHOP_PEAK_ARENA);
    // The hub's own back button leads out; the shop's heading only names the page.
    shopView->setBackButtonVisible(false);
    lutils::run_notify_lantern_animate(spriteNotify);
}

void LPeakArenaView::onEnterTransitionFinished() {
    // The opponents page must be listening before the first page asks it for fresh opponents.
    Layer::onEnterTransitionFinished();
    reloadData();
}

void LPeakArenaView::onExitTransitionStart() {
    memory().removeEventListenerFor(this);
    Layer::onExitTransitionStart();
}

// Only the number is stored here; the page itself appears with the reload at the end of the enter
// transition. A caller that uses this on a view already shown has to reload it as well.
void LPeakArenaView::preSelectTab(unsigned page) {
    selected = page;
    if (page == RECORDS) refreshRecordNotify();
}

void LPeakArenaView::onTabShown() {
    viewOppo->tabShown();
    // The hint on the tips button follows only when the client state stands at the conversation
    // that precedes it.
    if (memory().curConversationID() != CONVERSATION_TEAM_DONE) return;
    LDialogView::showConversation(CONVERSATION_TIPS, btnTips, nullptr, true, btnTips, true, {}, TIPS_HIGHLIGHT_SCALE,
                                  false);
    // Clearing the number keeps the hint from coming up again the next time the tab is shown.
    memory().curConversationID(0);
}

void LPeakArenaView::reloadData() {
    struct Page {
        engine::Button* button;
        engine::Layer* layer;
    };
    // The order must match the page numbers of the enum, because the index in this array is
    // compared with the chosen page.
    const Page pages[] = {
        {btnPeakArena, layerOpponents}, {btnRanking, layerRank}, {btnShop, layerShop}, {btnRecords, layerRecord}};
    // This runs on each reload while the opponents are chosen, so tapping their button again also
    // asks for new ones.
    if (selected == OPPONENTS) memory().dispatchEvent(events::PEAK_ARENA_OPPONENT_OUTDATE);
    // A number above 4 leaves buttons, layers and icons as they were; the notice and the drawing
    // order below are still refreshed.
    if (selected <= FRESH_OPPONENTS) {
        // The fifth choice has no page of its own: 4 is drawn as page 0, while 1 to 3 stand for
        // themselves. The stored number stays 4, so selectedTab() returns 4 and not 0 until
        // another page is chosen.
        const unsigned shown = selected == FRESH_OPPONENTS ? OPPONENTS : selected;
        for (unsigned page = 0; page < std::size(pages); ++page) {
            pages[page].button->setSelected(page == shown);
            pages[page].layer->setVisible(page == shown);
        }
        spMask->setVisible(shown != OPPONENTS);
        const struct {
            engine::Sprite* icon;
            unsigned page;
            const char* lit;
            const char* dim;
        } icons[] = {{iconOpponent, OPPONENTS, "icon_peak_arena_opponent.png", "icon_peak_arena_opponent_p.png"},
                     {iconRank, RANKING, "icon_ranks.png", "icon_ranks_p.png"},
                     {iconShop, SHOP, "icon_arena_shop.png", "icon_arena_shop_p.png"},
                     {iconRecords, RECORDS, "icon_camera.png", "icon_camera_p.png"}};
        for (const auto& icon : icons) mlib::change_sprite_frame(icon.icon, shown == icon.page ? icon.lit : icon.dim);
    }
    spriteNotify->setVisible(memory().hasPeakArenaBattleRecordNotify());
    // Each icon is put one step above its own button, and the notice one above the records icon:
    // with that button at 5, the icon is at 6 and the notice at 7. The notice must therefore come
    // after the icon.
    iconOpponent->setZOrder(btnPeakArena->zOrder() + 1);
    iconRank->setZOrder(btnRanking->zOrder() + 1);
    iconShop->setZOrder(btnShop->zOrder() + 1);
    iconRecords->setZOrder(btnRecords->zOrder() + 1);
    spriteNotify->setZOrder(iconRecords->zOrder() + 1);
}

void LPeakArenaView::refreshRecordNotify() {
    const Array<LBattleRecord> records = memory().peakBattleRecords();
    // With no records there is no time to store, so nothing is marked, saved or announced.
    if (!records || records.empty()) return;
    // The first entry is taken as the newest without a search, so this relies on the list being
    // ordered newest first.
    memory().lastEnterPeakArenaRecord(static_cast<unsigned>(records.at(0)->matchTime()));
    memory().save();
    memory().dispatchEvent(events::ARENA_RESET_NOTIFY);
}

void LPeakArenaView::onPeakArenaTapped() {
    selected = OPPONENTS;
    reloadData();
}

void LPeakArenaView::onRankingTapped() {
    selected = RANKING;
    reloadData();
}

void LPeakArenaView::onShopTapped() {
    selected = SHOP;
    reloadData();
}

void LPeakArenaView::onRecordsTapped() {
    selected = RECORDS;
    // The mark is stored before the reload, which reads the notice's state again.
    refreshRecordNotify();
    reloadData();
}

void LPeakArenaView::onBackTapped() {
    // The hook for being hidden is called by hand here, before the switch to the arena entry.
    onTabWillHide();
    MainScene::switchTab(TAB_ARENA_ENTRY);
}

void LPeakArenaView::onTipsTapped() {
    auto* tips = LPeakArenaTips::createWithCCB(engine::winSize());
    if (!tips) return;
    // Filling the page first gives it its full height before the popup receives it. The page fills
    // itself once more when its own enter transition ends.
    tips->reloadData();
    LCommonTipsView::showBaseTipsView(tips);
}

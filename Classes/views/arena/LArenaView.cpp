/*
 * Four tabs share this screen: opponents, ranking, fight records and the shop. The selected button
 * is the only record of which tab is open; select() sets it, and reloadData() derives from it what
 * is visible and filled. Entering the screen sends requests for the lists, and the ranking and
 * record replies store their result, raise a flag and call reloadData(), so they may arrive in any
 * order and under any tab. Shared data such as the records and the last one seen lives in LMemory.
 */
#include "Classes/views/arena/LArenaView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LBattleRecord.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/Tabs.h"
#include "Classes/utils/ViewEvents.h"
#include "Classes/views/arena/ArenaInfoBars.h"
#include "Classes/views/arena/LBattleRecordListView.h"
#include "Classes/views/arena/LPeakArenaCardViewSmall.h"
#include "Classes/views/common/LTipsView.h"
#include "Classes/views/home/Guide.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LCardViewSmall.h"
#include "Classes/views/shared/LTabTop.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "Classes/views/shop/LShopView.h"
#include "mlib/c++/MLocalizationManager.h"

const LayoutLoader<LArenaView> LArenaViewLoader;

namespace {

constexpr int TAB_BUTTONS = 2;
constexpr float EMPTY_PLATE_MARGIN = 50;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

/// Placed like the host's content layer, filling it.
template <class Table>
void placeIn(Table* table, engine::Layer* content) {
    table->setIgnoresAnchorForPosition(false);
    table->setAnchorPoint(content->anchorPoint());
    // The table hangs by the middle of its top edge: in a content layer of 600 by 800 that point
    // is 300, 800.
    table->setPosition({content->width() / 2, content->height()});
    table->setAnchorPoint({0.5f, 1});
    content->addChild(table);
}

}  // namespace

// The lists start empty and not null, so reloadData() can hand them to the tables before any reply
// has come.
LArenaView::LArenaView()
    : opponents(Array<LOtherUser>::create()),
      users(Array<LOtherUser>::create()),
      records(Array<LBattleRecord>::create()) {}

LArenaView::~LArenaView() = default;

void LArenaView::bind(engine::Bindings& layout) {
    layout.member("tabTopForList", tabTopForList);
    layout.member("tableViewContentArena", tableViewContentArena);
    layout.member("tableViewContent", tableViewContent);
    layout.member("tableViewContentRecord", tableViewContentRecord);
    layout.member("btnArena", btnArena);
    layout.member("btnRanking", btnRanking);
    layout.member("btnRecord", btnRecord);
    layout.member("btnRewards", btnRewards);
    layout.member("iconRank", iconRank);
    layout.member("iconShop", iconShop);
    layout.member("iconRecord", iconRecord);
    layout.member("iconRankLoom", iconRankLoom);
    layout.member("iconShopLoom", iconShopLoom);
    layout.member("iconRecordLoom", iconRecordLoom);
    layout.member("spriteNotify", spriteNotify);
    layout.member("layerBand", layerBand);
    layout.member("bandCardCaptain", bandCardCaptain);
    layout.members("bandCard", bandCards);
    layout.member("arenaShopView", arenaShopView);
    layout.member("spMask", spMask);
    layout.member("layerTitle", layerTitle);
    layout.member("lblTitle", lblTitle);
    layout.member("emptyLayer", emptyLayer);
    layout.member("noteNobodyRanked", noteNobodyRanked);
    layout.member("lblPropEmpty", lblPropEmpty);
    layout.member("spriteStageLabelBg", spriteStageLabelBg);
    layout.tap("onBackTapped", this, &LArenaView::onBackTapped);
    layout.tap("onArenaTapped", this, &LArenaView::onArenaTapped);
    layout.tap("onRankingTapped", this, &LArenaView::onRankingTapped);
    layout.tap("onRewardsTapped", this, &LArenaView::onRewardsTapped);
    layout.tap("onRecordsTapped", this, &LArenaView::onRecordsTapped);
    layout.tap("onTipsTapped", this, &LArenaView::onTipsTapped);
}

void LArenaView::onLoaded() {
    tabTopForList->tabTop()->adjustBtnBG(TAB_BUTTONS);
    table = LUserTableView::create(LUserTableView::ArenaFight, tableViewContentArena->contentSize());
    placeIn(table.get(), tableViewContentArena);
    // The ranking and the records lie in the same content layer, one over the other, and
    // reloadData() shows at most one of them.
    tableRanking = LUserTableView::create(LUserTableView::ArenaRank, tableViewContent->contentSize());
    tableRanking->setPlaysTapSound(false);
    placeIn(tableRanking.get(), tableViewContent);
    tableRecords = LBattleRecordListView::create(tableViewContent->contentSize());
    tableRecords->setPlaysTapSound(false);
    placeIn(tableRecords.get(), tableViewContent);
    // The tables have different types, so they are cast to their common base to be looped over. A
    // change in any list redraws the whole screen.
    for (mlib::MEventDispatcher* list :
         {static_cast<mlib::MEventDispatcher*>(table.get()), static_cast<mlib::MEventDispatcher*>(tableRanking.get()),
          static_cast<mlib::MEventDispatcher*>(tableRecords.get())})
        list->addEventListener(
            LUserCellViewBase::EVENT_LIST_CHANGED, [this] { reloadData(); }, this);

    arenaShopView->flag(SHOP_ARENA);
    // A purchase waiting in memory makes onEnterTransitionFinished() open the shop, whatever tab
    // was asked for.
    if (memory().activityBuyItem() != 0) openShopFirst = true;
    // The tables take a number one lower than the tab buttons, so 0 for the buttons gives -1 for
    // the tables.
    const int priority = btnArena->touchPriority() - 1;
    table->setTouchPriority(priority);
    tableRanking->setTouchPriority(priority);
    tableRecords->setTouchPriority(priority);

    bandCardCaptain->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LArenaView::bandCardTapped);
    for (auto& slot : bandCards)
        slot->addEventListener(LCardViewSmall::EVENT_TAPPED, this, &LArenaView::bandCardTapped);
    updateTabIcon();
}

void LArenaView::onEnterTransitionFinished() {
    Layer::onEnterTransitionFinished();
    // onTabShown() makes the opposite test, so during that guide step the opponents are fetched
    // there instead.
    if (!guide::isAt(guide::ARENA_ENTERED)) getArenaOpponents();

    auto* messages = LMessageCenter::SharedInstance();
    auto* ranking = messages->getRankingList();
    ranking->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        // A reply without a list leaves the old one in place, but still counts as arrived. The
        // flag lets reloadData() tell an empty ranking from one that is still loading.
        if (auto list = reply.contextArray<LOtherUser>()) self->users = list;
        self->rankingArrived = true;
        self->reloadData();
    });
    ranking->send();

    auto* fights = messages->getDefenceRecords(LMessageCenter::ARENA_RECORDS);
    fights->onSuccess([self = Ref(this)](LHttpResponse& reply) {
        self->recordsArrived = true;
        // The reply itself carries the opponents, while the fights are read from memory;
        // showRecords() hands both to the table.
        if (auto list = reply.contextArray<LOtherUser>()) self->recordOpponents = list;
        self->records = memory().battleRecords();
        self->reloadData();
    });
    fights->send();

    // Records already in memory are used at once, so the tab need not stay empty until the reply.
    if (memory().battleRecords()) records = memory().battleRecords();
    if (openShopFirst) {
        select(btnRewards);
    } else {
        // The position in this list is the value of preSelectTab(): 2 opens the records, and a
        // value past the end, such as 7, opens the opponents.
        constexpr ETAB SELECTED[] = {TAB_OPPONENTS, TAB_RANKING, TAB_RECORDS, TAB_REWARDS};
        switch (preSelectTab() < std::size(SELECTED) ? SELECTED[preSelectTab()] : TAB_OPPONENTS) {
            case TAB_RANKING: select(btnRanking); break;
            case TAB_RECORDS: select(btnRecord); break;
            case TAB_REWARDS: select(btnRewards); break;
            default: select(btnArena);
        }
    }
    lutils::run_notify_lantern_animate(spriteNotify);
}

void LArenaView::onExitTransitionStart() {
    // LMemory is shared and goes on sending events, so this view withdraws before it leaves.
    memory().removeEventListenerFor(this);
    Layer::onExitTransitionStart();
}

void LArenaView::onTabWillShow() {
    memory().dispatchEvent(LMemory::EVENT_OTHER_USER_CELL_TAB_OPEN);
    reloadData();
}

void LArenaView::onTabShown() {
    if (guide::isAt(guide::ARENA_ENTERED)) getArenaOpponents();
}

// Besides the hiding of the tab, reloadData() and onBackTapped() call this too, so it has to bear
// being called repeatedly.
void LArenaView::onTabWillHide() {
    lutils::forget_info_bar(inforBar);
}

// ---- The tabs ----

void LArenaView::select(engine::Button* tab) {
    for (engine::Button* button : {btnArena.get(), btnRanking.get(), btnRecord.get(), btnRewards.get()})
        button->setSelected(button == tab);
    reloadData();
}

void LArenaView::onArenaTapped() {
    select(btnArena);
}

void LArenaView::onRankingTapped() {
    select(btnRanking);
}

void LArenaView::onRewardsTapped() {
    select(btnRewards);
}

void LArenaView::onRecordsTapped() {
    // The records are marked as seen before the tab is selected, because select() redraws and asks
    // memory again whether the dot is due.
    refreshRecordNotify();
    select(btnRecord);
}

void LArenaView::onBackTapped() {
    onTabWillHide();
    MainScene::switchTab(TAB_ARENA_ENTRY);
}

void LArenaView::onTipsTapped() {
    LFusionTipsView::showFusionTipsView(mlib::tr(
        "       1、在挑战中战胜其他玩家，可以获得勋章奖励。\n       2、击败排名比你高的玩家，您会取代他的排名。\n"
        "       3、您的排名越高，每次挑战奖励的勋章数量就越多。\n       4、使用勋章可以在挑战商店中兑换多种您心仪的商品。\n"
        "       5、您可以修改防守阵容，其他玩家挑战你时将挑战你的防守阵容，而非默认阵容。"));
}

void LArenaView::reloadData() {
    table->setVisible(btnArena->isSelected());
    layerBand->setVisible(btnArena->isSelected());
    tableRanking->setVisible(btnRanking->isSelected());
    tableRecords->setVisible(btnRecord->isSelected());
    arenaShopView->setVisible(btnRewards->isSelected());
    spMask->setVisible(!btnRewards->isSelected());
    // Hidden for every tab first; only showRecords() may bring it back, so the note does not
    // linger after a change of tab.
    emptyLayer->setVisible(false);
    // The note needs the reply as well as an empty list, or it would flash up while the ranking is
    // still loading.
    noteNobodyRanked->setVisible(btnRanking->isSelected() && rankingArrived && users.empty());
    spriteNotify->setVisible(memory().hasArenaBattleRecordNotify());
    // The bar of the previous tab is dropped before the new tab is filled; a bar that is set by
    // the end of that is popped up below.
    onTabWillHide();

    if (btnArena->isSelected()) {
        showOpponents();
    } else if (btnRanking->isSelected()) {
        tableRanking->users(users);
        tableRanking->reloadData();
        layerTitle->setVisible(true);
        lblTitle->setText(mlib::tr("排行"));
    } else if (btnRecord->isSelected()) {
        showRecords();
    } else if (btnRewards->isSelected()) {
        // The shop has a title and a back button of its own, so the screen's title gives way to
        // them.
        arenaShopView->lblTitle()->setVisible(true);
        arenaShopView->btnBack()->setVisible(true);
        layerTitle->setVisible(false);
    }
    arenaShopView->setVisible(btnRewards->isSelected());
    spMask->setVisible(!btnRewards->isSelected());
    if (inforBar) lutils::popup_info_bar(inforBar);
    updateTabIcon();
    // The plate is fitted to its text with the margin added, and the height is divided by the
    // content scale: a label of 70 at scale 2 gives (70 + 50) / 2 = 60.
    if (emptyLayer->isVisible())
        spriteStageLabelBg->setPreferredSize(
            {spriteStageLabelBg->width(),
             (lblPropEmpty->height() + EMPTY_PLATE_MARGIN) / engine::director().contentScaleFactor()});
}

void LArenaView::showRecords() {
    tableRecords->records(records);
    tableRecords->opponents(recordOpponents);
    emptyLayer->setVisible(records.empty());
    layerTitle->setVisible(true);
    lblTitle->setText(mlib::tr("战斗记录"));
    // The flag works once per reply. If the reply comes under another tab, it waits until the
    // records are opened; later visits skip the reload and leave the table as it stands.
    if (!recordsArrived) return;
    tableRecords->reloadData();
    // The saved context is restored only after the rows exist, and is then cleared so that it is
    // not applied a second time.
    tableRecords->loadSceneContext(memory().arenaRecordContext());
    memory().arenaRecordContext(nullptr);
    recordsArrived = false;
}

void LArenaView::updateTabIcon() {
    const struct {
        engine::Button* button;
        engine::Sprite* on;
        engine::Sprite* off;
    } tabs[] = {{btnRanking, iconRank, iconRankLoom},
                {btnRewards, iconShop, iconShopLoom},
                {btnRecord, iconRecord, iconRecordLoom}};
    // Each tab has two pictures and shows one of them, on when selected and off otherwise. Both
    // are placed one above their button, so a button at 3 puts them at 4, and the button cannot
    // cover them.
    for (const auto& tab : tabs) {
        tab.on->setVisible(tab.button->isSelected());
        tab.off->setVisible(!tab.button->isSelected());
        tab.on->setZOrder(tab.button->zOrder() + 1);
        tab.off->setZOrder(tab.button->zOrder() + 1);
    }
    spriteNotify->setZOrder(btnRecord->zOrder() + 1);
}

void LArenaView::refreshRecordNotify() {
    const Array<LBattleRecord> seen = memory().battleRecords();
    // Without records there is nothing to mark, and at(0) would have no element to read.
    if (!seen || seen.empty()) return;
    // The time of the first record in the list becomes the mark of what has been seen. It is
    // stored and saved before the event goes out, so that a listener asking again gets the new
    // answer.
    memory().lastEnterArenaRecord(static_cast<unsigned>(seen.at(0)->matchTime()));
    memory().save();
    memory().dispatchEvent(events::ARENA_RESET_NOTIFY);
}

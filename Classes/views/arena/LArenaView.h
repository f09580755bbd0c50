/*
 * Declares a tabbed screen that draws from arrays it keeps itself. A reply with opponents is
 * stored first and reloadData runs after it, so the lists can be drawn again without another
 * request. The methods marked with LArenaViewOpponents.cpp share the opponents array, the first
 * table and the defence strip.
 */
#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

namespace mlib {
class MEvent;
}
class LBattleRecord;
class LBattleRecordListView;
class LInfoBarForArena;
class LOtherUser;
class LPeakArenaCardViewSmall;
class LShopView;
class LTabTopForList;
class LUserTableView;

/// The ladder arena: the opponents with the player's defence team, the ranking, the records of fights and the shop
/// where badges are spent. Its tab buttons lie where the navigation bar is.
class LArenaView : public FromLayout<LArenaView, "ArenaView.ccbi">, public LMainSceneTab {
public:
    enum ETAB : unsigned { TAB_OPPONENTS = 0, TAB_RANKING = 1, TAB_RECORDS = 2, TAB_REWARDS = 3 };

    LArenaView();
    ~LArenaView() override;

    Property<unsigned> preSelectTab;

    void onTabWillShow() override;
    void onTabShown() override;
    void onTabWillHide() override;
    void reloadData() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;

    void onBackTapped();
    void onArenaTapped();
    void onRankingTapped();
    void onRewardsTapped();
    void onRecordsTapped();
    void onTipsTapped();

    void refreshRecordNotify();
    void updateTabIcon();

    // LArenaViewOpponents.cpp
    void getArenaOpponents();
    // Draws the strip from the defence formation in LMemory and leaves the opponents' table alone,
    // so it can run by itself when only the team has changed.
    void reloadBandView();
    void bandCardTapped(mlib::MEvent* event);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void select(engine::Button* tab);
    void showRecords();

    // LArenaViewOpponents.cpp
    void showOpponents();
    // Acts only on a network error at the guide's arena step; in other cases the reply is not
    // marked as handled.
    void onOpponentsFailed(class LHttpResponse& reply);
    void guideToOpponent();

    // In opponents the index is the table row: showOpponents and guideToOpponent both rely on that
    // order.
    Array<LOtherUser> opponents, users;
    Array<LBattleRecord> records;
    Array<LOtherUser> recordOpponents;
    Ref<LUserTableView> table, tableRanking;
    Ref<LBattleRecordListView> tableRecords;
    // Replaced by a new bar on every run of showOpponents, so a pointer to the former one must not
    // be kept.
    Ref<LInfoBarForArena> inforBar;
    bool openShopFirst = false;
    bool recordsArrived = false;
    /// The ranking is known, so an empty one says so.
    bool rankingArrived = false;

    Ref<LTabTopForList> tabTopForList;
    Ref<engine::Layer> tableViewContentArena, tableViewContent, tableViewContentRecord;
    Ref<engine::Button> btnArena, btnRanking, btnRecord, btnRewards;
    Ref<engine::Sprite> iconRank, iconShop, iconRecord, iconRankLoom, iconShopLoom, iconRecordLoom, spriteNotify;
    Ref<engine::Layer> layerBand;
    Ref<LPeakArenaCardViewSmall> bandCardCaptain;
    std::array<Ref<LPeakArenaCardViewSmall>, 4> bandCards;
    Ref<LShopView> arenaShopView;
    Ref<engine::Sprite> spMask;
    Ref<engine::Layer> layerTitle, emptyLayer;
    Ref<engine::Node> noteNobodyRanked;
    Ref<engine::Label> lblTitle, lblPropEmpty;
    Ref<engine::Scale9Sprite> spriteStageLabelBg;
};

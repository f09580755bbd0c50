#pragma once

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"

class LPeakArenaOpponentsView;
class LShopView;
class LTabTopForList;

/// The peak arena's home: the opponents with the player's three teams, the ranking, the peak badge shop and the
/// records, one page at a time, and the rules behind the tips button.
class LPeakArenaView : public FromLayout<LPeakArenaView, "PeakArenaView.ccbi">, public LMainSceneTab {
public:
    /// The pages; FRESH_OPPONENTS shows the opponents without asking for new ones.
    enum tabView : unsigned { OPPONENTS = 0, RANKING = 1, SHOP = 2, RECORDS = 3, FRESH_OPPONENTS = 4 };

    /// Chooses the page before the view enters the scene; the records page also marks the newest record seen.
    void preSelectTab(unsigned page);
    unsigned selectedTab() const { return selected; }

    void reloadData() override;
    void onTabShown() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStart() override;

    void refreshRecordNotify();

    void onBackTapped();
    void onPeakArenaTapped();
    void onRankingTapped();
    void onShopTapped();
    void onRecordsTapped();
    void onTipsTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    unsigned selected = OPPONENTS;

    Ref<LTabTopForList> tabTop;
    Ref<engine::Button> btnPeakArena, btnRanking, btnShop, btnRecords, btnTips;
    Ref<LPeakArenaOpponentsView> viewOppo;
    Ref<engine::Node> nodeOtherTabs;
    Ref<engine::Sprite> iconOpponent, iconRank, iconShop, iconRecords, spriteNotify, spMask;
    Ref<engine::Layer> layerOpponents, layerRank, layerShop, layerRecord;
    Ref<LShopView> shopView;
};

#pragma once

#include <array>
#include <string>

#include "Classes/views/common/View.h"
#include "engine/controls/TableView.h"
#include "mlib/c++/MEventDispatcher.h"
#include "mlib/ccext/MControl.h"
#include "mlib/ccext/MDragDownView.h"

namespace engine {
class BitmapLabel;
}
class LCardViewSmall;
class LCardViewSmallWithNum;
class LCompetitionRankList;
class LReward;

/// One player of a competition's ranking; the player's own row is lit.
class LRankingCellView : public FromLayout<LRankingCellView, "RankingCellView.ccbi", engine::TableViewCell>,
                         public mlib::MEventDispatcher {
public:
    LCardViewSmall* cardView() const { return cardView_; }
    engine::Sprite* spriteVip() const { return spriteVip_; }
    engine::Sprite* spriteCellTypeIcon() const { return spriteCellTypeIcon_; }
    engine::Label* progressStatus() const { return progressStatus_; }
    engine::Label* progressStatusPts() const { return progressStatusPts_; }
    engine::Label* societyName() const { return societyName_; }
    engine::Label* userNickname() const { return userNickname_; }
    engine::BitmapLabel* oneHundredPlus() const { return oneHundredPlus_; }
    engine::Sprite* spriteRank() const { return spriteRank_; }
    engine::Scale9Sprite* spriteSelfInfo() const { return spriteSelfInfo_; }

    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Scale9Sprite> spriteDisEnable, spriteEnable, spriteSelfInfo_;
    Ref<engine::Layer> placeHoderLayer;
    Ref<engine::Sprite> spriteVip_, spriteCellTypeIcon_, spriteRank_;
    Ref<LCardViewSmall> cardView_;
    Ref<engine::Label> progressStatus_, progressStatusPts_, societyName_, userNickname_;
    Ref<engine::Node> rankingSpriteHolder;
    Ref<engine::BitmapLabel> oneHundredPlus_;
};

/// One band of ranks and the prizes that it earns, up to four of them.
class LRankingRewardCellView
    : public FromLayout<LRankingRewardCellView, "RankingRewardCellView.ccbi", engine::TableViewCell>,
      public mlib::MEventDispatcher,
      public mlib::MControlListener {
public:
    static constexpr std::size_t ICONS = 4;

    Property<Array<LReward>> rewards;

    engine::Scale9Sprite* spriteDisEnable() const { return spriteDisEnable_; }
    engine::Label* lblRankedReward() const { return lblRankedReward_; }
    engine::Layer* layerReward() const { return layerReward_; }
    const std::array<Ref<LCardViewSmallWithNum>, ICONS>& getViewCards() const { return icons; }

    void onEnter() override;
    mlib::MToolTipPlacement onPrepareShowToolTip(mlib::MControl* control) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<engine::Scale9Sprite> spriteDisEnable_, spriteEnable;
    Ref<engine::Layer> placeHoderLayer, layerReward_;
    Ref<engine::Label> lblRankedReward_;
    std::array<Ref<LCardViewSmallWithNum>, ICONS> icons;
};

/// One of the four competitions of the activities tab: the time left, its rules on a panel that folds down, and either
/// the leaders with the player's own place or the prizes by rank. Once it has ended its results stay a while under a
/// banner.
class LRankingView : public FromLayout<LRankingView, "RankingView.ccbi">,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public mlib::MEventDispatcher,
                     public MDragDownViewListener {
public:
    enum RankingViewType : unsigned { CAMPAIGN = 1, BADGE = 2, LEVEL_UP = 3, DEPOSIT = 4, NONE = 5 };
    enum ListMode : unsigned { RANKING = 0, REWARDS = 1 };

    /// The kind of the page made last; it is set before that page's layout loads.
    static RankingViewType rankingViewType;
    /// The key of the flag that the rules have been shown to this player for that kind.
    static std::string uidString;

    static LRankingView* createWithCcb(const std::string& file, RankingViewType kind, Size size);
    static void setRankingViewType(RankingViewType kind);
    void setViewType(RankingViewType kind) { viewType_ = kind; }
    RankingViewType viewType() const { return viewType_; }

    void getRankList();
    void refreshRankCells();
    void countDown();
    void updateLeftTime();
    void adjustBanner(bool show);
    void showNobodyRanked();
    void reloadData();
    bool isEnded() const { return isEnded_; }
    unsigned listMode() const { return listMode_; }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void dragDownViewAction(MDragDownView* view) override;
    size_t tableCellCount(engine::TableView* table) override;
    Size tableCellSize(engine::TableView* table) override;
    engine::TableViewCell* tableCellAt(engine::TableView* table, size_t index) override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void layRules();
    void onRewardAndRankingTapped();
    void showTime(long seconds);
    engine::TableViewCell* rankingRow(size_t index);
    engine::TableViewCell* rewardRow(size_t index);

    unsigned listMode_ = RANKING;
    RankingViewType viewType_ = NONE;
    unsigned rankRowCount = 0;
    /// The last rank list came without a single entry.
    bool nobodyRanked = false;
    unsigned rewardRowCount = 0;
    long secondsToEnd = 0;
    long secondsToShowEnd = 0;
    bool isEnded_ = false;
    bool bannerShown = false;
    float panelHeight = 0;

    Ref<engine::TableView> tableView;
    Ref<engine::Node> tableViewContent, nodeRuleMinSize, nodeRuleMaxSize;
    Ref<engine::Layer> tableViewContainer, layerRuleDesc, layerRuleDescDragBar;
    Ref<engine::Sprite> spriteMask, spriteTiaoFu, spriteRuleDescDragIcon;
    Ref<engine::Node> noteNobodyRanked;
    Ref<engine::Label> lblActiveTime, lblName, lblTiaoFuWenZi, lblRuleDesc;
    Ref<engine::Button> rewardAndRanking;
    Ref<MDragDownView> viewDragDown;
    Ref<engine::Scale9Sprite> spriteRuleDescBG;
};

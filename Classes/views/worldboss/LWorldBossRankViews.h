#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/shared/RankPanes.h"
#include "mlib/c++/Json.h"
#include "mlib/c++/MEventDispatcher.h"

class LWorldBossBillboardSpec;
class LWorldBossRank;
class LWorldBossRankRwdView;
class LWorldBossRankTabView;
class LWorldBossRankView;

/// The world boss hub's ranking pane: the contribution ranking or its rewards, chosen by two tabs.
class LWorldBossRankEntryView : public FromLayout<LWorldBossRankEntryView, "WorldBossRankEntryView.ccbi">,
                                public LMainSceneTab {
public:
    Property<Ref<LWorldBossRankTabView>> tabView;
    Property<Ref<LWorldBossRankView>> rankView;
    Property<Ref<LWorldBossRankRwdView>> rewardView;

    void reloadData() override;
    void onTabShown() override {}
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
};

/// The two tabs of the ranking pane. The buttons' tags are what `curSelect` takes: 1 the ranking, another the rewards.
class LWorldBossRankTabView : public InLayout<LWorldBossRankTabView>, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CHANGE_TO_WORLD_BOSS_RANK_OR_REWARD =
        "EVENT_CHANGE_TO_WORLD_BOSS_RANK_OR_REWARD";
    static constexpr unsigned RANKING = 1;

    unsigned curSelect() const { return selected; }
    void reloadData();
    void onTapped(engine::Control* sender);
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;

    std::array<Ref<engine::Button>, 2> buttons;
    unsigned selected = RANKING;
};

/// The contribution ranking, asked anew every 30 s while it is on the stage, with the player's own row below it.
class LWorldBossRankView : public InLayout<LWorldBossRankView, LRankListPane> {
public:
    Property<Array<LWorldBossRank>> ranks;
    Property<Ref<engine::Label>> lblUserContribution, lblUserRank, lblRankEmpty, lblRank;
    Property<Ref<engine::Scale9Sprite>> spriteStageLabelBg;
    Property<Ref<engine::Layer>> layerBottom;

    /// Shows the player's name and asks for the ranking.
    void reloadData() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onRanks(const Array<LWorldBossRank>& list, JsonView selfRank);
    void tick(float elapsed);

    size_t entryCount() const override;
    engine::TableViewCell* fillCell(engine::TableViewCell* reused, size_t index) override;
    engine::Size rowSize() override;
};

/// One row of the contribution ranking.
class LWorldBossRankCellView : public FromLayout<LWorldBossRankCellView, "WorldBossRankCellView.ccbi", LRankCellBase> {
public:
    LWorldBossRank* data() const { return entry; }
    /// Null leaves only the stripe. Always redraws.
    void data(LWorldBossRank* newEntry);
    void reloadData();

private:
    const char* valueName() const override { return "lblContribution"; }

    Ref<LWorldBossRank> entry;
};

/// The contribution ranking's rewards, the table world_boss_billboard as it stands.
class LWorldBossRankRwdView : public InLayout<LWorldBossRankRwdView, LRankRewardsPane> {
public:
    Array<LWorldBossBillboardSpec> specs() const { return specs_; }
    void specs(Array<LWorldBossBillboardSpec> newSpecs);

private:
    Array<LWorldBossBillboardSpec> specs_;
};

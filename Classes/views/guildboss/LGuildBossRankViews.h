#pragma once

#include <array>

#include "Classes/module/LGuildBossRank.h"
#include "Classes/specs/LGuildBossBillboardSpec.h"
#include "Classes/views/common/View.h"
#include "Classes/views/shared/LMainSceneTab.h"
#include "Classes/views/shared/RankPanes.h"
#include "mlib/c++/MEventDispatcher.h"

class LYellowTabButton;

/// The ranking page's bar: a tab for each altar, and the switch between the damage ranking and its rewards.
class LGuildBossSwitchView : public InLayout<LGuildBossSwitchView>, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_ON_ALTAR_TAPPED = "EVENT_ON_ALTAR_TAPPED";
    static constexpr const char* EVENT_SWITCH_RANK_REWARD = "EVENT_SWITCH_RANK_REWARD";

    unsigned curAltar() const { return curAltar_; }
    bool isRank() const { return isRank_; }
    void reloadData();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onAltarTapped(engine::Control* sender);
    void onAltarDisableTapped(engine::Control* sender);
    void onRankTapped();
    void onRewardTapped();

    unsigned curAltar_ = 1;
    bool isRank_ = true;
    Ref<engine::Button> btnRank, btnRwd;
    std::array<Ref<LYellowTabButton>, 3> tabs;
    std::array<Ref<engine::Button>, 3> covers;
};

/// One place of an altar's damage ranking.
class LGuildBossRankCellView : public FromLayout<LGuildBossRankCellView, "GuildBossRankCellView.ccbi", LRankCellBase>,
                               public mlib::MEventDispatcher {
public:
    LGuildBossRank* data() const { return entry; }
    /// Null leaves only the stripe. Always redraws.
    void data(LGuildBossRank* newEntry);
    void reloadData();

private:
    const char* valueName() const override { return "lblDamage"; }

    Ref<LGuildBossRank> entry;
};

/// The damage ranking of the boss at one altar, with the player's own place below; it refreshes every 30 s.
class LGuildBossRankView : public InLayout<LGuildBossRankView, LRankListPane> {
public:
    unsigned guildId() const { return guildId_; }
    void guildId(unsigned id) { guildId_ = id; }
    unsigned altar() const { return altar_; }
    void altar(unsigned number) { altar_ = number; }
    void getRanks();
    void reloadData() override;
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    size_t entryCount() const override;
    engine::TableViewCell* fillCell(engine::TableViewCell* reused, size_t index) override;
    engine::Size rowSize() override;

    unsigned guildId_ = 0;
    unsigned altar_ = 0;
    Array<LGuildBossRank> ranks;
    Ref<LGuildBossRank> selfRank;
    Ref<engine::Label> lblRank, lblName, lblDamage;
    Ref<engine::Layer> layerSelfRank;
    Ref<engine::Node> noteNobodyRanked;
};

/// What each range of places is paid for the family of the boss at the chosen altar.
class LGuildBossRankRwdView : public InLayout<LGuildBossRankRwdView, LRankRewardsPane> {
public:
    Array<LGuildBossBillboardSpec> specs() const { return specs_; }
    /// Does not reload.
    void specs(Array<LGuildBossBillboardSpec> newSpecs);

private:
    Array<LGuildBossBillboardSpec> specs_;
};

/// The shrine's ranking page: the bar, and the ranking or the rewards of the altar chosen in it.
class LGuildBossRankEntryView : public InLayout<LGuildBossRankEntryView>, public LMainSceneTab {
public:
    void reloadData() override;
    void onTabShown() override {}
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LGuildBossSwitchView> tabView;
    Ref<LGuildBossRankView> rankView;
    Ref<LGuildBossRankRwdView> rewardView;
};

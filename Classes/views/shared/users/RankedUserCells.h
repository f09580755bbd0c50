#pragma once

// The rows of the ladder arena, the peak arena and the legend ranking.

#include "Classes/views/shared/users/LUserCellViewBase.h"

namespace engine {
class BitmapLabel;
}

/// A row with a rank sign and a guild name.
class LRankedUserCellView : public LUserCellViewBase {
public:
    Property<Ref<engine::Sprite>> spriteRank;
    Property<Ref<engine::BitmapLabel>> lblRank;
    Property<Ref<engine::Label>> lblGuildName;

protected:
    static constexpr float GUILD_NAME_WIDTH = 265;

    void bind(engine::Bindings& layout) override;
    void showRank(unsigned rank);
};

/// An opponent in the ladder arena. A tap slides in the fight bar, which then follows its player from row to row.
class LUserCellViewForArenaFight
    : public FromLayout<LUserCellViewForArenaFight, "UserCellViewForArenaFight.ccbi", LRankedUserCellView> {
public:
    /// The opponent whose bar was opened last.
    static inline Weak<LOtherUser> S_USER_SELECT_FOR_ATTACT;

    Property<Ref<engine::Label>> lblBadge;
    Property<Ref<engine::Label>> lblBadgeDes;
    Property<Ref<engine::Layer>> layerGuild;
    Property<Weak<LUserActionBar>> infoBar;

    void onTouchMe() override;
    void slideIn(LUserActionBar* fightBar);

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void showUser(LOtherUser* user) override;
    void keepBarWithItsPlayer();
};

class LUserCellViewForArenaRank
    : public FromLayout<LUserCellViewForArenaRank, "UserCellViewForArenaRank.ccbi", LRankedUserCellView> {
public:
    Property<Ref<engine::Label>> lblAbility;

private:
    void bind(engine::Bindings& layout) override;
    void showUser(LOtherUser* user) override;
};

/// A player of the peak arena. A tap anywhere, on the captain too, opens the player's popup.
class LPeakArenaUserCellView : public LRankedUserCellView {
public:
    Property<Ref<engine::Label>> lblBadge;
    Property<Ref<engine::Label>> lblAbility;

    /// In the ranking the popup offers no fight.
    void setRank(bool inRanking) { isRank = inRanking; }
    void reloadData() override;
    void onTouchMe() override;

protected:
    void bind(engine::Bindings& layout) override;
    void showUser(LOtherUser* user) override;

private:
    Ref<engine::Layer> layerAbility;
    bool isRank = false;
};

class LUserCellViewForPeakArenaOpponent
    : public FromLayout<LUserCellViewForPeakArenaOpponent, "UserCellViewForPeakArenaOpponent.ccbi",
                        LPeakArenaUserCellView> {};

class LUserCellViewForPeakArenaRank
    : public FromLayout<LUserCellViewForPeakArenaRank, "UserCellViewForPeakArenaRank.ccbi", LPeakArenaUserCellView> {
    void showUser(LOtherUser* user) override;
};

/// A place in the legend ranking.
class LUserCellViewForLegendRank
    : public FromLayout<LUserCellViewForLegendRank, "UserCellViewForLegendRank.ccbi", LRankedUserCellView> {
public:
    Property<Ref<engine::Label>> lblAbility;
    Property<Ref<engine::Label>> lblBadge;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void showUser(LOtherUser* user) override;
    void showLegendRank(unsigned rank);

    Point rankLabelOrigin;
};

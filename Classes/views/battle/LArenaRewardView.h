#pragma once

#include "Classes/views/battle/LBattleResultBaseView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The result of an arena fight or of its replay: the badges won and the change of rank. Closing it leads to the arena.
class LArenaRewardView : public FromLayout<LArenaRewardView, "ArenaRewardView.ccbi"> {
public:
    Property<bool> won;
    Property<bool> isReplay;
    Property<unsigned> badgeGot;
    /// The rank after the fight is the client state's.
    Property<unsigned> oldRank;

    void reloadData();
    void onEnter() override;
    void onEnterTransitionFinished() override;

private:
    /// What is shown for a victory, or for a defeat.
    struct Panel {
        Ref<engine::Layer> view, info;
        Ref<engine::Label> lblBadge, lblOldRank, lblNewRank, lblEqual;

        void show(unsigned badges, unsigned oldRank, unsigned newRank);
    };

    void bind(engine::Bindings& layout) override;
    void onCloseTapped();

    Ref<LGeneralRewardView> viewGeneral;
    Panel victory, defeat;
    Ref<engine::Sprite> spriteTo;
    ResultCloseGuard closeGuard;
};

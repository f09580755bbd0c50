#pragma once

#include <string>

#include "Classes/views/battle/LBattleResultBaseView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The end of a peak arena match or of a replayed round: the banner, and for a match the rounds won and lost and the
/// change of rank. Closing it puts back the teams changed for this fight and leads to the peak arena.
class LPeakArenaRewardView : public FromLayout<LPeakArenaRewardView, "PeakArenaRewardView.ccbi"> {
public:
    Property<bool> won;
    Property<bool> isReplay;
    /// Rounds won and lost, "2:1".
    Property<std::string> score;
    /// The rank after the match is the client state's peak rank, which the match's reply sets.
    Property<unsigned> oldRank;

    void reloadData();
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onCloseTapped();

private:
    struct Panel {
        Ref<engine::Layer> view, info;
        Ref<engine::Label> lblScore, lblOldRank, lblNewRank;

        void show(const std::string& score, unsigned oldRank, unsigned newRank);
    };

    void bind(engine::Bindings& layout) override;

    Ref<LGeneralRewardView> viewGeneral;
    Panel victory, defeat;
    Ref<engine::Sprite> spriteTo;
    Ref<engine::Label> lblEqual;
    ResultCloseGuard closeGuard;
};

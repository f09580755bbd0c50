#pragma once

#include <ctime>
#include <string>

#include "engine/base/Prelude.h"
#include "engine/layout/Layout.h"
#include "mlib/c++/MEventDispatcher.h"

class LGeneralRewardView;

/// A rank as the results show it. Rank 0 is no rank at all: a player's first ranking reads "— → 3", not "0 → 3".
std::string rankText(unsigned rank);

/// Keeps the taps of a player who is still hammering on the fight from closing its result unseen.
class ResultCloseGuard {
public:
    /// The result has just been shown.
    void start();
    /// Call it on every tap: it also blocks the screen for a moment.
    bool allowsClosing() const;

private:
    std::time_t shownAt = 0;
};

/// A fight's result comes on stage: the music stops, the banner of the victory or the defeat plays, and the guard
/// starts counting.
void playResultBanner(LGeneralRewardView* banner, bool won, ResultCloseGuard& guard);

/// The plain result of a fight: the victory or defeat banner. Its host closes it.
class LBattleResultBaseView : public FromLayout<LBattleResultBaseView, "BattleResultBaseView.ccbi">,
                              public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_CLOSE_BATTLE_RESULT_VIEW = "EVENT_CLOSE_BATTLE_RESULT_VIEW";

    Property<bool> won;
    Property<Ref<LGeneralRewardView>> viewGeneral;

    void reloadData() {}
    void onCloseTapped();
    void onEnter() override;

private:
    void bind(engine::Bindings& layout) override;

    ResultCloseGuard closeGuard;
};

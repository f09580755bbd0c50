#pragma once

#include <array>

#include "Classes/views/common/View.h"
#include "mlib/c++/MEventDispatcher.h"

class LDailyActiveProgressConfigsSpec;
namespace engine {
class Action;
class ProgressTimer;
}  // namespace engine

/// A chest on the score bar: plain while its score is ahead, glowing while it can be claimed, open once claimed.
class LDailyActiveProgressItemView : public InLayout<LDailyActiveProgressItemView>, public mlib::MEventDispatcher {
public:
    LDailyActiveProgressConfigsSpec* progressSpec() const { return chest; }
    /// Stores the chest's row and redraws, also for the same row.
    void progressSpec(LDailyActiveProgressConfigsSpec* row);
    void reloadData();
    /// Its place on the bar, as a share of the bar's length.
    Property<float> percent;

    void onTapped();
    static engine::Action* createActionForBag();

    Property<Ref<engine::Button>> btnBag;
    Property<Ref<engine::Sprite>> spriteProgressNotify;
    Property<Ref<engine::Label>> lblExpect;

private:
    void bind(engine::Bindings& layout) override;

    Ref<LDailyActiveProgressConfigsSpec> chest;
};

/// The day's active score against the day's most, with three chests along the bar. Between two chests the bar fills in
/// proportion to the score within that stretch, so that each chest stands where the bar reaches its score.
class LDailyActiveProgressView : public InLayout<LDailyActiveProgressView>, public mlib::MEventDispatcher {
public:
    static constexpr size_t CHESTS = 3;

    Array<LDailyActiveProgressConfigsSpec> progressSpecs() const { return rows; }
    /// Stores the rows, sorted by score, and redraws.
    void progressSpecs(Array<LDailyActiveProgressConfigsSpec> newRows);
    void reloadData();

    Property<Ref<engine::ProgressTimer>> progressBar;
    Property<Ref<engine::Layer>> layerProgress;
    Property<Ref<engine::Label>> lblProgress;

    void onEnter() override;
    void onExit() override;

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Array<LDailyActiveProgressConfigsSpec> rows;
    std::array<Ref<LDailyActiveProgressItemView>, CHESTS> progressItemViews;
};

/// Where the bar stands, from 0 to 1, for a score: `expects` and `places` are the chests' scores and their shares of
/// the bar, left to right, and `total` the day's most. Past the last chest it fills the rest in proportion to the score
/// that is left to earn; with none left to earn there, it is full.
float dailyActiveFill(unsigned score, const std::vector<unsigned>& expects, const std::vector<float>& places,
                      unsigned total);

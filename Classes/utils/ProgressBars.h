#pragma once

#include <vector>

namespace engine {
class ProgressTimer;
}

namespace lutils {

/// The tags of the actions that these run on their bar.
inline constexpr int EXP_BAR_ACTION_TAG = 12;
inline constexpr int PROGRESS_BAR_ACTION_TAG = 2005;

/// Fills the player's experience bar after a gain, then posts events::SHOW_REWARD.
///
/// When a level-up is due it stops at the full bar and posts LEVEL_UP_START_FOR_EXP_PROG. The host then posts
/// LEVEL_UP_CONTINUE_FOR_EXP_PROG for each further level (answered by LEVEL_UP_CONTINUE), and LEVEL_UP_END_FOR_EXP_PROG
/// after the last.
void play_animation_for_exp(engine::ProgressTimer* bar, unsigned gained, unsigned oldLevel);

/// Runs to each percentage in turn, emptying in between, then posts events::PROGRESSBAR_END.
void show_progress_bar(engine::ProgressTimer* bar, const std::vector<float>& percentages, float secondsPerFullBar);
/// Whole bars and a rest as one percentage.
float calculate_percent(unsigned fullBars, unsigned percent);

}  // namespace lutils

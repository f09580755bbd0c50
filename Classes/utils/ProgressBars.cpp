/*
 * Animates progress bars with tagged actions and reports the end of each run as an event through
 * LMemory. For experience, the bar and its host take turns during level-ups: each fill ends in an
 * event, and the host's answer starts the next fill, until the last one removes the listeners.
 */
#include "Classes/utils/ProgressBars.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/utils/ViewEvents.h"
#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"

namespace lutils {
namespace {

using namespace engine::actions;

constexpr float FULL = 100;
constexpr float EXP_FILL_SECONDS = 1;

engine::Action* announce(const char* event) {
    // Keeps the pointer, not the text, so the event name has to outlive the action.
    return call([event] { LMemory::SharedInstance()->dispatchEvent(event); });
}

void fillThenAnnounce(engine::ProgressTimer* bar, float from, float to, const char* event) {
    auto* fill = sequence(progressFromTo(EXP_FILL_SECONDS, from, to), announce(event));
    // The tag covers the whole sequence, so stopping it by tag also cancels the announcement.
    fill->setTag(EXP_BAR_ACTION_TAG);
    bar->runAction(fill);
}

double expGap(unsigned level) {
    const auto* row = LLevelConfigSpec::getLevelSpecByLevel(level);
    return row ? row->expGap() : 0;
}

/// A level without a gap is the last one, whose bar is full.
float percentOfLevel(double exp, unsigned level) {
    const double gap = expGap(level);
    return gap > 0 ? std::clamp<float>(exp * FULL / gap, 0, FULL) : FULL;
}

/// The experience that the player had in `oldLevel` before the gain.
double expBeforeGain(const LUser* player, unsigned gained, unsigned oldLevel) {
    // Converted before subtracting, because the result may be negative until the gaps of the
    // passed levels are added. With 30 left in level 6 after gaining 150, and a gap of 200 in
    // level 5, it is 30 - 150 + 200 = 80, a start at 40%.
    double exp = static_cast<double>(player->exp()) - gained;
    for (unsigned level = oldLevel; level < player->level(); ++level) exp += expGap(level);
    return exp;
}

void followLevelUps(engine::ProgressTimer* bar, float finalPercent) {
    auto* memory = LMemory::SharedInstance();
    const auto fillOneMore = [bar] { fillThenAnnounce(bar, 0, FULL, events::LEVEL_UP_CONTINUE); };
    const auto finish = [bar, memory, finalPercent] {
        fillThenAnnounce(bar, 0, finalPercent, events::SHOW_REWARD);
        // Removes what was registered for this bar, so a later level-up does not find old
        // listeners.
        memory->removeEventListenerFor(bar);
    };
    memory->addEventListener(events::LEVEL_UP_CONTINUE_FOR_EXP_PROG, fillOneMore, bar);
    memory->addEventListener(events::LEVEL_UP_END_FOR_EXP_PROG, finish, bar);
}

}  // namespace

void play_animation_for_exp(engine::ProgressTimer* bar, unsigned gained, unsigned oldLevel) {
    const auto* memory = LMemory::SharedInstance();
    const LUser* player = memory->hostProfile();
    const bool isLevelUp = memory->shouldShowLevelUpView();
    const unsigned startLevel = isLevelUp ? oldLevel : player->level();
    const float start = percentOfLevel(expBeforeGain(player, gained, startLevel), startLevel);
    const float end = percentOfLevel(player->exp(), player->level());
    if (isLevelUp) {
        fillThenAnnounce(bar, start, FULL, events::LEVEL_UP_START_FOR_EXP_PROG);
        followLevelUps(bar, end);
    } else {
        fillThenAnnounce(bar, start, end, events::SHOW_REWARD);
    }
}

void show_progress_bar(engine::ProgressTimer* bar, const std::vector<float>& percentages, float secondsPerFullBar) {
    std::vector<engine::Action*> steps;
    for (float percentage : percentages) {
        // Empties the bar before every run but the first, which starts from what the bar shows.
        if (!steps.empty()) steps.push_back(call([bar] { bar->setPercentage(0); }));
        // Keeps the pace even: at 2 seconds per full bar, 50% takes 1 second.
        steps.push_back(progressTo(secondsPerFullBar * percentage / FULL, percentage));
    }
    steps.push_back(announce(events::PROGRESSBAR_END));
    // Factor 1 leaves the pace as it is. The tag sits on this wrapper, so a lookup by tag finds
    // the speed action, not the sequence.
    auto* run = speed(sequence(steps), 1);
    run->setTag(PROGRESS_BAR_ACTION_TAG);
    bar->runAction(run);
}

// 2 full bars and 35 give 235.
float calculate_percent(unsigned fullBars, unsigned percent) {
    return static_cast<float>(fullBars * 100 + percent);
}

}  // namespace lutils

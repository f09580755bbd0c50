/*
 * Decides which quest kinds show their progress, how high a row is and when a claim would overfill
 * the energy.
 */
#include "Classes/views/missions/QuestRules.h"

#include <algorithm>

namespace quests {
namespace {

constexpr unsigned WITHOUT_PROGRESS[] = {4, 5, 6, 7, 9, 12, 20, 24, 25, 26, 27, 29, 30, 34};
constexpr float TEXT_MARGINS = 23 + 50;
constexpr float LOWEST_ROW = 150;

}  // namespace

bool showsProgress(unsigned type) {
    return std::find(std::begin(WITHOUT_PROGRESS), std::end(WITHOUT_PROGRESS), type) == std::end(WITHOUT_PROGRESS);
}

// A text 50 high makes 123 and is raised to 150; one 100 high makes 173.
float rowHeight(float textHeight) {
    return std::max(textHeight + TEXT_MARGINS, LOWEST_ROW);
}

bool exceedsEnergyCap(unsigned energy, int extra, unsigned cap) {
    // Compared as the unsigned sum, as the server adds it.
    return extra != 0 && energy + static_cast<unsigned>(extra) > cap;
}

}  // namespace quests

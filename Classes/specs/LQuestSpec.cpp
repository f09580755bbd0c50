/*
 * Fills the parts of a quest that need more than a plain column: its reward list and three number
 * lists, read from text when the row is parsed.
 */
#include "Classes/specs/LQuestSpec.h"

#include "Classes/module/LReward.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"

void LQuestSpec::parseRow(const LSpecsResultSet& row) {
    rewards(LReward::parsePreviewRewards(row.text("reward")));
    convertValue(prerequisite(), row.text("prerequisite"));
    convertValue(expected(), row.text("expected"));
    convertValue(showStage(), row.text("show_stage"));
}

LQuestSpec* LQuestSpec::getQuestById(unsigned id) {
    return findBy(&LQuestSpec::quest_id, id);
}

void LQuestSpec::convertValue(std::vector<unsigned>& out, const std::string& text) {
    // A non-empty text replaces the list instead of adding to it.
    if (!text.empty()) out = specs::splitNumbers(text);
}

/*
 * Tells which score boxes the player has reached and opened. The day's record in LMemory holds
 * both the score and the opened boxes, and expect is what each box is matched by. Without that
 * record every box is locked.
 */
#include "Classes/specs/LDailyActiveProgressConfigsSpec.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/specs/SpecHelpers.h"

int sort_daily_active_progress_configs(const LDailyActiveProgressConfigsSpec* a,
                                       const LDailyActiveProgressConfigsSpec* b) {
    return specs::order(a->expect(), b->expect());
}

Array<LDailyActiveProgressConfigsSpec> LDailyActiveProgressConfigsSpec::getAllSpecs() {
    return specs::sorted(getRecords(), sort_daily_active_progress_configs);
}

// Scans the rows without sorting them, so the shared record list keeps its order. Of equal scores
// the first row wins; an empty table gives null.
LDailyActiveProgressConfigsSpec* LDailyActiveProgressConfigsSpec::getMaxExpectSpec() {
    LDailyActiveProgressConfigsSpec* highest = nullptr;
    for (auto* box : getRecords()) {
        if (!highest || box->expect() > highest->expect()) highest = box;
    }
    return highest;
}

unsigned LDailyActiveProgressConfigsSpec::getMaxExpectValue() {
    const auto* highest = getMaxExpectSpec();
    return highest ? highest->expect() : 1;
}

bool LDailyActiveProgressConfigsSpec::isCompleted() const {
    auto* today = LMemory::SharedInstance()->dailyActive();
    return today && today->progress() >= expect();
}

bool LDailyActiveProgressConfigsSpec::isReceived() const {
    auto* today = LMemory::SharedInstance()->dailyActive();
    return today && today->isReceived(expect());
}

LDailyActiveProgressConfigsSpec::State LDailyActiveProgressConfigsSpec::getState() const {
    // Received is tested first, because a box that was opened normally still meets its score and
    // would otherwise show as completed.
    if (isReceived()) return STATE_RECEIVED;
    return isCompleted() ? STATE_COMPLETED : STATE_LOCKED;
}

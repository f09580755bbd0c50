/*
 * Ranks the daily tasks by what the player can do with them now. Progress and claims are read from
 * LMemory at each call, so the order can change between two calls of getAllSpecs. The reward
 * previews and the forward page are parsed once per row, in parseRow.
 */
#include "Classes/specs/LDailyActiveConfigsSpec.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"
#include "Classes/utils/ForwardPage.h"

namespace {

// The declaration order is the sort order, because these values are compared as numbers.
enum Urgency { TO_CLAIM, TO_DO, CLAIMED };

Urgency urgencyOf(const LDailyActiveConfigsSpec* task) {
    if (task->isReceived()) return CLAIMED;
    return task->isCompleted() ? TO_CLAIM : TO_DO;
}

}  // namespace

int sort_daily_active_configs(const LDailyActiveConfigsSpec* a, const LDailyActiveConfigsSpec* b) {
    return specs::order({{urgencyOf(a), urgencyOf(b)}, {a->rank(), b->rank()}, {a->id(), b->id()}});
}

void LDailyActiveConfigsSpec::parseRow(const LSpecsResultSet& row) {
    lutils::parse_forward_page(forward_page(), row.text("forward_page"));
    rewards(LComplexReward::parsePreviews(row.text("reward")));
}

Array<LDailyActiveConfigsSpec> LDailyActiveConfigsSpec::getAllSpecs() {
    return specs::sorted(getRecords(), sort_daily_active_configs);
}

unsigned LDailyActiveConfigsSpec::getTotalScore() {
    unsigned total = 0;
    // A task with times 3 and score 10 adds 30, whatever the player has done so far.
    for (auto* task : getAllSpecs()) total += task->times() * task->score();
    return total;
}

bool LDailyActiveConfigsSpec::isCompleted() const {
    return times() <= LMemory::SharedInstance()->getDailyActiveTaskProgress(id());
}

bool LDailyActiveConfigsSpec::isReceived() const {
    // Without a record of the day, no task counts as received.
    auto* today = LMemory::SharedInstance()->dailyActive();
    return today && today->isTaskReceived(id());
}

LReward* LDailyActiveConfigsSpec::getFirstReward() const {
    auto* first = rewards().first();
    return first ? first->reward() : nullptr;
}

/*
 * Holds the day's activity score and task counters and answers which rewards can be claimed. One
 * table ties each JSON key to its counter, and both parsing and the lookup by task type go through
 * it, so its order is part of the logic. Claimed milestones and tasks arrive as comma-separated
 * text and are kept as number lists. The reward check combines these lists with the counters and
 * the config specs.
 */
#include "Classes/module/LUserDailyActive.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LDailyActiveConfigsSpec.h"
#include "Classes/specs/LDailyActiveProgressConfigsSpec.h"
#include "mlib/c++/mlib_utils.h"

namespace {

// Pairs a JSON key with a pointer to the member that stores its count, so one loop can fill all
// the counters.
struct TaskCounter {
    const char* key;
    Property<unsigned> LUserDailyActive::*count;
};

/// By task type, from 1.
constexpr TaskCounter TASK_COUNTERS[] = {
    {"t_camp_normal", &LUserDailyActive::t_camp_normal},
    {"t_camp_elite", &LUserDailyActive::t_camp_elite},
    {"t_camp_special", &LUserDailyActive::t_camp_special},
    {"t_arena", &LUserDailyActive::t_arena},
    {"t_money_tree", &LUserDailyActive::t_money_tree},
    {"t_ramen", &LUserDailyActive::t_ramen},
    {"t_cards_duel", &LUserDailyActive::t_cards_duel},
    {"t_world_boss", &LUserDailyActive::t_world_boss},
    {"t_influence_refresh", &LUserDailyActive::t_influence_refresh},
    {"t_donate_energy", &LUserDailyActive::t_donate_energy},
    {"t_spirit_explore", &LUserDailyActive::t_spirit_explore},
    {"t_battle_cry_refresh", &LUserDailyActive::t_battle_cry_refresh},
    {"t_mount_explore", &LUserDailyActive::t_mount_explore},
    {"t_mount_train", &LUserDailyActive::t_mount_train},
    {"t_buy_energy", &LUserDailyActive::t_buy_energy},
    {"t_brave_arena", &LUserDailyActive::t_brave_arena},
    {"t_dreamland", &LUserDailyActive::t_dreamland},
    {"t_peak_arena", &LUserDailyActive::t_peak_arena},
    {"t_camp_hero", &LUserDailyActive::t_camp_hero},
};

}  // namespace

void LUserDailyActive::parseJson(JsonView json, bool notify) {
    // The old day is saved before it is overwritten, and the event goes out last, so listeners see
    // the new day's values.
    const unsigned oldDay = lastUpdate();
    lastUpdate(json["last_update"].asUInt());
    progress(json["progress"].asUInt());
    parseReceived(received(), json["received"].asString());
    parseReceived(task_received(), json["task_received"].asString());
    for (const auto& [key, count] : TASK_COUNTERS) (this->*count)(json[key].asUInt());
    if (notify && lastUpdate() != oldDay)
        LMemory::SharedInstance()->dispatchEvent(LMemory::EVENT_DAILY_ACTIVE_DATE_CHANGED);
}

int LUserDailyActive::parseReceived(std::vector<unsigned>& list, const std::string& text) {
    // Cleared before the empty check, so an empty text also drops the old claims. "3,7" gives the
    // list 3, 7.
    list.clear();
    if (text.empty()) return -1;
    for (const auto& number : mlib::split_string(text, ",")) list.push_back(mlib::value_from_string<unsigned>(number));
    return 0;
}

unsigned LUserDailyActive::taskProgress(unsigned taskType) const {
    // Types start at 1 and the table at 0, so type 4 reads entry 3, t_arena. The range check keeps
    // type 0 from wrapping to a huge index.
    return taskType >= 1 && taskType <= std::size(TASK_COUNTERS) ? (this->*TASK_COUNTERS[taskType - 1].count)() : 0;
}

bool LUserDailyActive::isReceived(unsigned expect) const {
    return std::find(received().begin(), received().end(), expect) != received().end();
}

bool LUserDailyActive::isTaskReceived(unsigned taskId) const {
    return std::find(task_received().begin(), task_received().end(), taskId) != task_received().end();
}

// Milestones compare the score with the value they expect, which also identifies them in the
// claimed list. Tasks compare their own counter with the required times; the task's id serves as
// its task type, so the ids must match the table's order.
bool LUserDailyActive::hasRewardCanReceive() const {
    for (auto* milestone : LDailyActiveProgressConfigsSpec::getAllSpecs())
        if (progress() >= milestone->expect() && !isReceived(milestone->expect())) return true;
    for (auto* task : LDailyActiveConfigsSpec::getAllSpecs())
        if (taskProgress(task->id()) >= task->times() && !isTaskReceived(task->id())) return true;
    return false;
}

float LUserDailyActive::getTotalProgress() const {
    const double totalScore = LDailyActiveConfigsSpec::getTotalScore();
    // A score of 60 out of 120 gives 0.5. The share isn't capped at 1, and it is 0 when the tasks
    // earn nothing.
    return totalScore > 0 ? static_cast<float>(progress() / totalScore) : 0;
}

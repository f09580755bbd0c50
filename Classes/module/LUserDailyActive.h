#pragma once

#include <string>
#include <vector>

#include "Classes/module/LData.h"

/// Today's activeness: the score, a counter for each daily task, and which rewards were claimed.
class LUserDailyActive : public LData<LUserDailyActive> {
public:
    /// With `notify`, a change of day is announced on the client state.
    void parseJson(JsonView json, bool notify = false);
    /// Refills a list from comma-separated text. Returns 0, or -1 for an empty text.
    static int parseReceived(std::vector<unsigned>& list, const std::string& text);

    Property<unsigned> lastUpdate;
    Property<unsigned> progress;
    Property<std::vector<unsigned>> received;       ///< milestones, by the score they expect
    Property<std::vector<unsigned>> task_received;  ///< task ids

    // In the order of the task types 1 to 19.
    Property<unsigned> t_camp_normal;
    Property<unsigned> t_camp_elite;
    Property<unsigned> t_camp_special;
    Property<unsigned> t_arena;
    Property<unsigned> t_money_tree;
    Property<unsigned> t_ramen;
    Property<unsigned> t_cards_duel;
    Property<unsigned> t_world_boss;
    Property<unsigned> t_influence_refresh;
    Property<unsigned> t_donate_energy;
    Property<unsigned> t_spirit_explore;
    Property<unsigned> t_battle_cry_refresh;
    Property<unsigned> t_mount_explore;
    Property<unsigned> t_mount_train;
    Property<unsigned> t_buy_energy;
    Property<unsigned> t_brave_arena;
    Property<unsigned> t_dreamland;
    Property<unsigned> t_peak_arena;
    Property<unsigned> t_camp_hero;

    /// The counter of a task type; 0 for an unknown type.
    unsigned taskProgress(unsigned taskType) const;
    bool isReceived(unsigned expect) const;
    bool isTaskReceived(unsigned taskId) const;
    bool hasRewardCanReceive() const;
    /// The score as a share of all that the tasks can earn.
    float getTotalProgress() const;
};

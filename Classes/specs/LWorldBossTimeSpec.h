#pragma once

#include "Classes/specs/SpecTable.h"

#include <ctime>
#include <utility>

/// One window of the world boss's weekly schedule, on the server's wall clock.
class LWorldBossTimeSpec : public SpecTable<LWorldBossTimeSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "world_boss_time"};
    using SpecTable::SpecTable;

    struct Status {
        bool running = false;
        int seconds = 0;  ///< until the running fight ends, or else until the next one starts
        unsigned bossId = 0;
        bool extended = false;  ///< today's last window is over, but a boss met in it may still be alive
    };

    Column<unsigned> id{this, "id"};
    Column<unsigned> day{this, "day"};                   ///< 1 is Monday, 7 Sunday
    Column<std::string> start_time{this, "start_time"};  ///< HHMM
    Column<std::string> end_time{this, "end_time"};      ///< HHMM
    Column<unsigned> boss_id{this, "boss_id"};

    static Status isStartWorldBoss();
    /// 0 while a fight runs, and when none starts today or tomorrow.
    static int timeLeftForWorldBossStart();
    /// Start and end of today's first window that has begun; (0, 0) before it.
    static std::pair<std::time_t, std::time_t> getNextBossTime();
    static LWorldBossTimeSpec* getDataByDay() { return nullptr; }
};

#pragma once

#include <ctime>
#include <string>

#include "Classes/module/LData.h"

/// The extra admissions bought on one day for one limited stage.
class LUserDailyStageAdmission : public LData<LUserDailyStageAdmission> {
public:
    /// Unlike the other daily records this one announces nothing, whatever `notify` says.
    void parseJson(JsonView json, bool notify = false);
    /// Reads a day written as yyyymmdd; "0" or an empty text leaves `out` alone.
    static void parseTime(const std::string& text, std::tm* out);

    Property<unsigned> campaign;
    Property<unsigned> stage;
    Property<unsigned> type;
    Property<unsigned> buy_count;
    Property<unsigned> last_update;             ///< yyyymmdd
    Property<unsigned> last_update_time_stamp;  ///< the midnight that starts that day; 0 without a day

    bool isExpired() const;
};

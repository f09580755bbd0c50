/*
 * Selects growth fund steps by id and checks whether a named table exists in the same database.
 */
#include "Classes/specs/LGrowthFundConfigSpec.h"

#include "Classes/specs/SpecDatabase.h"

Array<LGrowthFundConfigSpec> LGrowthFundConfigSpec::getGemsById(unsigned id) {
    return selectBy(&LGrowthFundConfigSpec::id, id);
}

bool LGrowthFundConfigSpec::checkSpecExist(const std::string& table) const {
    return SpecDatabase(getDBPath()).hasTable(table);
}

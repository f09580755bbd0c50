#pragma once

#include "Classes/specs/SpecTable.h"

#include <map>
#include <utility>

/// One breakthrough level of a mount.
class LMountPromoteSpec : public SpecTable<LMountPromoteSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "mount_promote"};
    using SpecTable::SpecTable;

    Column<unsigned> level{this, "level"};
    Column<int> mountSpeed{this, "mount_speed"};  ///< the speed it requires
    Column<int> promoteCost{this, "promote_cost"};
    Column<unsigned> promoteType{this, "promote_type"};
    Column<unsigned> promoteValue{this, "promote_value"};  ///< in ten-thousandths

    /// The highest level read so far.
    static inline unsigned max_level = 0;

    /// Null until LConfig::onAllConfigsLoaded has run.
    static LMountPromoteSpec* getSpec(unsigned level);
    /// The total of the bonus that the next level raises, before and after; (0, 0) at the last level.
    static std::pair<unsigned, unsigned> getCurAndNextTotalPromoteValue(unsigned level);
    /// The bonus by promotion type that a mount of this breakthrough level and talent has.
    static std::map<unsigned, float> getBuff(unsigned level, unsigned talent);

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

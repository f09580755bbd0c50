#pragma once

#include <string>

#include "Classes/module/LData.h"

/// One battle cry of a spirit: a bonus whose level and value each grow towards a cap (0: no cap).
class LBattlecry : public LData<LBattlecry> {
public:
    void parseJson(JsonView json);

    Property<unsigned> type;
    Property<unsigned> level;
    Property<unsigned> max_level;
    Property<unsigned> value;
    Property<unsigned> max_value;
    Property<bool> refresh;  ///< the placeholder of an empty slot

    bool isLevelMaxed() const { return max_level() != 0 && level() >= max_level(); }
    bool isValueMaxed() const { return max_value() != 0 && value() >= max_value(); }
    bool isMaxed() const { return isLevelMaxed() && isValueMaxed(); }
    /// The label that follows the battle cry's name.
    std::string getLevelOfLocalized() const;
};

#pragma once

#include "Classes/module/LData.h"

#include <vector>

/// The player's progress in one growth fund.
class LUserGrowthFund : public LData<LUserGrowthFund> {
public:
    enum Type : unsigned { BOUGHT = 1, SERVER_WIDE = 2 };

    void parseJson(JsonView json);
    /// Null keeps the list held.
    void parseReceived(JsonView list);

    Property<unsigned> record_id;
    Property<unsigned> user_id;
    Property<unsigned> type;                   ///< A Type.
    Property<std::vector<unsigned>> received;  ///< The levels, or numbers of buyers, of the tiers already claimed.
    Property<bool> canReceive;
};

#pragma once

#include "Classes/specs/SpecTable.h"

/// An occasion on which the player is offered a custom gift pack.
class LCustomGiftPackTriggerSpec : public SpecTable<LCustomGiftPackTriggerSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "custom_giftpack_trigger"};
    using SpecTable::SpecTable;

    Column<unsigned> id{this, "id"};
    Column<unsigned> success{this, "success"};  ///< non-zero when the occasion is a success

    static LCustomGiftPackTriggerSpec* getSpecByID(unsigned id);
};

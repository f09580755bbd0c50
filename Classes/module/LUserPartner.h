#pragma once

#include "Classes/module/LData.h"

/// The player's progress with one pair bond.
class LUserPartner : public LData<LUserPartner> {
public:
    void parseJson(JsonView json);

    Property<unsigned> userId;
    Property<unsigned> partnerId;
    Property<unsigned> exp;

    /// The bonus at the level that `exp` reaches.
    unsigned value() const;
};

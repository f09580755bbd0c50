#pragma once

#include <json/value.h>

#include "Classes/module/LData.h"

/// One fight of the cross-server tournament.
class LPVPRecord : public LData<LPVPRecord> {
public:
    void parseJson(JsonView json);

    Property<unsigned> recordId;
    Property<unsigned> player1;
    Property<unsigned> player2;
    /// Each entrant's details as sent, of any shape: read them through `JsonView`.
    Property<Json::Value> info1;
    Property<Json::Value> info2;
    Property<unsigned> round;
    Property<bool> isWon;  ///< by `player1`
};

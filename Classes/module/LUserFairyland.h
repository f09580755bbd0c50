#pragma once

#include "Classes/module/LData.h"

/// The fairyland run under way.
class LUserFairyland : public LData<LUserFairyland> {
public:
    void parseJson(JsonView json);

    Property<unsigned> floor;
    Property<unsigned> legion;  ///< the place on the floor's path
    Property<unsigned> result;
    Property<unsigned> status;  ///< 0 when there is no run
};

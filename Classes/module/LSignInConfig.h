#pragma once

#include "Classes/module/LData.h"

#include <string>

/// One day of the sign-in calendar.
class LSignInConfig : public LData<LSignInConfig> {
public:
    void parseJson(JsonView json);

    Property<unsigned> year;
    Property<unsigned> month;
    Property<unsigned> day;
    Property<std::string> rewardDesc;  ///< A reward text.
    Property<bool> isVip;
};

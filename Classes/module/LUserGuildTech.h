#pragma once

#include "Classes/module/LData.h"

class LGuildTechConfigSpec;

/// The level that a player has reached in one guild technology.
class LUserGuildTech : public LData<LUserGuildTech> {
public:
    void parseJson(JsonView json);
    /// Replaces all that the client state holds, unless the list is null.
    static void updateDatas(JsonView list);
    /// Refreshes the held record in place, or adds it.
    static LUserGuildTech* updateItemData(JsonView json);

    /// The row in force for the player, capped by the research building; null without a guild that has one.
    static LGuildTechConfigSpec* getGuildTechConfigSpec(unsigned type);

    Property<unsigned> user_id;
    Property<unsigned> type;
    Property<unsigned> level;
};

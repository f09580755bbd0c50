#pragma once

#include "Classes/module/LData.h"

/// The highest level of a boss family that the guild has killed.
class LGuildBossKilledMaxLevel : public LData<LGuildBossKilledMaxLevel> {
public:
    void parseJson(JsonView json);
    /// Replaces all that the client state holds, unless the list is null.
    static void updateDatas(JsonView list);
    /// Refreshes the held record in place, or adds it.
    static LGuildBossKilledMaxLevel* updateItemData(JsonView json);

    Property<unsigned> guild_id;
    Property<unsigned> family;
    Property<unsigned> level;
};

#pragma once

#include "Classes/module/LData.h"

/// Tells the player that a boss was activated at an altar, until they have looked at it.
class LUserGuildBossNotify : public LData<LUserGuildBossNotify> {
public:
    void parseJson(JsonView json);
    /// Replaces all that the client state holds, unless the list is null.
    static void updateDatas(JsonView list);
    /// Refreshes the held record in place, or adds it.
    static LUserGuildBossNotify* updateItemData(JsonView json);

    bool isActive() const { return active() != 0; }
    void ignoreActive() { active(0); }

    Property<unsigned> user_id;
    Property<unsigned> altar;
    Property<unsigned> active;
};

#pragma once

#include "Classes/module/LOtherUser.h"

/// A player's request to join; its guildId is the guild applied to.
class LGuildApplication : public LOtherUser {
public:
    static constexpr unsigned STATUS_PENDING = 0;

    static LGuildApplication* create() { return make<LGuildApplication>(); }
    static LGuildApplication* createWithJson(JsonView json) { return createParsed<LGuildApplication>(json); }
    void parseJson(JsonView json);
    /// Replaces the client state's applications with the pending ones, unless the list is null.
    static void updateDatas(JsonView list);

    Property<unsigned> recordId;
    Property<unsigned> timestamp;
    Property<unsigned> status;
};

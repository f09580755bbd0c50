#pragma once

#include "Classes/module/GuildRole.h"
#include "Classes/module/LOtherUser.h"

/// A member of the player's guild.
class LGuildMember : public LOtherUser {
public:
    static LGuildMember* create() { return make<LGuildMember>(); }
    static LGuildMember* createWithJson(JsonView json) { return createParsed<LGuildMember>(json); }
    void parseJson(JsonView json);
    /// The new member that an accepted applicant becomes.
    static LGuildMember* createWithOtherUser(const LOtherUser* other);

    bool isFounder() const { return role() == GUILD_ROLE_FOUNDER; }

    Property<unsigned> role;          ///< A GuildRole_t.
    Property<int> offlineTime;        ///< Whole days since last online.
    Property<unsigned> contribution;  ///< What is left to spend.
    Property<unsigned> totalContribution;
    Property<unsigned> contributionToday;
};

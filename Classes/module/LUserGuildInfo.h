#pragma once

#include "Classes/module/GuildRole.h"
#include "Classes/module/LData.h"

#include <string>

/// The player's own membership.
class LUserGuildInfo : public LData<LUserGuildInfo> {
public:
    void parseJson(JsonView json);

    bool isFounder() const { return hasRole(GUILD_ROLE_FOUNDER); }
    bool isConsultant() const { return hasRole(GUILD_ROLE_CONSULTANT); }
    bool isElite() const { return hasRole(GUILD_ROLE_ELITE); }

    Property<unsigned> userId;
    Property<unsigned> guildId;       ///< 0 while in no guild.
    Property<unsigned> role;          ///< A GuildRole_t.
    Property<unsigned> contribution;  ///< What is left to spend.
    Property<unsigned> totalContribution;
    Property<std::string> readEvents;  ///< Record ids of the log entries read, joined by commas.

private:
    bool hasRole(GuildRole_t wanted) const { return guildId() != 0 && role() == wanted; }
};

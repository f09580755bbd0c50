#pragma once

/// A member's rank in the guild. The client only shows or hides actions by it; the server decides.
enum GuildRole_t : unsigned {
    GUILD_ROLE_MEMBER = 0,
    GUILD_ROLE_ELITE = 1,
    GUILD_ROLE_FOUNDER = 10,
    GUILD_ROLE_CONSULTANT = 11,
};

// The guild's buildings, its treasury, its technologies and its badges. Every action checks membership and role here.

#include "devserver/Module.h"
#include "devserver/modules/Guilds.h"

namespace server {
namespace guilds {
namespace {

const Action badgeIds("guild.get_badge_ids",
                      [](Call& call) { call.reply["badge_ids"] = requireGuild(call.player())["badges"]; });

}  // namespace
}  // namespace guilds
}  // namespace server

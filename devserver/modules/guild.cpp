#include "devserver/Module.h"

namespace server {
namespace {

constexpr Code HAS_NO_GUILD{20009};

const Action isJoin("guild.is_join", [](Call& call) {
    require(call.player().state("guild_info").get("guild_id", 0).asInt() != 0, HAS_NO_GUILD);
});

const Action getInfo("user.get_guildinfo", [](Call& call) {
    call.reply["info"] = object({{"user_id", call.player().id()}, {"guild_id", 0}});
});

// Every client asks for these two when it enters the game, in a guild or not.
const Action getMembers("guild.get_members", [](Call& call) { call.reply["members"] = array(); });
const Action getChat("guild.get_guild_chat_messages", [](Call& call) { call.reply["guildchatmessages"] = array(); });

}  // namespace
}  // namespace server

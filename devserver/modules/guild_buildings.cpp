// The guild's buildings, its treasury, its technologies and its badges. Every action checks membership and role here.

#include "devserver/Module.h"
#include "devserver/modules/Guilds.h"

namespace server {
namespace guilds {
namespace {

enum Currency { CASH = 1, COIN = 2 };

/// Each unit of coin or cash is a point of the member's contribution and of the guild's wealth.
const Action donate("guild.donate", [](Call& call) {
    Player& player = call.player();
    Value& guild = requireGuild(player);
    const int units = call.number("a", 1, 100000);
    const int currency = call.number("t", CASH, COIN);
    const int unit = config::number(currency == CASH ? "guild.donate_cash" : "guild.donate_coin");
    require(unit > 0, Code::NotAllowed, "donations are closed");
    charge(player, currency == CASH ? Reward::cash(units * unit) : Reward::coin(units * unit));
    Value& info = player.state("guild_info");
    add(info["contribution"], units);
    add(info["total_contribution"], units);
    add(info["contribution_today"], units);
    add(guild["wealth"], units);
    call.reply["guild"] = describe(guild);
    call.reply["info"] = info;
    call.sendUser();
});

const Action badgeIds("guild.get_badge_ids",
                      [](Call& call) { call.reply["badge_ids"] = requireGuild(call.player())["badges"]; });

}  // namespace
}  // namespace guilds
}  // namespace server

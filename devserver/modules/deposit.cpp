// What the store's purchases lead to: the month card's daily cash.

#include "devserver/Module.h"

namespace server {
namespace {

const Action monthCardCash("user.receive_month_card_cash", [](Call& call) {
    Player& player = call.player();
    require(player.hasMonthCard(), Code::NotAllowed, "no month card");
    Value& daily = player.daily();
    require(!daily["has_received_cash"].asBool(), Code::ClaimedToday, "the month card's cash is claimed");
    daily["has_received_cash"] = true;
    call.reply["rewards"] = grant(player, Reward::cash(config::number("monthcard_diamond")));
    call.reply["has_received"] = true;
    call.sendDaily();
});

}  // namespace
}  // namespace server

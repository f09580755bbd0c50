// What the store's purchases lead to: the month card's daily cash and the packs of the deposits' total.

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

/// The pack's own reward is granted, whatever reward the client names.
const Action depositGiftPack("user.receive_deposit_giftpack", [](Call& call) {
    Player& player = call.player();
    const Row& pack = tables::row("deposit_giftpack_configs WHERE id = ?", call.number("giftpack"));
    Value& achievements = player.achievements();
    Value& received = achievements["receive_deposit_giftpack"];
    const Value id = pack["id"];
    require(std::find(received.begin(), received.end(), id) == received.end(), Code::NotAllowed, "received");
    const bool earned = pack["is_first_pay"] ? player.profile()["is_paid"].asBool()
                                             : achievements["total_cash_deposit"].asInt() >= pack["expected"];
    require(earned, Code::NotAllowed, "not earned");
    received.append(id);
    call.reply["rewards"] = grant(player, drawPack(pack["reward_id"]));
    call.sendUser();
    player.push("achievement");
});

}  // namespace
}  // namespace server

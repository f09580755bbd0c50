/*
 * Stores the request's changes in the player's formation first, then builds the boss fight's team
 * from it, so omitted fields keep their earlier values.
 */
#include "devserver/modules/BossFights.h"

#include <algorithm>

#include "devserver/game/Formation.h"

namespace server {

battle::Team bossAttackers(Call& call, Player& player) {
    if (call.has("band")) arrange(player, player.formation(), call.numbers("band"));
    // A sent -1 becomes 0, which below means no helper.
    if (call.has("fpos")) player.formation()["friend_pos"] = std::max(call.number("fpos", -1, SLOT_COUNT), 0);
    battle::Team heroes = battle::playerTeam(player);
    const int position = player.formation()["friend_pos"].asInt();
    const int helperId = call.has("f") ? call.number("f") : 0;
    // When no helper is found or the place is taken, the team goes on unchanged.
    if (auto helper = Player::find(helperId);
        helper && helperId != player.id() && position != 0 && !heroes.at(position)) {
        const Value& captain = helper->cards().at(helper->formation()["captain"].asInt());
        heroes.fighters.push_back(battle::heroFighter(*helper, captain, position));
    }
    return heroes;
}

}  // namespace server

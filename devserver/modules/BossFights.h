#pragma once

#include "devserver/Module.h"
#include "devserver/battle/Battle.h"

namespace server {

/// The player's team against a boss, as a boss fight's request sends it: the "band" and the helper's place "fpos" go
/// into the main formation; a helper "f" lends his captain to an empty place. Any player whom the team check offered
/// may lend one, as in the campaign.
battle::Team bossAttackers(Call& call, Player& player);

}  // namespace server

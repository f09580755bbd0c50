#pragma once

#include <string>
#include <vector>

#include "devserver/game/Rewards.h"

namespace server {

/// Puts a mail into the player's state("mails"), oldest first, and tells the client. `mail` has the members that the
/// client reads ("type", "subject", "body" ...); its id, addressee and time are filled in.
Value& sendMail(Player& player, Value mail, const Rewards& attachments = {});

/// Adds a line to every player's ticker. Type 1 shows its first parameter as it stands.
void broadcast(int type, const std::vector<std::string>& parameters);
/// The latest lines whose id is above that one.
Value broadcastsAfter(int recordId);

}  // namespace server

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace server {

class Call;

using Handler = std::function<void(Call&)>;

/// Who may reach a handler, and how.
enum class Door { Signed, Open, Control, Page };

void addHandler(Door door, const std::string& name, Handler handler);
const Handler* findHandler(Door door, const std::string& name);
/// Names that were given a second handler, which is ignored. There should be none.
const std::vector<std::string>& repeatedHandlers();

/// Defining a constant of one of the types below adds its handler to the server.
template <Door door>
struct Registration {
    Registration(const std::string& name, Handler handler) { addHandler(door, name, std::move(handler)); }
};

/// A game request, such as "card.upgrade", from a player with a valid token.
using Action = Registration<Door::Signed>;
/// A game request that needs no token and has no player.
using OpenAction = Registration<Door::Open>;
/// POST /control/NAME.
using Control = Registration<Door::Control>;
/// GET /pages/NAME. It answers with `reply["html"]`.
using Page = Registration<Door::Page>;

}  // namespace server

#pragma once

#include <string>

namespace server {

/// How this server was started.
struct Settings {
    std::string address;  ///< "http://127.0.0.1:PORT"
    std::string dataFolder;
    std::string contentFolder;  ///< the tables and the card art
    std::string passwordSalt;
    /// What a control call must show; the server does not start without one.
    std::string controlSecret;
};

inline Settings settings;

/// The game servers that the remote configuration lists. An account has a player of its own on each, but all players
/// share one world.
inline constexpr int SERVER_COUNT = 3;
inline constexpr int RECOMMENDED_SERVER = 1;

}  // namespace server

#pragma once

#include <string>

/// Values that differ from one installation to the next. The host supplies them before the game starts.
namespace engine::settings {

/// Scheme, host and port of the remote configuration server, without a closing slash.
inline constexpr const char* REMOTE_CONFIG_SERVER = "remote_config_server";
/// The salt of password hashes, shared with the game server.
inline constexpr const char* PASSWORD_SALT = "password_salt";
/// The install tracker's app key.
inline constexpr const char* TRACKER_KEY = "tracker_key";

/// Yields "" for a setting that was not supplied.
std::string get(const std::string& name);
void set(const std::string& name, const std::string& value);

}  // namespace engine::settings

#pragma once

#include <optional>
#include <string>

/// Protects secrets at rest with AES-GCM, under a random key that only the device's owner can read.
namespace engine::keyStore {

/// The file of the key that the game's own secrets are sealed with.
inline constexpr const char* DEVICE_KEY = "device.key";

/// The secret, sealed, as Base64 text. Yields "" when no key can be kept; never the secret itself. Another key file,
/// in the same folder, keeps what must not share the fate of the game's key.
std::string encrypt(const std::string& secret, const std::string& keyFile = DEVICE_KEY);

/// The secret, or nothing for a text that this device did not seal or that was altered since.
std::optional<std::string> decrypt(const std::string& sealed, const std::string& keyFile = DEVICE_KEY);

/// Whether the text has the form of a sealed secret, whichever key sealed it.
bool looksSealed(const std::string& text);

}  // namespace engine::keyStore

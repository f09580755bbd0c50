#pragma once

#include <optional>
#include <string>

/// Protects secrets at rest with AES-GCM, under a random key that only the device's owner can read.
namespace engine::keyStore {

/// The secret, sealed, as Base64 text. Yields "" when no key can be kept; never the secret itself.
std::string encrypt(const std::string& secret);

/// The secret, or nothing for a text that this device did not seal or that was altered since.
std::optional<std::string> decrypt(const std::string& sealed);

}  // namespace engine::keyStore

#pragma once

#include <string>

/// Texts under text keys that outlive the process, kept in the writable path. Rendering thread only.
namespace engine::userDefaults {

bool has(const std::string& key);
std::string getString(const std::string& key, const std::string& fallback = "");
void setString(const std::string& key, const std::string& value);

/// Writes the changes in one step: a crash leaves the old store or the new one, never a mixture.
bool flush();

}  // namespace engine::userDefaults

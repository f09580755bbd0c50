#pragma once

#include <string>
#include <utility>
#include <vector>

namespace support {

/// An archive of names and their bytes. Uncompressed unless asked, so that a test can find and damage an entry.
std::string zipOf(const std::vector<std::pair<std::string, std::string>>& contents, bool deflates = false);

}  // namespace support

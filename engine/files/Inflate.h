#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Unpacks a zlib or gzip stream. Yields "" for a broken or cut-off one, and for one that unpacks beyond 256 MiB.
std::string inflate(std::string_view packed);

}  // namespace engine

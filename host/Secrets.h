#pragma once

#include <string>

namespace host {

/// Lowercase hexadecimal digits from the system's entropy, not from the engine's seeded random source: what they open
/// must not be guessable.
std::string unguessableHex(size_t digits);

}  // namespace host

#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace engine {

/// The platform's log. Any thread may write to it.
namespace log {

enum class Level { Debug, Info, Warning, Error };

using Sink = std::function<void(Level, const std::string& line)>;

/// Sends the log elsewhere and returns the sink that it replaces. An empty sink stands for the standard one, which
/// prints warnings and errors, and everything when CARDBATTLE_VERBOSE is set.
Sink setSink(Sink sink);

const char* nameOf(Level level);
void write(Level level, const std::string& line);

[[gnu::format(printf, 1, 2)]] void debug(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void info(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void warning(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* pattern, ...);

}  // namespace log

/// An assertion that the game survives: logs an error with the caller's place when the condition fails, and returns it.
bool expect(bool condition, const char* message, std::source_location place = std::source_location::current());

}  // namespace engine

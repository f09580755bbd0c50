/*
 * Formats log lines and hands them, one at a time, to the installed sink or to stderr. The
 * functions for the single levels all end in `write`, which shares one lock with `setSink`, so a
 * sink is not swapped by another thread in the middle of a line. A failed `expect` goes the same
 * way as an error.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/base/Text.h"

namespace engine {
namespace log {
namespace {

struct Output {
    // Recursive because the sink runs under the lock: a sink that logs enters `write` again on the
    // same thread and would block itself on a plain mutex.
    std::recursive_mutex mutex;
    Sink sink;
};

/// Never destroyed: workers may log while the process exits.
Output& output() {
    static auto* instance = new Output;
    return *instance;
}

void print(Level level, const std::string& line) {
    // Read once, at the first line printed here; later changes to the environment have no effect.
    static const bool verbose = std::getenv("CARDBATTLE_VERBOSE") != nullptr;
    if (verbose || level >= Level::Warning) std::fprintf(stderr, "%s %s\n", nameOf(level), line.c_str());
}

}  // namespace

Sink setSink(Sink sink) {
    std::lock_guard lock(output().mutex);
    return std::exchange(output().sink, std::move(sink));
}

const char* nameOf(Level level) {
    // Indexed by the value of the level, so the order must follow `Level`.
    constexpr const char* NAMES[] = {"DEBUG", "INFO", "WARNING", "ERROR"};
    return NAMES[static_cast<int>(level)];
}

void write(Level level, const std::string& line) {
    std::lock_guard lock(output().mutex);
    output().sink ? output().sink(level, line) : print(level, line);
}

// A macro, because `va_start` must stand in the variadic function itself. The line is formatted
// before `write` takes the lock.
#define DEFINE_LOG_FUNCTION(name, level)              \
    void name(const char* pattern, ...) {             \
        va_list arguments;                            \
        va_start(arguments, pattern);                 \
        write(level, formatList(pattern, arguments)); \
        va_end(arguments);                            \
    }

DEFINE_LOG_FUNCTION(debug, Level::Debug)
DEFINE_LOG_FUNCTION(info, Level::Info)
DEFINE_LOG_FUNCTION(warning, Level::Warning)
DEFINE_LOG_FUNCTION(error, Level::Error)

}  // namespace log

bool expect(bool condition, const char* message, std::source_location place) {
    if (condition) return true;
    // Keeps what follows the last slash, so engine/base/Log.cpp is logged as Log.cpp.
    const char* slash = std::strrchr(place.file_name(), '/');
    log::error("%s:%u: assertion failed in %s: %s", slash ? slash + 1 : place.file_name(), place.line(),
               place.function_name(), message);
    return false;
}

}  // namespace engine

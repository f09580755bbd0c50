#pragma once

#include "mlib/c++/TextFormat.h"

#include <iosfwd>
#include <string>

namespace mlib {

enum class MLogLevel { Debug = 10, Info = 20, Warning = 30, Error = 40, Fatal = 50 };

/// The program's logger: stamps a message with time, level, thread and place and hands it to the system log.
/// Any thread may use it. Call it through `logInfo`, `logWarning`, `logError` and `logFatal`.
class MLogger {
public:
    static MLogger* SharedInstance();
    /// `stream` is the console of platforms without a system log; this one has such a log.
    explicit MLogger(std::ostream& stream) : stream_(stream) {}

    void log(MLogLevel level, const std::string& message, const char* file, long line);

private:
    [[maybe_unused]] std::ostream& stream_;
    const bool stripsDirectories_ = true;
    const MLogLevel minimumLevel_ = MLogLevel::Info;
};

/// A log text that notes where it was written.
struct LogText {
    LogText(std::string text, const char* file = __builtin_FILE(), long line = __builtin_LINE())
        : text(std::move(text)), file(file), line(line) {}
    LogText(const char* text, const char* file = __builtin_FILE(), long line = __builtin_LINE())
        : text(text), file(file), line(line) {}

    /// With arguments the text is a `format_text` format; without, it is logged as it stands.
    void log(MLogLevel level, FormatArgs args) const;

    std::string text;
    const char* file;
    long line;
};

/// `logError("Field " + name + " is missing")` or `logError("card %u of %s", id, name)`.
template <class... Args>
void logInfo(const LogText& text, const Args&... args) {
    text.log(MLogLevel::Info, {FormatArg(args)...});
}
template <class... Args>
void logWarning(const LogText& text, const Args&... args) {
    text.log(MLogLevel::Warning, {FormatArg(args)...});
}
template <class... Args>
void logError(const LogText& text, const Args&... args) {
    text.log(MLogLevel::Error, {FormatArg(args)...});
}
template <class... Args>
void logFatal(const LogText& text, const Args&... args) {
    text.log(MLogLevel::Fatal, {FormatArg(args)...});
}

}  // namespace mlib

/*
 * Turns a message into one line with time, level, thread and place, and passes it to the system
 * log. `LogText::log` fills in arguments first and then calls the shared logger, which drops
 * levels below its minimum.
 */
#include "mlib/c++/MLogger.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

namespace mlib {
namespace {

// All labels are ten characters wide, so what follows them lines up.
const char* labelOf(MLogLevel level) {
    switch (level) {
        case MLogLevel::Debug: return "   DEBUG: ";
        case MLogLevel::Info: return "    INFO: ";
        case MLogLevel::Warning: return " WARNING: ";
        case MLogLevel::Error: return "   ERROR: ";
        case MLogLevel::Fatal: return " *FATAL*: ";
    }
    // Reached only by a value that is none of the enumerators.
    return "   TRACE: ";
}

/// The system log filters by its own levels, so it has to know how grave a line is.
engine::log::Level systemLevelOf(MLogLevel level) {
    // Fatal is written as Error too, and Debug as Info.
    if (level >= MLogLevel::Error) return engine::log::Level::Error;
    return level >= MLogLevel::Warning ? engine::log::Level::Warning : engine::log::Level::Info;
}

void writeTimeOfDay(std::ostream& out) {
    const auto millis = engine::clock::nowMillis();
    const std::tm time = engine::clock::localTime(millis / 1000);
    // Milliseconds are padded to three digits: 7 ms after 09:30:05 reads "093005.007".
    out << std::put_time(&time, "%H%M%S") << '.' << std::setfill('0') << std::setw(3) << millis % 1000;
}

}  // namespace

MLogger* MLogger::SharedInstance() {
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static auto* instance = new MLogger(std::cout);
    return instance;
}

void MLogger::log(MLogLevel level, const std::string& message, const char* file, long line) {
    if (level < minimumLevel_) return;
    std::string_view place = file ? file : "";
    // Without a slash `rfind` gives npos, and npos + 1 is 0, so the whole name stays.
    if (stripsDirectories_) place.remove_prefix(place.rfind('/') + 1);

    std::ostringstream text;
    writeTimeOfDay(text);
    text << " | " << labelOf(level) << " {8" << std::this_thread::get_id() << '}' << place << '[' << line
         << "]: " << message;
    // The system log serialises its writers and ends the line.
    engine::log::write(systemLevelOf(level), text.str());
}

void LogText::log(MLogLevel level, FormatArgs args) const {
    MLogger::SharedInstance()->log(level, args.size() == 0 ? text : format_args(text, args), file, line);
}

}  // namespace mlib

/*
 * Replaces the log's sink for the lifetime of an object and gives the earlier one back at the end.
 * Overlapping captures must therefore end in the reverse order of their creation.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace support {

/// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture()
        : previous_(engine::log::setSink([this](engine::log::Level level, const std::string& line) {
              std::lock_guard lock(mutex_);
              text_ += line + '\n';
              if (level >= engine::log::Level::Error) errors_.push_back(line);
          })) {}
    ~LogCapture() { engine::log::setSink(previous_); }

    /// Every line of every level.
    std::string text() const {
        std::lock_guard lock(mutex_);
        return text_;
    }
    std::vector<std::string> errors() const {
        std::lock_guard lock(mutex_);
        return errors_;
    }

private:
    // Guards both collections, since lines may come from a worker's thread.
    mutable std::mutex mutex_;
    std::string text_;
    std::vector<std::string> errors_;
    // Must stay the last member: its initialiser installs the sink, which may use the members
    // above at once.
    engine::log::Sink previous_;
};

}  // namespace support

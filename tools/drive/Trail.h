#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace drive {

/// Things that happened, of which a script can claim each once: log lines, sounds, calls to the phone.
/// Any thread may add to it.
class Trail {
public:
    void add(std::string entry) {
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(entry));
    }

    /// Removes the first entry that fits the pattern and tells whether there was one.
    bool claim(const std::string& pattern);

    std::vector<std::string> unclaimed() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }

    void clear() {
        std::lock_guard lock(mutex_);
        entries_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

}  // namespace drive

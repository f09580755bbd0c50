/*
 * Searches and erases under one lock, so the iterator stays valid and two equal entries can
 * satisfy two claims.
 */
#include "tools/drive/Trail.h"

#include <algorithm>

#include "tools/drive/Script.h"

namespace drive {

bool Trail::claim(const std::string& pattern) {
    std::lock_guard lock(mutex_);
    const auto entry = std::find_if(entries_.begin(), entries_.end(), [&](auto& each) { return fits(each, pattern); });
    if (entry == entries_.end()) return false;
    entries_.erase(entry);
    return true;
}

}  // namespace drive

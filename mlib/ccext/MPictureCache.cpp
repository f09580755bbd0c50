/*
 * Keeps recently shown textures in one list, ordered by use, and drops the oldest when their
 * pixels exceed a budget. A lookup compares keys that include the state of the file on disk, so a
 * changed file misses and its old entry ages out.
 */
#include "mlib/ccext/MPictureCache.h"

#include <sys/stat.h>

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"

namespace mlib {
namespace {

/// 24 MB, or some eighty portraits.
constexpr float SHARED_PIXEL_BUDGET = 6e6;

/// An update may replace the file, or put another in front of it.
std::string keyOf(const std::string& file, bool gray) {
    const std::string path = engine::files::find(file);
    // Zeroed, so that a failed `stat` puts zeros into the key instead of garbage.
    struct stat status {};
    stat(path.c_str(), &status);
    return path + engine::format(" %d %lu %ld %ld.%ld", gray, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                                 status.st_mtim.tv_nsec);
}

}  // namespace

MPictureCache& MPictureCache::shared() {
    // Never deleted, so its textures are not released while the program's statics are torn down.
    static auto& cache = *new MPictureCache(SHARED_PIXEL_BUDGET);
    return cache;
}

MPictureCache::MPictureCache(float pixelBudget) : pixelBudget_(pixelBudget) {}

MPictureCache::~MPictureCache() = default;

engine::Texture* MPictureCache::get(const std::string& file, bool gray,
                                    const std::function<engine::Texture*()>& decode) {
    const std::string key = keyOf(file, gray);
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& it) { return it.key == key; });
    if (found != entries_.end()) {
        // Splicing moves the node without invalidating `found`, which is read right after.
        entries_.splice(entries_.begin(), entries_, found);
        return found->texture;
    }
    engine::Texture* texture = decode();
    if (!texture) return nullptr;
    entries_.push_front({key, texture});
    trim();
    return texture;
}

/// The newest picture stays, however large it is.
void MPictureCache::trim() {
    float pixels = 0;
    const auto excess = std::find_if(std::next(entries_.begin()), entries_.end(), [&](const Entry& entry) {
        pixels += entry.texture->size().width * entry.texture->size().height;
        return pixels > pixelBudget_;
    });
    entries_.erase(excess, entries_.end());
}

}  // namespace mlib

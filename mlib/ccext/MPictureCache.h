#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class Texture;
}

namespace mlib {

/// The downloaded pictures that were shown last. Decoding a portrait takes longer than a frame, and a screen shows
/// many.
class MPictureCache {
public:
    static MPictureCache& shared();

    explicit MPictureCache(float pixelBudget);
    ~MPictureCache();

    /// The texture of a file, made by `decode` unless it is at hand and the file has not changed. Null is not kept.
    engine::Texture* get(const std::string& file, bool gray, const std::function<engine::Texture*()>& decode);
    void clear() { entries_.clear(); }

private:
    struct Entry {
        std::string key;
        engine::Ref<engine::Texture> texture;
    };

    void trim();

    float pixelBudget_;
    /// The most recently used first.
    std::list<Entry> entries_;
};

}  // namespace mlib

#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {

class Image;

/// A picture that can be drawn. It holds nothing of OpenGL: the renderer uploads it when it first shows.
class Texture : public Object {
public:
    /// Shares the image, which must not change afterwards. Null for a null image.
    static Texture* create(Image* image);
    /// Bypasses the cache. A PNG is only measured now and decoded on first use. Null, with an error, on failure.
    static Texture* load(const std::string& file);

    explicit Texture(Image* image);
    Texture(std::string path, Size size);
    ~Texture() override;

    Size size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }
    /// The pixels, for reading. Null when the file turns out to be broken.
    const Image* image();
    /// Never repeats within the process.
    std::uint64_t id() const { return id_; }

private:
    std::uint64_t id_;
    Size size_;
    std::string undecodedPath_;
    Ref<Image> image_;
};

/// Textures by file name, or by any key for those made in memory.
class TextureCache {
public:
    static TextureCache& shared();

    /// The texture of a file, loaded on first use. Null when it is missing or broken, which is logged once.
    Texture* load(const std::string& file);
    /// Null when nothing is cached under the key.
    Texture* find(const std::string& key) const;
    /// Caches a texture of the image, replacing what the key held.
    Texture* add(const std::string& key, Image* image);
    void remove(const std::string& key);
    /// Drops the textures that nothing else holds.
    void removeUnused();
    void clear();

private:
    std::unordered_map<std::string, Ref<Texture>> textures_;
    /// The length of each file that could not be loaded; 0 for a missing one.
    std::unordered_map<std::string, std::size_t> failures_;
};

}  // namespace engine

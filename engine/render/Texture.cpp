#include "engine/render/Texture.h"

#include <fstream>
#include <optional>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"

namespace engine {
namespace {

std::uint64_t nextId() {
    static std::uint64_t last = 0;
    return ++last;
}

/// The size that a PNG file's header states. Nothing for any other file.
std::optional<Size> measurePng(const std::string& path) {
    constexpr std::string_view START("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    char header[START.size() + 8];
    if (!std::ifstream(path, std::ios::binary).read(header, sizeof header)) return std::nullopt;
    if (std::string_view(header, START.size()) != START) return std::nullopt;

    const auto bigEndianAt = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(header[i]);
        return static_cast<float>(value);
    };
    const Size size{bigEndianAt(START.size()), bigEndianAt(START.size() + 4)};
    if (size.width > Image::MAX_SIDE || size.height > Image::MAX_SIDE) return std::nullopt;
    return size;
}

std::size_t lengthOf(const std::string& file) {
    return files::read(file).value_or("").size();
}

}  // namespace

Texture* Texture::create(Image* image) {
    return image ? make<Texture>(image) : nullptr;
}

Texture* Texture::load(const std::string& file) {
    const std::string path = files::find(file);
    if (const auto size = measurePng(path)) return make<Texture>(path, *size);
    return create(Image::load(file));
}

Texture::Texture(Image* image) : id_(nextId()), size_(image->size()), image_(image) {}

Texture::Texture(std::string path, Size size) : id_(nextId()), size_(size), undecodedPath_(std::move(path)) {}

Texture::~Texture() = default;

const Image* Texture::image() {
    if (undecodedPath_.empty()) return image_;
    image_ = Image::load(undecodedPath_);
    if (image_ && image_->size() != size_) {
        log::error("The image %s changed its size while in use", undecodedPath_.c_str());
        image_ = nullptr;
    }
    undecodedPath_.clear();
    return image_;
}

TextureCache& TextureCache::shared() {
    static auto& cache = *new TextureCache;
    return cache;
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* texture = find(file)) return texture;
    // A file that failed gets another try once it has changed, as it does when a download arrives.
    const auto failure = failures_.find(file);
    if (failure != failures_.end() && failure->second == lengthOf(file)) return nullptr;

    Texture* texture = Texture::load(file);
    if (texture) {
        textures_[file] = texture;
    } else {
        failures_[file] = lengthOf(file);
    }
    return texture;
}

Texture* TextureCache::find(const std::string& key) const {
    const auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

Texture* TextureCache::add(const std::string& key, Image* image) {
    Texture* texture = Texture::create(image);
    if (texture) textures_[key] = texture;
    return texture;
}

void TextureCache::remove(const std::string& key) {
    textures_.erase(key);
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& item) { return item.second->referenceCount() == 1; });
}

void TextureCache::clear() {
    textures_.clear();
    failures_.clear();
}

}  // namespace engine

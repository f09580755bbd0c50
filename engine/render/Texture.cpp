/*
 * Provides textures whose pixels come from memory, a file or a maker function, and caches them by
 * name. A file's pixels are usually decoded only when image asks for them, and may be dropped and
 * decoded again. DecodedFiles lists the file textures that hold pixels and drops the least
 * recently used beyond a byte budget, so code that sets or clears the image of a file texture must
 * keep that list in step.
 */
#include "engine/render/Texture.h"

#include <optional>
#include <utility>

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Prefetch.h"

namespace engine {
namespace {

std::uint64_t nextId() {
    // Ids start at 1 and are not reused, unlike the addresses of deleted textures.
    static std::uint64_t last = 0;
    return ++last;
}

std::size_t lengthOf(const std::string& file) {
    // A missing file counts as 0 bytes.
    return files::read(file).value_or("").size();
}

}  // namespace

/// The textures whose files are decoded, the one used last at the front.
class Texture::DecodedFiles {
public:
    static DecodedFiles& shared() {
        static auto& files = *new DecodedFiles;
        return files;
    }

    void use(Texture& texture) {
        if (texture.decodedFile_) {
            // Moving the node leaves the stored iterator valid.
            newestFirst_.splice(newestFirst_.begin(), newestFirst_, *texture.decodedFile_);
            return;
        }
        texture.decodedFile_ = newestFirst_.insert(newestFirst_.begin(), &texture);
        bytes_ += std::as_const(*texture.image_).bytes().size();
        keepWithinBudget();
    }

    void forget(Texture& texture) {
        if (!texture.decodedFile_) return;
        // Needs the image still in place, so callers clear image_ only afterwards.
        bytes_ -= std::as_const(*texture.image_).bytes().size();
        newestFirst_.erase(*texture.decodedFile_);
        texture.decodedFile_.reset();
    }

    void setBudget(std::size_t bytes) {
        budget_ = bytes;
        keepWithinBudget();
    }

    std::size_t bytes() const { return bytes_; }

private:
    /// The texture in use is the last to go, so the pixels that it has just handed out stay valid.
    void keepWithinBudget() {
        // With a budget of 100 and textures of 60, 30 and 40 used in that order, the total of 130
        // drops the first and leaves 70. One texture alone may exceed the budget.
        while (bytes_ > budget_ && newestFirst_.size() > 1) {
            Texture& oldest = *newestFirst_.back();
            forget(oldest);
            oldest.image_ = nullptr;
        }
    }

    std::list<Texture*> newestFirst_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = DEFAULT_FILE_PIXEL_BUDGET;
};

Texture* Texture::create(Image* image) {
    return image ? make<Texture>(image) : nullptr;
}

Texture* Texture::load(const std::string& file) {
    const std::string path = files::find(file);
    // Where measure knows the size, decoding waits; otherwise the image is loaded now for its size
    // and kept.
    if (const auto size = Image::measure(path)) return make<Texture>(path, *size);
    Image* image = Image::load(file);
    return image ? make<Texture>(path, image->size(), image) : nullptr;
}

Texture* Texture::made(Size size, Maker maker) {
    return maker ? make<Texture>(size, std::move(maker)) : nullptr;
}

void Texture::setFilePixelBudget(std::size_t bytes) {
    DecodedFiles::shared().setBudget(bytes);
}

std::size_t Texture::filePixelBytes() {
    return DecodedFiles::shared().bytes();
}

Texture::Texture(Image* image) : id_(nextId()), size_(image->size()), image_(image) {}

Texture::Texture(std::string path, Size size, Image* decoded)
    : id_(nextId()), size_(size), path_(std::move(path)), image_(decoded) {
    if (image_) DecodedFiles::shared().use(*this);
}

Texture::Texture(Size size, std::vector<std::uint8_t> whiteAlpha) : id_(nextId()), size_(size) {
    // Alpha of another size would be read past its end: such a texture has no pixels.
    if (whiteAlpha.size() == static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height))
        whiteAlpha_ = std::move(whiteAlpha);
}
Texture::Texture(Size size, Maker maker) : id_(nextId()), size_(size), maker_(std::move(maker)) {}

Texture::~Texture() {
    // The list holds plain pointers, so a dying texture has to leave it.
    DecodedFiles::shared().forget(*this);
}

Texture::Maker Texture::pixelSource() const {
    if (maker_) return maker_;
    // Copies the path, so the function can run without the texture, even after its end.
    return [path = path_]() -> std::optional<Image::Pixels> {
        const std::optional<std::string> bytes = files::read(path);
        return bytes ? Image::decodePixels(*bytes) : std::nullopt;
    };
}

const Image* Texture::image() {
    // Pixels given from memory have no source to reload, and a broken texture yields null at once.
    if ((path_.empty() && !maker_) || isBroken_) return image_;
    if (!image_) {
        // A prefetched file may be decoded already, or half-way.
        image_ = prefetch::take(*this);
        if (!image_ && maker_) {
            std::optional<Image::Pixels> pixels = maker_();
            if (pixels) image_ = Image::create(std::move(*pixels));
        } else if (!image_) {
            image_ = Image::load(path_);
        }
        // The size was given out before the pixels were decoded, so pixels of another size are
        // refused.
        if (image_ && image_->size() != size_) {
            log::error("The image %s changed its size while in use", path_.c_str());
            image_ = nullptr;
        }
        // A broken file is not read again.
        isBroken_ = !image_;
        if (isBroken_) return nullptr;
    }
    // What was made is kept, as any image made in memory.
    if (!path_.empty()) DecodedFiles::shared().use(*this);
    // For a file texture the pointer is only borrowed: decoding others later may push this image
    // out.
    return image_;
}

void Texture::adopt(Image* decoded) {
    // Pixels of the wrong size are ignored without marking the texture broken, so image can still
    // try by itself.
    if (!needsDecoding() || !decoded || decoded->size() != size_) return;
    image_ = decoded;
    if (!path_.empty()) DecodedFiles::shared().use(*this);
}

void Texture::releasePixels() {
    if (path_.empty() || !image_) return;
    // Has to come before the image is cleared, as forget subtracts its bytes.
    DecodedFiles::shared().forget(*this);
    image_ = nullptr;
}

TextureCache& TextureCache::shared() {
    static auto& cache = *new TextureCache;
    return cache;
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* texture = find(file)) return texture;
    // A file that failed gets another try once it has changed, as it does when a download arrives.
    const auto failure = failures_.find(file);
    // A file missing at first is noted with 0; once 5000 bytes have arrived the lengths differ and
    // it is loaded again. The same length counts as unchanged.
    if (failure != failures_.end() && failure->second == lengthOf(file)) return nullptr;

    Texture* texture = Texture::load(file);
    if (texture) {
        textures_[file] = texture;
        prefetch::expect(texture);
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
    // A count of 1 is the cache's own reference. Frames hold their texture too, so one used by
    // cached frames stays until the frame cache lets go of them.
    std::erase_if(textures_, [](const auto& item) { return item.second->referenceCount() == 1; });
}

void TextureCache::clear() {
    textures_.clear();
    // Forgetting the failures gives files that did not load another try.
    failures_.clear();
}

}  // namespace engine

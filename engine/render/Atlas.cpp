#include "engine/render/Atlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr std::size_t PAGE_AREA = PAGE_SIDE * PAGE_SIDE;
constexpr int MAX_PACKED_SIDE = 1024;
constexpr int MAX_PACKED_AREA = 512 * 512;
/// Each packed picture repeats its edge this far, so that filtering never reads a neighbour.
constexpr int BORDER = 1;
constexpr int SHELF_STEP = 8;
/// The white square at the top left of every page.
constexpr int WHITE_SIDE = 4;
/// Large pictures that the last frame did not draw are dropped once all of them together exceed this many pixels.
constexpr std::size_t LARGE_AREA_BUDGET = 4 * PAGE_AREA;

GLuint createTexture(int width, int height, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

/// The given pixels of the image with alpha multiplied in, inside a border that repeats their edge.
std::vector<std::uint8_t> premultiplied(const Image& image, int left, int top, int width, int height, int border) {
    std::vector<std::uint8_t> result(std::size_t(width + 2 * border) * (height + 2 * border) * Image::BYTES_PER_PIXEL);
    const std::uint8_t* pixels = image.bytes().data();
    std::uint8_t* out = result.data();
    for (int y = -border; y < height + border; ++y) {
        const std::size_t rowStart = std::size_t(top + std::clamp(y, 0, height - 1)) * image.width() + left;
        for (int x = -border; x < width + border; ++x, out += Image::BYTES_PER_PIXEL) {
            const int column = x < 0 ? 0 : x < width ? x : width - 1;
            const std::uint8_t* in = pixels + (rowStart + column) * Image::BYTES_PER_PIXEL;
            for (int channel = 0; channel < 3; ++channel) out[channel] = (in[channel] * in[3] + 127) / 255;
            out[3] = in[3];
        }
    }
    return result;
}

}  // namespace

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    return (key.textureId * 8191 + key.region.x) * 8191 + key.region.y;
}

std::optional<Atlas::Region> Atlas::Page::allocate(int width, int height) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool suits = shelf.height >= height && shelf.height <= height + height / 2 + SHELF_STEP;
        if (suits && shelf.filled + width <= PAGE_SIDE && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best) {
        const int top = shelves.back().y + shelves.back().height;
        const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
        if (top + shelfHeight > PAGE_SIDE) return std::nullopt;
        best = &shelves.emplace_back(Shelf{top, shelfHeight, 0});
    }
    best->filled += width;
    return Region{best->filled - width, best->y, width, height};
}

Atlas::Atlas() = default;

Atlas::~Atlas() {
    dropPages();
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.placement.texture);
}

void Atlas::beginFrame() {
    // Shelves waste some room, so a page is counted as full at two thirds.
    const std::size_t pagesNeeded = liveArea_ / (PAGE_AREA * 2 / 3) + 1;
    const bool muchIsStale = packedArea_ > liveArea_ + liveArea_ / 4;
    if (pages_.size() > pagesNeeded && muchIsStale) dropPages();
    if (largeArea_ > LARGE_AREA_BUDGET) dropStaleLargePictures();
    liveArea_ = 0;
    ++frame_;
}

std::optional<Atlas::Placement> Atlas::place(Texture& texture, const Rect& source) {
    const Size size = texture.size();
    const int left = static_cast<int>(std::clamp(source.origin.x, 0.0f, size.width));
    const int top = static_cast<int>(std::clamp(source.origin.y, 0.0f, size.height));
    const int right = static_cast<int>(std::ceil(std::clamp(source.origin.x + source.size.width, 0.0f, size.width)));
    const int bottom = static_cast<int>(std::ceil(std::clamp(source.origin.y + source.size.height, 0.0f, size.height)));
    const Region region{left, top, right - left, bottom - top};
    if (region.width <= 0 || region.height <= 0) return std::nullopt;

    const Key key{texture.id(), region};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        const Image* image = texture.image();
        if (!image) return std::nullopt;
        const bool isSmall =
            std::max(region.width, region.height) <= MAX_PACKED_SIDE && region.width * region.height <= MAX_PACKED_AREA;
        found = entries_.emplace(key, isSmall ? pack(*image, region) : uploadAlone(*image, region)).first;
    }

    Entry& entry = found->second;
    if (entry.isPacked && entry.lastFrame != frame_) liveArea_ += region.width * region.height;
    entry.lastFrame = frame_;
    Placement placement = entry.placement;
    placement.u += (source.origin.x - left) * placement.uPerPixel;
    placement.v += (source.origin.y - top) * placement.vPerPixel;
    return placement;
}

Atlas::Placement Atlas::white(unsigned preferredTexture) {
    constexpr float CENTER = WHITE_SIDE / 2.0f / PAGE_SIDE;
    for (const Page& page : pages_) {
        if (page.texture == preferredTexture) return {page.texture, CENTER, CENTER};
    }
    return {(pages_.empty() ? addPage() : pages_.back()).texture, CENTER, CENTER};
}

Atlas::Entry Atlas::pack(const Image& image, const Region& region) {
    const int width = region.width + 2 * BORDER, height = region.height + 2 * BORDER;
    // Only the newest page is filled: pictures that first show together are likely to be drawn together.
    std::optional<Region> slot = pages_.empty() ? std::nullopt : pages_.back().allocate(width, height);
    if (!slot) slot = addPage().allocate(width, height);

    const auto pixels = premultiplied(image, region.x, region.y, region.width, region.height, BORDER);
    glBindTexture(GL_TEXTURE_2D, pages_.back().texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x, slot->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    packedArea_ += region.width * region.height;

    constexpr float PIXEL = 1.0f / PAGE_SIDE;
    return {{pages_.back().texture, (slot->x + BORDER) * PIXEL, (slot->y + BORDER) * PIXEL, PIXEL, PIXEL}, 0, true};
}

Atlas::Entry Atlas::uploadAlone(const Image& image, const Region& region) {
    const auto pixels = premultiplied(image, region.x, region.y, region.width, region.height, 0);
    largeArea_ += std::size_t(region.width) * region.height;
    return {
        {createTexture(region.width, region.height, pixels.data()), 0, 0, 1.0f / region.width, 1.0f / region.height}};
}

Atlas::Page& Atlas::addPage() {
    const GLuint texture = createTexture(PAGE_SIDE, PAGE_SIDE, nullptr);
    const std::vector<std::uint8_t> white(WHITE_SIDE * WHITE_SIDE * Image::BYTES_PER_PIXEL, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, WHITE_SIDE, WHITE_SIDE, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    return pages_.emplace_back(Page{texture, {Shelf{0, SHELF_STEP, WHITE_SIDE}}});
}

void Atlas::dropPages() {
    for (Page& page : pages_) glDeleteTextures(1, &page.texture);
    pages_.clear();
    std::erase_if(entries_, [](const auto& item) { return item.second.isPacked; });
    packedArea_ = 0;
}

void Atlas::dropStaleLargePictures() {
    std::erase_if(entries_, [this](const auto& item) {
        const auto& [key, entry] = item;
        if (entry.isPacked || entry.lastFrame == frame_) return false;
        glDeleteTextures(1, &entry.placement.texture);
        largeArea_ -= std::size_t(key.region.width) * key.region.height;
        return true;
    });
}

}  // namespace engine

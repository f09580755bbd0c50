#include "engine/render/Atlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Alpha.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/render/Upload.h"

namespace engine {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr std::size_t PAGE_AREA = PAGE_SIDE * PAGE_SIDE;
constexpr int MAX_PACKED_SIDE = 1024;
constexpr int MAX_PACKED_AREA = 512 * 512;
/// Each packed picture repeats its edge this far, so that filtering never reads a neighbour.
constexpr int BORDER = 1;
/// A page with less room than this below its skyline is started afresh while it still has some.
constexpr int RESERVED_ROWS = PAGE_SIDE / 4;
/// The most pixels that packing a picture stages, border included: the widest of the largest.
constexpr std::size_t MOST_STAGED =
    MAX_PACKED_AREA + 2 * BORDER * (MAX_PACKED_SIDE + MAX_PACKED_AREA / MAX_PACKED_SIDE) + 4 * BORDER * BORDER;
/// The white square at the top left of every page.
constexpr int WHITE_SIDE = 4;
/// Beyond this many pixels in large pictures, those drawn longest ago are dropped: about seven full-screen backgrounds.
constexpr std::size_t LARGE_AREA_BUDGET = 3 * PAGE_AREA / 2;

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

/// A white pixel of that alpha, weighed by it: each channel is the alpha.
void whiteRow(const std::uint8_t* alpha, std::uint32_t* out, std::size_t count) {
    for (std::size_t at = 0; at < count; ++at) out[at] = alpha[at] * 0x01010101u;
}

}  // namespace

bool Atlas::Pixels::isWeighed() const {
    return image && (image->isOpaque() || image->isPremultiplied());
}

void Atlas::Pixels::copyRow(int y, int x, int count, std::uint32_t* out) const {
    const std::size_t start = std::size_t(y) * width + x;
    if (!image) return whiteRow(whiteAlpha->data() + start, out, count);
    const std::uint8_t* from = &image->bytes()[start * Image::BYTES_PER_PIXEL];
    if (isWeighed()) {
        std::memcpy(out, from, count * Image::BYTES_PER_PIXEL);
    } else {
        alpha::premultiplyRow(from, reinterpret_cast<std::uint8_t*>(out), count);
    }
}

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    return (key.textureId * 8191 + key.region.x) * 8191 + key.region.y;
}

bool Atlas::Page::isNearlyFull() const {
    constexpr int RESERVED_SIDE = RESERVED_ROWS + 2 * BORDER;
    return filledArea > std::size_t(PAGE_SIDE - RESERVED_ROWS) * PAGE_SIDE || !find(RESERVED_SIDE, RESERVED_SIDE);
}

std::optional<Atlas::Page::Place> Atlas::Page::find(int width, int height) const {
    // Where its foot is highest, then leftmost.
    std::optional<Place> best;
    for (std::size_t first = 0; first < skyline.size() && skyline[first].x + width <= PAGE_SIDE; ++first) {
        int y = 0;
        for (std::size_t under = first; under < skyline.size() && skyline[under].x < skyline[first].x + width; ++under)
            y = std::max(y, skyline[under].y);
        if (y + height <= PAGE_SIDE && (!best || y < best->y)) best = Place{first, y};
    }
    return best;
}

std::optional<Atlas::Region> Atlas::Page::allocate(int width, int height) {
    const std::optional<Place> best = find(width, height);
    if (!best) return std::nullopt;

    const int left = skyline[best->stretch].x, right = left + width, bestY = best->y;
    std::vector<Skyline>::iterator under = skyline.begin() + static_cast<std::ptrdiff_t>(best->stretch);
    std::vector<Skyline>::iterator past = under;
    for (; past != skyline.end() && past->x < right; ++past) {
        const int covered = std::min(past->x + past->width, right) - past->x;
        filledArea += std::size_t(covered) * (bestY + height - past->y);
    }
    // The last stretch under the picture may reach beyond it.
    const Skyline& last = past[-1];
    const std::optional<Skyline> rest =
        last.x + last.width > right ? std::optional(Skyline{right, last.y, last.x + last.width - right}) : std::nullopt;
    under = skyline.erase(under, past);
    under = skyline.insert(under, Skyline{left, bestY + height, width});
    if (rest) skyline.insert(under + 1, *rest);
    // Stretches at one level become one, so that the skyline stays short.
    for (std::size_t at = 1; at < skyline.size();) {
        if (skyline[at].y == skyline[at - 1].y) {
            skyline[at - 1].width += skyline[at].width;
            skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
            ++at;
        }
    }
    return Region{left, bestY, width, height};
}

Atlas::Atlas(SharedContext shared) : uploader_(std::move(shared)) {
    // Making a page takes several frames' time: the first two are made with the renderer, while the game is still
    // loading, and not in the middle of the first screen that it draws.
    while (sparePages_.size() < 2) sparePages_.push_back(createTexture(PAGE_SIDE, PAGE_SIDE, nullptr));
    // So is the room for staging the largest picture, which growing as larger ones came cleared each time.
    staging_.resize(MOST_STAGED);
}

Atlas::~Atlas() {
    uploader_.finish();
    emptyPages();
    glDeleteTextures(sparePages_.size(), sparePages_.data());
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.placement.texture);
}

void Atlas::beginFrame() {
    // Borders and the room lost under the skyline take a part, so a page is counted as full at three quarters.
    const std::size_t pagesNeeded = liveArea_ / (PAGE_AREA * 3 / 4) + 1;
    const std::size_t packed = packedArea();
    if (packed > liveArea_ + liveArea_ / 4 && pages_.size() > pagesNeeded) {
        startAfresh(false);
    } else if (packed > 2 * recentLiveArea() && pages_.size() == 1 && pagesNeeded == 1 &&
               pages_.back().isNearlyFull() && !sparePages_.empty()) {
        // Before the live pictures spill over into another page, which would split this frame's batches; only while
        // they need less than a page, so that the spare holds them. What one thin frame left out, such as the screen
        // under one that is opened and closed, is likely to come back: it still counts for a few frames.
        startAfresh(true);
    }
    if (largeArea_ > LARGE_AREA_BUDGET) dropLeastRecentLargePictures();
    std::copy_backward(earlierLiveAreas_.begin(), earlierLiveAreas_.end() - 1, earlierLiveAreas_.end());
    earlierLiveAreas_.front() = liveArea_;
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
        const bool isWhite = !texture.whiteAlpha().empty();
        const Pixels pixels{isWhite ? nullptr : texture.image(), &texture.whiteAlpha(), static_cast<int>(size.width)};
        if (!pixels.image && !isWhite) return std::nullopt;
        const bool isSmall =
            std::max(region.width, region.height) <= MAX_PACKED_SIDE && region.width * region.height <= MAX_PACKED_AREA;
        found = entries_.emplace(key, isSmall ? pack(pixels, region) : uploadAlone(pixels, region)).first;
        // The driver keeps a copy of a texture's pixels, so a picture that has one of its own whole has no more need
        // of its decoded file while it stays.
        if (!isSmall && region == Region{0, 0, static_cast<int>(size.width), static_cast<int>(size.height)})
            texture.releasePixels();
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

const std::uint32_t* Atlas::stage(const Pixels& pixels, const Region& region, int border) {
    const int width = region.width + 2 * border, height = region.height + 2 * border;
    staging_.resize(std::max(staging_.size(), std::size_t(width) * height));
    for (int y = 0; y < height; ++y) {
        const int row = region.y + std::clamp(y - border, 0, region.height - 1);
        std::uint32_t* first = &staging_[std::size_t(y) * width + border];
        std::uint32_t* end = first + region.width;
        pixels.copyRow(row, region.x, region.width, first);
        std::fill(first - border, first, *first);
        std::fill(end, end + border, end[-1]);
    }
    return staging_.data();
}

Atlas::Slot Atlas::allocate(const Region& region) {
    const int width = region.width + 2 * BORDER, height = region.height + 2 * BORDER;
    // Only the newest page is filled: pictures that first show together are likely to be drawn together.
    std::optional<Region> slot = pages_.empty() ? std::nullopt : pages_.back().allocate(width, height);
    if (!slot) slot = addPage().allocate(width, height);
    pages_.back().packedArea += std::size_t(region.width) * region.height;
    return {pages_.back().texture, *slot};
}

Atlas::Placement Atlas::placementIn(const Slot& slot) {
    constexpr float PIXEL = 1.0f / PAGE_SIDE;
    return {slot.texture, (slot.region.x + BORDER) * PIXEL, (slot.region.y + BORDER) * PIXEL, PIXEL, PIXEL};
}

Atlas::Entry Atlas::pack(const Pixels& pixels, const Region& region) {
    const Slot slot = allocate(region);
    const std::uint32_t* staged = stage(pixels, region, BORDER);
    glBindTexture(GL_TEXTURE_2D, slot.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.region.x, slot.region.y, slot.region.width, slot.region.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, staged);
    return {placementIn(slot), 0, true};
}

Atlas::Entry Atlas::uploadAlone(const Pixels& pixels, const Region& region) {
    largeArea_ += std::size_t(region.width) * region.height;
    // A white picture kept as its alpha is made white here; any other goes up on the uploader's thread.
    const unsigned texture = pixels.image ? uploader_.upload(*pixels.image, region)
                                          : createTexture(region.width, region.height, stage(pixels, region, 0));
    return {{texture, 0, 0, 1.0f / region.width, 1.0f / region.height}};
}

void Atlas::finishUploads() {
    uploader_.finish();
}

Atlas::Page& Atlas::addPage() {
    if (sparePages_.empty()) sparePages_.push_back(createTexture(PAGE_SIDE, PAGE_SIDE, nullptr));
    const GLuint texture = sparePages_.back();
    sparePages_.pop_back();
    glBindTexture(GL_TEXTURE_2D, texture);
    const std::vector<std::uint8_t> white(WHITE_SIDE * WHITE_SIDE * Image::BYTES_PER_PIXEL, 255);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, WHITE_SIDE, WHITE_SIDE, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    Page& page = pages_.emplace_back(Page{texture, {Skyline{0, 0, PAGE_SIDE}}});
    page.allocate(WHITE_SIDE, WHITE_SIDE);
    return page;
}

void Atlas::emptyPages() {
    for (const Page& page : pages_) sparePages_.push_back(page.texture);
    pages_.clear();
    std::erase_if(entries_, [](const auto& item) { return item.second.isPacked; });
}

void Atlas::startAfresh(bool isOnNewPage) {
    if (isOnNewPage) addPage();
    std::vector<Page> older(std::make_move_iterator(pages_.begin()), std::make_move_iterator(pages_.end() - 1));
    pages_.erase(pages_.begin(), pages_.end() - 1);
    const auto isOlder = [&older](unsigned texture) {
        return std::any_of(older.begin(), older.end(), [texture](const Page& page) { return page.texture == texture; });
    };

    // Copying inside the driver spares both the pixels' second trip and the need to keep them.
    GLint drawnTo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnTo);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    std::vector<decltype(entries_)::iterator> moving, lately;
    for (auto item = entries_.begin(); item != entries_.end(); ++item) {
        const Entry& entry = item->second;
        if (entry.isPacked && isOlder(entry.placement.texture))
            (entry.lastFrame == frame_ ? moving : lately).push_back(item);
    }
    // The tallest first, so that little room is lost under the skyline.
    const auto isTaller = [](const auto& a, const auto& b) { return a->first.region.height > b->first.region.height; };
    std::sort(moving.begin(), moving.end(), isTaller);
    for (const auto& item : moving) {
        if (!moveToNewestPage(item->second, item->first.region, framebuffer, true)) entries_.erase(item);
    }
    // What was drawn a moment before is likely to be drawn again: a screen closed over another, or the one under a
    // popup. The most recent come along while the newest page is less than half full, so that the next start afresh
    // is still a screen or so away.
    std::stable_sort(lately.begin(), lately.end(), isTaller);
    std::stable_sort(lately.begin(), lately.end(),
                     [](const auto& a, const auto& b) { return a->second.lastFrame > b->second.lastFrame; });
    for (const auto& item : lately) {
        const bool hasRoom = isOnNewPage ? pages_.back().filledArea < PAGE_AREA / 2 : !pages_.back().isNearlyFull();
        if (!hasRoom || !moveToNewestPage(item->second, item->first.region, framebuffer, false)) entries_.erase(item);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawnTo);
    glDeleteFramebuffers(1, &framebuffer);

    for (const Page& page : older) sparePages_.push_back(page.texture);
}

bool Atlas::moveToNewestPage(Entry& entry, const Region& region, unsigned framebuffer, bool mayAddPage) {
    // The source is read through a framebuffer, whose rows run in the same order as the texture's.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.placement.texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;

    std::optional<Slot> slot;
    if (mayAddPage) {
        slot = allocate(region);
    } else if (const auto room = pages_.back().allocate(region.width + 2 * BORDER, region.height + 2 * BORDER)) {
        pages_.back().packedArea += std::size_t(region.width) * region.height;
        slot = Slot{pages_.back().texture, *room};
    }
    if (!slot) return false;
    const int left = std::lround(entry.placement.u * PAGE_SIDE) - BORDER;
    const int top = std::lround(entry.placement.v * PAGE_SIDE) - BORDER;
    glBindTexture(GL_TEXTURE_2D, slot->texture);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, slot->region.x, slot->region.y, left, top, slot->region.width,
                        slot->region.height);
    entry.placement = placementIn(*slot);
    return true;
}

std::size_t Atlas::recentLiveArea() const {
    return std::max(liveArea_, *std::max_element(earlierLiveAreas_.begin(), earlierLiveAreas_.end()));
}

std::size_t Atlas::packedArea() const {
    std::size_t area = 0;
    for (const Page& page : pages_) area += page.packedArea;
    return area;
}

void Atlas::dropLeastRecentLargePictures() {
    std::vector<decltype(entries_)::iterator> stale;
    for (auto item = entries_.begin(); item != entries_.end(); ++item) {
        if (!item->second.isPacked && item->second.lastFrame != frame_) stale.push_back(item);
    }
    std::sort(stale.begin(), stale.end(),
              [](const auto& a, const auto& b) { return a->second.lastFrame < b->second.lastFrame; });
    for (const auto& item : stale) {
        if (largeArea_ <= LARGE_AREA_BUDGET) break;
        glDeleteTextures(1, &item->second.placement.texture);
        largeArea_ -= std::size_t(item->first.region.width) * item->first.region.height;
        entries_.erase(item);
    }
}

}  // namespace engine

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Upload.h"

namespace engine {

class Image;
class Texture;

/// The renderer's store of OpenGL textures. Small pictures share pages, so that a screen draws from one texture; when
/// stale ones have pushed the live ones over several pages it starts afresh, copying the live ones, and as many of
/// those drawn just before as leave room, into the newest page inside the driver. A large picture has a texture of its
/// own, which is the only copy of its pixels when it is a whole file; beyond a budget, those drawn longest ago are
/// dropped. Large pictures go up through the shared context, where there is one.
class Atlas {
public:
    /// Where a picture lies: its top left corner and the size of one of its pixels, in texture coordinates.
    struct Placement {
        unsigned texture = 0;
        float u = 0, v = 0;
        float uPerPixel = 0, vPerPixel = 0;
    };

    explicit Atlas(SharedContext shared = {});
    ~Atlas();
    Atlas(const Atlas&) = delete;

    /// Evicts what is stale. Placements hold from one call to the next.
    void beginFrame();
    /// Uploads that part of the texture if need be. Nothing when the texture has no pixels.
    std::optional<Placement> place(Texture& texture, const Rect& source);
    /// A white pixel, in `preferredTexture` when that is a page.
    Placement white(unsigned preferredTexture);
    /// Waits until the large pictures placed since the last call are in their textures, before they are drawn.
    void finishUploads();
    bool uploadsAside() const { return uploader_.isAside(); }

private:
    using Region = PixelRegion;
    struct Key {
        std::uint64_t textureId;
        Region region;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Placement placement;
        std::uint64_t lastFrame = 0;
        bool isPacked = false;
    };
    /// A packed picture's place in its page, border included.
    struct Slot {
        unsigned texture;
        Region region;
    };
    /// Where a page is filled down to, over a stretch of its width.
    struct Skyline {
        int x, y, width;
    };
    struct Page {
        unsigned texture = 0;
        /// From left to right, over the whole width. A picture goes where it reaches least far down, onto the
        /// stretches under it; what lies between them and its foot is lost.
        std::vector<Skyline> skyline;
        /// The pixels above the skyline, lost ones included.
        std::size_t filledArea = 0;
        /// The pixels of its pictures, borders left out.
        std::size_t packedArea = 0;
        std::optional<Region> allocate(int width, int height);
        /// When it has too little room left for a large picture.
        bool isNearlyFull() const;
        /// The first stretch under a picture and the row of its top.
        struct Place {
            std::size_t stretch;
            int y;
        };
        std::optional<Place> find(int width, int height) const;
    };

    /// A picture's pixels as they are read: a decoded image, or the alpha of a white picture.
    struct Pixels {
        const Image* image = nullptr;
        const std::vector<std::uint8_t>* whiteAlpha = nullptr;
        int width = 0;
        /// Whether an image's rows can be taken as they are: opaque, or weighed by their alpha already.
        bool isWeighed() const;
        /// Weighed by their alpha.
        void copyRow(int y, int x, int count, std::uint32_t* out) const;
    };

    /// The region with alpha multiplied in, inside a border that repeats its edge. Valid until the next call.
    const std::uint32_t* stage(const Pixels& pixels, const Region& region, int border);
    Entry pack(const Pixels& pixels, const Region& region);
    /// Room in the newest page, or in a new one.
    Slot allocate(const Region& region);
    static Placement placementIn(const Slot& slot);
    Entry uploadAlone(const Pixels& pixels, const Region& region);
    Page& addPage();
    void emptyPages();
    /// Keeps what the last frame drew, in the newest page or in a new one, and as much of what was drawn just before
    /// as fits; the older pages become spares.
    void startAfresh(bool isOnNewPage);
    /// Copies a picture into the newest page, or into another one after it when it may add one. False when the driver
    /// cannot, or there is no room.
    bool moveToNewestPage(Entry& entry, const Region& region, unsigned framebuffer, bool mayAddPage);
    /// Down to the budget, sparing those that the last frame drew.
    void dropLeastRecentLargePictures();

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<Page> pages_;
    /// The textures of emptied pages: making a new one takes several frames' time.
    std::vector<unsigned> sparePages_;
    std::vector<std::uint32_t> staging_;
    Uploader uploader_;
    std::uint64_t frame_ = 1;
    /// Pixels in the pages, and how many of them this frame has drawn.
    std::size_t packedArea() const;
    std::size_t liveArea_ = 0;
    /// What the frames before the last drew, the latest first.
    std::array<std::size_t, 2> earlierLiveAreas_{};
    /// The most that one of the last few frames drew.
    std::size_t recentLiveArea() const;
    std::size_t largeArea_ = 0;
};

}  // namespace engine

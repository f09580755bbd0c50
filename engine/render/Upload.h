#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image;

/// A second context of the graphics driver that shares the textures of the renderer's, for another thread.
struct SharedContext {
    /// Makes it current on the calling thread; false when it cannot be used there.
    std::function<bool()> attach;
    /// Lets go of it on the thread that attached it.
    std::function<void()> detach;
};

/// Part of an image in pixels, from its top left.
struct PixelRegion {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRegion&) const = default;
};

/// Copies the region of the image with its alpha multiplied in, unless it is already, inside a border that repeats its
/// edge, to `staging`, which grows as needed. Safe on any thread while the image does not change.
const std::uint32_t* stagePixels(const Image& image, const PixelRegion& region, int border,
                                 std::vector<std::uint32_t>& staging);

/// Fills textures of their own with large pictures on a thread that has a context shared with the renderer's, so that
/// copying them into the driver and weighing them by their alpha keep off the rendering thread, as a phone's loading
/// thread does. Without a shared context, or where it cannot be made current, a picture goes up on the caller's thread
/// as it is handed over.
class Uploader {
public:
    explicit Uploader(SharedContext context = {});
    ~Uploader();
    Uploader(const Uploader&) = delete;

    /// A new texture with the region of the image in it. The image is held, and must not change, until `finish`; the
    /// texture may be drawn from once `finish` has returned.
    unsigned upload(const Image& image, const PixelRegion& region);
    /// Waits until every picture handed over is in its texture.
    void finish();
    /// Whether the pictures go up on a thread of their own.
    bool isAside() const { return isAside_; }

private:
    struct Job {
        unsigned texture;
        const Image* image;
        PixelRegion region;
    };

    static void fill(const Job& job, std::vector<std::uint32_t>& staging);
    void work(const SharedContext& context);

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<Job> waiting_;
    std::size_t handedOver_ = 0, filled_ = 0;
    bool isStopping_ = false;
    bool isAside_ = false;
    /// Only counted on the caller's thread.
    std::vector<Ref<const Image>> held_;
    std::thread thread_;
};

}  // namespace engine

/*
 * Turns regions of images into GL textures, on a worker thread when a shared context can be
 * attached and on the caller's thread otherwise. `upload` makes the texture name at once and
 * either fills it there or queues a job. The worker takes the queue in batches, fills the textures
 * and counts them, and `finish` waits for that count to catch up. The mutex guards the queue, both
 * counters and the stop flag.
 */
#include "engine/render/Upload.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <future>

#include "engine/base/Log.h"
#include "engine/render/Alpha.h"
#include "engine/render/Image.h"

namespace engine {
// The region must be at least one pixel each way, since its edge pixels are read to fill the
// border. With a 4x2 region and a border of 1 the result is 6x4: rows 0 and 1 both come from the
// region's first row, rows 2 and 3 from its last. The pointer returned is into `staging` and holds
// only until that is next resized or refilled.
const std::uint32_t* stagePixels(const Image& image, const PixelRegion& region, int border,
                                 std::vector<std::uint32_t>& staging) {
    const int width = region.width + 2 * border, height = region.height + 2 * border;
    staging.resize(std::max(staging.size(), std::size_t(width) * height));
    const std::span<const std::uint8_t> bytes = image.bytes();
    for (int y = 0; y < height; ++y) {
        const std::size_t row = region.y + std::clamp(y - border, 0, region.height - 1);
        std::uint32_t* first = &staging[std::size_t(y) * width + border];
        std::uint32_t* end = first + region.width;
        const std::uint8_t* source = &bytes[(row * image.width() + region.x) * Image::BYTES_PER_PIXEL];
        if (image.isOpaque() || image.isPremultiplied()) {
            std::memcpy(first, source, region.width * Image::BYTES_PER_PIXEL);
        } else {
            alpha::premultiplyRow(source, reinterpret_cast<std::uint8_t*>(first), region.width);
        }
        std::fill(first - border, first, *first);
        std::fill(end, end + border, end[-1]);
    }
    return staging.data();
}

Uploader::Uploader(SharedContext context) {
    if (!context.attach) return;
    std::promise<bool> attached;
    std::future<bool> isAttached = attached.get_future();
    thread_ = std::thread([this, context = std::move(context), attached = std::move(attached)]() mutable {
        const bool isUsable = context.attach();
        attached.set_value(isUsable);
        if (!isUsable) return;
        work(context);
    });
    // Blocks until the worker has tried to attach, so `isAside_` is settled before the first
    // `upload`.
    isAside_ = isAttached.get();
    if (!isAside_) {
        thread_.join();
        log::info("Large pictures go up on the rendering thread: the shared context cannot be made current");
    }
}

// Jobs still queued are filled before the worker stops. `held_` is destroyed after the join, so
// their images last long enough.
Uploader::~Uploader() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void Uploader::fill(const Job& job, std::vector<std::uint32_t>& staging) {
    const Image& image = *job.image;
    const PixelRegion& region = job.region;
    // A large picture that is opaque, such as a background, or weighed as it was decoded goes up from its own rows,
    // neither copied nor weighed.
    const bool isWholeRows = region.x == 0 && region.width == image.width();
    // OpenGL ES 2.0 has no row length for uploads, so a region narrower than its image must first
    // be packed into staging.
    const void* pixels = (image.isOpaque() || image.isPremultiplied()) && isWholeRows
                             ? &image.bytes()[std::size_t(region.y) * image.width() * Image::BYTES_PER_PIXEL]
                             : static_cast<const void*>(stagePixels(image, region, 0, staging));
    glBindTexture(GL_TEXTURE_2D, job.texture);
    // Only level 0 is filled, so the default minifying filter, which wants mipmaps, would leave
    // the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, region.width, region.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

unsigned Uploader::upload(const Image& image, const PixelRegion& region) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    if (!isAside_) {
        std::vector<std::uint32_t> staging;
        fill({texture, &image, region}, staging);
        return texture;
    }
    // The job carries a bare pointer; this reference keeps the image alive until `finish`.
    held_.emplace_back(&image);
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back({texture, &image, region});
        ++handedOver_;
    }
    wake_.notify_one();
    return texture;
}

void Uploader::finish() {
    if (held_.empty()) return;
    {
        std::unique_lock lock(mutex_);
        // The totals are never reset: after 3 earlier pictures and 2 new ones, this waits for
        // `filled_` to reach 5.
        done_.wait(lock, [this] { return filled_ == handedOver_; });
    }
    held_.clear();
}

void Uploader::work(const SharedContext& context) {
    std::vector<std::uint32_t> staging;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return isStopping_ || !waiting_.empty(); });
        // The wait also ends on stopping, but only an empty queue ends the loop.
        if (waiting_.empty()) break;
        const std::vector<Job> jobs = std::exchange(waiting_, {});
        // Unlocked while filling, so that `upload` can queue more without waiting for the driver.
        lock.unlock();
        for (const Job& job : jobs) fill(job, staging);
        // The renderer's context may draw from the textures once the driver has them whole.
        glFinish();
        // Its own pixels are not kept between pictures: a large one is several megabytes.
        staging = {};
        lock.lock();
        filled_ += jobs.size();
        done_.notify_all();
    }
    lock.unlock();
    context.detach();
}

}  // namespace engine

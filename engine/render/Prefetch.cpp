#include "engine/render/Prefetch.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine::prefetch {
namespace {

using Result = std::optional<Image::Pixels>;

/// Decodes files, or makes pictures from them, on a few threads that live as long as the process, oldest request first,
/// so that the pictures of a new screen are decoded side by side. It only reads files and makes pixels: the images are
/// made on the thread that asked.
class Decoder {
public:
    static Decoder& shared() {
        static auto& decoder = *new Decoder;
        return decoder;
    }

    void add(std::uint64_t id, Texture::Maker make) {
        {
            std::lock_guard lock(mutex_);
            if (!jobs_.try_emplace(id, Job{std::move(make)}).second) return;
            queue_.push_back(id);
        }
        queued_.notify_one();
    }

    /// The decoded files, which are forgotten here.
    std::vector<std::pair<std::uint64_t, Result>> takeFinished() {
        std::vector<std::pair<std::uint64_t, Result>> finished;
        std::lock_guard lock(mutex_);
        for (auto job = jobs_.begin(); job != jobs_.end();) {
            if (job->second.state != State::Done) {
                ++job;
                continue;
            }
            finished.emplace_back(job->first, std::move(job->second.result));
            job = jobs_.erase(job);
        }
        return finished;
    }

    void awaitIdle() {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return queue_.empty() && decoding_ == 0; });
    }

    /// Waits for a file, which goes to the front of the queue if it is still waiting there: the rendering thread takes
    /// the pictures of a new screen as they come, and is kept free of decoding.
    Result take(std::uint64_t id) {
        std::unique_lock lock(mutex_);
        const auto job = jobs_.find(id);
        if (job == jobs_.end()) return std::nullopt;
        if (job->second.state == State::Queued) {
            std::erase(queue_, id);
            queue_.push_front(id);
            queued_.notify_one();
        }
        finished_.wait(lock, [&] { return job->second.state == State::Done; });
        Result result = std::move(job->second.result);
        jobs_.erase(job);
        return result;
    }

private:
    enum class State { Queued, Decoding, Done };
    struct Job {
        Texture::Maker make;
        State state = State::Queued;
        Result result;
    };

    /// A phone's other cores, but not all of them: the rendering thread and the network have theirs.
    static unsigned threadCount() {
        constexpr unsigned MOST = 3;
        const unsigned cores = std::thread::hardware_concurrency();
        return std::clamp(cores > 2 ? cores - 2 : 1, 1u, MOST);
    }

    Decoder() {
        Image::prepareDecoders();
        for (unsigned thread = threadCount(); thread > 0; --thread) std::thread([this] { work(); }).detach();
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            queued_.wait(lock, [this] { return !queue_.empty(); });
            const std::uint64_t id = queue_.front();
            queue_.pop_front();
            // A map's elements stay where they are while others come and go.
            Job& job = jobs_.at(id);
            job.state = State::Decoding;
            ++decoding_;
            const Texture::Maker make = job.make;
            lock.unlock();
            Result result = make();
            lock.lock();
            // A job that is being decoded is neither taken nor forgotten meanwhile.
            job.result = std::move(result);
            job.state = State::Done;
            --decoding_;
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable queued_, finished_;
    std::deque<std::uint64_t> queue_;
    std::map<std::uint64_t, Job> jobs_;
    int decoding_ = 0;
};

struct Request {
    Weak<Texture> texture;
    /// Loaded for a screen that is being built, rather than asked for.
    bool isLoaded = false;
};

/// Asked for since the last frame that was drawn.
std::map<std::uint64_t, Request>& requested() {
    static auto& byId = *new std::map<std::uint64_t, Request>;
    return byId;
}

void add(Texture* texture, bool isLoaded) {
    if (!texture) return;
    if (!texture->needsDecoding()) {
        // Asked for again while it has its pixels: they become the newest of the decoded files, so that those that
        // came meanwhile do not push them out before their turn.
        if (!texture->path().empty()) texture->image();
        return;
    }
    auto& waiting = requested();
    const auto [entry, isNew] = waiting.try_emplace(texture->id(), Request{texture, isLoaded});
    if (!isNew) entry->second.isLoaded &= isLoaded;
    // Where nothing draws, the requests of textures long gone would pile up.
    static std::size_t tidyAt = 0;
    if (waiting.size() < tidyAt) return;
    std::erase_if(waiting, [](const auto& item) { return !item.second.texture.get(); });
    tidyAt = std::max<std::size_t>(1024, 2 * waiting.size());
}

/// Handed to the decoder, and not yet to the texture.
std::map<std::uint64_t, Weak<Texture>>& underWay() {
    static auto& byId = *new std::map<std::uint64_t, Weak<Texture>>;
    return byId;
}

}  // namespace

void request(Texture* texture) {
    add(texture, false);
}

void expect(Texture* texture) {
    add(texture, true);
}

void requestTree(const Node* root) {
    if (!root) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(root)) request(sprite->texture());
    // A button's backgrounds, a panel's frame.
    if (const auto* sliced = dynamic_cast<const Scale9Sprite*>(root); sliced && sliced->frame())
        request(sliced->frame()->texture());
    for (const Ref<Node>& child : root->children()) requestTree(child.get());
}

void decodeRequested() {
    for (const auto& [id, request] : std::exchange(requested(), {})) {
        Texture* texture = request.texture;
        if (!texture || !texture->needsDecoding() || underWay().contains(id)) continue;
        // Only the cache holds a picture whose screen has gone before it was drawn.
        if (request.isLoaded && texture->referenceCount() == 1) continue;
        underWay()[id] = request.texture;
        Decoder::shared().add(id, texture->pixelSource());
    }
    if (underWay().empty()) return;
    for (auto& [id, result] : Decoder::shared().takeFinished()) {
        const auto entry = underWay().find(id);
        if (entry == underWay().end()) continue;
        Texture* texture = entry->second;
        underWay().erase(entry);
        // A broken file is left to the texture, which says so when it is drawn.
        if (texture && result) texture->adopt(Image::create(std::move(*result)));
    }
}

void awaitDecoding() {
    if (!underWay().empty()) Decoder::shared().awaitIdle();
}

Image* take(const Texture& texture) {
    const auto entry = underWay().find(texture.id());
    if (entry == underWay().end()) return nullptr;
    underWay().erase(entry);
    Result result = Decoder::shared().take(texture.id());
    return result ? Image::create(std::move(*result)) : nullptr;
}

}  // namespace engine::prefetch

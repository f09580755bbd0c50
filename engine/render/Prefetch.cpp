#include "engine/render/Prefetch.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine::prefetch {
namespace {

using Result = std::optional<Image::Pixels>;

/// Decodes files one at a time, oldest request first, on a thread that lives as long as the process. It only reads
/// files and makes pixels: the images are made on the thread that asked.
class Decoder {
public:
    static Decoder& shared() {
        static auto& decoder = *new Decoder;
        return decoder;
    }

    void add(std::uint64_t id, std::string path) {
        {
            std::lock_guard lock(mutex_);
            if (!jobs_.try_emplace(id, Job{std::move(path)}).second) return;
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
        finished_.wait(lock, [this] { return queue_.empty() && !isDecoding_; });
    }

    /// Waits for a file that is being decoded; one that is still in the queue leaves it, and yields nothing.
    Result take(std::uint64_t id) {
        std::unique_lock lock(mutex_);
        const auto job = jobs_.find(id);
        if (job == jobs_.end()) return std::nullopt;
        if (job->second.state == State::Queued) {
            std::erase(queue_, id);
            jobs_.erase(job);
            return std::nullopt;
        }
        finished_.wait(lock, [&] { return job->second.state == State::Done; });
        Result result = std::move(job->second.result);
        jobs_.erase(job);
        return result;
    }

private:
    enum class State { Queued, Decoding, Done };
    struct Job {
        std::string path;
        State state = State::Queued;
        Result result;
    };

    Decoder() {
        Image::prepareDecoders();
        std::thread([this] { work(); }).detach();
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            queued_.wait(lock, [this] { return !queue_.empty(); });
            Job& job = jobs_.at(queue_.front());
            queue_.pop_front();
            job.state = State::Decoding;
            isDecoding_ = true;
            const std::string path = job.path;
            lock.unlock();
            const std::optional<std::string> bytes = files::read(path);
            Result result = bytes ? Image::decodePixels(*bytes) : std::nullopt;
            lock.lock();
            // A job that is being decoded is neither taken nor forgotten meanwhile.
            job.result = std::move(result);
            job.state = State::Done;
            isDecoding_ = false;
            finished_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable queued_, finished_;
    std::deque<std::uint64_t> queue_;
    std::map<std::uint64_t, Job> jobs_;
    bool isDecoding_ = false;
};

/// Asked for since the last frame that was drawn.
std::map<std::uint64_t, Weak<Texture>>& requested() {
    static auto& byId = *new std::map<std::uint64_t, Weak<Texture>>;
    return byId;
}

/// Handed to the decoder, and not yet to the texture.
std::map<std::uint64_t, Weak<Texture>>& underWay() {
    static auto& byId = *new std::map<std::uint64_t, Weak<Texture>>;
    return byId;
}

}  // namespace

void request(Texture* texture) {
    if (texture && texture->needsDecoding()) requested()[texture->id()] = texture;
}

void requestTree(const Node* root) {
    if (!root) return;
    if (const auto* sprite = dynamic_cast<const Sprite*>(root)) request(sprite->texture());
    for (const Ref<Node>& child : root->children()) requestTree(child.get());
}

void decodeRequested() {
    for (const auto& [id, link] : std::exchange(requested(), {})) {
        Texture* texture = link;
        if (!texture || !texture->needsDecoding() || underWay().contains(id)) continue;
        underWay()[id] = link;
        Decoder::shared().add(id, texture->path());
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

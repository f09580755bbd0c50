/*
 * Finds frames by name, from sprite sheets held in a cache or else from whole image files.
 * loadSheet turns a sheet's property list into frames over one shared texture; readAhead can have
 * that list parsed earlier on a background thread. That thread handles only the lists, shared
 * under one mutex; frames and textures are made by the caller of loadSheet.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>

namespace engine {
namespace {

std::string imageOfSheet(const std::string& file, const Plist& sheet) {
    const std::string& named = sheet["image"].asString();
    // Without a named image, ui/menu.plist means ui/menu.png.
    return named.empty() ? file.substr(0, file.rfind('.')) + ".png" : imageBeside(file, named);
}

/// Reads and parses sheets' property lists, one after another, on a thread that lives as long as the process.
class SheetReader {
public:
    static SheetReader& shared() {
        // Is never destroyed, as the detached thread goes on using it until the process ends.
        static auto& reader = *new SheetReader;
        return reader;
    }

    static bool isStarted() { return isStarted_; }

    void add(const std::string& file) {
        {
            std::lock_guard lock(mutex_);
            // pending_ covers each stage until the list is taken, so a sheet asked for again
            // before that is not read twice.
            if (!pending_.insert(file).second) return;
            queue_.push_back(file);
        }
        queued_.notify_one();
    }

    /// The list read for a sheet asked for, waiting while it is read; one still waiting is read first. Nothing for
    /// one that was not asked for.
    std::optional<Plist> take(const std::string& file) {
        std::unique_lock lock(mutex_);
        if (const auto read = done_.find(file); read != done_.end()) return takeDone(read);
        if (!pending_.contains(file)) return std::nullopt;
        // A pending sheet that is not in the queue is being read at this moment, so only the wait
        // is left.
        if (const auto queued = std::find(queue_.begin(), queue_.end(), file); queued != queue_.end()) {
            queue_.erase(queued);
            queue_.push_front(file);
            queued_.notify_one();
        }
        read_.wait(lock, [&] { return done_.contains(file); });
        return takeDone(done_.find(file));
    }

    /// Forgets the lists read and not taken.
    void clear() {
        std::lock_guard lock(mutex_);
        // Sheets queued or being read stay pending, since the thread will still put them into
        // done_.
        for (const auto& [file, sheet] : done_) pending_.erase(file);
        done_.clear();
    }

private:
    SheetReader() {
        isStarted_ = true;
        std::thread([this] { work(); }).detach();
    }

    // The caller must hold the mutex. pending_ is erased first, because read->first is gone once
    // done_ drops the entry.
    std::optional<Plist> takeDone(std::unordered_map<std::string, Plist>::iterator read) {
        std::optional<Plist> sheet = std::move(read->second);
        pending_.erase(read->first);
        done_.erase(read);
        return sheet;
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            queued_.wait(lock, [this] { return !queue_.empty(); });
            const std::string file = std::move(queue_.front());
            queue_.pop_front();
            // Reading goes on without the lock, so others can add meanwhile. The file is then in
            // neither queue_ nor done_, but still in pending_, which makes take wait rather than
            // give up.
            lock.unlock();
            Plist sheet = Plist::load(file);
            lock.lock();
            // Whatever load gave is stored, even for an unreadable sheet, or a waiting take would
            // not end.
            done_[file] = std::move(sheet);
            // Wakes all, as each may wait for a different file.
            read_.notify_all();
        }
    }

    inline static std::atomic<bool> isStarted_ = false;
    std::mutex mutex_;
    std::condition_variable queued_, read_;
    std::deque<std::string> queue_;
    /// Queued, being read, or read and not taken yet.
    std::unordered_set<std::string> pending_;
    std::unordered_map<std::string, Plist> done_;
};

}  // namespace

std::string imageBeside(const std::string& file, const std::string& image) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so nothing is put before the
    // image.
    const std::string beside = file.substr(0, file.rfind('/') + 1) + image;
    return files::exists(beside) ? beside : image;
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, texture->bounds()) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return texture ? make<SpriteFrame>(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::named(const std::string& name) {
    if (name.empty()) return nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::shared().find(name)) return frame;
    Texture* texture = TextureCache::shared().load(name);
    // Is not put into the frame cache, so each such call makes a new frame over the cached
    // texture.
    return texture ? make<SpriteFrame>(texture, texture->bounds(), name) : nullptr;
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, std::string name)
    : texture_(texture), rect_(rect), name_(std::move(name)) {}

SpriteFrameCache& SpriteFrameCache::shared() {
    static auto& cache = *new SpriteFrameCache;
    return cache;
}

void SpriteFrameCache::readAhead(const std::string& file) {
    if (!sheets_.contains(file)) SheetReader::shared().add(file);
}

std::vector<std::string> SpriteFrameCache::loadSheet(const std::string& file) {
    if (const auto loaded = sheets_.find(file); loaded != sheets_.end()) return loaded->second;
    // Asking isStarted first keeps a program that never reads ahead from starting the thread.
    std::optional<Plist> readAhead = SheetReader::isStarted() ? SheetReader::shared().take(file) : std::nullopt;
    const Plist sheet = readAhead ? std::move(*readAhead) : Plist::load(file);
    if (!sheet) return {};
    if (!sheet["frames"].isDictionary()) {
        log::error("The sheet %s has no frames", file.c_str());
        return {};
    }
    if (sheet["frames"].items().empty()) return {};
    Texture* texture = TextureCache::shared().load(imageOfSheet(file, sheet));
    if (!texture) return {};

    std::vector<std::string> names;
    for (const Plist& frame : sheet["frames"].items()) {
        const std::vector<float> numbers = frame.asNumbers();
        if (numbers.size() != 4) {
            log::error("The sheet %s gives no rectangle for %s", file.c_str(), frame.key().c_str());
            continue;
        }
        const Rect rect{numbers[0], numbers[1], numbers[2], numbers[3]};
        // A name that another sheet has used is taken over; sprites keep the old frame through
        // their own references.
        frames_[frame.key()] = makeRef<SpriteFrame>(texture, rect, frame.key());
        names.push_back(frame.key());
    }
    // Recorded only now, so a sheet that failed above is tried again on the next call.
    return sheets_[file] = names;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    frames_[name] = frame;
}

void SpriteFrameCache::clear() {
    frames_.clear();
    sheets_.clear();
    if (SheetReader::isStarted()) SheetReader::shared().clear();
}

}  // namespace engine

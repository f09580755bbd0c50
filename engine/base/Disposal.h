#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

/// Frees what it is handed on a thread that lives as long as the process, for values whose freeing takes long enough to
/// be felt in a frame (large pixels, large parsed trees). Each kind of value has its thread, started at its first use.
template <class T>
class Disposal {
public:
    static Disposal& shared() {
        // Never destroyed: the thread may still be at work when the process ends.
        static auto& disposal = *new Disposal;
        return disposal;
    }

    void discard(T value) {
        {
            std::lock_guard lock(mutex_);
            waiting_.push_back(std::move(value));
            if (!hasThread_) {
                hasThread_ = true;
                std::thread([this] { work(); }).detach();
            }
        }
        wake_.notify_one();
    }

private:
    Disposal() = default;

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !waiting_.empty(); });
            std::vector<T> freeing;
            freeing.swap(waiting_);
            lock.unlock();
            freeing.clear();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<T> waiting_;
    bool hasThread_ = false;
};

}  // namespace engine

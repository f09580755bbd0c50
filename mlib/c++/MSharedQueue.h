#pragma once

#include <condition_variable>
#include <mutex>
#include <queue>

namespace mlib {

/// A first-in-first-out queue between threads. It does not own what it holds.
template <class T>
class MSharedQueue {
public:
    virtual ~MSharedQueue() = default;

    void push(const T& item) {
        {
            std::lock_guard lock(mutex_);
            items_.push(item);
        }
        condition_.notify_one();
    }

    /// Waits for an item. False when the queue has been closed.
    bool pop(T& item) {
        std::unique_lock lock(mutex_);
        condition_.wait(lock, [this] { return isClosed_ || !items_.empty(); });
        return takeFront(item);
    }

    /// False at once when there is no item.
    bool tryPop(T& item) {
        std::lock_guard lock(mutex_);
        return takeFront(item);
    }

    /// Sends every taker away, now and from now on.
    void close() {
        std::lock_guard lock(mutex_);
        isClosed_ = true;
        condition_.notify_all();
    }

    bool empty() const { return size() == 0; }
    std::size_t size() const {
        std::lock_guard lock(mutex_);
        return items_.size();
    }

private:
    bool takeFront(T& item) {
        if (isClosed_ || items_.empty()) return false;
        item = std::move(items_.front());
        items_.pop();
        return true;
    }

    std::queue<T> items_;
    mutable std::mutex mutex_;
    std::condition_variable condition_;
    bool isClosed_ = false;
};

}  // namespace mlib

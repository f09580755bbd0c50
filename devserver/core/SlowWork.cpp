/*
 * Repeats an action until the slow results it asks for are at hand. The method result hands back a
 * value made earlier or throws Wanted; run then undoes the attempt, makes the value with the lock
 * released and starts the action again.
 */
#include "devserver/core/SlowWork.h"

#include <utility>

namespace server {
namespace {

/// An action asks for a hash or two; one that keeps asking for new ones has them made under the lock.
constexpr int ATTEMPTS_AT_MOST = 8;

thread_local SlowWork* current = nullptr;

}  // namespace

SlowWork* SlowWork::running() {
    return current;
}

void SlowWork::run(std::unique_lock<std::mutex>& lock, const std::function<void()>& attempt,
                   const std::function<void()>& undo) {
    SlowWork work;
    struct Running {
        // Restores the outer pointer even when an attempt throws, so nested runs on one thread
        // unwind in order.
        explicit Running(SlowWork* work) : outer(std::exchange(current, work)) {}
        ~Running() { current = outer; }
        SlowWork* outer;
    } running(&work);
    for (int attempts = 1;; ++attempts) {
        work.secretsDrawn_ = 0;
        // On the eighth attempt result calls make itself, under the lock, so it cannot throw
        // Wanted and the loop ends.
        work.makesAtOnce_ = attempts == ATTEMPTS_AT_MOST;
        try {
            attempt();
            return;
        } catch (const Wanted&) {
            undo();
        }
        lock.unlock();
        for (auto& [key, make] : std::exchange(work.wanted_, {})) work.made_[key] = make();
        lock.lock();
    }
}

std::string SlowWork::result(const std::string& key, std::function<std::string()> make) {
    if (const auto found = made_.find(key); found != made_.end()) return found->second;
    if (makesAtOnce_) return made_[key] = make();
    wanted_.emplace_back(key, std::move(make));
    throw Wanted{};
}

std::string SlowWork::secret(const std::function<std::string()>& draw) {
    if (secretsDrawn_ == secrets_.size()) secrets_.push_back(draw());
    return secrets_[secretsDrawn_++];
}

}  // namespace server

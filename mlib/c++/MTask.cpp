/*
 * Keeps the flags of an asynchronous run and turns its end into a chain of events. `start` opens a
 * numbered run and, given a limit, a waiting thread; `finish` records the result, wakes that
 * thread and sends the first event, and the listeners set up in the constructor send the rest. The
 * flags and the run number sit in a shared state behind one mutex.
 */
#include "mlib/c++/MTask.h"

#include "mlib/c++/android/mlib_thread.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace mlib {

struct MTask::Flags {
    bool started = false;
    bool finished = false;
    bool successful = false;
    bool timedOut = false;
    bool cancelled = false;
};

struct MTask::State {
    std::mutex mutex;
    std::condition_variable condition;
    Flags flags;
    // Tells a thread left over from an earlier run that its run is past.
    unsigned currentRun = 0;

    // Call with `mutex` held.
    bool isOver(unsigned run) const { return flags.finished || run != currentRun; }

    // True when the run ended or was replaced within the limit, false when the time ran out.
    bool waitUntilOver(unsigned run, std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex);
        return condition.wait_for(lock, limit, [&] { return isOver(run); });
    }

    /// False when the run has ended meanwhile, as it has when the task is gone.
    bool markTimedOut(unsigned run) {
        // Test and mark share one lock, so no result can slip in between them.
        std::lock_guard lock(mutex);
        if (isOver(run)) return false;
        flags.timedOut = true;
        return true;
    }
};

MTask::MTask() : state_(std::make_shared<State>()) {
    addEventListener(EVENT_TASK_FINISHED, [this](MEvent* event) { onTaskFinished(event); });
    addEventListener(EVENT_TASK_SUCCEEDED, [this] { dispatchEvent(TASK_HANDLER_SUCCESS); });
    addEventListener(EVENT_TASK_FAILED, [this] { dispatchEvent(TASK_HANDLER_ERROR); });
}

MTask::~MTask() {
    // The derived parts are already gone here, so the base version is named outright.
    if (isStarted() && !isFinished()) MTask::cancel();
}

MTask::Flags MTask::flags() const {
    std::lock_guard lock(state_->mutex);
    return state_->flags;
}

bool MTask::isStarted() const {
    return flags().started;
}

bool MTask::isFinished() const {
    return flags().finished;
}

bool MTask::isSuccessful() const {
    return flags().successful;
}

bool MTask::isTimedOut() const {
    return flags().timedOut;
}

bool MTask::isCancelled() const {
    return flags().cancelled;
}

void MTask::start() {
    std::lock_guard lock(state_->mutex);
    // Resets every other flag, so a finished task can be started again.
    state_->flags = {.started = true};
    ++state_->currentRun;
    // Releases the thread of an earlier run, which now sees a different run number.
    state_->condition.notify_all();
    if (timeout != 0) startTimeoutThread(state_->currentRun);
}

void MTask::startTimeoutThread(unsigned run) {
    // The copied pointer keeps the state alive without the task. `this` is used only after
    // `markTimedOut` has found the run still open.
    std::thread([this, state = state_, run, limit = std::chrono::milliseconds(timeout)] {
        if (state->waitUntilOver(run, limit)) return;
        runInMainThread([this, state, run] {
            if (state->markTimedOut(run)) expire();
        });
    }).detach();
}

void MTask::expire() {
    dispatchEvent(EVENT_TASK_TIMEOUT);
    finish(false);
}

void MTask::cancel() {
    {
        // The block ends the lock before `finish` takes the same mutex, which is not recursive and
        // would deadlock.
        std::lock_guard lock(state_->mutex);
        state_->flags.cancelled = true;
    }
    dispatchEvent(EVENT_TASK_CANCELLED);
    finish(false);
}

void MTask::finish(bool success) {
    {
        std::lock_guard lock(state_->mutex);
        Flags& flags = state_->flags;
        if (flags.finished && flags.timedOut) return;
        flags.finished = true;
        flags.successful = success;
    }
    // Lets the time-out thread leave early instead of sitting out its limit.
    state_->condition.notify_all();
    dispatchEvent(EVENT_TASK_FINISHED);
}

void MTask::onTaskFinished(MEvent*) {
    dispatchEvent(isSuccessful() ? EVENT_TASK_SUCCEEDED : EVENT_TASK_FAILED);
}

void MTask::onSuccess(Callback handler) {
    setHandler(successHandler_, std::move(handler), TASK_HANDLER_SUCCESS, true);
}

void MTask::onError(Callback handler) {
    setHandler(errorHandler_, std::move(handler), TASK_HANDLER_ERROR, false);
}

void MTask::setHandler(Callback& slot, Callback handler, const char* eventName, bool outcome) {
    // The slot's address identifies the listener, so the earlier handler can be removed before the
    // new one is added.
    removeEventListenerFor(&slot);
    slot = std::move(handler);
    addEventListener(eventName, slot, &slot);
    if (const Flags now = flags(); now.finished && now.successful == outcome) dispatchEvent(eventName);
}

}  // namespace mlib

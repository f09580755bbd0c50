#pragma once

#include "mlib/c++/MEventDispatcher.h"

#include <memory>

namespace mlib {

/// The base of an asynchronous operation whose end is reported from outside, through `finish`, from any thread.
/// The end travels as EVENT_TASK_FINISHED, then SUCCEEDED or FAILED, then the handler's event, on the main thread.
class MTask : public MEventDispatcher {
public:
    static constexpr const char* EVENT_TASK_FINISHED = "event_task_finished";
    static constexpr const char* EVENT_TASK_SUCCEEDED = "event_task_succeeded";
    static constexpr const char* EVENT_TASK_FAILED = "event_task_failed";
    static constexpr const char* EVENT_TASK_CANCELLED = "event_task_cancelled";
    static constexpr const char* EVENT_TASK_TIMEOUT = "event_task_timeout";
    static constexpr const char* TASK_HANDLER_SUCCESS = "task_handler_success";
    static constexpr const char* TASK_HANDLER_ERROR = "task_handler_error";

    MTask();
    /// Cancels a task that is still running.
    ~MTask() override;

    virtual void start();
    virtual void cancel();
    /// Refused only after a time-out; any other second result posts the whole chain again.
    virtual void finish(bool success);

    bool isStarted() const;
    bool isFinished() const;
    bool isSuccessful() const;
    bool isTimedOut() const;
    bool isCancelled() const;

    /// Each replaces the earlier handler, and runs at once when the task has already ended that way.
    void onSuccess(Callback handler);
    void onError(Callback handler);

protected:
    /// The limit of a run in real milliseconds, 0 for none. Set it before `start`.
    unsigned timeout = 0;

private:
    struct Flags;
    struct State;

    Flags flags() const;
    void startTimeoutThread(unsigned run);
    void expire();
    void onTaskFinished(MEvent* event);
    void setHandler(Callback& slot, Callback handler, const char* eventName, bool outcome);

    /// Shared with the time-out thread, which is never joined: it may be waiting for the main thread just when that
    /// destroys or restarts the task.
    std::shared_ptr<State> state_;
    Callback successHandler_;
    Callback errorHandler_;
};

}  // namespace mlib

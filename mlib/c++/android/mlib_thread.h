#pragma once

#include <functional>

namespace mlib {

/// Records the rendering thread, by its pthread id or as the calling thread.
void setMainThread(long thread);
void setMainThread();
bool hasMainThread();
bool isMainThread();

/// Runs `work` on the main thread and returns when it has returned. The work is dropped when the activity cannot take
/// it or the program is shutting down.
void runInMainThread(std::function<void()> work);

/// The number by which the activity can have `callback` run, once, through the "funcRun" entry point.
int handleForCallback(std::function<void()> callback);

/// For shutdown, on the main thread: while one exists, threads get no work through and wait for none.
class HandOffBarrier {
public:
    HandOffBarrier();
    HandOffBarrier(const HandOffBarrier&) = delete;
    HandOffBarrier& operator=(const HandOffBarrier&) = delete;
    ~HandOffBarrier();
};

}  // namespace mlib

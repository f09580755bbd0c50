#include "mlib/c++/android/mlib_thread.h"

#include "engine/activity/Activity.h"
#include "mlib/c++/MLogger.h"

#include <pthread.h>
#include <atomic>
#include <climits>
#include <map>
#include <mutex>

namespace mlib {
namespace {

namespace activity = engine::activity;

std::atomic<long> mainThread = 0;

/// Work on its way to the main thread. Java carries a 32-bit int, too small for an address, so it gets a handle.
class PendingWork {
public:
    static PendingWork& shared() {
        static auto* instance = new PendingWork;  // Workers may still use it while statics are destroyed.
        return *instance;
    }

    int add(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        lastHandle_ = lastHandle_ % INT_MAX + 1;
        work_[lastHandle_] = std::move(work);
        return lastHandle_;
    }

    /// Empty for a handle that is unknown or was taken before.
    std::function<void()> take(int handle) {
        std::lock_guard lock(mutex_);
        auto entry = work_.extract(handle);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

private:
    std::mutex mutex_;
    std::map<int, std::function<void()>> work_;
    int lastHandle_ = 0;
};

const activity::Native funcRun(activity::NATIVE_RUN, [](const activity::Arguments& arguments) {
    if (const auto work = PendingWork::shared().take(arguments[0].asInt())) work();
});

long currentThread() {
    return static_cast<long>(pthread_self());
}

}  // namespace

void setMainThread(long thread) {
    mainThread = thread;
}

void setMainThread() {
    setMainThread(currentThread());
}

bool hasMainThread() {
    return mainThread != 0;
}

bool isMainThread() {
    return mainThread == currentThread();
}

void runInMainThread(std::function<void()> work) {
    if (isMainThread()) {
        work();
        return;
    }
    const int handle = PendingWork::shared().add(std::move(work));
    if (!activity::call(activity::JavaClass::App, "runInMainThread", "(I)V", {handle}))
        logError("jni:method not exist");
    // Work that has not run by now never may: it can refer to the caller's stack.
    PendingWork::shared().take(handle);
}

int handleForCallback(std::function<void()> callback) {
    return PendingWork::shared().add(std::move(callback));
}

HandOffBarrier::HandOffBarrier() {
    activity::setShuttingDown(true);
}

HandOffBarrier::~HandOffBarrier() {
    activity::setShuttingDown(false);
}

}  // namespace mlib

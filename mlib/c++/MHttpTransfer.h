#pragma once

#include "mlib/c++/MBuffer.h"
#include "mlib/c++/MHttpResponse.h"

#include <atomic>

namespace mlib {

class MHttpRequest;

/// One worker's libcurl handle, kept between transfers so that connections are reused.
class MHttpTransfer {
public:
    struct Reply {
        /// False after any transport error; the headers are then those received so far.
        bool isComplete = false;
        long status = 0;
        MBuffer body;
        MHttpHeaders headers;
    };

    /// Once per process, before any thread transfers.
    static void initializeLibrary();

    /// A transfer gives up, within a second, when `abort` is set.
    explicit MHttpTransfer(const std::atomic<bool>& abort) : abort_(abort) {}
    MHttpTransfer(const MHttpTransfer&) = delete;
    MHttpTransfer& operator=(const MHttpTransfer&) = delete;
    ~MHttpTransfer();

    /// Blocks until the transfer has ended, and keeps the request's progress values up to date meanwhile.
    Reply perform(MHttpRequest& request);

private:
    void* handle_ = nullptr;
    const std::atomic<bool>& abort_;
};

}  // namespace mlib

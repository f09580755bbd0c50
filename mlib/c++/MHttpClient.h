#pragma once

#include <cstddef>
#include <memory>

namespace mlib {

class MHttpRequest;

/// Runs sent requests on three pools of worker threads, one for each priority, and owns them until they have completed.
/// It starts with the first request and stops by itself when the process exits. For the main thread only.
class MHttpClient {
public:
    static MHttpClient& shared();

    /// What `MHttpRequest::send` does.
    void enqueue(MHttpRequest* request);

    /// Requests that were sent and have not yet completed. A request that a callback sends counts at once, so a chain
    /// of requests never looks idle between two of them.
    std::size_t requestsInFlight() const;

    /// Aborts the transfers, ends the threads and deletes the requests without completing them.
    /// A later request starts the client anew.
    void shutdown();

private:
    class Pools;

    MHttpClient();
    ~MHttpClient();

    /// Null while stopped.
    std::unique_ptr<Pools> pools_;
};

}  // namespace mlib

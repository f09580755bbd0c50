#include "mlib/c++/MHttpClient.h"

#include "mlib/c++/MHttpRequest.h"
#include "mlib/c++/MHttpTransfer.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/MSharedQueue.h"
#include "mlib/c++/android/mlib_thread.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <future>
#include <list>
#include <thread>
#include <utility>
#include <vector>

namespace mlib {
namespace {

using namespace std::chrono_literals;

constexpr auto SUPERVISOR_INTERVAL = 3s;

/// Real time on purpose: workers live in it, however the game's clock is set or sped up.
long long realSeconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

bool isAcceptedStatus(long status) {
    return status == 200 || status == 301 || status == 302;
}

}  // namespace

class MHttpClient::Pools {
public:
    Pools() {
        for (Pool& pool : pools_) addWorkers(pool, pool.permanentWorkers, false);
        supervisor_ = std::thread([this] { supervise(); });
    }

    void enqueue(MHttpRequest* request) {
        request->sendTime_ = realSeconds();
        inFlight.push_back(request);
        pools_.at(request->priority()).queue.push(request);
    }

    /// Returns when every thread has ended.
    void stop() {
        if (isStopping_.exchange(true)) return;
        const HandOffBarrier barrier;
        stopSignal_.set_value();
        supervisor_.join();
        for (Pool& pool : pools_) pool.queue.close();
        for (Pool& pool : pools_) pool.workers.clear();
    }

    /// Touched by the main thread only.
    std::vector<MHttpRequest*> inFlight;

private:
    /// A thread that is joined when this is destroyed.
    struct Worker {
        std::atomic<bool> hasEnded = false;
        std::jthread thread;
    };

    struct Pool {
        const std::size_t permanentWorkers;
        const std::size_t maximumWorkers;
        MSharedQueue<MHttpRequest*> queue{};
        /// The supervisor's alone while it runs.
        std::list<Worker> workers{};
    };

    void addWorkers(Pool& pool, std::size_t wanted, bool exitWhenEmpty) {
        pool.workers.remove_if([](const Worker& worker) { return worker.hasEnded.load(); });
        for (; wanted > 0 && pool.workers.size() < pool.maximumWorkers; --wanted) {
            Worker& worker = pool.workers.emplace_back();
            worker.thread = std::jthread([this, &pool, &worker, exitWhenEmpty] {
                work(pool.queue, exitWhenEmpty);
                worker.hasEnded = true;
            });
        }
    }

    /// Gives each pool one temporary worker for every request that waits in it.
    void supervise() {
        while (stopped_.wait_for(SUPERVISOR_INTERVAL) == std::future_status::timeout) {
            for (Pool& pool : pools_) addWorkers(pool, pool.queue.size(), true);
        }
    }

    void work(MSharedQueue<MHttpRequest*>& queue, bool exitWhenEmpty) {
        MHttpTransfer transfer(isStopping_);
        MHttpRequest* request = nullptr;
        while (exitWhenEmpty ? queue.tryPop(request) : queue.pop(request)) {
            if (!request->isCancelled()) serve(*request, transfer);
            runInMainThread([this, request] { finish(request); });
        }
    }

    void serve(MHttpRequest& request, MHttpTransfer& transfer) {
        const bool hasWaitedTooLong = realSeconds() - request.sendTime_ > request.timeoutInSeconds();
        auto reply = hasWaitedTooLong ? MHttpTransfer::Reply() : transfer.perform(request);
        if (!isStopping_) respond(request, reply);
    }

    static void respond(MHttpRequest& request, MHttpTransfer::Reply& reply) {
        if (!reply.isComplete) {
            request.response_.reset(request.createResponse(MHttpResponse::STATUS_NO_REPLY, nullptr, 0, reply.headers));
            return;
        }
        const bool isAccepted = isAcceptedStatus(reply.status);
        if (!isAccepted) logInfo("http status code not ok, code = %ld, url = %s", reply.status, request.url());
        request.response_.reset(request.createResponse(static_cast<unsigned short>(reply.status), reply.body.getData(),
                                                       reply.body.size(), reply.headers));
        request.isSuccess(isAccepted && request.response_->isValid());
    }

    /// Deletes here, on the main thread, because the callbacks hold references to views.
    void finish(MHttpRequest* request) {
        std::erase(inFlight, request);
        request->complete();
        MHttpRequest::Delete(request);
    }

    /// By priority.
    std::array<Pool, 3> pools_{Pool{1, 1}, Pool{2, 10}, Pool{3, 20}};
    std::atomic<bool> isStopping_ = false;
    std::promise<void> stopSignal_;
    std::future<void> stopped_ = stopSignal_.get_future();
    std::thread supervisor_;
};

MHttpClient& MHttpClient::shared() {
    static auto* instance = new MHttpClient;
    return *instance;
}

MHttpClient::MHttpClient() {
    MHttpTransfer::initializeLibrary();
    // Registered after the TLS library's own clean-up, so it runs before it. The requests are left alone: their
    // callbacks hold views, and what those need in order to die may be gone already.
    std::atexit([] {
        if (const auto& pools = shared().pools_) pools->stop();
    });
}

MHttpClient::~MHttpClient() = default;

void MHttpClient::enqueue(MHttpRequest* request) {
    if (!pools_) pools_ = std::make_unique<Pools>();
    pools_->enqueue(request);
}

std::size_t MHttpClient::requestsInFlight() const {
    return pools_ ? pools_->inFlight.size() : 0;
}

void MHttpClient::shutdown() {
    const auto pools = std::move(pools_);
    if (!pools) return;
    pools->stop();
    for (MHttpRequest*& request : pools->inFlight) MHttpRequest::Delete(request);
}

}  // namespace mlib

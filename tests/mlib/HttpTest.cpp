/*
 * Sends requests to a loopback server in the same process and checks their results, events, order,
 * limits and shutdown. Transfers happen on the client's threads, while callbacks and events arrive
 * as the test pumps the main loop, so sending alone shows no outcome. One helper copies the
 * response into a plain struct; the other notes each event of a request in a shared trace. The
 * tests do not delete the requests they create: the client does so after completion, so a request
 * must not be used once the loop has run idle.
 */
#include "engine/activity/Activity.h"
#include "engine/base/Clock.h"
#include "mlib/c++/MHttpClient.h"
#include "mlib/c++/MHttpRequest.h"
#include "mlib/c++/android/mlib_thread.h"
#include "tests/support/Http.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <openssl/x509.h>
#include <future>

using namespace mlib;
using testing::HasSubstr;
using testing::Not;

namespace {

// A copy of what the response held, needed because request and response are gone by the time a
// test looks. Status 0 means that no callback ran, which differs from the 0xffff of a failed
// transfer.
struct Outcome {
    bool isSuccess = false;
    unsigned status = 0;
    std::string body;
    MHttpHeaders headers;
};

class Http : public testing::Test {
protected:
    Http() {
        const auto echo = [this](const httplib::Request& request, httplib::Response& reply) {
            ++echoes;
            // Answers with target, body and one header joined by bars, so a GET with neither body
            // nor header gives "/echo||".
            reply.set_content(request.target + "|" + request.body + "|" + request.get_header_value("X-Mine"),
                              "text/plain");
            reply.set_header("X-Step", " last ");
        };
        server->Get("/echo", echo).Post("/echo", echo);
        server->Get("/status/(\\d+)", [](auto& request, auto& reply) {
            reply.status = std::stoi(request.matches[1]);
            reply.set_content("why", "text/plain");
        });
        server->Get("/redirect", [](auto& request, auto& reply) {
            reply.set_redirect(request.get_param_value("to"));
            reply.set_header("X-Step", "first");
        });
        server->Get("/cut", [](auto&, auto& reply) {
            reply.set_header("X-Step", "cut");
            // Announces 100 bytes, writes 4 and returns false to break off, so the client sees
            // valid headers followed by a truncated body.
            reply.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
                sink.write("part", 4);
                return false;
            });
        });
        // Counts the request on arrival, then blocks its server thread until release(). The shared
        // future lets many handlers wait at once.
        server->Get("/held", [this](auto&, auto&) {
            ++held;
            released.wait();
        });
        server.start();
    }
    // Frees blocked handlers before the members are destroyed; otherwise the server would go down
    // with threads still stuck in "/held".
    ~Http() override { release(); }

    // Replacing the promise abandons the old one, and that makes the shared future ready with a
    // broken-promise error. wait() returns without throwing it. From then on "/held" no longer
    // blocks, and a second call does no harm.
    void release() { gate = {}; }
    MHttpRequest* requestFor(const std::string& path) { return MHttpRequest::Request(server.url(path)); }

    // Sends the request and pumps the loop until nothing is left to do. The callbacks write to a
    // local by reference, which works because they run before runUntilIdle() returns.
    Outcome run(MHttpRequest* request) {
        Outcome outcome;
        const auto record = [&outcome](bool isSuccess) {
            return [&outcome, isSuccess](MHttpRequest* done) {
                const auto* response = done->response();
                outcome = {isSuccess, response->statusCode(), response->responseData(), response->headers()};
            };
        };
        request->onSuccess(record(true));
        request->onError(record(false));
        request->send();
        loop.runUntilIdle();
        return outcome;
    }

    /// A request that notes each of its events.
    MHttpRequest* traced(const std::string& path) {
        auto* request = requestFor(path);
        // An event that arrives off the main thread is noted as "!", so each comparison of the
        // trace checks the thread as well.
        const auto note = [this](const char* mark) { return [this, mark] { trace += isMainThread() ? mark : "!"; }; };
        // Registered first but with a later priority. The success callback runs between the two
        // listeners for this event, hence "before success after".
        request->addEventListener(MHttpRequest::EVENT_FINISHED, note("after "), nullptr, 1);
        request->addEventListener(MHttpRequest::EVENT_FINISHED, note("before "));
        request->addEventListener(MHttpRequest::EVENT_CANCELLED, note("cancelled "));
        request->addEventListener(MHttpRequest::EVENT_DELETE, note("delete "));
        // A shared pointer runs its deleter even when it holds null. The success callback keeps
        // the last copy, so "freed" appears when the request's callbacks are destroyed.
        const std::shared_ptr<void> capture(nullptr, [freed = note("freed")](void*) { freed(); });
        request->onSuccess([capture, success = note("success ")] { success(); });
        return request;
    }

    support::LogCapture log;
    std::string trace;
    std::atomic<int> echoes = 0;
    std::atomic<int> held = 0;
    std::promise<void> gate;
    // Must follow gate, from which it is initialised.
    std::shared_future<void> released = gate.get_future().share();
    // Declared after the counters and the future its handlers use, so it is destroyed before them.
    support::LoopbackServer server;
    support::MainLoop loop;
};

TEST_F(Http, ParametersTravelInTheQueryOrTheBody) {
    // Parameters are joined as "&name=value" in the order they were added. They follow a new "?"
    // or an existing query for GET and form the body for POST. The values are escaped: -5 becomes
    // %2d5, true becomes 1 and the space becomes %20.
    const struct {
        MHttpRequest::RequestMethod method;
        const char* path;
        bool hasParameters;
        const char* expected;
    } cases[] = {
        {MHttpRequest::GET, "/echo", true, "/echo?&a=%2d5&b=1&c=x%20y||second"},
        {MHttpRequest::GET, "/echo?z=0", true, "/echo?z=0&a=%2d5&b=1&c=x%20y||second"},
        {MHttpRequest::POST, "/echo", true, "/echo|&a=%2d5&b=1&c=x%20y|second"},
        {MHttpRequest::POST, "/echo", false, "/echo||second"},
    };
    for (const auto& each : cases) {
        auto* request = requestFor(each.path);
        request->method(each.method);
        request->addParameter("a", -5);
        request->addParameter("b", true);
        request->addParameter("c", "x y");
        if (!each.hasParameters) request->resetParameters();
        request->setHeader("X-Mine", "first");
        // Setting a header again replaces its value, so the server sees "second".
        request->setHeader("X-Mine", "second");
        EXPECT_EQ(run(request).body, each.expected);
    }
}

TEST_F(Http, EveryPriorityCompletesAndIsFreedOnTheMainThread) {
    for (const auto priority :
         {MHttpRequest::PRIORITY_LOW, MHttpRequest::PRIORITY_NORMAL, MHttpRequest::PRIORITY_HIGH}) {
        trace.clear();
        auto* request = traced("/echo");
        request->priority(priority);
        request->send();
        loop.runUntilIdle();
        EXPECT_EQ(trace, "before success after delete freed");
    }
}

TEST_F(Http, AnEarlyListenerCanKeepTheCallbacksFromRunning) {
    auto* request = traced("/echo");
    // Runs before the listeners of traced(). Cancelling the event silences them and the success
    // callback, yet the request is still deleted.
    request->addEventListener(
        MHttpRequest::EVENT_FINISHED, [](MEvent* event) { event->cancel(); }, nullptr, -1);
    request->send();
    loop.runUntilIdle();
    EXPECT_EQ(trace, "delete freed");
}

TEST_F(Http, LowPriorityRunsInOrderAndDropsWhatWasCancelled) {
    const auto sendLow = [](MHttpRequest* request) {
        request->priority(MHttpRequest::PRIORITY_LOW);
        request->send();
        return request;
    };
    // Occupies the low-priority queue, so everything sent below is still waiting when cancel() is
    // called.
    sendLow(requestFor("/held"));
    for (char mark = '0'; mark < '5'; ++mark) {
        auto* request = requestFor("/echo");
        request->onSuccess([this, mark] { trace += mark; });
        sendLow(request);
    }
    auto* cancelled = sendLow(traced("/echo"));
    cancelled->cancel();
    // A second cancel does nothing but log; "cancelled " appears once in the trace.
    cancelled->cancel();
    release();
    loop.runUntilIdle();
    // The cancellation is reported at once, ahead of the digits, but the request is deleted when
    // its turn in the queue comes, after them. It does not reach the server: echoes stays at 5.
    EXPECT_EQ(trace, "cancelled 01234delete freed");
    EXPECT_EQ(echoes, 5);
    EXPECT_THAT(log.text(), HasSubstr("Request is already cancelled!"));
}

TEST_F(Http, PoolsGrowToTheirLimitsWhileRequestsWait) {
    for (int i = 0; i < 12; ++i) {
        for (const auto priority : {MHttpRequest::PRIORITY_LOW, MHttpRequest::PRIORITY_NORMAL}) {
            auto* request = requestFor("/held");
            request->priority(priority);
            request->send();
        }
    }
    // Twelve requests of each priority make 24, more than the workers can carry at once: 11 are
    // held at the server while 13 wait. After the release those 13 get their turn and the count
    // ends at 24.
    loop.runUntil([&] { return held >= 11; });
    EXPECT_EQ(held, 11);
    release();
    loop.runUntilIdle();
    EXPECT_EQ(held, 24);
}

TEST_F(Http, StatusAndValidityDecideTheOutcome) {
    const Outcome missing = run(requestFor("/status/404"));
    EXPECT_EQ(std::tie(missing.isSuccess, missing.status, missing.body), std::tuple(false, 404u, "why"));
    // This 302 names no target to follow, so it is final and counts as a success.
    EXPECT_TRUE(run(requestFor("/status/302")).isSuccess);

    // A response that declares itself invalid turns a 200 into an error, though the status stays
    // readable.
    struct Invalid : MHttpResponse {
        using MHttpResponse::MHttpResponse;
        bool isValid() override { return false; }
    };
    struct Picky : MHttpRequest {
        using MHttpRequest::MHttpRequest;
        // Lets a request choose its response type; the new object is handed to the caller.
        MHttpResponse* createResponse(unsigned short status, const char* data, unsigned size,
                                      MHttpHeaders& headers) override {
            return new Invalid(status, data, size, headers);
        }
    };
    const Outcome invalid = run(new Picky(server.url("/echo")));
    EXPECT_EQ(std::tie(invalid.isSuccess, invalid.status), std::tuple(false, 200u));
}

TEST_F(Http, RedirectsAreFollowedAndTheFirstHeaderWins) {
    Outcome outcome = run(requestFor("/redirect?to=/echo"));
    EXPECT_EQ(outcome.body, "/echo||");
    // Both hops send X-Step, "first" with the redirect and "last" with the echo, and the value
    // received first is kept.
    EXPECT_EQ(outcome.headers["X-Step"], "first");
}

TEST_F(Http, TransportFailuresEndCleanlyAndLogNoParameters) {
    // Covers a truncated body, a refused connection, a scheme other than HTTP, and a redirect to
    // such a scheme. All four end alike, with status 0xffff and an empty body, even though "/cut"
    // did deliver 4 bytes.
    for (const std::string& url : {server.url("/cut"), std::string("http://127.0.0.1:1/"),
                                   std::string("file:///etc/passwd"), server.url("/redirect?to=file:///etc/passwd")}) {
        auto* request = MHttpRequest::Request(url);
        // A GET carries its parameters in the URL, so the log has to show the address without
        // them.
        request->addParameter("pass", "secret");
        const Outcome outcome = run(request);
        EXPECT_EQ(std::tie(outcome.isSuccess, outcome.status, outcome.body), std::tuple(false, 0xffffu, "")) << url;
        EXPECT_THAT(log.text(), HasSubstr("url = " + url));
    }
    EXPECT_THAT(log.text(), Not(HasSubstr("secret")));
    // Headers that arrived before the break are kept although the body is discarded.
    EXPECT_EQ(run(requestFor("/cut")).headers["X-Step"], "cut");
}

TEST_F(Http, TheQueueLimitCountsRealTimeOnly) {
    auto* expired = requestFor("/echo");
    // A negative limit has already run out at sending, so the request fails without reaching the
    // server.
    expired->timeoutInSeconds(-1);
    EXPECT_EQ(run(expired).status, 0xffffu);
    EXPECT_EQ(echoes, 0);

    engine::clock::freeze(1000);
    for (auto* request : {requestFor("/held"), requestFor("/echo")}) {
        // Low priority makes the second request queue behind the held one while the clock is
        // moved.
        request->priority(MHttpRequest::PRIORITY_LOW);
        request->send();
    }
    // Moves the engine's clock an hour ahead. The queued request is still sent, so its limit does
    // not follow that clock.
    engine::clock::advance(3600);
    release();
    loop.runUntilIdle();
    engine::clock::unfreeze();
    EXPECT_EQ(echoes, 1);
}

TEST_F(Http, ASilentServerIsGivenUpAtTheTransferLimit) {
    // The server thread is still blocked when run() returns; the fixture's destructor releases it.
    auto* request = requestFor("/held");
    request->networkTimeout(1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run(request).status, 0xffffu);
    // Any later and it was the watch for stalled transfers that ended it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_THAT(log.text(), HasSubstr("Timeout was reached"));
}

TEST_F(Http, ASelfSignedPeerIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // Points into the certificate, which keeps ownership, so it is not freed here. Using the same
    // name as issuer and signing with the certificate's own key makes it self-signed.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so the dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    support::LoopbackServer tls(std::make_unique<httplib::SSLServer>(certificate.get(), key.get()));
    tls.start();
    EXPECT_EQ(run(MHttpRequest::Request(tls.url("/", "https"))).status, 0xffffu);
    EXPECT_THAT(log.text(), HasSubstr("certificate"));
}

TEST_F(Http, ShutdownDeletesRequestsWithoutCompletingThem) {
    traced("/held")->send();
    loop.runUntil([&] { return held == 1; });
    // The reply is still held, so shutdown has to abandon the transfer. Neither the finish event
    // nor the callback runs; the request is just deleted, without pumping the loop.
    MHttpClient::shared().shutdown();
    EXPECT_EQ(trace, "delete freed");
    // Sending another request after a shutdown sets the client working again.
    EXPECT_TRUE(run(requestFor("/echo")).isSuccess);
}

/// Leaves one worker in a transfer and one waiting for the main thread.
[[noreturn]] void exitWithTransfersInFlight() {
    // std::exit destroys static objects but does not unwind this function, so the server, its
    // blocked handler and the loop are left as they are.
    static std::atomic<bool> isHolding = false;
    support::MainLoop loop;
    support::LoopbackServer server;
    server->Get("/", [](auto&, auto&) {
        isHolding = true;
        std::promise<void> never;
        never.get_future().wait();
    });
    server.start();
    MHttpRequest::Request(server.url("/"))->send();
    loop.runUntil([] { return isHolding.load(); });
    // Nothing listens on this port, so the transfer fails quickly and its worker then waits for a
    // main thread that no longer pumps.
    MHttpRequest::Request("http://127.0.0.1:1/")->send();
    // Exits with 1 if that worker has not handed over its work within 30 seconds, so the test
    // cannot pass without having reached the intended state.
    std::exit(engine::activity::waitForWork(std::chrono::seconds(30)) ? 0 : 1);
}

TEST(HttpDeathTest, TheProcessExitsCleanlyWithTransfersInFlight) {
    // Runs the death test in a newly started process instead of a bare fork, which would carry
    // over locks but not the threads holding them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithTransfersInFlight(), testing::ExitedWithCode(0), "");
}

}  // namespace

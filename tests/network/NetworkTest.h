#pragma once

#include "Classes/network/LMessageCenter.h"
#include "tests/support/ClientStateTest.h"
#include "tests/support/Http.h"
#include "tests/support/TestTables.h"

#include <chrono>
#include <mutex>

/// A logged-in player with a small collection, and a loopback server that plays canned replies. The screens, and the
/// utilities that lead to them, only note what they were asked to show.
///
/// Card 1 (in the team) wears weapon 21, which holds a ruby, and rides mount 61; card 2 wears armor 22; card 3 is bare.
class NetworkTest : public support::ClientStateTest {
public:
    static inline std::vector<std::string> shown;
    /// Of the last alert.
    static inline std::function<void()> alertButton;
    static inline int busyOverlays = 0;

protected:
    static constexpr unsigned RUBY = 211;
    static constexpr unsigned BIG_RUBY = 212;
    static constexpr unsigned RESIN = 411;
    static constexpr unsigned MOUNT_STONE = 601;

    struct Canned {
        std::string body;
        int status = 200;
        std::string compressionHeader{};
        /// How long the server thinks before it answers.
        std::chrono::milliseconds delay{};
    };
    /// What a request's callbacks saw.
    struct Outcome {
        bool succeeded = false;
        bool failed = false;
        unsigned code = 0;
        Ref<engine::Object> context;
    };

    NetworkTest();
    ~NetworkTest() override;

    /// JSON written with single quotes.
    static std::string quoted(std::string text);
    /// A reply with this code, a sound clock and these members.
    static Canned envelope(unsigned code, const std::string& members = "");

    /// Sends the request and runs until it and all that it set off are done. Those get an empty success.
    Outcome exchange(LHttpRequest* request, const Canned& reply);
    Outcome succeed(LHttpRequest* request, const std::string& members = "") {
        return exchange(request, envelope(0, members));
    }
    Outcome fail(LHttpRequest* request, unsigned code, const std::string& members = "") {
        return exchange(request, envelope(code, members));
    }
    void answer(const std::string& action, const Canned& reply);

    /// The "_msg" of each request that reached the server since the last call.
    std::vector<std::string> takeReceived();
    static std::vector<std::string> takeShown() { return std::exchange(shown, {}); }
    /// "type param1 param2 ..." for each line in the ticker's queue.
    std::vector<std::string> broadcastLines() const;
    int amountOf(unsigned propId);

    LUser* player() const { return memory.hostProfile(); }

    LMessageCenter& center = *LMessageCenter::SharedInstance();
    support::TestTables tables;
    std::mutex mutex;
    std::map<std::string, Canned> replies;
    std::vector<std::string> received;
    httplib::Request lastRequest;
    support::LoopbackServer server;
    support::MainLoop loop;

private:
    void loadTables();
    void logIn();
    void serve(const httplib::Request& request, httplib::Response& response);
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

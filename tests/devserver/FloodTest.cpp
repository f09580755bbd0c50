// The server program under more traffic than the game makes: what it keeps stays bounded, and neither slow clients
// nor slow work hold up another player. The figures are printed; the bounds are set far from them.

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <iostream>
#include <thread>

#include "devserver/api/Interference.h"
#include "devserver/core/Encoding.h"
#include "devserver/core/Json.h"
#include "devserver/core/SlowWork.h"
#include "devserver/core/Text.h"
#include "host/LocalServer.h"
#include "tests/devserver/ServerTest.h"
#include "tests/support/Folders.h"

namespace {

using server::object;
using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system's time cannot distort a measurement.
double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, since it has to sort. With an even count it picks the upper of the two middle
// values, so 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Starts the real server program in a process of its own for each test and talks to it over HTTP,
// so that its memory and its waits can be measured from outside.
class Flood : public testing::Test {
protected:
    static constexpr double MEGABYTE = 1 << 20;
#if defined(__SANITIZE_ADDRESS__)
    /// The sanitizer's allocator keeps memory of its own for each of the server's workers.
    static constexpr bool MEASURES_MEMORY = false;
#else
    // Where this is false the growth is still printed but not checked.
    static constexpr bool MEASURES_MEMORY = true;
#endif

    Flood() {
#if defined(__SANITIZE_ADDRESS__)
        // Freed memory would otherwise be held back for a while, to catch its later use.
        setenv("ASAN_OPTIONS", "quarantine_size_mb=0:thread_local_quarantine_size_kb=0", 1);
#endif
        // Its log, a line for each refusal, would only slow it down.
        const int ownErrors = dup(STDERR_FILENO);
        // The started program inherits this process's error stream. It is therefore pointed at
        // /dev/null only for the start and put back straight after, so the test's own errors still
        // show.
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        program = host::LocalServer::start(data.path());
        dup2(ownErrors, STDERR_FILENO);
        close(nowhere);
        close(ownErrors);
    }

    /// Waits long on a busy machine: a request that is not answered is a fault of its own.
    httplib::Client client() const {
        httplib::Client client(program->address());
        client.set_read_timeout(std::chrono::seconds(60));
        return client;
    }

    /// An action as the game sends it, on a connection of its own. Its return code, or -1 without a JSON reply.
    server::Value send(const std::string& action, httplib::Params parameters = {}) const {
        parameters.emplace("_msg", action);
        const auto reply = client().Post("/s1/server.rs", parameters);
        // A failed connection and a body that is not JSON both end as a null value, which codeOf
        // turns into -1.
        return reply ? server::parseJson(reply->body).value_or(server::Value()) : server::Value();
    }
    int codeOf(const std::string& action, const httplib::Params& parameters = {}) const {
        const server::Value reply = send(action, parameters);
        return reply.isObject() ? reply["rc"].asInt() : -1;
    }

    /// A new account from a ready one: its id and the password that the server issued last.
    std::pair<std::string, std::string> newAccount(const std::string& ready = "novice", int devices = 1) const {
        // The control request makes the account and gives the uid and token to log in with. Each
        // login then stands for another device, and the loop keeps only the last reply, so four
        // devices return the fourth password.
        const Json::Value login = program->control("account", object({{"name", ready}}));
        server::Value account;
        for (int device = 0; device < devices; ++device)
            account = send("account.pexa_login",
                           {{"uid", login["uid"].asString()}, {"token", login["token"].asString()}})["account"];
        return {account["account_id"].asString(), account["password"].asString()};
    }

    /// The `_sig` of a logged-in player.
    std::string signIn(const std::pair<std::string, std::string>& account) const {
        const server::Value login =
            send("account.auth", {{"id", account.first}, {"pass", account.second}, {"check", "0"}});
        // The signature is the user id, the token and the expiry joined by dots, the same shape as
        // the wrong one "1.wrong.0" sent below.
        return login["user_id"].asString() + "." + login["token"].asString() + "." + login["expire"].asString();
    }

    // Linux gives VmRSS in units of 1024 bytes, so 51200 there becomes 50 here. Returns 0 if the
    // line is not found.
    double residentMegabytes() const {
        std::ifstream status("/proc/" + std::to_string(program->process()) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024 / MEGABYTE;
        return 0;
    }

    // Declared before the program because members are destroyed in reverse order: the server
    // object goes first and its folder after it.
    support::TemporaryFolder data;
    std::unique_ptr<host::LocalServer> program;
};

TEST_F(Flood, OfRefusedRequestsLeavesTheServerAboutItsSizeAndItsNewestRequestsListed) {
    constexpr int REQUESTS = 20'000, SENDERS = 8;
    // The library refuses a form of more than 8 KiB before it reaches the server.
    const std::string padding(8000, 'x');
    const std::string signature = signIn(newAccount());
    // Has the server answer a full request before its size is taken, so that the first use is not
    // counted as growth.
    ASSERT_EQ(codeOf("user.get_profile", {{"_sig", signature}}), 0);
    const double before = residentMegabytes();

    std::vector<std::future<int>> senders;
    for (int sender = 0; sender < SENDERS; ++sender) {
        // Each sender runs on a thread of its own with one client and makes 20000 / 8 = 2500
        // requests.
        senders.push_back(std::async(std::launch::async, [&] {
            int refused = 0;
            httplib::Client sender = client();
            for (int i = 0; i < REQUESTS / SENDERS; ++i) {
                const auto reply =
                    sender.Post("/s1/server.rs",
                                httplib::Params{{"_msg", "user.get_profile"}, {"_sig", "1.wrong.0"}, {"pad", padding}});
                // Adds 1 only for a reply that carries the refusal's code; a request without a
                // reply adds nothing and so fails the total below.
                refused += reply && reply->body.find("\"rc\":50005") != std::string::npos;
            }
            return refused;
        }));
    }
    int refused = 0;
    for (auto& sender : senders) refused += sender.get();
    const double grown = residentMegabytes() - before;
    std::cout << "[ figure ] " << REQUESTS << " refused requests of 8 KB: the server grew by " << grown << " MB\n";
    EXPECT_EQ(refused, REQUESTS);
    if (MEASURES_MEMORY) {
        // The padding alone comes to 20000 × 8000 bytes, about 153 MB, so a server that kept every
        // request would go far past this bound.
        EXPECT_LT(grown, 40);
    }

    // Carries a mark of its own, by which the newest entry is recognised below.
    ASSERT_EQ(codeOf("user.get_profile", {{"_sig", signature}, {"last", "1"}}), 0);
    // Numbers start at 0: the account's login, its sign-in and the first profile request take 0 to
    // 2, the flood takes 3 to 20002, and the marked request is 20003, which is REQUESTS + 3.
    const Json::Value newest = program->control("requests", object({{"from", REQUESTS + 3}}))["requests"];
    ASSERT_EQ(newest.size(), 1u) << "the numbers of the requests kept stay as they were";
    EXPECT_EQ(newest[0]["params"]["last"], "1");
    // Shows that older requests were dropped, since the whole flood would make a longer list.
    EXPECT_LT(program->control("requests")["requests"].size(), static_cast<unsigned>(REQUESTS));
}

TEST_F(Flood, OfHalfSentRequestsLeavesAnotherPlayerServedAtOnce) {
    constexpr int STALLED = 60;
    const std::string signature = signIn(newAccount());
    const std::string address = program->address();
    // Plain sockets are used because the HTTP client would send its requests whole.
    sockaddr_in to{};
    to.sin_family = AF_INET;
    // The port is what follows the last colon of the address, put into network byte order.
    to.sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    std::vector<int> stalled;
    for (int i = 0; i < STALLED; ++i) {
        const int connection = socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
        // The header promises 900 bytes and only the 7 of "_msg=us" follow, so the server is left
        // waiting for the other 893.
        const std::string half = "POST /s1/server.rs HTTP/1.1\r\nHost: x\r\nContent-Length: 900\r\n\r\n_msg=us";
        ASSERT_EQ(write(connection, half.data(), half.size()), static_cast<ssize_t>(half.size()));
        stalled.push_back(connection);
    }
    // Let the server take them all in.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    const auto start = Clock::now();
    EXPECT_EQ(codeOf("user.get_profile", {{"_sig", signature}}), 0);
    const double waited = millisSince(start);
    std::cout << "[ figure ] with " << STALLED << " half-sent requests, another player's took " << waited << " ms\n";
    EXPECT_LT(waited, 1000);
    // The connections stay open until the measurement is over; closed earlier, they would no
    // longer hold anything up.
    for (const int connection : stalled) close(connection);
}

TEST_F(Flood, OfLoginsLeavesAnotherPlayerServedAtOnce) {
    constexpr int LOGINS = 20;
    // Each login tries the hashes of all four devices' passwords before it finds the last one.
    const auto account = newAccount("novice", 4);
    // Signed in before the logins start, so that its own password check is not part of the
    // measured time.
    const std::string other = signIn(newAccount());

    std::vector<std::future<int>> logins;
    for (int i = 0; i < LOGINS; ++i)
        logins.push_back(std::async(std::launch::async, [&] {
            return codeOf("account.auth", {{"id", account.first}, {"pass", account.second}, {"check", "1"}});
        }));
    // A wait of zero seconds only asks whether a login has finished, without blocking.
    const auto loggingIn = [&] {
        return std::any_of(logins.begin(), logins.end(), [](const std::future<int>& login) {
            return login.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
        });
    };
    std::vector<double> waits;
    // Checks the condition last, so there is at least one measurement even if the logins are done
    // at once.
    do {
        const auto start = Clock::now();
        EXPECT_EQ(codeOf("user.get_profile", {{"_sig", other}}), 0);
        waits.push_back(millisSince(start));
    } while (loggingIn());
    for (auto& login : logins) EXPECT_EQ(login.get(), 0);

    std::cout << "[ figure ] during " << LOGINS << " logins, another player's " << waits.size() << " requests took "
              << median(waits) << " ms (median), " << *std::max_element(waits.begin(), waits.end()) << " ms at most\n";
    // The bound is on the median, so a single slow request on a busy machine does not fail the
    // test; the longest wait is only printed.
    EXPECT_LT(median(waits), 50);
}

// Linux shows the environment and the arguments a process was started with under /proc, so the
// secret must be in neither. The control request at the end proves that the server knows it
// anyway.
TEST_F(Flood, CannotReadTheControlSecretFromTheServersProcess) {
    const std::string process = "/proc/" + std::to_string(program->process());
    for (const char* part : {"/environ", "/cmdline"})
        EXPECT_EQ(support::readFile(process + part).find(program->secret()), std::string::npos) << part;
    EXPECT_NO_THROW(program->control("held")) << "the server was told the secret all the same";
}

// Works inside the test's own process, unlike the tests above, because the count of kept answers
// is read by a direct call.
class MadeUpIds : public server::ServerTest {};

TEST_F(MadeUpIds, LeaveTheTablesAnswersKeptBounded) {
    logIn("novice");
    constexpr int REQUESTS = 25'000;
    // Each id is new, from 1000000 to 1024999, so keeping one answer for each would bring the
    // count to 25000.
    for (int i = 0; i < REQUESTS; ++i)
        ASSERT_EQ(codeOf("battle.get_stage_ranks", object({{"c", 1'000'000 + i}})), server::Code::BadRequest);
    EXPECT_LT(server::tables::answersKept(), static_cast<std::size_t>(REQUESTS));
    EXPECT_EQ(codeOf("battle.get_stage_ranks", object({{"c", 1}})), server::Code::Ok) << "the tables answer as before";
}

// Follows an action with two slow steps, a password hash and a probe, through its repeated runs.
TEST(SlowWork, HashesWithTheLockReleasedAndRunsTheActionAgainWithTheSameSecrets) {
    std::mutex actions;
    std::unique_lock lock(actions);
    std::vector<std::string> passwords;
    std::string hash;
    int undone = 0;
    bool lockWasFree = false;
    server::SlowWork::run(
        lock,
        [&] {
            // Collects the secret of each run, so the size of the list is also the number of runs.
            passwords.push_back(server::newSecret());
            hash = server::passwordHash(passwords.back());
            server::SlowWork::running()->result("probe", [&] {
                // The lock can be taken here only if run has let go of it for the slow step. It is
                // given back at once, as run needs it again for the next pass.
                lockWasFree = actions.try_lock();
                if (lockWasFree) actions.unlock();
                return std::string();
            });
        },
        [&] { ++undone; });
    // Each of the two slow results costs one run that is undone, and the third run finds both
    // ready and goes through: three runs, two undone.
    ASSERT_EQ(passwords.size(), 3u);
    EXPECT_EQ(undone, 2);
    // The hash is made from the secret of an earlier run, so the last run has to get the same
    // secret or the two would not match.
    EXPECT_EQ(passwords[0], passwords[2]);
    EXPECT_TRUE(server::isPasswordHash(hash, passwords[0]));
    EXPECT_TRUE(lockWasFree);
    EXPECT_TRUE(lock.owns_lock());
    EXPECT_EQ(server::SlowWork::running(), nullptr);
    EXPECT_NE(server::newSecret(), server::newSecret()) << "outside a request each secret is new";
}

TEST(RequestLog, KeepsTheNewestWithinItsBudgetUnderTheirOwnNumbers) {
    server::RequestLog log;
    const std::string padding(1 << 10, 'x');
    // Enough entries for the padding alone, 1024 bytes each, to fill the budget twice.
    const int added = 2 * server::RequestLog::BUDGET_BYTES / padding.size();
    for (int i = 0; i < added; ++i) log.add(object({{"msg", "a"}, {"params", object({{"i", i}, {"pad", padding}})}}));
    const server::Value kept = log.from(0);
    ASSERT_GT(kept.size(), 1000u);
    // At most half can fit, and the other members of an entry take room as well.
    EXPECT_LT(kept.size(), static_cast<unsigned>(added) / 2 + 1);
    EXPECT_EQ(kept[kept.size() - 1]["params"]["i"], added - 1);
    // An entry keeps its number when older ones are dropped: of N added, asking from N - 2 gives
    // the last two, and asking from N gives none.
    EXPECT_EQ(log.from(added - 2).size(), 2u);
    EXPECT_EQ(log.from(added - 2)[0]["params"]["i"], added - 2);
    EXPECT_EQ(log.from(added).size(), 0u);
}

TEST(RequestLog, ListsAnyBytesThatARequestHeldAsWellFormedText) {
    server::Interference interference;
    // None of these bytes is valid UTF-8 where it stands; \xD0 opens a two-byte character that
    // never gets its second byte. They are put in the action's name, a value and a parameter's
    // name.
    interference.onAction(object({{"_msg", "mail.send\xC0"}, {"text", "Волк \xFF\xFE end \xD0"}, {"n\x80", "7"}}));
    const std::string listed = server::toText(*interference.control("requests", object()));
    // Making the text well formed a second time changes nothing, so no broken byte is left
    // anywhere in it, the parameter's name included.
    EXPECT_EQ(server::wellFormed(listed), listed);
    const server::Value request = server::parseJson(listed).value()["requests"][0];
    // Each broken byte becomes one replacement character, so \xFF\xFE gives two, and the Russian
    // word beside them stays whole.
    EXPECT_EQ(request["params"]["text"], "Волк \uFFFD\uFFFD end \uFFFD");
    EXPECT_EQ(request["msg"], "mail.send\uFFFD");
}

}  // namespace

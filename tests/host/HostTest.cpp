/*
 * Calls the entry points that the game uses on its phone, such as openUrl and GoogleBillPay, and
 * checks what comes of it: text given to the desktop, arguments handed back to the game, requests
 * to a server, or a dialogue on the screen. Tests on Hosting each get a fresh Host with a desktop
 * that only records, and move time on by calling frame. The other tests need no Host: a small HTTP
 * server on the loopback address and shell scripts play the server's part. Login and payment
 * results reach the game only with a frame or a call to deliver(), so a listener is set first and
 * read afterwards.
 */
#include "host/Host.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/activity/Activity.h"
#include "engine/activity/Application.h"
#include "engine/files/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "host/Desktop.h"
#include "host/LocalServer.h"
#include "host/PhoneDialog.h"
#include "host/PlatformAccount.h"
#include "host/WebPanel.h"
#include "tests/support/Folders.h"

namespace host {
namespace {

using namespace engine;
using activity::JavaClass;
using testing::ElementsAre;

// The JNI signature of a method that takes one string and returns nothing.
constexpr const char* TEXT_TO_VOID = "(Ljava/lang/String;)V";

struct RecordingDesktop : Desktop {
    void openBrowser(const std::string& url) override { seen.push_back(url); }
    void notify(const std::string& text) override { seen.push_back(text); }

    // Holds addresses and notices alike, in the order they came, so that one check of the whole
    // list also shows that nothing else reached the desktop.
    std::vector<std::string> seen;
};

/// Answers every request with one body, and remembers the last request's.
struct OneReplyServer {
    explicit OneReplyServer(const std::string& reply) {
        const auto answer = [this, reply](const httplib::Request& request, httplib::Response& response) {
            // Runs on the server's thread before the reply goes out, so a caller that has its
            // answer finds its own request here. The space marks where the path ends, which lets a
            // test match "/control/account " exactly.
            received = request.path + " " + request.body;
            authorization = request.get_header_value("Authorization");
            response.set_content(reply, "text/plain");
        };
        server.Get(".*", answer).Post(".*", answer);
        // The port is bound before the thread starts, so the address is known as soon as the
        // constructor returns.
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~OneReplyServer() {
        // The thread stays in listen_after_bind until the server is stopped, so a join before this
        // would wait for ever. Without the join, destroying a running std::thread would end the
        // program.
        server.stop();
        thread.join();
    }

    httplib::Server server;
    std::string address;
    std::string received;
    std::string authorization;
    std::thread thread;
};

/// Stands in for an entry point of the game, and writes down its arguments.
std::vector<std::string>& listenTo(const std::string& entryPoint) {
    // Static, because the listener writes to it after this function has returned. There is one
    // list for all entry points and each new listenTo empties it, so a test can follow one entry
    // point at a time.
    static std::vector<std::string> calls;
    calls.clear();
    activity::Native(entryPoint, [](const activity::Arguments& arguments) {
        std::string call;
        for (const auto& value : arguments.values) call += value.describe() + "|";
        calls.push_back(call);
    });
    return calls;
}

class Hosting : public testing::Test {
protected:
    // GoogleTest calls this before it destroys the fixture's members, so the shared director is
    // reset while the host still exists.
    void TearDown() override { director().reset(); }

    /// Plays frames until the condition holds, or for ten seconds at most: what never comes fails the test.
    bool framesUntil(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // A frame of 0 seconds moves no game time, while the limit counts real time, since a reply
        // comes from another thread. The condition is tried first: if it already holds, no frame
        // is played.
        for (; !isDone(); host.frame(0)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A dialogue with this button must be open. The last frame gives what the button sets off a
    // chance to run before the test looks.
    void tap(const std::string& dialogButton) {
        const Point point = host.phone().dialog()->findByName(dialogButton)->worldBoundingBox().center();
        host.touchBegan(point);
        host.touchEnded(point);
        host.frame(0);
    }

    // Declared before the host, which is built with it, and so destroyed after it.
    RecordingDesktop desktop;
    Host host{desktop, nullptr, {640, 960}};
};

TEST_F(Hosting, OnlyWebAddressesReachTheBrowser) {
    for (const char* url :
         {"https://example.org/?a=$(b)", "file:///etc/passwd", "--help", "http://a b", "javascript:1", ""})
        activity::call(JavaClass::App, "openUrl", TEXT_TO_VOID, {url});
    EXPECT_THAT(desktop.seen, ElementsAre("https://example.org/?a=$(b)"));
}

TEST_F(Hosting, TheDeviceLogsInOnALaterFrameAndAlwaysAsTheSameAccount) {
    const auto& results = listenTo("funcLoginResult");
    activity::call(JavaClass::App, "loginGame", "(Z)V", {true});
    activity::call(JavaClass::App, "switchUser", "()V");
    EXPECT_TRUE(results.empty());
    host.frame(0);

    std::string account = activity::call(JavaClass::App, "getUserInfo", "()Ljava/lang/String;")->asString();
    const std::string token = account.substr(account.find(',') + 1);
    // The account reads as two parts with a comma between, and the game gets them as separate
    // arguments: "u7,t7" becomes "true|u7|t7|false||", where the last argument is empty. The token
    // is cut out first, while the comma is still there to find.
    const std::string expected = "true|" + account.replace(account.find(','), 1, "|") + "|false||";
    EXPECT_THAT(results, ElementsAre(expected, expected));
    // The stored file must not hold the token in plain text.
    EXPECT_EQ(files::read(files::writablePath() + "platform_account")->find(token), std::string::npos);
}

TEST_F(Hosting, RemindersFireWhenDueUnlessCancelled) {
    const auto remind = [](int seconds, const char* text) {
        activity::call(JavaClass::App, "pushLocalNotification", "(ILjava/lang/String;)V", {seconds, text});
    };
    remind(10, "energy");
    remind(60, "boss");
    host.frame(11);
    activity::call(JavaClass::App, "cancelAllNotifications", "()V");
    // By now 11 + 60 = 71 seconds have passed, so "boss" would have been due at 60, and only the
    // cancelling keeps it away.
    host.frame(60);
    EXPECT_THAT(desktop.seen, ElementsAre("energy"));
}

TEST_F(Hosting, TheTextDialogueEditsWithinItsLimitAndCanBeCancelled) {
    std::vector<std::string> answers;
    const auto open = [&] {
        // The limit counts letters, not bytes: "Вол" loses one and gains four, which makes the six
        // of "Ворона", and the last is cut to leave five.
        TextEntry{.text = "Вол", .maxLength = 5}.open([&](const std::string& text) { answers.push_back(text); },
                                                      [&] { answers.push_back("cancelled"); });
    };
    open();
    ime::deleteBackward();
    ime::insertText("рона");
    tap("confirm");
    open();
    // Opening twice in a row must still give a single "cancelled" and leave no dialogue behind.
    open();
    host.frame(0);
    host.backKeyPressed();
    host.frame(0);
    EXPECT_THAT(answers, ElementsAre("Ворон", "cancelled"));
    EXPECT_FALSE(host.phone().dialog());
}

TEST_F(Hosting, TheBackKeyQuitsOnlyWhenThePlayerAgrees) {
    activity::call(JavaClass::Social, "clickBack", "()V");
    tap("cancel");
    EXPECT_FALSE(host.isEnding());
    activity::call(JavaClass::Social, "clickBack", "()V");
    tap("confirm");
    EXPECT_TRUE(host.isEnding());
}

TEST_F(Hosting, TheApplicationHearsEachChangeOfGroundOnce) {
    struct Game : Application {
        bool applicationDidFinishLaunching() override { return true; }
        void applicationDidEnterBackground() override { heard += "b"; }
        void applicationWillEnterForeground() override { heard += "f"; }
        std::string heard;
    } game;
    const auto& resumes = listenTo("onResumeInit");
    // The host starts in the foreground, so this call changes nothing, and neither does the second
    // enterBackground. That leaves one "b" and one "f".
    host.enterForeground();
    host.enterBackground();
    host.enterBackground();
    host.enterForeground();
    EXPECT_EQ(game.heard, "bf");
    EXPECT_EQ(resumes.size(), 1u);
}

TEST_F(Hosting, TheWebViewShowsThePageWhereTheGamePutsIt) {
    const OneReplyServer site("<html>Правила</html>");
    activity::call(JavaClass::App, "setWebViewSize", "(II)V", {600, 400});
    // The height given is that of the panel's top edge, while a Rect starts at its lower one: 900
    // - 400 = 500.
    activity::call(JavaClass::App, "setPos", "(II)V", {20, 900});
    activity::call(JavaClass::App, "openWebView", TEXT_TO_VOID, {site.address});
    WebPanel* panel = host.phone().webPanel();
    ASSERT_TRUE(framesUntil([panel] { return !panel->isLoading(); })) << "the page did not come";
    EXPECT_EQ(panel->worldBoundingBox(), Rect(20, 500, 600, 400));
    EXPECT_EQ(dynamic_cast<RichText&>(*panel->children().at(0)).text(), "<html>Правила</html>");

    activity::call(JavaClass::App, "removeWebView", "()V");
    EXPECT_TRUE(host.roots().empty());
}

// The name lets a second program stand in the same folder without overwriting the first.
std::string writeProgram(const support::TemporaryFolder& folder, const std::string& commands,
                         const std::string& name = "server") {
    const std::string path = folder.write(name, "#!/bin/sh\n" + commands);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

TEST(LocalServer, CreditsAPurchaseWithTheSecretOfItsRunAndEndsWithItsOwner) {
    OneReplyServer stub("{}");
    const support::TemporaryFolder folder;
    const std::string told = folder.path() / "told";
    // The script reads the secret as one line from its standard input and saves it before it
    // announces the stub's address, so the file is whole by the time the address is known. With
    // exec, sleep keeps the shell's process id, and ending that process leaves no child behind.
    auto server = LocalServer::start(
        folder.path(), writeProgram(folder, "IFS= read -r secret; printf %s \"$secret\" > " + told +
                                                "; echo listening on " + stub.address + "; exec sleep 60"));
    EXPECT_THAT(server->secret(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(support::readFile(told), server->secret());
    EXPECT_EQ(std::getenv("CARDBATTLE_CONTROL_SECRET"), nullptr) << "only the server is told";
    EXPECT_NE(LocalServer::start(folder.path(), writeProgram(folder, "echo listening on " + stub.address, "another"))
                  ->secret(),
              server->secret());
    {
        // The phone holds a bare pointer to the server, so this block must end before the server
        // is reset.
        Desktop desktop;
        Phone phone(desktop, server.get());
        const auto& results = listenTo("funcPayResult");
        // The declined purchase comes second on purpose: the stub keeps only the last request, so
        // finding "gems60" there shows that the declined one was never sent.
        for (const bool succeeds : {true, false}) {
            phone.conditions.paymentSucceeds = succeeds;
            activity::call(JavaClass::App, "GoogleBillPay", "(Ljava/lang/String;Ljava/lang/String;DI)V",
                           {succeeds ? "gems60" : "declined", "$", 0.99, 60});
        }
        activity::deliver();
        EXPECT_THAT(results, ElementsAre("true|", "false|"));
        EXPECT_THAT(stub.received,
                    testing::AllOf(testing::StartsWith("/control/purchase"), testing::HasSubstr("gems60")));
        EXPECT_EQ(stub.authorization, "Bearer " + server->secret());
    }
    // Kept now, since the server object is gone when the id is needed. Signal 0 sends nothing and
    // only asks whether the process exists; one that has ended but was not waited for would still
    // count.
    const pid_t process = server->process();
    server.reset();
    EXPECT_NE(kill(process, 0), 0);
}

TEST(ReadyAccount, ANewDeviceBecomesTheCopyThatTheServerMakesOrStaysNew) {
    const support::TemporaryFolder folder;
    const std::string before = files::writablePath();
    // The path is shared by the whole process, so the old one is put back at the end. It needs the
    // closing slash because file names are appended to it directly.
    files::setWritablePath(folder.path().string() + "/");
    const auto adopt = [](const OneReplyServer& server) {
        return PlatformAccount::adoptReadyAccount("veteran", [&](const std::string& name, const Json::Value& body) {
            return controlCall(server.address, "0123456789abcdef", name, body);
        });
    };

    // The failures come first, while the device is still new: one reply is JSON without an
    // account, the other is not JSON, and neither may leave anything stored.
    EXPECT_THROW(adopt(OneReplyServer("{}")), ServerError);
    EXPECT_THROW(adopt(OneReplyServer("<html>")), ServerError);
    EXPECT_FALSE(PlatformAccount::isStored());

    const OneReplyServer server(R"({"uid": "u7", "token": "t7"})");
    adopt(server);
    EXPECT_THAT(server.received,
                testing::AllOf(testing::StartsWith("/control/account "), testing::HasSubstr("\"veteran\"")));
    EXPECT_EQ(server.authorization, "Bearer 0123456789abcdef");
    EXPECT_TRUE(PlatformAccount::isStored());
    const PlatformAccount device = PlatformAccount::ofDevice();
    EXPECT_EQ(device.uid + "," + device.token, "u7,t7");
    files::setWritablePath(before);
}

TEST(LocalServer, OneThatDoesNotComeUpIsAnError) {
    const support::TemporaryFolder folder;
    // A program that cannot be run and one that exits without announcing an address must end in
    // the same error.
    EXPECT_THROW(LocalServer::start(folder.path(), folder.path() / "absent"), ServerError);
    EXPECT_THROW(LocalServer::start(folder.path(), writeProgram(folder, "exit 1")), ServerError);
}

}  // namespace
}  // namespace host

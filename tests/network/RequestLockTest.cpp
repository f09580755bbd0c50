#include "tests/network/NetworkTest.h"

#include "engine/controls/Control.h"

namespace {

using namespace std::chrono_literals;

/// What a screen that locks looks like to its request: a button, a flag, and what it does on a failure.
struct Screen {
    Ref<engine::Control> button = engine::makeRef<engine::Control>();
    RequestLock busy;
    int failures = 0;
    int successes = 0;

    /// The screen's tap: answers whether a request went out.
    LHttpRequest* tap(LHttpRequest* request) {
        // The caller has already made the request by the time the flag is asked, so it has to be
        // disposed of here.
        if (busy.isHeld()) {
            // As a screen does that asks its flag before it makes the request: this one is never sent.
            mlib::MHttpRequest* unsent = request;
            mlib::MHttpRequest::Delete(unsent);
            return nullptr;
        }
        // Takes the button and the flag together; both come back when the request ends.
        request->lock(button.get())->lock(busy);
        request->onSuccess([this] { ++successes; });
        request->onAnyFailure([this] { ++failures; });
        return request;
    }
    bool isFree() const { return button->isEnabled() && !busy.isHeld(); }
};

class RequestLockTest : public NetworkTest {
protected:
    /// Sends the screen's request with this reply and runs until it has ended.
    void endWith(Screen& screen, const Canned& reply) {
        answer("guild.checkin", reply);
        LHttpRequest* request = screen.tap(center.checkin());
        // On a failure this leaves the helper only; the calling test goes on.
        ASSERT_NE(request, nullptr);
        request->send();
        EXPECT_FALSE(screen.button->isEnabled());
        EXPECT_TRUE(screen.busy.isHeld());
        loop.runUntilIdle();
    }
    void tryAgain(Screen& screen) {
        takeReceived();
        // The screen may have succeeded before, so the new tap is measured against the count so
        // far.
        const int before = screen.successes;
        endWith(screen, envelope(0));
        EXPECT_EQ(screen.successes, before + 1);
        EXPECT_THAT(takeReceived(), ElementsAre("guild.checkin"));
        EXPECT_TRUE(screen.isFree());
    }
};

TEST_F(RequestLockTest, EveryEndingOfAReplyFreesTheScreenAndRunsItsFailureOnce) {
    // A server message and a forced update count as failures too: onAnyFailure runs even where the
    // ordinary error callback is kept silent.
    const struct {
        const char* ending;
        Canned reply;
        int failures;
    } endings[] = {
        {"success", envelope(0), 0},
        {"refusal", envelope(RC_GUILD_ACTION_DENIED), 1},
        {"server message", envelope(RC_SERVER_MESSAGE, "'title': 'T', 'message': 'M'"), 1},
        {"forced update", envelope(RC_UPDATE_REQUIRED, "'version': '9.9'"), 1},
        {"lost connection", {"", 502}, 1},
        {"broken reply", {"{oops"}, 1},
    };
    for (const auto& [ending, reply, failures] : endings) {
        SCOPED_TRACE(ending);
        Screen screen;
        endWith(screen, reply);
        EXPECT_TRUE(screen.isFree());
        EXPECT_EQ(screen.failures, failures);
        // Presses the button and then drops what was shown, so that nothing carries over to the
        // next ending.
        if (const auto button = std::exchange(alertButton, nullptr)) button();
        takeShown();
        tryAgain(screen);
    }
}

TEST_F(RequestLockTest, AReplyThatNeverComesFreesTheScreenAtTheTimeOut) {
    Screen screen;
    // The server takes 1500 ms, longer than the limit set below, so the client gives up first. The
    // later try uses a new request without that limit.
    answer("guild.checkin", {quoted("{'rc': 0}"), 200, {}, 1500ms});
    LHttpRequest* request = screen.tap(center.checkin());
    request->networkTimeout(1);
    request->send();
    loop.runUntilIdle();
    EXPECT_TRUE(screen.isFree());
    EXPECT_EQ(screen.failures, 1);
    EXPECT_THAT(takeShown(), testing::Contains("top 网络错误，请重试！"));
    tryAgain(screen);
}

TEST_F(RequestLockTest, ARequestDroppedUnsentFreesTheScreenAsALostConnection) {
    Screen cancelled;
    LHttpRequest* request = cancelled.tap(center.checkin());
    unsigned code = 0;
    // Takes the place of the callback that tap() set, so the count ends at 1 and not at 2.
    request->onAnyFailure([&](LHttpResponse& reply) {
        ++cancelled.failures;
        code = reply.returnCode();
    });
    request->cancel();
    request->send();
    loop.runUntilIdle();
    EXPECT_TRUE(cancelled.isFree());
    EXPECT_EQ(cancelled.failures, 1);
    EXPECT_EQ(code, RC_NETWORK_ERROR);
    EXPECT_EQ(busyOverlays, 0);
    tryAgain(cancelled);

    Screen abandoned;
    mlib::MHttpRequest* unsent = abandoned.tap(center.checkin());
    // Deleting a request unsent frees the locks and reports the failure on the spot, without a run
    // of the loop.
    mlib::MHttpRequest::Delete(unsent);
    EXPECT_TRUE(abandoned.isFree());
    EXPECT_EQ(abandoned.failures, 1);
    tryAgain(abandoned);
}

TEST_F(RequestLockTest, ASecondTapIsNeverSentAndCannotFreeWhatTheFirstHolds) {
    Screen screen;
    LHttpRequest* first = screen.tap(center.checkin());
    first->send();

    // The flag turns the second tap away; a screen that forgot to ask has its request refused all the same.
    EXPECT_EQ(screen.tap(center.checkin()), nullptr);
    LHttpRequest* second = center.checkin();
    // Asks for the button alone, as a screen without the flag would. The refusal is known at once,
    // before the request is sent.
    second->lock(screen.button.get());
    second->onSuccess([] { ADD_FAILURE(); });
    second->onAnyFailure([] { ADD_FAILURE(); });
    EXPECT_TRUE(second->isRefused());
    // Sending a refused request does nothing: no callback runs, no second overlay appears, and the
    // button stays with the first request.
    second->send();
    EXPECT_FALSE(screen.button->isEnabled());
    EXPECT_EQ(busyOverlays, 1);

    loop.runUntilIdle();
    EXPECT_THAT(takeReceived(), ElementsAre("guild.checkin"));
    EXPECT_EQ(screen.successes, 1);
    EXPECT_TRUE(screen.isFree());
}

TEST_F(RequestLockTest, AScreenClosedMeanwhileIsNotTouched) {
    auto screen = std::make_unique<Screen>();
    Weak<engine::Control> button = screen->button;
    // Made without tap(), whose callbacks would refer to the screen after it is gone.
    LHttpRequest* request = center.checkin();
    request->lock(screen->button.get())->lock(screen->busy);
    request->send();
    screen.reset();
    // The request does not keep the button alive, so its end has to cope with a control that no
    // longer exists.
    EXPECT_EQ(button.get(), nullptr);
    loop.runUntilIdle();

    Screen next;
    tryAgain(next);
}

TEST_F(RequestLockTest, AControlIsGivenBackAsItWas) {
    Screen screen;
    // Disabled before the lock, so a release that simply enabled the control would be wrong.
    screen.button->setEnabled(false);
    LHttpRequest* request = center.checkin();
    request->lock(screen.button.get());
    succeed(request);
    EXPECT_FALSE(screen.button->isEnabled());
}

TEST_F(RequestLockTest, ARedrawMeanwhileNeitherFreesTheControlNorIsLost) {
    for (const bool redrawn : {true, false}) {
        SCOPED_TRACE(redrawn ? "enabled meanwhile" : "disabled meanwhile");
        Screen screen;
        // Starts in the opposite state, so the final check can only pass if the redraw was
        // remembered.
        screen.button->setEnabled(!redrawn);
        LHttpRequest* request = screen.tap(center.checkin());
        request->send();
        // The screen redraws while the request is under way, as a count-down does each second.
        screen.button->setEnabled(redrawn);
        // While the lock is held the control stays disabled whatever the screen sets; the last
        // value set takes effect on release.
        EXPECT_FALSE(screen.button->isEnabled());
        EXPECT_EQ(screen.tap(center.checkin()), nullptr);
        loop.runUntilIdle();
        EXPECT_EQ(screen.button->isEnabled(), redrawn);
        EXPECT_THAT(takeReceived(), ElementsAre("guild.checkin"));
    }
}

}  // namespace

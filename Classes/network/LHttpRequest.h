#pragma once

#include "Classes/network/LHttpResponse.h"
#include "mlib/c++/MHttpRequest.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Control;
class Node;
}  // namespace engine

/// A screen's own "under way" state, as a member, for what no control shows: the request that locks it holds it until
/// that request ends, however it ends. Ask it before sending again:
///
///     if (refreshing_.isHeld()) return;
///     request->lock(refreshing_);
class RequestLock {
public:
    RequestLock() = default;
    RequestLock(const RequestLock&) = delete;
    RequestLock& operator=(const RequestLock&) = delete;

    bool isHeld() const;

private:
    friend class LHttpRequest;
    /// Lives as long as the screen; the request that holds the lock only looks at it through a weak pointer.
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

/// A request to the game server. LMessageCenter makes them; the caller adds its callbacks and sends:
///
///     auto* request = LMessageCenter::SharedInstance()->startCampaign();
///     request->onSuccess([self = Ref(this)](LHttpResponse& reply) { self->play(reply.context<LBattleReport>()); });
///     request->onError([](LHttpResponse& reply) { reply.isErrorHandled(reply.returnCode() == RC_NETWORK_ERROR); });
///     request->send();
///
/// A callback takes the reply, the request or nothing. Neither runs for a server message or a forced update, but what
/// they hold is released all the same.
///
/// A screen that must not take the same action twice at once lets the request lock it: a control, a cover, a flag or a
/// count-down. The request unlocks it as it ends, before any callback, and on every ending: a success, a refusal, a
/// server message, a forced update, a lost connection or a time-out, a cancellation in the queue, its destruction
/// unsent. A screen that has gone meanwhile is not touched. What is locked is held by one request at a time: a request
/// that would lock what another holds is never sent and runs none of its callbacks.
///
///     auto* request = LMessageCenter::SharedInstance()->mopUp(campaign, stage, type);
///     request->lock(btnDrop.get());
///     request->onSuccess([self = Ref(this)](LHttpResponse& reply) { self->showLoot(reply); });
///     request->send();
class LHttpRequest : public mlib::MHttpRequest {
public:
    using ReplyHandler = std::function<void(LHttpResponse&)>;

    static constexpr const char* EVENT_SENT = "event_sent";

    static LHttpRequest* Request(const std::string& url);
    explicit LHttpRequest(const std::string& url);
    ~LHttpRequest() override;

    /// A background request shows no busy overlay, has the lower priority and keeps quiet about a lost connection.
    Property<bool> isBackground;
    Property<std::string> module;
    /// The other half of the request's name: "upgrade" for "card.upgrade".
    Property<std::string> action;

    using MHttpRequest::onError;
    using MHttpRequest::onSuccess;
    void onSuccess(ReplyHandler callback);
    void onError(ReplyHandler callback);
    /// In place of `onError`, for a screen that must do something on every failing ending: this callback also runs for
    /// a server message and a forced update, and with a reply of code 60003 when the request is cancelled in its queue
    /// or dropped unsent. It runs once, after the locks are released.
    void onAnyFailure(ReplyHandler callback);
    void onAnyFailure(std::function<void()> callback);
    /// For the request center, which has taken the reply for itself.
    void reportInterruption();

    /// Disables the control until this request ends, and then gives it back as it was, or as its screen has set it
    /// meanwhile: a redraw of the screen does not enable it while the request is under way.
    LHttpRequest* lock(engine::Control* control);
    /// Shows a cover that takes the touches until this request ends, and hides it then.
    LHttpRequest* lockCover(engine::Node* cover);
    /// Holds the screen's flag until this request ends.
    LHttpRequest* lock(RequestLock& flag);
    /// Runs `lock` on the view now and `unlock` when this request ends, unless the view has gone by then: for a
    /// count-down to pause, or a state of the view's own. The view itself is what another request cannot lock
    /// meanwhile.
    template <class V>
    LHttpRequest* lock(V* view, std::function<void(V&)> lock, std::function<void(V&)> unlock) {
        const Weak<V> link(view);
        return hold(
            view, [link] { return link.get() != nullptr; }, [link, lock] { lock(*link.get()); },
            [link, unlock] {
                if (V* alive = link.get()) unlock(*alive);
            });
    }
    /// Whether a lock was refused because another request holds it: then `send()` drops this request.
    bool isRefused() const { return isRefused_; }

    void send() override;
    /// Sets the background flag and sends.
    void sendInBackground();

    /// Null until the request has finished.
    LHttpResponse* parsedResponse() const { return response<LHttpResponse>(); }
    /// The device's time at `send()`.
    std::time_t sentAt() const { return sentAt_; }

    mlib::MHttpResponse* createResponse(unsigned short status, const char* data, unsigned length,
                                        mlib::MHttpHeaders& headers) override;

    // For the request methods. Each answers the request, so that the calls chain.

    template <class T>
    LHttpRequest* with(const std::string& name, const T& value) {
        addParameter(name, value);
        return this;
    }
    /// Applies a successful reply, before the caller hears of it.
    LHttpRequest* onReply(ReplyHandler handler);
    /// The same for a failed one.
    LHttpRequest* onFailedReply(ReplyHandler handler);

private:
    struct Hold {
        const void* key;
        std::function<bool()> isAlive;
        std::function<void()> unlock;
    };

    LHttpRequest* hold(const void* key, std::function<bool()> isAlive, const std::function<void()>& lock,
                       std::function<void()> unlock);
    void releaseLocks();
    void closeLoadingView();

    Weak<engine::Object> loadingView_;
    ReplyHandler interruptionCallback_;
    std::time_t sentAt_ = 0;
    /// Tells the holds of this request from those of another.
    const std::uint64_t ticket_;
    std::vector<Hold> holds_;
    bool isRefused_ = false;
    bool wasSent_ = false;
    bool hasFinished_ = false;
};

#pragma once

#include "Classes/network/LHttpResponse.h"
#include "mlib/c++/MHttpRequest.h"

#include <ctime>

/// A request to the game server. LMessageCenter makes them; the caller adds its callbacks and sends:
///
///     auto* request = LMessageCenter::SharedInstance()->startCampaign();
///     request->onSuccess([self = Ref(this)](LHttpResponse& reply) { self->play(reply.context<LBattleReport>()); });
///     request->onError([](LHttpResponse& reply) { reply.isErrorHandled(reply.returnCode() == RC_NETWORK_ERROR); });
///     request->send();
///
/// A callback takes the reply, the request or nothing. Neither runs for a server message or a forced update, but what
/// they hold is released all the same.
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

    using MHttpRequest::onError;
    using MHttpRequest::onSuccess;
    void onSuccess(ReplyHandler callback);
    void onError(ReplyHandler callback);
    /// In place of `onError`, for a screen that has locked itself or has no way on without the reply: this callback
    /// also runs for a server message and a forced update.
    void onAnyFailure(ReplyHandler callback);
    void onAnyFailure(std::function<void()> callback);
    /// For the request center, which has taken the reply for itself.
    void reportInterruption();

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
    void closeLoadingView();

    Weak<engine::Object> loadingView_;
    ReplyHandler interruptionCallback_;
    std::time_t sentAt_ = 0;
};

#include "Classes/network/LHttpRequest.h"

#include "Classes/network/ScreenHooks.h"
#include "engine/base/Clock.h"
#include "mlib/c++/android/mlib_thread.h"

namespace {

constexpr long QUEUE_LIMIT_SECONDS = 5;

mlib::MHttpRequest::Handler withReply(LHttpRequest::ReplyHandler callback) {
    if (!callback) return nullptr;
    return [callback](mlib::MHttpRequest* request) { callback(*request->response<LHttpResponse>()); };
}

}  // namespace

LHttpRequest* LHttpRequest::Request(const std::string& url) {
    return new LHttpRequest(url);
}

LHttpRequest::LHttpRequest(const std::string& url) : MHttpRequest(url) {
    timeoutInSeconds(QUEUE_LIMIT_SECONDS);
}

LHttpRequest::~LHttpRequest() {
    // A request that was cancelled in its queue never gets a response.
    closeLoadingView();
}

void LHttpRequest::onSuccess(ReplyHandler callback) {
    onSuccess(withReply(std::move(callback)));
}

void LHttpRequest::onError(ReplyHandler callback) {
    onError(withReply(std::move(callback)));
}

void LHttpRequest::onAnyFailure(ReplyHandler callback) {
    interruptionCallback_ = callback;
    onError(std::move(callback));
}

void LHttpRequest::onAnyFailure(std::function<void()> callback) {
    onAnyFailure([callback = std::move(callback)](LHttpResponse&) { callback(); });
}

void LHttpRequest::reportInterruption() {
    if (interruptionCallback_) interruptionCallback_(*parsedResponse());
}

LHttpRequest* LHttpRequest::onReply(ReplyHandler handler) {
    addEventListener(EVENT_FINISHED, [this, handler] {
        if (isSuccess()) handler(*parsedResponse());
    });
    return this;
}

LHttpRequest* LHttpRequest::onFailedReply(ReplyHandler handler) {
    addEventListener(EVENT_FINISHED, [this, handler] {
        if (!isSuccess()) handler(*parsedResponse());
    });
    return this;
}

void LHttpRequest::send() {
    priority(isBackground() ? PRIORITY_NORMAL : PRIORITY_HIGH);
    sentAt_ = engine::clock::now();
    MHttpRequest::send();
    if (!isBackground()) loadingView_ = screens::showBusyOverlay();
    dispatchEvent(EVENT_SENT);
}

void LHttpRequest::sendInBackground() {
    isBackground(true);
    send();
}

mlib::MHttpResponse* LHttpRequest::createResponse(unsigned short status, const char* data, unsigned length,
                                                  mlib::MHttpHeaders& headers) {
    mlib::runInMainThread([this] { closeLoadingView(); });
    return new LHttpResponse(status, data, length, headers);
}

void LHttpRequest::closeLoadingView() {
    if (engine::Object* overlay = loadingView_.get()) screens::closeBusyOverlay(overlay);
    loadingView_.reset();
}

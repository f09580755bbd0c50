#include "Classes/network/LHttpRequest.h"

#include "Classes/network/ScreenHooks.h"
#include "engine/base/Clock.h"
#include "engine/controls/Control.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/android/mlib_thread.h"

#include <climits>
#include <map>
#include <utility>

namespace {

constexpr long QUEUE_LIMIT_SECONDS = 5;

/// Who holds what is locked: the ticket of the request, and whether the locked thing is still there.
struct Holder {
    std::uint64_t ticket;
    std::function<bool()> isAlive;
};

/// Touched on the main thread only.
std::map<const void*, Holder>& holders() {
    static std::map<const void*, Holder> table;
    return table;
}

/// Whether a live thing at `key` is held by a request other than `ticket`.
bool isHeldByAnother(const void* key, std::uint64_t ticket) {
    auto& table = holders();
    const auto found = table.find(key);
    if (found == table.end()) return false;
    // What died under its request left its address free.
    if (!found->second.isAlive()) {
        table.erase(found);
        return false;
    }
    return found->second.ticket != ticket;
}

std::uint64_t nextTicket() {
    static std::uint64_t last = 0;
    return ++last;
}

mlib::MHttpRequest::Handler withReply(LHttpRequest::ReplyHandler callback) {
    if (!callback) return nullptr;
    return [callback](mlib::MHttpRequest* request) { callback(*request->response<LHttpResponse>()); };
}

}  // namespace

LHttpRequest* LHttpRequest::Request(const std::string& url) {
    return new LHttpRequest(url);
}

bool RequestLock::isHeld() const {
    return isHeldByAnother(token_.get(), 0);
}

LHttpRequest::LHttpRequest(const std::string& url) : MHttpRequest(url), ticket_(nextTicket()) {
    timeoutInSeconds(QUEUE_LIMIT_SECONDS);
    // Before every other listener, so that neither the request center, which takes a server message for itself, nor
    // a callback, which may lock again or close the screen, comes first.
    addEventListener(
        EVENT_FINISHED,
        [this] {
            hasFinished_ = true;
            releaseLocks();
        },
        {}, INT_MIN);
}

LHttpRequest::~LHttpRequest() {
    // A request that was cancelled in its queue, or never sent, gets no response.
    closeLoadingView();
    releaseLocks();
    const bool wasDropped = !hasFinished_ && !isRefused_ && (isCancelled() || !wasSent_);
    if (wasDropped && interruptionCallback_) {
        mlib::MHttpHeaders none;
        LHttpResponse lost(mlib::MHttpResponse::STATUS_NO_REPLY, nullptr, 0, none);
        interruptionCallback_(lost);
    }
}

LHttpRequest* LHttpRequest::hold(const void* key, std::function<bool()> isAlive, const std::function<void()>& lock,
                                 std::function<void()> unlock) {
    if (isRefused_ || !key) return this;
    if (isHeldByAnother(key, ticket_)) {
        mlib::logInfo("%s: already under way, not sent again", parameters().c_str());
        isRefused_ = true;
        releaseLocks();
        return this;
    }
    auto& table = holders();
    if (table.contains(key)) return this;
    table.emplace(key, Holder{ticket_, isAlive});
    lock();
    holds_.push_back({key, std::move(isAlive), std::move(unlock)});
    return this;
}

void LHttpRequest::releaseLocks() {
    auto holds = std::exchange(holds_, {});
    auto& table = holders();
    for (auto hold = holds.rbegin(); hold != holds.rend(); ++hold) {
        const auto found = table.find(hold->key);
        if (found != table.end() && found->second.ticket == ticket_) table.erase(found);
        if (hold->isAlive()) hold->unlock();
    }
}

LHttpRequest* LHttpRequest::lock(engine::Control* control) {
    return lock<engine::Control>(
        control, [](engine::Control& locked) { locked.hold(); }, [](engine::Control& locked) { locked.letGo(); });
}

LHttpRequest* LHttpRequest::lockCover(engine::Node* cover) {
    return lock<engine::Node>(
        cover, [](engine::Node& shown) { shown.setVisible(true); },
        [](engine::Node& shown) { shown.setVisible(false); });
}

LHttpRequest* LHttpRequest::lock(RequestLock& flag) {
    const std::weak_ptr<char> token = flag.token_;
    return hold(
        flag.token_.get(), [token] { return !token.expired(); }, [] {}, [] {});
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
    if (std::exchange(wasSent_, true)) return;
    if (isRefused_) {
        // Through the queue all the same, so that whoever made it may still use it until it returns, and it dies as
        // any cancelled request does.
        cancel();
        MHttpRequest::send();
        return;
    }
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

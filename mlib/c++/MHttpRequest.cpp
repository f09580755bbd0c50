#include "mlib/c++/MHttpRequest.h"

#include "mlib/c++/MHttpClient.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/android/mlib_thread.h"
#include "mlib/c++/mlib_utils.h"

#include <utility>

namespace mlib {

MHttpRequest* MHttpRequest::Request(const std::string& url) {
    return new MHttpRequest(url);
}

void MHttpRequest::Delete(MHttpRequest*& request) {
    if (!request || std::exchange(request->isDeleted_, true)) return;
    request->dispatchEvent(EVENT_DELETE);
    delete std::exchange(request, nullptr);
}

MHttpRequest::MHttpRequest(const std::string& address) {
    url(address);
}

MHttpRequest::~MHttpRequest() = default;

void MHttpRequest::addParameterValue(const std::string& name, const std::string& value) {
    parameters_ += "&" + name + "=" + urlencode(value);
}

void MHttpRequest::addRealParameter(const std::string& name, double value) {
    addParameterValue(name, format_text("%g", value));
}

void MHttpRequest::send() {
    MHttpClient::shared().enqueue(this);
}

void MHttpRequest::cancel() {
    runInMainThread([this] {
        if (isCancelled_.exchange(true))
            logWarning("Request is already cancelled!");
        else
            dispatchEvent(EVENT_CANCELLED);
    });
}

MHttpResponse* MHttpRequest::createResponse(unsigned short status, const char* data, unsigned length,
                                            MHttpHeaders& headers) {
    return new MHttpResponse(status, data, length, headers);
}

/// The callbacks run as a listener, so that other listeners can come before them, after them, or keep them from
/// running.
void MHttpRequest::complete() {
    if (isCancelled_) return;
    const void* const tag = &successCallback_;
    const auto runCallback = [this] {
        if (const Handler callback = isSuccess() ? successCallback_ : errorCallback_) callback(this);
    };
    addEventListener(EVENT_FINISHED, runCallback, tag);
    dispatchEvent(EVENT_FINISHED);
    removeEventListenerFor(tag);
}

}  // namespace mlib

#include "mlib/ccext/MFileDownloader.h"

#include "mlib/c++/MHttpRequest.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MAppManager.h"

namespace mlib {
namespace {

constexpr std::string_view SCHEME_END = "://";
constexpr long QUEUE_LIMIT_SECONDS = 3600;
constexpr long TRANSFER_LIMIT_SECONDS = 600;

}  // namespace

MFileDownloader::~MFileDownloader() {
    for (auto* request : pendingRequests_) {
        request->removeEventListenerFor(this);
        request->cancel();
    }
}

std::string MFileDownloader::getLocalFilePath(const std::string& name) {
    const std::size_t scheme = name.find(SCHEME_END);
    if (scheme == name.npos) return name;
    return "http/" + string_replace(name.substr(scheme + SCHEME_END.size()), "/", "_");
}

std::string MFileDownloader::getUrlForFile(const std::string& name) {
    return name.find(SCHEME_END) == name.npos ? MAppManager::sharedManager()->resBaseUrl() + name : name;
}

bool MFileDownloader::isFileExist(const std::string& name) {
    return MFileUtils::sharedFileUtils()->isFileExist(getLocalFilePath(name));
}

void MFileDownloader::download(const std::vector<std::string>& files, MFileType_t kind) {
    if (!pendingRequests_.empty()) {
        logError("download should only be called once!");
        return;
    }
    for (const std::string& file : files) {
        auto* request = MHttpRequest::Request(getUrlForFile(file));
        request->timeoutInSeconds(QUEUE_LIMIT_SECONDS);
        request->networkTimeout(TRANSFER_LIMIT_SECONDS);
        request->priority(MHttpRequest::PRIORITY_NORMAL);
        request->context() << getLocalFilePath(file);
        request->addEventListener(
            MHttpRequest::EVENT_FINISHED, [=, this] { onRequestFinished(request, kind); }, this);
        request->addEventListener(
            MHttpRequest::EVENT_DELETE, [=, this] { pendingRequests_.erase(request); }, this);
        pendingRequests_.insert(request);
        request->send();
    }
}

void MFileDownloader::onRequestFinished(MHttpRequest* request, MFileType_t kind) {
    request->removeEventListenerFor(this);
    pendingRequests_.erase(request);

    const auto name = request->context().seekBegin().next<std::string>();
    if (!request->isSuccess() ||
        !MFileUtils::sharedFileUtils()->saveFile(request->response()->responseData(), name, kind))
        endBatch(EVENT_DOWNLOAD_FAILED);
    else if (pendingRequests_.empty())
        endBatch(EVENT_DOWNLOAD_COMPLETE);
}

void MFileDownloader::endBatch(const char* eventName) {
    const std::weak_ptr<void> alive = lifetime_;
    dispatchEvent(eventName);
    if (!alive.expired()) delete this;
}

}  // namespace mlib

#include "mlib/ccext/MFileDownloader.h"

#include "engine/render/Image.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/FileRequest.h"
#include "mlib/ccext/MAppManager.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace mlib {
namespace {

constexpr std::string_view SCHEME_END = "://";

bool isPictureName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(std::array{".png", ".jpg", ".jpeg", ".webp"},
                               [&](const char* extension) { return name.ends_with(extension); });
}

/// A server or a portal may answer with a page of its own and status 200. Stored, that would stand for the picture
/// until the file lists replace it; refused, it is fetched again the next time the picture is shown.
bool isWhatItIsNamed(const std::string& name, const std::string& bytes) {
    if (!isPictureName(name) || engine::Image::decode(bytes)) return true;
    logError("the download of %s is not a picture", name);
    return false;
}

}  // namespace

MFileDownloader* MFileDownloader::create() {
    return engine::make<MFileDownloader>();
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
        auto* request = create_file_request(getUrlForFile(file));
        request->context() << getLocalFilePath(file);
        request->addEventListener(MHttpRequest::EVENT_FINISHED, [self = engine::Ref(this), request, kind] {
            self->onRequestFinished(request, kind);
        });
        request->addEventListener(
            MHttpRequest::EVENT_DELETE, [=, this] { pendingRequests_.erase(request); }, this);
        pendingRequests_.insert(request);
        request->send();
    }
}

void MFileDownloader::cancel() {
    for (auto* request : std::exchange(pendingRequests_, {})) request->cancel();
}

void MFileDownloader::onRequestFinished(MHttpRequest* request, MFileType_t kind) {
    pendingRequests_.erase(request);
    const auto name = request->context().seekBegin().next<std::string>();
    if (!request->isSuccess() || !isWhatItIsNamed(name, request->response()->responseData()) ||
        !MFileUtils::sharedFileUtils()->saveFile(request->response()->responseData(), name, kind)) {
        cancel();
        dispatchEvent(EVENT_DOWNLOAD_FAILED);
    } else if (pendingRequests_.empty()) {
        dispatchEvent(EVENT_DOWNLOAD_COMPLETE);
    }
}

}  // namespace mlib

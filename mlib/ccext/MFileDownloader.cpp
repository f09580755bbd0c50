#include "mlib/ccext/MFileDownloader.h"

#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/FileRequest.h"
#include "mlib/ccext/MAppManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace mlib {
namespace {

constexpr std::string_view SCHEME_END = "://";

bool isPictureName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(std::array{".png", ".jpg", ".jpeg", ".webp"},
                               [&](const char* extension) { return name.ends_with(extension); });
}

/// A received file, checked and stored on the worker thread that received it, where waiting for the disk stalls no
/// frame. The store is atomic and synced, so that a crash leaves the old file or the whole new one.
class StoredFile : public MHttpResponse {
public:
    StoredFile(unsigned short status, const char* data, unsigned length, MHttpHeaders& headers, std::string name,
               std::string path)
        : MHttpResponse(status, data, length, headers), name_(std::move(name)), path_(std::move(path)) {}

    /// A server or a portal may answer with a page of its own and status 200. Stored, that would stand for the
    /// picture until the file lists replace it; refused, it is fetched again the next time the picture is shown.
    bool isValid() override {
        if (isPictureName(name_)) {
            pixels_ = engine::Image::decodePixels(responseData());
            if (!pixels_) return outcome_ = Outcome::NotAPicture, false;
        }
        const bool isStored = !path_.empty() && engine::files::writeAtomically(path_, responseData());
        outcome_ = isStored ? Outcome::Stored : Outcome::NotStored;
        return isStored;
    }

    enum class Outcome { Unchecked, NotAPicture, NotStored, Stored };
    /// Unchecked when the transfer failed.
    Outcome outcome() const { return outcome_; }
    /// The decoded picture, for the main thread; nothing for a file of another kind.
    std::optional<engine::Image::Pixels> takePixels() { return std::exchange(pixels_, std::nullopt); }
    const std::string& path() const { return path_; }

private:
    const std::string name_, path_;
    std::optional<engine::Image::Pixels> pixels_;
    Outcome outcome_ = Outcome::Unchecked;
};

class FileRequest : public MHttpRequest {
public:
    FileRequest(const std::string& url, std::string name, std::string path)
        : MHttpRequest(url), name_(std::move(name)), path_(std::move(path)) {
        configure_file_request(*this);
    }

    MHttpResponse* createResponse(unsigned short status, const char* data, unsigned length,
                                  MHttpHeaders& headers) override {
        return new StoredFile(status, data, length, headers, name_, path_);
    }

private:
    const std::string name_, path_;
};

/// The pictures of the batch whose completion is being posted.
std::map<std::string, engine::Ref<engine::Image>>* justDownloaded = nullptr;

}  // namespace

engine::Image* MFileDownloader::takeJustDownloaded(const std::string& localName) {
    if (!justDownloaded) return nullptr;
    const auto found = justDownloaded->find(localName);
    if (found == justDownloaded->end()) return nullptr;
    engine::Image* image = found->second.get();
    image->retain();
    justDownloaded->erase(found);
    image->autorelease();
    return image;
}

bool MFileDownloader::hasJustDownloaded(const std::string& localName) {
    return justDownloaded && justDownloaded->contains(localName);
}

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
        const std::string name = getLocalFilePath(file);
        const std::string path = MFileUtils::sharedFileUtils()->getFullPath(name, kind);
        auto* request = new FileRequest(getUrlForFile(file), name, MFileUtils::isSafeName(name) ? path : "");
        request->context() << name;
        request->addEventListener(MHttpRequest::EVENT_FINISHED,
                                  [self = engine::Ref(this), request] { self->onRequestFinished(request); });
        request->addEventListener(
            MHttpRequest::EVENT_DELETE, [=, this] { pendingRequests_.erase(request); }, this);
        pendingRequests_.insert(request);
        request->send();
    }
}

void MFileDownloader::cancel() {
    for (auto* request : std::exchange(pendingRequests_, {})) request->cancel();
}

void MFileDownloader::onRequestFinished(MHttpRequest* request) {
    pendingRequests_.erase(request);
    const auto name = request->context().seekBegin().next<std::string>();
    auto* file = request->response<StoredFile>();
    const auto outcome = file ? file->outcome() : StoredFile::Outcome::Unchecked;
    if (outcome == StoredFile::Outcome::NotAPicture) logError("the download of %s is not a picture", name);
    if (outcome == StoredFile::Outcome::NotStored) logError("cannot store the download of %s", name);
    if (!request->isSuccess() || outcome != StoredFile::Outcome::Stored) {
        decoded_.clear();
        cancel();
        dispatchEvent(EVENT_DOWNLOAD_FAILED);
        return;
    }
    // The search may remember the packaged file that this one now shadows, or that it had none.
    engine::files::forgetFile(file->path());
    if (auto pixels = file->takePixels()) decoded_[name] = engine::Image::create(std::move(*pixels));
    if (!pendingRequests_.empty()) return;
    auto* const earlier = std::exchange(justDownloaded, &decoded_);
    dispatchEvent(EVENT_DOWNLOAD_COMPLETE);
    justDownloaded = earlier;
    decoded_.clear();
}

}  // namespace mlib

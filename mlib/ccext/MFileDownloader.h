#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "mlib/ccext/MFileUtils.h"

#include <map>
#include <set>

namespace engine {
class Image;
}

namespace mlib {

/// Fetches one batch of files, named by URL or by resource name, into the file store.
///
/// Each file is checked and stored on the thread that received it, so that a picture arriving in the middle of an
/// animation costs its frames nothing: a picture is decoded there once, and while the batch's completion is posted its
/// pixels are at hand for whoever shows it (`takeJustDownloaded`), without reading it back.
///
/// Its requests keep it alive and it goes with the last of them, so whoever started it needs only a `Weak`.
class MFileDownloader : public engine::Object, public MEventDispatcher {
public:
    static constexpr const char* EVENT_DOWNLOAD_COMPLETE = "event_file_downloaded";
    static constexpr const char* EVENT_DOWNLOAD_FAILED = "event_file_download_failed";

    static MFileDownloader* create();

    /// The name under which a file is stored: "scheme://host/a/b.png" is "http/host_a_b.png", any other name itself.
    static std::string getLocalFilePath(const std::string& name);
    /// A URL as it is, any other name under the base URL of the resources.
    static std::string getUrlForFile(const std::string& name);
    static bool isFileExist(const std::string& name);
    /// While a batch's completion is posted: the picture of its file stored under that local name, decoded as it
    /// arrived, and handed over only once. Null at any other time.
    static engine::Image* takeJustDownloaded(const std::string& localName);
    /// Whether `takeJustDownloaded` would hand over a picture, which stays there.
    static bool hasJustDownloaded(const std::string& localName);

    /// With no files nothing is sent and nothing is posted. A file named as a picture that does not decode as one is
    /// not stored, and fails the batch.
    void download(const std::vector<std::string>& files, MFileType_t kind);
    /// Ends the batch without an event. Files that were saved already stay.
    void cancel();

private:
    void onRequestFinished(MHttpRequest* request);

    std::set<MHttpRequest*> pendingRequests_;
    /// The pictures of the batch that have arrived, by local name.
    std::map<std::string, engine::Ref<engine::Image>> decoded_;
};

}  // namespace mlib

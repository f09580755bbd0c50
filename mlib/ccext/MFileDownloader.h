#pragma once

#include "engine/base/Object.h"
#include "mlib/ccext/MFileUtils.h"

#include <set>

namespace mlib {

/// Fetches one batch of files, named by URL or by resource name, into the file store.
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

    /// With no files nothing is sent and nothing is posted. A file named as a picture that does not decode as one is
    /// not stored, and fails the batch.
    void download(const std::vector<std::string>& files, MFileType_t kind);
    /// Ends the batch without an event. Files that were saved already stay.
    void cancel();

private:
    void onRequestFinished(MHttpRequest* request, MFileType_t kind);

    std::set<MHttpRequest*> pendingRequests_;
};

}  // namespace mlib

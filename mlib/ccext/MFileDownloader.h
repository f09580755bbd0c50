#pragma once

#include "mlib/ccext/MFileUtils.h"

#include <set>

namespace mlib {

/// Fetches one batch of files, named by URL or by resource name, into the file store.
///
/// Make it with `new`. It deletes itself right after posting either event, so its owner forgets it in both handlers.
/// Until then the owner may delete it, which cancels the batch.
class MFileDownloader : public MEventDispatcher {
public:
    static constexpr const char* EVENT_DOWNLOAD_COMPLETE = "event_file_downloaded";
    static constexpr const char* EVENT_DOWNLOAD_FAILED = "event_file_download_failed";

    ~MFileDownloader() override;

    /// The name under which a file is stored: "scheme://host/a/b.png" is "http/host_a_b.png", any other name itself.
    static std::string getLocalFilePath(const std::string& name);
    /// A URL as it is, any other name under the base URL of the resources.
    static std::string getUrlForFile(const std::string& name);
    static bool isFileExist(const std::string& name);

    /// With no files nothing is sent and nothing is posted.
    void download(const std::vector<std::string>& files, MFileType_t kind);

private:
    void onRequestFinished(MHttpRequest* request, MFileType_t kind);
    void endBatch(const char* eventName);

    std::set<MHttpRequest*> pendingRequests_;
    /// Expires with the downloader, which shows that a listener has already deleted it.
    std::shared_ptr<void> lifetime_ = std::make_shared<bool>();
};

}  // namespace mlib

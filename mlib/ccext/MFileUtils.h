#pragma once

#include <cstdint>

#include "mlib/c++/MEventDispatcher.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mlib {

class MHttpRequest;

enum MFileType_t {
    /// Downloaded copies of game files, which shadow the packaged ones.
    MFileTypeResources = 1,
    /// Fetched configuration.
    MFileTypeCache = 2,
};

/// Decides where files live and keeps the downloaded ones in step with the server. For the rendering thread only.
///
/// An update run compares a list of signatures with the local files, downloads what differs, and ends with exactly one
/// of EVENT_FILES_UPDATED and EVENT_FILES_UPDATE_FAILED. Starting a run cancels the one before it.
class MFileUtils : public MEventDispatcher {
public:
    /// Packaged folders, each with the name of its downloaded copy, in search order.
    using Folders = std::vector<std::pair<std::string, std::string>>;
    /// New-version entries, with the keys "name", "sig" and "capacity" (megabytes).
    using NewVersionFiles = std::vector<std::map<std::string, std::string>>;

    static constexpr const char* EVENT_FILES_UPDATED = "event_files_updated";
    static constexpr const char* EVENT_FILES_UPDATE_FAILED = "event_files_update_failed";
    /// Payload: the number of downloads of the run, then the number of the one in progress, counted from 1.
    static constexpr const char* EVENT_FILE_DOWNLOADED = "event_files_downloaded";

    /// The user default that holds the version whose hot-fix packages were all unpacked last.
    static constexpr const char* KEY_CURRENT_VERSION = "_cur_version";

    static MFileUtils* sharedFileUtils();
    ~MFileUtils() override;

    // The store.

    /// The folder of a kind of file, ending in "/".
    virtual std::string getAbsPath(MFileType_t kind) = 0;
    virtual void clearDirectory(const std::string& path) = 0;

    /// Makes the search paths: the resources folder, then each downloaded copy before its packaged folder.
    /// `clear` empties the copies first.
    bool setPathAndSyncFiles(const Folders& folders, bool clear);
    void clearDirectories(MFileType_t kind, const std::vector<std::string>& names);

    /// Where the search finds the name.
    std::string getFullPath(const std::string& name);
    /// Where a stored file of that kind lies, whether it exists or not.
    std::string getFullPath(const std::string& name, MFileType_t kind);
    bool isFileExist(const std::string& name);
    /// The first four hex digits of the MD5 of the file that the search finds, or "".
    std::string getFileSignature(const std::string& name);

    /// Whether a name from outside stays within the folder that it is joined to.
    static bool isSafeName(const std::string& name);
    /// Replaces the file whole or not at all, making its folders. Refuses a name that leads out of the kind's folder.
    bool saveFile(const std::string& data, const std::string& name, MFileType_t kind);
    /// One level only. True also when the folder was there.
    bool createDirectory(const char* path);
    /// Unpacks a stored archive into the kind's folder. Nothing is written unless all of it is sound.
    bool uncompress(const std::string& zipName, MFileType_t kind);

    // The hot update. Either flag makes the files arrive one after another; a background run fetches no new files.

    /// Fetches a resource or table list and runs it.
    void updateFiles(const std::string& listUrl, const std::string& baseUrl, bool background, bool foreground);
    void resolveFileListData(const std::string& data, const std::string& baseUrl, bool background, bool foreground);
    /// Chooses the packages of a new-version list that are needed; starts nothing.
    NewVersionFiles resolveNewVerFileListData(const std::string& data);
    void downLoad(const NewVersionFiles& entries, const std::string& baseUrl, bool background, bool foreground);
    /// Cancels the run under way, which then ends without an event.
    void abandonRun();

    /// From 0 to 1: of the whole run, or of the current file of a foreground run.
    float getUpdateProgress(bool currentFileOnly) const;
    /// Megabytes downloaded by the current new-version run.
    float getUpdatedCapacity() const;

    /// 1 when `a` is older than `b`, -1 when it is newer, else 0. Only three fields count.
    static int compareVersion(const std::string& a, const std::string& b);
    /// Major and minor as one number: 1.2 for "1.2.3".
    static float getBigVersion(const std::string& version);

    /// Bytes that no archive may inflate to more than, whatever its list says.
    static constexpr std::uint64_t ARCHIVE_CEILING = 512'000'000;

private:
    enum class RunKind { List, NewVersion };
    struct Download {
        std::string name;
        std::string signature;
        /// The most that an archive may inflate to: what the list declares, within a ceiling.
        std::uint64_t capacity = ARCHIVE_CEILING;
    };
    struct Transferred {
        unsigned requests = 0;
        double now = 0;
        double total = 0;
    };

    static std::string signatureOf(const std::string& bytes);
    bool createParentDirectories(const std::string& path);
    bool unpack(const std::string& zipName, MFileType_t kind, const std::vector<std::string>& foldersToClear,
                std::uint64_t capacity);

    void startRun(RunKind kind, const std::vector<Download>& downloads, const std::string& baseUrl, bool background,
                  bool foreground);
    MHttpRequest* createDownload(RunKind kind, const Download& download, const std::string& baseUrl);
    void onDownloadFinished(RunKind kind, MHttpRequest* request);
    bool store(RunKind kind, MHttpRequest* request);
    bool installArchive(const std::string& bytes, const Download& download);
    void markVersionInstalled();
    void forget(MHttpRequest* request);
    void postProgress();
    void endRun(const char* eventName);
    Transferred transferred() const;

    /// An entry is null once its download has finished.
    std::vector<MHttpRequest*> runningRequests_;
    unsigned finishedCount_ = 0;
    int updatedCapacity_ = 0;
    std::vector<std::string> downloadedFolders_;
    bool isForeground_ = false;
    bool hasUnpackedArchive_ = false;
    /// Changes whenever a run ends, which shows that a listener has replaced the run that called it.
    unsigned runNumber_ = 0;
};

}  // namespace mlib

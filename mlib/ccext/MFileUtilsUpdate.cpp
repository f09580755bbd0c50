// The hot-update half of MFileUtils.
#include "mlib/ccext/MFileUtils.h"

#include "engine/base/Clock.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "engine/files/UserDefaults.h"
#include "mlib/c++/Json.h"
#include "mlib/c++/MHttpRequest.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/FileRequest.h"
#include "mlib/ccext/MAppManager.h"
#include "mlib/ccext/android/MUtilsAndroid.h"

#include <json/value.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace mlib {
namespace {

constexpr double BYTES_PER_MEGABYTE = 1'000'000;

bool isLibrary(const std::string& name) {
    return name.find("lib") != name.npos;
}

bool isHotFix(const std::string& name) {
    return name.find("hotfix") != name.npos;
}

bool isArchive(const std::string& name) {
    return name.find(".zip") != name.npos;
}

std::vector<JsonView> elementsOf(JsonView list) {
    return list.isArray() ? list.values() : std::vector<JsonView>();
}

std::string installedVersion() {
    const std::string patched = engine::userDefaults::getString(MFileUtils::KEY_CURRENT_VERSION);
    return patched.empty() ? engine::Plist::load("Info.plist")["CFBundleVersion"].asString() : patched;
}

std::array<unsigned, 3> versionFields(const std::string& version) {
    const auto fields = split_string(version + ".0.0", ".");
    return {value_from_string<unsigned>(fields[0]), value_from_string<unsigned>(fields[1]),
            value_from_string<unsigned>(fields[2])};
}

}  // namespace

void MFileUtils::updateFiles(const std::string& listUrl, const std::string& baseUrl, bool background, bool foreground) {
    auto* request = MHttpRequest::Request(listUrl);
    request->onSuccess([=, this](MHttpRequest* list) {
        resolveFileListData(list->response()->responseData(), baseUrl, background, foreground);
    });
    request->onError([this](MHttpRequest* list) {
        dispatchEvent(EVENT_FILES_UPDATE_FAILED);
        list->response()->isErrorHandled(true);
    });
    request->send();
}

void MFileUtils::resolveFileListData(const std::string& data, const std::string& baseUrl, bool background,
                                     bool foreground) {
    Json::Value list;
    if (!data.empty() && !parse_json(data, list)) {
        dispatchEvent(EVENT_FILES_UPDATE_FAILED);
        return;
    }

    std::vector<Download> downloads;
    for (const JsonView file : elementsOf(list)) {
        const Download remote{file["name"].asString(), file["sig"].asString()};
        if (!isSafeName(remote.name)) {
            dispatchEvent(EVENT_FILES_UPDATE_FAILED);
            return;
        }
        const std::string local = getFileSignature(remote.name);
        if (local == remote.signature || (background && local.empty())) continue;
        logInfo("will download " + remote.name);
        logInfo("sig: " + remote.signature + "  will be: " + local);
        downloads.push_back(remote);
    }
    startRun(RunKind::List, downloads, baseUrl, background, foreground);
}

MFileUtils::NewVersionFiles MFileUtils::resolveNewVerFileListData(const std::string& data) {
    Json::Value list;
    if (data.empty() || !parse_json(data, list)) return {};

    const bool hasVersionChanged = compareVersion(installedVersion(), MAppManager::sharedManager()->version()) != 0;
    const auto isNeeded = [&](const std::string& name, JsonView file) {
        if (!isLibrary(name))
            return isHotFix(name) && hasVersionChanged && getFileSignature(name) != file["sig"].asString();
        const std::string local = getFileSignature(file["orgin_name"].asString());
        return (local.empty() ? getPrivateFileMd5() : local) != file["orgin_sig"].asString();
    };

    NewVersionFiles chosen;
    for (const JsonView file : elementsOf(list)) {
        const std::string name = file["name"].asString();
        if (isNeeded(name, file))
            chosen.push_back({{"name", name},
                              {"sig", file["sig"].asString()},
                              {"capacity", std::to_string(file["capacity"].asInt())}});
    }
    return chosen;
}

void MFileUtils::downLoad(const NewVersionFiles& entries, const std::string& baseUrl, bool background,
                          bool foreground) {
    std::vector<Download> downloads;
    for (auto entry : entries) {
        if (!isSafeName(entry["name"])) {
            dispatchEvent(EVENT_FILES_UPDATE_FAILED);
            return;
        }
        // Megabytes are 1,000,000 bytes here.
        const auto declared = static_cast<std::uint64_t>(value_from_string<unsigned>(entry["capacity"])) * 1'000'000;
        downloads.push_back({entry["name"], entry["sig"], declared > 0 ? declared : ARCHIVE_CEILING});
    }
    startRun(RunKind::NewVersion, downloads, baseUrl, background, foreground);
}

void MFileUtils::startRun(RunKind kind, const std::vector<Download>& downloads, const std::string& baseUrl,
                          bool background, bool foreground) {
    if (downloads.empty()) {
        dispatchEvent(EVENT_FILES_UPDATED);
        return;
    }
    abandonRun();
    finishedCount_ = 0;
    if (kind == RunKind::NewVersion) updatedCapacity_ = 0;
    isForeground_ = foreground;

    for (const Download& download : downloads) {
        auto* request = createDownload(kind, download, baseUrl);
        if (background || foreground) request->priority(MHttpRequest::PRIORITY_LOW);
        runningRequests_.push_back(request);
    }
    // Sent even if a listener replaces the run: the client disposes of cancelled requests.
    const auto requests = runningRequests_;
    postProgress();
    for (auto* request : requests) request->send();
}

MHttpRequest* MFileUtils::createDownload(RunKind kind, const Download& download, const std::string& baseUrl) {
    // The time keeps caches on the way from answering with the old file.
    const std::string url = baseUrl + download.name + "?_=" + std::to_string(engine::clock::now());
    logInfo((kind == RunKind::List ? "download file list data, url: " : "download file url: ") + url);

    auto* request = create_file_request(url);
    request->context() << download.name << download.signature << std::to_string(download.capacity);
    request->addEventListener(
        MHttpRequest::EVENT_FINISHED, [=, this] { onDownloadFinished(kind, request); }, this);
    request->addEventListener(
        MHttpRequest::EVENT_DELETE, [=, this] { forget(request); }, this);
    return request;
}

void MFileUtils::onDownloadFinished(RunKind kind, MHttpRequest* request) {
    forget(request);
    ++finishedCount_;
    if (kind == RunKind::NewVersion)
        updatedCapacity_ += static_cast<int>(std::ceil(request->downloadTotal() / BYTES_PER_MEGABYTE));

    if (!request->isSuccess() || !store(kind, request)) {
        endRun(EVENT_FILES_UPDATE_FAILED);
        return;
    }
    const unsigned run = runNumber_;
    postProgress();
    if (run != runNumber_ || finishedCount_ != runningRequests_.size()) return;
    if (kind == RunKind::NewVersion && hasUnpackedArchive_) markVersionInstalled();
    endRun(EVENT_FILES_UPDATED);
}

/// Only once every package of the run is in. A start that finds the old version still recorded chooses again the
/// packages whose files it lacks, so an update that was cut short resumes where it stopped.
void MFileUtils::markVersionInstalled() {
    engine::userDefaults::setString(KEY_CURRENT_VERSION, MAppManager::sharedManager()->version());
    engine::userDefaults::flush();
}

/// The signature is checked before the file is written, so that a bad download replaces nothing.
bool MFileUtils::store(RunKind kind, MHttpRequest* request) {
    Download download;
    std::string capacity;
    request->context().seekBegin() >> download.name >> download.signature >> capacity;
    download.capacity = value_from_string<std::uint64_t>(capacity);
    const std::string& body = request->response()->responseData();
    if (signatureOf(body) != download.signature) {
        logError("%s has the signature %s instead of %s", download.name, signatureOf(body), download.signature);
        return false;
    }
    const bool isPackage = kind == RunKind::NewVersion;
    const bool isStored = isPackage && isArchive(download.name) ? installArchive(body, download)
                                                                : saveFile(body, download.name, MFileTypeResources);
    if (isStored && isPackage && isLibrary(download.name)) MAppManager::sharedManager()->isNeedRestart(true);
    return isStored;
}

/// The archive gets its own name last. Under that name its signature tells every later start that it is installed,
/// which must not happen when the unpacking fails or the app is killed in the middle of it.
bool MFileUtils::installArchive(const std::string& bytes, const Download& download) {
    const std::string& name = download.name;
    const std::string draft = engine::files::draftOf(name);
    const std::string draftPath = getFullPath(draft, MFileTypeResources);
    const bool isUnpacked = saveFile(bytes, draft, MFileTypeResources) &&
                            unpack(draft, MFileTypeResources,
                                   isHotFix(name) ? downloadedFolders_ : std::vector<std::string>(), download.capacity);
    if (isUnpacked) {
        hasUnpackedArchive_ = true;
        std::rename(draftPath.c_str(), getFullPath(name, MFileTypeResources).c_str());
    } else {
        std::remove(draftPath.c_str());
    }
    engine::files::purgeCache();
    return isUnpacked;
}

void MFileUtils::forget(MHttpRequest* request) {
    request->removeEventListenerFor(this);
    std::replace(runningRequests_.begin(), runningRequests_.end(), request, static_cast<MHttpRequest*>(nullptr));
}

void MFileUtils::postProgress() {
    const auto count = static_cast<unsigned>(runningRequests_.size());
    dispatchEvent(MEvent(EVENT_FILE_DOWNLOADED).with(count, std::min(finishedCount_ + 1, count)));
}

void MFileUtils::abandonRun() {
    ++runNumber_;
    isForeground_ = false;
    hasUnpackedArchive_ = false;
    for (auto* request : std::exchange(runningRequests_, {})) {
        if (request) {
            request->removeEventListenerFor(this);
            request->cancel();
        }
    }
}

void MFileUtils::endRun(const char* eventName) {
    abandonRun();
    dispatchEvent(eventName);
}

/// The sums over the downloads that are under way.
MFileUtils::Transferred MFileUtils::transferred() const {
    Transferred sum;
    for (const auto* request : runningRequests_) {
        if (request && request->prog() > 0) {
            ++sum.requests;
            sum.now += request->downloadNow();
            sum.total += request->downloadTotal();
        }
    }
    return sum;
}

float MFileUtils::getUpdateProgress(bool currentFileOnly) const {
    if (runningRequests_.empty()) return 0;
    const Transferred active = transferred();
    const double fraction = active.total > 0 ? std::min(active.now / active.total, 1.0) : 0;
    if (active.requests > 0 && currentFileOnly && isForeground_) return static_cast<float>(fraction);
    return static_cast<float>((finishedCount_ + fraction * active.requests) /
                              static_cast<double>(runningRequests_.size()));
}

float MFileUtils::getUpdatedCapacity() const {
    return static_cast<float>(updatedCapacity_ + std::floor(transferred().now / BYTES_PER_MEGABYTE));
}

int MFileUtils::compareVersion(const std::string& a, const std::string& b) {
    const auto left = versionFields(a);
    const auto right = versionFields(b);
    if (left == right) return 0;
    return left < right ? 1 : -1;
}

float MFileUtils::getBigVersion(const std::string& version) {
    const auto fields = split_string((version.empty() ? "0" : version) + ".0", ".");
    return value_from_string<float>(fields[0] + "." + fields[1]);
}

}  // namespace mlib

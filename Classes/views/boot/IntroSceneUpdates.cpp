/*
 * Fetches the configuration, then brings the game's files up to date in three runs of the update
 * service: new version files, resources and tables. start() loads the general config, which yields
 * a server; the server's own config fills the app manager with the lists and base addresses that
 * the later steps read. Each run is followed through followUpdate(), which names the step to take
 * at its end, up to onSpecFilesUpdated() and prepareLogin(). Failures go to fail() and from there
 * back to start().
 */
#include "Classes/views/boot/IntroScene.h"

#include <json/value.h>

#include "Classes/GameApp.h"
#include "Classes/android/JavaBridge.h"
#include "Classes/memory/LMemory.h"
#include "Classes/module/LServerInfo.h"
#include "Classes/utils/Platform.h"
#include "Classes/views/boot/BootRules.h"
#include "Classes/views/common/LAlertView.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"
#include "engine/render/ProgressTimer.h"
#include "engine/text/Label.h"
#include "mlib/c++/MHttpRequest.h"
#include "mlib/c++/MLocalizationManager.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MAnalysisManager.h"
#include "mlib/ccext/MAppManager.h"
#include "mlib/ccext/MFileUtils.h"

using mlib::MFileUtils;
using mlib::MHttpRequest;
using mlib::tr;
using mlib::trf;

namespace {

constexpr const char* CONFIG_FILE = "tmp.xml";
constexpr float COUNTER_INTERVAL = 0.1f;
/// The boot's updates also fetch files that are not there yet, and measure their progress in bytes.
constexpr bool BACKGROUND = false;
constexpr bool FOREGROUND = true;

MFileUtils& updates() {
    return *MFileUtils::sharedFileUtils();
}

MAppManager& app() {
    return *MAppManager::sharedManager();
}

/// Null when it cannot be stored, so that the file of an earlier start is not taken for it.
engine::Plist storeConfig(const std::string& body) {
    if (!updates().saveFile(body, CONFIG_FILE, mlib::MFileTypeCache)) return {};
    return engine::Plist::load(updates().getFullPath(CONFIG_FILE, mlib::MFileTypeCache));
}

/// Takes over the server list and answers the server to play on, if it has one.
LServerInfo* chooseServer(const engine::Plist& config) {
    auto* memory = LMemory::SharedInstance();
    memory->recommendedServerId(config["recommendedServerId"].asUnsigned());
    memory->appName(config["appName"].asString());
    // Without a list the former servers stay in memory, and the null answer makes onConfigLoaded()
    // fail.
    if (!config["servers"].isArray()) return nullptr;

    auto servers = Array<LServerInfo>::create();
    for (const auto& entry : config["servers"].items()) servers.add(LServerInfo::serverInfoFromDict(entry));
    memory->servers(servers);
    // When the new list yields no current server, the remembered id is cleared and saved, and the
    // lookup below is made a second time. It may still answer null.
    if (!memory->getCurServer()) {
        memory->lastServerId(0);
        memory->saveBasic();
    }
    return memory->getCurServer();
}

// The caller has already checked that the version can serve as a folder name.
void applyServerConfig(JsonView config, const std::string& serverUrl) {
    app().specVersion(config["spec.version"].asString());
    app().resFileList(config["res.list"].asString());
    app().resBaseUrl(config["res.baseUrl"].asString());
    app().specBaseUrl(config["spec.baseUrl"].asString());
    app().verFileList(config["ver.list"].asString());
    app().version(config["version"].asString());
    // Reads back the version set above, so it has to come after it. With the version "1.2" the
    // path under the server's address is "specs/1.2/spec.json"; the address must bring its own
    // closing slash.
    app().specFileList(serverUrl + "specs/" + app().specVersion() + "/spec.json");
    LMemory::SharedInstance()->bgFileList(config["allRes.list"].asString());
    LMemory::SharedInstance()->quaFileList(config["qa.list"].asString());
}

int megabytesOf(const MFileUtils::NewVersionFiles& files) {
    // Added up in 64 bits and then clamped: two files of 2000000000 give 2147483647 instead of
    // overflowing, and a negative sum gives 0.
    long long sum = 0;
    for (auto file : files) sum += mlib::value_from_string<int>(file["capacity"]);
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void IntroScene::start() {
    // The background update of an earlier boot would move the bars, and its end would pass for that of a step.
    updates().abandonRun();
    engine::files::purgeCache();
    prog->setPercentage(0);
    setProgress({0, 5});
    // The order counts: the reset comes first, the basic state is then read back, and
    // loadLanguage() takes the language from that state.
    LMemory::SharedInstance()->reset();
    LMemory::SharedInstance()->loadBasic();
    loadLanguage();
    curRequest = fetch(app().remoteConfigURL(), [this](MHttpRequest* request) { onConfigLoaded(request); });
    beginDetail(tr("正在下载配置文件..."));
}

/// `onFinished` is not called once the scene has left.
MHttpRequest* IntroScene::fetch(const std::string& url, std::function<void(MHttpRequest*)> onFinished) {
    auto* request = MHttpRequest::Request(url);
    const auto finish = [this, request, onFinished] {
        // Cleared before the callback runs, because the callback may start the next download and
        // set curRequest anew. It also keeps refreshProg() from asking a finished request.
        curRequest = nullptr;
        if (isRunning()) onFinished(request);
    };
    request->addEventListener(MHttpRequest::EVENT_FINISHED, finish, this);
    request->send();
    return request;
}

void IntroScene::onConfigLoaded(MHttpRequest* request) {
    // Shows a tip at once instead of waiting for the ten-second timer.
    tipRefresh();
    setProgress({5, 65});
    if (!request->isSuccess())
        return fail({"load config error", "loadConfig.error", "loadConfig.retry", "load config error!"});
    progDetail->setPercentage(100);
    MAnalysisManager::sharedInstance()->logEvent("loadConfig.ok");

    const engine::Plist config = storeConfig(request->response()->responseData());
    // The notice and the version come before the server list, so they reach the player even when
    // no server can be chosen.
    if (!mayPlay(config)) return;
    if (auto* server = chooseServer(config))
        fetchServerConfig(server);
    else
        fail({"Load config failed"});
}

/// The operators' notice and an app that is too old both stop the boot.
bool IntroScene::mayPlay(const engine::Plist& config) {
    if (const std::string& notice = config["alert"].asString(); !notice.empty()) {
        // Closing the notice starts the boot again, so the player meets it as long as the config
        // carries it.
        stopWithAlert(notice);
        return false;
    }
    // Stored ahead of the version check, so that they are set even when the check stops the boot.
    app().appStoreUrl(config["appStoreUrl"].asString());
    app().fbIcon(config["fbIcon"].asString());
    app().fbLink(config["fbLink"].asString());

    const std::string& minVersion = config["minVersion"].asString();
    if (!boot::isTooOld(GameApp::appVersion(), minVersion)) return true;
    // Confirming leads to the client's update and not to start(), so the boot stays where it is.
    LAlertView::ShowAlertWithText(lutils::get_update_text(minVersion),
                                  [](const std::string&) { lutils::update_client(); });
    return false;
}

void IntroScene::fetchServerConfig(LServerInfo* server) {
    // The address is copied into the callback, which therefore does not need the server object to
    // be there when the reply comes.
    curRequest = fetch(server->configUrl(),
                       [this, url = server->url()](MHttpRequest* request) { onServerConfigLoaded(request, url); });
    beginDetail(tr("正在读取服务器配置..."));
}

void IntroScene::onServerConfigLoaded(MHttpRequest* request, const std::string& serverUrl) {
    beginDetail(tr("正在下载资源文件列表..."));
    Json::Value config;
    // The tables' version becomes a folder of the file store.
    const bool isSound = request->isSuccess() && mlib::parse_json(request->response()->responseData(), config) &&
                         boot::isPlainFolderName(JsonView(config)["spec.version"].asString());
    // The body is parsed only after a successful request, and the version is read only from a body
    // that parsed. Nothing has been applied yet when this fails.
    if (!isSound) return fail({"load config error", "loadServerConfig.error", "loadServerConfig.retry"});
    applyServerConfig(config, serverUrl);
    updateVerFiles();
}

/// Listens to one run of the update service, and to nothing that comes after its end.
void IntroScene::followUpdate(std::function<void(unsigned current, unsigned total)> onFile, Step next,
                              const Failure& failure) {
    // The event carries the total first and the current number second. They are read in separate
    // statements because C++ does not fix the order in which a call's arguments are evaluated, and
    // one call could swap them.
    const auto onDownloaded = [onFile](mlib::MEvent* event) {
        auto& payload = event->buffer().seekBegin();
        const auto total = payload.next<unsigned>();
        onFile(payload.next<unsigned>(), total);
    };
    const auto onUpdated = [this, next] {
        // Stopping must come before the next step, which adds listeners of its own; the other way
        // round they would be removed at once.
        stopFollowingUpdate();
        (this->*next)();
    };
    // The failure is captured by value, as callers pass a temporary that ends with the call.
    const auto onFailed = [this, failure] {
        stopFollowingUpdate();
        fail(failure);
    };
    // Drops what an earlier attempt left behind, so that one event does not run two steps.
    stopFollowingUpdate();
    updates().addEventListener(MFileUtils::EVENT_FILE_DOWNLOADED, onDownloaded, this);
    updates().addEventListener(MFileUtils::EVENT_FILES_UPDATED, onUpdated, this);
    updates().addEventListener(MFileUtils::EVENT_FILES_UPDATE_FAILED, onFailed, this);
}

void IntroScene::stopFollowingUpdate() {
    updates().removeEventListenerFor(this);
}

void IntroScene::updateVerFiles() {
    // A retry comes through here again, so the numbers of the former attempt are wiped before the
    // counter starts.
    updateCapacity = 0;
    fileCountText.clear();
    lblDetailNum->setText("");
    lblDetailNum->setVisible(true);
    setProgress({5, 45});
    beginDetail(tr("正在下载资源文件"));
    schedule(&IntroScene::refreshDownLoadNum, COUNTER_INTERVAL);

    // Only the "3/12" part is made here; refreshDownLoadNum() adds the megabytes on its own timer.
    const auto onFile = [this](unsigned current, unsigned total) {
        lblDetail->setText(tr("正在下载资源文件"));
        fileCountText = engine::format("%u/%u", current, total);
    };
    followUpdate(
        onFile, &IntroScene::onVerFilesUpdated,
        {"update files failed", "updateNewVersion.error", "updateNewVersion.retry", "update new version files failed"});
    // The request is not kept in curRequest, so the bars follow the update service during this
    // step. The listeners are already set, because onVerListLoaded() may answer through them.
    fetch(app().verFileList(), [this](MHttpRequest* request) { onVerListLoaded(request); });
}

void IntroScene::onVerListLoaded(MHttpRequest* request) {
    // The events are sent by hand, so that a failed list and an empty update take the same way out
    // as a real download.
    if (!request->isSuccess()) return updates().dispatchEvent(MFileUtils::EVENT_FILES_UPDATE_FAILED);
    const auto files = updates().resolveNewVerFileListData(request->response()->responseData());
    updateCapacity = megabytesOf(files);
    // Sizes that add up to less than 1 count as nothing to fetch, and the player is not asked.
    if (updateCapacity < 1) return updates().dispatchEvent(MFileUtils::EVENT_FILES_UPDATED);

    // Runs when the player confirms, hence its own copy of the list. Until then the boot waits,
    // with the listeners of updateVerFiles() in place.
    const auto download = [files](const std::string&) {
        updates().downLoad(files, app().resBaseUrl(), BACKGROUND, FOREGROUND);
    };
    LAlertView::ShowAlert(trf("检测到新的游戏版本，需要更新%dMB文件，建议在wifi环境下更新。", updateCapacity), "",
                          tr("开始更新"), "", download);
}

void IntroScene::onVerFilesUpdated() {
    engine::log::debug("savefile 正在下载资源文件...");
    lblDetailNum->setVisible(false);
    // The megabyte counter belongs to the version files alone, so its timer ends with them.
    unschedule(&IntroScene::refreshDownLoadNum);
    setProgress({45, 65});
    beginDetail(tr("正在下载资源文件列表..."));

    const auto onFile = [this](unsigned current, unsigned total) {
        lblDetail->setText(trf("正在下载资源文件(%u/%u)", current, total));
    };
    // Listens before the run begins, so that a run that ends at once still leads to the next step.
    followUpdate(onFile, &IntroScene::onResourceFilesUpdated,
                 {"update files failed", "updateRes.error", "updateRes.retry", "update files failed"});
    updates().updateFiles(app().resFileList(), app().resBaseUrl(), BACKGROUND, FOREGROUND);
}

void IntroScene::onResourceFilesUpdated() {
    engine::log::debug("savefile 正在下载数据文件列表...");
    setProgress({65, 90});
    beginDetail(tr("正在下载数据文件列表..."));

    const auto onFile = [this](unsigned current, unsigned total) {
        lblDetail->setText(trf("正在下载数据文件(%u/%u)", current, total));
    };
    followUpdate(onFile, &IntroScene::onSpecFilesUpdated,
                 {"update spec files failed", "updateSpec.error", "updateSpec.retry", "update spec files failed"});
    // The list's address was put together in applyServerConfig() from the server's address and the
    // tables' version.
    updates().updateFiles(app().specFileList(), app().specBaseUrl(), BACKGROUND, FOREGROUND);
}

void IntroScene::onSpecFilesUpdated() {
    if (app().isNeedRestart()) {
        // Cleared before the alert. Confirming restarts the activity, and this boot does not go on
        // to the login.
        app().isNeedRestart(false);
        LAlertView::ShowAlertWithText(tr("恭喜，更新完毕，点击确定按钮进入游戏！"),
                                      [](const std::string&) { lutils::restartActivity(); });
        return;
    }
    MAnalysisManager::sharedInstance()->logEvent("updateSpec.ok");
    prepareLogin();
}

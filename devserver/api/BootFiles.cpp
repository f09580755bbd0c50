/*
 * Prepares what the game downloads before login and answers for it by path. The constructor reads
 * the tables and composes the configurations and lists into one map, which is not changed
 * afterwards, so several threads can search it without a lock. Two answers lie outside that map:
 * the remote configuration is composed anew for each request, and the art list is made once, when
 * it is first asked for. The settings must be filled in before construction, since the addresses
 * and folders are taken from them.
 */
#include "devserver/api/BootFiles.h"

#include <filesystem>

#include "devserver/core/Files.h"
#include "devserver/core/Json.h"
#include "devserver/core/Settings.h"

namespace server {
namespace {

constexpr const char* APP_VERSION = "1.0";
// Part of the served paths: configs.db is found at /tables/1/configs.db, and the table list of
// server 2 at /s2/specs/1/spec.json.
constexpr const char* TABLE_VERSION = "1";
constexpr const char* TABLE_FILES[] = {"card_specs.db", "configs.db"};
// Ids start at 1, so server 1 has the name at index 0. A larger SERVER_COUNT needs more names
// here, or the missing ones would be null pointers.
constexpr const char* SERVER_NAMES[SERVER_COUNT] = {"Солнечная опушка", "Шепчущий лес", "Лунное озеро"};
/// It takes no new players.
constexpr int BUSY_SERVER = 2;

constexpr const char* TABLES_PATH = "/tables/";
constexpr const char* RESOURCE_LIST_PATH = "/lists/resources.json";
constexpr const char* VERSION_LIST_PATH = "/lists/version.json";
constexpr const char* ART_LIST_PATH = "/lists/art.json";

std::string serverPath(int serverId) {
    return "/s" + key(serverId) + "/";
}

// Both parts go in unescaped, so they must not hold characters that XML reserves, such as & or <.
std::string entry(const std::string& name, const std::string& value) {
    return "<key>" + name + "</key><string>" + value + "</string>\n";
}

std::string remoteConfiguration() {
    std::string servers;
    for (int serverId = 1; serverId <= SERVER_COUNT; ++serverId) {
        servers += "<dict>\n" + entry("serverId", key(serverId)) + entry("serverName", SERVER_NAMES[serverId - 1]) +
                   entry("url", settings.address + serverPath(serverId)) +
                   entry("serverStatus", serverId == BUSY_SERVER ? "1" : "0") + "</dict>\n";
    }
    const std::string about = settings.address + "/pages/help";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n" + entry("alert", "") +
           entry("appName", "Светлолесье") + entry("appStoreUrl", about) + entry("fbIcon", "") +
           entry("fbLink", about) + entry("minVersion", APP_VERSION) +
           entry("recommendedServerId", key(RECOMMENDED_SERVER)) + "<key>servers</key><array>\n" + servers +
           "</array>\n</dict></plist>\n";
}

std::string serverConfiguration() {
    const std::string& base = settings.address;
    return toText(object({{"spec.version", TABLE_VERSION},
                          {"spec.baseUrl", base + TABLES_PATH},
                          {"res.list", base + RESOURCE_LIST_PATH},
                          {"res.baseUrl", base + ART_PATH + "/"},
                          {"allRes.list", base + ART_LIST_PATH},
                          {"ver.list", base + VERSION_LIST_PATH},
                          {"qa.list", base + "/pages/help"},
                          {"version", APP_VERSION}}));
}

Value listEntry(const std::string& name, const std::string& bytes) {
    return object({{"name", name}, {"sig", fileSignature(bytes)}});
}

std::string firstStartMarker() {
    return settings.dataFolder + "/first-start";
}

/// The game fetches a picture when it first shows it, and this list lets it refresh those that it holds. Only pictures
/// drawn since the server's first start can have changed, which spares reading all the others.
std::string listArt() {
    const auto firstStart = std::filesystem::last_write_time(firstStartMarker());
    Value list = array();
    for (const auto& file : std::filesystem::recursive_directory_iterator(settings.contentFolder)) {
        const auto& path = file.path();
        // A picture written at the very moment of the marker still counts, hence >= rather than >.
        if ((path.extension() == ".png" || path.extension() == ".jpg") && file.last_write_time() >= firstStart)
            list.append(listEntry(path.lexically_relative(settings.contentFolder), readFile(path)));
    }
    return toText(list);
}

}  // namespace

BootFiles::BootFiles() {
    // Only the file's time matters. Writing it again at a later start would move that time forward
    // and drop pictures drawn in between from the art list.
    if (!std::filesystem::exists(firstStartMarker())) writeFile(firstStartMarker(), "");
    Value tableList = array();
    for (const std::string file : TABLE_FILES) {
        // The brackets join "/" to the string first, as two plain character pointers cannot be
        // added.
        const std::string name = TABLE_VERSION + ("/" + file);
        files_[TABLES_PATH + name] = readFile(settings.contentFolder + "/" + file);
        // The signature is taken from the bytes held in the map, so it matches what is served even
        // if the file on disk changes later.
        tableList.append(listEntry(name, files_[TABLES_PATH + name]));
    }
    for (int serverId = 1; serverId <= SERVER_COUNT; ++serverId) {
        files_[serverPath(serverId) + "server_configs.json"] = serverConfiguration();
        files_[serverPath(serverId) + "specs/" + TABLE_VERSION + "/spec.json"] = toText(tableList);
    }
    files_[RESOURCE_LIST_PATH] = files_[VERSION_LIST_PATH] = toText(array());
}

std::optional<std::string> BootFiles::find(const std::string& path) {
    // Every language and version of the app gets the same configuration.
    if (path.ends_with("/server.xml")) return remoteConfiguration();
    if (path == ART_LIST_PATH) {
        // Requests that arrive together wait for a single listing. If it throws, the next request
        // tries again; once it succeeds, later pictures stay unlisted until a new BootFiles is
        // made.
        std::call_once(artListed_, [this] { artList_ = listArt(); });
        return artList_;
    }
    const auto found = files_.find(path);
    return found == files_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace server

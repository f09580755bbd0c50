/*
 * Picks the game server in use and answers questions about the player's roles and login options.
 * Role levels come from one text that parseAccountInfos() splits into a map, replacing the former
 * one. The connect list is built by refreshConnectInfo(), and the count and index queries see just
 * the shown entries.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Lookup.h"
#include "Classes/module/LConnectInfo.h"
#include "Classes/module/LServerInfo.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"

#include <algorithm>

namespace {

Array<LConnectInfo> shownOf(const Array<LConnectInfo>& entries) {
    return entries.filtered([](LConnectInfo* entry) { return entry->isShow(); });
}

}  // namespace

LServerInfo* LMemory::getCurServer() const {
    const unsigned id = lastServerId() != 0 ? lastServerId() : recommendedServerId();
    // A non-zero id that is missing from the list gives null, not the last server, so callers must
    // check.
    return id == 0 ? servers().last() : findBy(servers(), &LServerInfo::serverId, id);
}

std::string LMemory::getCurUrl() const {
    auto* server = getCurServer();
    return server ? server->url() : "";
}

std::string LMemory::getCurAPI() const {
    if (auto* server = getCurServer()) return server->api();
    mlib::logError("no api url");
    return "";
}

void LMemory::parseAccountInfos(JsonView infos) {
    serverRoleLevels.clear();
    // "1,30;2,45" gives server 1 level 30 and server 2 level 45; a repeated id keeps its last
    // level.
    for (const auto& role : mlib::split_string(infos["roles"].asString(), ";")) {
        const auto fields = mlib::split_string(role, ",");
        if (fields.size() < 2) continue;
        serverRoleLevels[mlib::value_from_string<unsigned>(fields[0])] = mlib::value_from_string<unsigned>(fields[1]);
    }
}

bool LMemory::isHasRoleInServer(unsigned serverId) const {
    return serverRoleLevels.contains(serverId);
}

unsigned LMemory::getLevelInServer(unsigned serverId) const {
    return isHasRoleInServer(serverId) ? serverRoleLevels.at(serverId) : 0;
}

unsigned LMemory::getServerIdByMaxLvl() const {
    // A tie goes to the higher id.
    std::pair<unsigned, unsigned> best;
    // Pairs compare by level first: servers 3 and 5 at level 40 and server 7 at level 12 give 5.
    // Without roles the result is 0.
    for (const auto& [serverId, level] : serverRoleLevels) best = std::max(best, {level, serverId});
    return best.second;
}

void LMemory::refreshConnectInfo() {
    using enum ThirdPartyName_t;
    auto entries = Array<LConnectInfo>::create();
    for (auto kind : {Weibo, QQ, Facebook, Login, Hidden, Register}) entries.add(LConnectInfo::init(kind));
    connects(entries);
}

unsigned LMemory::getConnectCount() const {
    return static_cast<unsigned>(shownOf(connects()).size());
}

LConnectInfo* LMemory::getNextConnectInfo(unsigned n) const {
    // The position counts from zero among the shown entries, so it pairs with getConnectCount()
    // and not with the size of connects().
    return shownOf(connects()).at(n);
}

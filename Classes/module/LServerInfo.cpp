/*
 * Builds a server entry from one dictionary; `api()` and `configUrl()` later append file names
 * directly to `url`, so it must end in a slash.
 */
#include "Classes/module/LServerInfo.h"

#include "engine/files/Plist.h"

LServerInfo* LServerInfo::serverInfoFromDict(const engine::Plist& dictionary) {
    auto* server = create();
    server->serverId(dictionary["serverId"].asUnsigned());
    server->serverName(dictionary["serverName"].asString());
    server->url(dictionary["url"].asString());
    server->serverStatus(dictionary["serverStatus"].asUnsigned());
    return server;
}

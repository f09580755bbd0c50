#pragma once

#include <string>

#include "engine/base/Prelude.h"

namespace engine {
class Plist;
}

/// One game server of the remote configuration's list.
class LServerInfo : public engine::Object {
public:
    static constexpr unsigned STATUS_BUSY = 1;

    static LServerInfo* create() { return make<LServerInfo>(); }
    static LServerInfo* serverInfoFromDict(const engine::Plist& dictionary);

    Property<unsigned> serverId;
    Property<std::string> serverName;
    Property<std::string> url;
    Property<unsigned> serverStatus;

    /// Where every request is posted.
    std::string api() const { return url() + "server.rs"; }
    /// The server's file list.
    std::string configUrl() const { return url() + "server_configs.json"; }
    bool isBusy() const { return serverStatus() == STATUS_BUSY; }
};

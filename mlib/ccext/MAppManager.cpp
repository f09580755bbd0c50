#include "mlib/ccext/MAppManager.h"

// A development address, which the start-up code replaces.
#ifndef MLIB_DEFAULT_REMOTE_CONFIG_URL
#define MLIB_DEFAULT_REMOTE_CONFIG_URL "http://127.0.0.1:8080/config.plist"
#endif

MAppManager* MAppManager::sharedManager() {
    static auto* instance = new MAppManager;
    return instance;
}

MAppManager::MAppManager() {
    remoteConfigURL(MLIB_DEFAULT_REMOTE_CONFIG_URL);
}

MAppManager::~MAppManager() = default;

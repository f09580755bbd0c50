#pragma once

#include <string>

/// The install tracker's facade. This build has no service behind it, and so no device id.
class MAppTracker {
public:
    static MAppTracker* sharedTracker() {
        static MAppTracker instance;
        return &instance;
    }
    virtual ~MAppTracker() = default;

    std::string getDeviceId() const { return {}; }
};

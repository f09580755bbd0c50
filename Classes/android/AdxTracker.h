#pragma once

#include <string>

/// The second attribution tracker. This build ships without its service, so the reports go nowhere.
class AdxTracker {
public:
    static void trackLaunch() {}
    static void trackRevenue(float /*amount*/, const std::string& /*currency*/) {}
};

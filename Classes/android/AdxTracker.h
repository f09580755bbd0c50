#pragma once

#include <string>

/// The second attribution tracker. This build ships without its service, so what it is told goes to the log.
class AdxTracker {
public:
    static void trackLaunch();
    static void trackRevenue(float amount, const std::string& currency);
};

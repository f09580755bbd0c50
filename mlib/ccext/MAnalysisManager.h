#pragma once

#include <string>

/// Where screens report milestones and errors. This build has no analytics service behind it, so they go nowhere.
class MAnalysisManager {
public:
    static MAnalysisManager* sharedInstance() {
        static MAnalysisManager instance;
        return &instance;
    }

    void logEvent(const std::string& /*name*/) {}
    void logError(const std::string& /*name*/, const std::string& /*detail*/) {}
};

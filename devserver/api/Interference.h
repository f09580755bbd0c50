#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/core/Json.h"

namespace server {

/// What a test wants done to one coming request.
struct Rule {
    enum Kind { Hang, Broken, Status, ReturnCode, Members, Merge, Text };

    std::string target;
    Kind kind;
    int number = 0;  ///< the HTTP status or the return code
    Value members = object();
    std::string text;
};

/// The part of the control protocol that watches and disturbs the traffic. It is safe on any thread, and never waits
/// for an action.
class Interference {
public:
    /// Nothing for a call that is not one of its own. Throws when the call is malformed.
    std::optional<Value> control(const std::string& name, const Value& body);

    // These use up the first rule that fits. If that is a `hang`, they wait for the release.
    std::optional<Rule> onAction(const Value& parameters);
    std::optional<Rule> onFile(const std::string& path);

private:
    template <class Fits>
    std::optional<Rule> takeRule(std::unique_lock<std::mutex>& lock, Fits fits);

    std::mutex mutex_;
    std::condition_variable released_;
    std::vector<Rule> rules_;
    std::vector<Value> requests_;
    int held_ = 0;
    int releases_ = 0;
};

}  // namespace server

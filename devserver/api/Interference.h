#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/api/Faults.h"

namespace server {

/// The game's requests in order of arrival, numbered from 0. Only the newest are kept, as much of them as fits a fixed
/// budget, so that no flood of requests can make the server grow; the numbers of those kept do not change.
class RequestLog {
public:
    static constexpr std::size_t BUDGET_BYTES = 4 << 20;

    void add(const Value& entry);
    /// Those kept from that number on.
    Value from(std::size_t first) const;

private:
    // Kept as text: a parsed value takes many times the room of its text.
    std::deque<std::string> entries_;
    std::size_t forgotten_ = 0;
    std::size_t bytes_ = 0;
};

/// The part of the control protocol that watches and disturbs the traffic. It is safe on any thread, and never waits
/// for an action.
class Interference {
public:
    /// Nothing for a call that is not one of its own. Throws when the call is malformed.
    std::optional<Value> control(const std::string& name, const Value& body);

    // These use up the first rule that fits, or else may yield a fault. If that is a `hang` or a `timeout`, they wait
    // for the release.
    std::optional<Rule> onAction(const Value& parameters);
    std::optional<Rule> onFile(const std::string& path);

private:
    template <class Fits>
    std::optional<Rule> takeRule(Fits fits);
    void holdIfAsked(const std::optional<Rule>& rule, std::unique_lock<std::mutex>& lock);

    std::mutex mutex_;
    std::condition_variable released_;
    std::vector<Rule> rules_;
    Faults faults_;
    RequestLog requests_;
    int held_ = 0;
    int releases_ = 0;
};

}  // namespace server

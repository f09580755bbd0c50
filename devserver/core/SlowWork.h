#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace server {

/// Password hashes are slow on purpose, and the server runs one action at a time, so no action makes one while the
/// others wait. An action asks for it here; when this request has not had it made yet, the attempt ends and is undone,
/// the hash is made while other actions run, and the action runs again from the start and finds it. Each attempt
/// draws the same secrets, so that it asks for the same hashes.
class SlowWork {
public:
    /// That of the request that this thread runs, or null outside one.
    static SlowWork* running();

    /// Runs `attempt` with `lock` held until it asks for nothing new, making what it asks for with `lock` released.
    /// After an attempt that ended so, and before the lock is let go, `undo` takes back what the store does not.
    static void run(std::unique_lock<std::mutex>& lock, const std::function<void()>& attempt,
                    const std::function<void()>& undo);

    /// What `make` gives for this key, made for this request already; or else it ends the attempt.
    std::string result(const std::string& key, std::function<std::string()> make);
    /// The next secret of this attempt: the one that the attempt before drew at this point, or else a new one.
    std::string secret(const std::function<std::string()>& draw);

private:
    /// Ends an attempt. No handler catches it, since it is none of the standard's exceptions.
    struct Wanted {};

    std::map<std::string, std::string> made_;
    std::vector<std::pair<std::string, std::function<std::string()>>> wanted_;
    std::vector<std::string> secrets_;
    std::size_t secretsDrawn_ = 0;
    bool makesAtOnce_ = false;
};

}  // namespace server

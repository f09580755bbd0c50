#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace server {

/// Where the content folder is served.
inline constexpr const char* ART_PATH = "/res";

/// What the game fetches before it logs in: the remote configuration, each server's configuration, the file lists and
/// the tables. They are made once the server's address is known, so a rebuild cannot change the tables under a client.
class BootFiles {
public:
    BootFiles();

    /// Safe on any thread.
    std::optional<std::string> find(const std::string& path);

private:
    std::map<std::string, std::string> files_;
    std::once_flag artListed_;
    std::string artList_;
};

}  // namespace server

#pragma once

#include <json/value.h>
#include <sys/types.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace host {

/// The local server did not start, or refused a control call.
struct ServerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A call of the control protocol (docs/devserver.md) to the server at that address, with the secret of its run.
/// Throws ServerError.
Json::Value controlCall(const std::string& address, const std::string& secret, const std::string& name,
                        const Json::Value& body = Json::objectValue);

/// The local game server, running as a child process for as long as this object lives.
class LocalServer {
public:
    /// The server program beside the running one.
    static std::string program();
    /// Starts it on a free port and waits until it listens. Throws ServerError.
    static std::unique_ptr<LocalServer> start(const std::string& dataFolder, const std::string& path = program());

    /// Takes charge of a server that this process started before it was replaced by a new run.
    LocalServer(pid_t process, std::string address, std::string secret)
        : process_(process), address_(std::move(address)), secret_(std::move(secret)) {}
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer();

    pid_t process() const { return process_; }
    /// "http://127.0.0.1:PORT"
    const std::string& address() const { return address_; }
    /// What opens its control protocol; made anew for each start and known only to this process and the server.
    const std::string& secret() const { return secret_; }

    /// A call of the control protocol (docs/devserver.md), made with the secret. Throws ServerError.
    Json::Value control(const std::string& name, const Json::Value& body = Json::objectValue) const;

private:
    pid_t process_;
    std::string address_;
    std::string secret_;
};

}  // namespace host

/*
 * Runs the local server as a child process for as long as its object lives, and sends it control
 * requests over HTTP. Starting it hands over a new secret through one pipe and reads the address
 * it announces from another. Control requests carry that secret as a bearer token and exchange
 * JSON objects. A failed start or a refused request is thrown as a ServerError.
 */
#include "host/LocalServer.h"

#include "engine/activity/Settings.h"
#include "engine/files/Files.h"
#include "host/Http.h"
#include "host/Process.h"
#include "host/Secrets.h"

#include <fcntl.h>
#include <json/json.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

namespace host {
namespace {

constexpr int START_LIMIT_MILLIS = 60'000;
constexpr int STOP_LIMIT_MILLIS = 200;
constexpr size_t SECRET_DIGITS = 32;

/// The address that the server announces, or "" when it ends or falls silent first.
std::string awaitAddress(int output) {
    constexpr std::string_view ANNOUNCEMENT = "listening on ";
    std::string line;
    pollfd watch{output, POLLIN, 0};
    // The time limit starts anew with each byte, so a server that keeps printing is given longer.
    // At the end of the output read returns 0, which ends the loop.
    for (char next = 0; poll(&watch, 1, START_LIMIT_MILLIS) == 1 && read(output, &next, 1) == 1;) {
        if (next != '\n') {
            line += next;
        } else if (line.starts_with(ANNOUNCEMENT)) {
            return line.substr(ANNOUNCEMENT.size());
        } else {
            line.clear();
        }
    }
    return "";
}

// Tries about once a millisecond. Zero means still running; anything else means that the process
// has ended and been reaped, or cannot be waited for.
bool endsSoon(pid_t process) {
    for (int waited = 0; waited < STOP_LIMIT_MILLIS; ++waited) {
        if (waitpid(process, nullptr, WNOHANG) != 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace

std::string LocalServer::program() {
    return engine::files::programFolder() + "devserver";
}

std::unique_ptr<LocalServer> LocalServer::start(const std::string& dataFolder, const std::string& path) {
    int ends[2];
    // Close-on-exec keeps other child processes from inheriting the pipe and holding it open after
    // the server has ended.
    if (access(path.c_str(), X_OK) != 0 || pipe2(ends, O_CLOEXEC) != 0) {
        throw ServerError("cannot run the local server " + path);
    }
    std::error_code reportedByTheServer;
    std::filesystem::create_directories(dataFolder, reportedByTheServer);
    std::string secret = unguessableHex(SECRET_DIGITS);
    const Environment environment{"CARDBATTLE_PASSWORD_SALT=" + engine::settings::get(engine::settings::PASSWORD_SALT)};
    // The secret goes through a pipe, which the server reads empty at once: an environment can be read by any process
    // of the same user for as long as the server runs.
    int told[2];
    if (pipe2(told, O_CLOEXEC) != 0) {
        close(ends[0]);
        close(ends[1]);
        throw ServerError("cannot run the local server " + path);
    }
    const std::string line = secret + "\n";
    // The line is short enough for the pipe's buffer, so writing it before there is a reader does
    // not block.
    const bool written = write(told[1], line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(told[1]);

    // Port 0 lets the system choose a free one, which is why the address has to be announced. If
    // the secret could not be written, no process is started.
    const pid_t process =
        written ? startChild({path, "--port", "0", "--data", dataFolder}, ends[1], environment, told[0]) : -1;
    close(told[0]);
    // This end must be closed before reading: while it is open here, the output of a server that
    // has ended would never come to its end, and the whole time limit would pass.
    close(ends[1]);
    // The object owns the process from here on, so the exception below also stops a server that
    // runs but has said nothing useful.
    auto server = std::make_unique<LocalServer>(process, awaitAddress(ends[0]), std::move(secret));
    close(ends[0]);
    if (server->address().empty()) {
        throw ServerError("the local server did not start");
    }
    return server;
}

LocalServer::~LocalServer() {
    // The test for a positive number is vital: kill with -1 would signal every process that the
    // user may signal.
    if (process_ > 0 && kill(process_, SIGTERM) == 0 && !endsSoon(process_)) {
        kill(process_, SIGKILL);
        // SIGKILL cannot be ignored, so this wait comes to an end; it also keeps the process from
        // staying behind as a zombie.
        waitpid(process_, nullptr, 0);
    }
}

Json::Value LocalServer::control(const std::string& name, const Json::Value& body) const {
    return controlCall(address_, secret_, name, body);
}

Json::Value controlCall(const std::string& address, const std::string& secret, const std::string& name,
                        const Json::Value& body) {
    const HttpReply reply = postJson(address + "/control/" + name, Json::writeString(Json::StreamWriterBuilder(), body),
                                     {"Authorization: Bearer " + secret});
    std::istringstream text(reply.body);
    Json::Value answer;
    // Parsed whatever the status, because a refusal may explain itself in "error". That field is
    // read only from an object; otherwise the raw body is quoted, which for status 0 is libcurl's
    // message.
    const bool isObject = Json::parseFromStream(Json::CharReaderBuilder(), text, &answer, nullptr) && answer.isObject();
    if (reply.status != 200 || !isObject) {
        throw ServerError("the local server refused \"" + name + "\" (status " + std::to_string(reply.status) +
                          "): " + (isObject ? answer["error"].asString() : reply.body));
    }
    return answer;
}

}  // namespace host

#include "devserver/http/HttpServer.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "devserver/api/Api.h"
#include "devserver/api/BootFiles.h"
#include "devserver/api/Interference.h"
#include "devserver/core/Encoding.h"
#include "devserver/core/Settings.h"
#include "devserver/core/Text.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr const char* JSON_TYPE = "application/json";
/// Far more than the client has workers, so that control calls are served while all of those are held, and so that
/// a crowd of clients that are slow to send their requests leaves workers for the others.
constexpr int THREADS = 128;
/// Connections beyond these wait in the system's backlog, unaccepted, rather than in the server's memory.
constexpr int OPEN_AT_MOST = THREADS + 64;
/// The game sends each request at once on the loopback interface, so a pause this long is a client that has stalled.
constexpr std::chrono::seconds READ_PATIENCE{2};
constexpr std::chrono::seconds WRITE_PATIENCE{5};
/// The longest body of a control call; the library holds the game's forms to 8 KB by itself.
constexpr std::size_t LONGEST_REQUEST = 1 << 20;
constexpr std::size_t COMPRESS_FROM = 1024;
constexpr int BAD_REQUEST = 400;
constexpr int FORBIDDEN = 403;
constexpr int UNSUPPORTED_MEDIA_TYPE = 415;

Value parametersOf(const Request& request) {
    Value parameters = object();
    for (const auto& [name, value] : request.params) parameters[name] = value;
    return parameters;
}

void send(const Value& reply, const Request& request, Response& response) {
    std::string body = toText(reply);
    if (body.size() >= COMPRESS_FROM && request.get_header_value("M-Compress-Message") == "1") {
        body = pack(body);
        response.set_header("M-Message-Compressed", "1");
    }
    response.set_content(body, JSON_TYPE);
}

/// The media type without its parameters, in lower case.
std::string mediaTypeOf(const Request& request) {
    std::string type = request.get_header_value("Content-Type");
    type = type.substr(0, type.find(';'));
    std::erase_if(type, [](unsigned char c) { return std::isspace(c); });
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return type;
}

/// A control call needs the secret of this run, which a web page cannot know, and a JSON body, which a web page cannot
/// send to another site without asking it first. Answers the status of a refusal, or 0.
int refusalOfControl(const Request& request) {
    if (!isSameSecret(request.get_header_value("Authorization"), "Bearer " + settings.controlSecret)) return FORBIDDEN;
    if (mediaTypeOf(request) != JSON_TYPE) return UNSUPPORTED_MEDIA_TYPE;
    return 0;
}

/// False when the rule leaves the request to be handled.
bool answerInstead(const Rule& rule, const Request& request, Response& response) {
    switch (rule.kind) {
        case Rule::Hang:
        case Rule::Timeout:
        case Rule::Drop:
        case Rule::Cut:
        case Rule::Mangle:
        case Rule::Merge: return false;
        case Rule::Broken: response.set_content("<html>Bad gateway</html>", "text/html"); break;
        case Rule::Status: response.status = rule.number; break;
        case Rule::Text: response.set_content(rule.text, "text/plain"); break;
        case Rule::ReturnCode:
        case Rule::Members: {
            Value reply = api::envelope(Code{rule.number});
            merge(reply, rule.members);
            send(reply, request, response);
        }
    }
    return true;
}

/// The connection ends where the body should begin.
void drop(Response& response) {
    response.set_content_provider(1, JSON_TYPE, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

/// Sends the reply of an action that was handled, as the rule would have it.
void sendAltered(Value reply, const Rule& rule, const Request& request, Response& response) {
    // A client that has stopped waiting hears nothing of an action that its server did all the same.
    if (rule.kind == Rule::Drop || rule.kind == Rule::Timeout) return drop(response);
    if (rule.kind == Rule::Mangle) logLine("mangled: " + mangle(reply, rule.number));
    merge(reply, rule.members);
    send(reply, request, response);
    if (rule.kind == Rule::Cut) response.body.resize(response.body.size() * rule.number / 100);
}

class Routes {
public:
    explicit Routes(httplib::Server& http) {
        const auto to = [this](auto method) {
            return [this, method](const Request& request, Response& response) {
                return (this->*method)(request, response);
            };
        };
        http.set_pre_routing_handler(to(&Routes::getFile));
        http.set_mount_point(ART_PATH, settings.contentFolder);
        http.Post(R"(/s(\d)/server\.rs)", to(&Routes::postAction));
        http.Post(R"(/control/([\w.-]+))", to(&Routes::postControl));
        http.Get(R"(/pages/(\w+))", to(&Routes::getPage));
    }

private:
    /// Comes before all routes, so that a rule can catch any file.
    Routing getFile(const Request& request, Response& response) {
        if (request.method != "GET") return Routing::Unhandled;
        const auto rule = interference_.onFile(request.path);
        if (rule && (rule->kind == Rule::Drop || rule->kind == Rule::Timeout)) {
            drop(response);
            return Routing::Handled;
        }
        if (rule && answerInstead(*rule, request, response)) return Routing::Handled;

        auto file = bootFiles_.find(request.path);
        if (!file) return Routing::Unhandled;
        if (auto json = rule && rule->kind == Rule::Merge ? parseJson(*file) : std::nullopt) {
            merge(*json, rule->members);
            file = toText(*json);
        }
        response.set_content(*file, "application/octet-stream");
        return Routing::Handled;
    }

    void postAction(const Request& request, Response& response) {
        const int serverId = toNumber(request.matches[1].str());
        if (serverId < 1 || serverId > SERVER_COUNT) {
            response.status = BAD_REQUEST;
            return;
        }
        const Value parameters = parametersOf(request);
        const auto rule = interference_.onAction(parameters);
        if (rule && answerInstead(*rule, request, response)) return;
        const Value reply = api::request(parameters, serverId);
        rule ? sendAltered(reply, *rule, request, response) : send(reply, request, response);
    }

    void postControl(const Request& request, Response& response) {
        const std::string name = request.matches[1];
        if (const int refusal = refusalOfControl(request)) {
            response.status = refusal;
            const char* why = refusal == FORBIDDEN ? "the control secret is missing or wrong"
                                                   : "a control call is a JSON object, sent as application/json";
            response.set_content(toText(object({{"error", why}})), JSON_TYPE);
            return;
        }
        try {
            const auto body = parseJson(request.body);
            require(body && body->isObject(), Code::BadRequest, "the body is not a JSON object");
            const auto answer = interference_.control(name, *body);
            response.set_content(toText(answer ? *answer : api::control(name, *body)), JSON_TYPE);
        } catch (const std::exception& error) {
            response.status = BAD_REQUEST;
            response.set_content(toText(object({{"error", error.what()}})), JSON_TYPE);
        }
    }

    void getPage(const Request& request, Response& response) {
        try {
            response.set_content(api::page(request.matches[1], parametersOf(request)), "text/html; charset=utf-8");
        } catch (const std::exception& error) {
            response.status = BAD_REQUEST;
            response.set_content(error.what(), "text/plain; charset=utf-8");
        }
    }

    Interference interference_;
    BootFiles bootFiles_;
};

/// The library's own options would let two servers share a port.
void allowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// The library's pool of workers, with a cap on the connections that it holds: the accepting thread waits for a place.
class Workers : public httplib::ThreadPool {
public:
    Workers() : ThreadPool(THREADS) {}

    void enqueue(std::function<void()> serve) override {
        std::unique_lock lock(mutex_);
        vacancy_.wait(lock, [this] { return open_ < OPEN_AT_MOST; });
        ++open_;
        lock.unlock();
        ThreadPool::enqueue([this, serve = std::move(serve)] {
            serve();
            {
                const std::lock_guard closed(mutex_);
                --open_;
            }
            vacancy_.notify_one();
        });
    }

private:
    std::mutex mutex_;
    std::condition_variable vacancy_;
    int open_ = 0;
};

/// The library's queue of waiting connections is shorter than the burst of downloads that a screen of cards starts.
class Server : public httplib::Server {
public:
    void lengthenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

}  // namespace

void serve(int port, const std::function<void()>& onListening) {
    Server http;
    http.new_task_queue = [] { return new Workers; };
    http.set_socket_options(allowQuickRestart);
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(1);
    // A connection waits this long for its request to begin, and each part of it for the next.
    http.set_keep_alive_timeout(READ_PATIENCE.count());
    http.set_read_timeout(READ_PATIENCE);
    http.set_write_timeout(WRITE_PATIENCE);
    http.set_payload_max_length(LONGEST_REQUEST);

    const int bound = port == 0 ? http.bind_to_any_port(LOOPBACK) : http.bind_to_port(LOOPBACK, port) ? port : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on port " + key(port));
    http.lengthenBacklog();
    settings.address = std::string("http://") + LOOPBACK + ":" + key(bound);

    Routes routes(http);
    onListening();
    http.listen_after_bind();
}

}  // namespace server

/*
 * Checks what the game has asked of the test server and arranges how the server answers. The
 * session's plan keeps a mark, requestsRead, that counts the requests already dealt with; the
 * checks read only what lies after it. Expecting a request moves the mark just past the match,
 * printing moves it past everything, and expecting an absence leaves it alone. The remaining verbs
 * pass orders to the server through its control calls, so a reply has to be arranged before the
 * request it is meant for.
 */
#include <algorithm>
#include <iostream>
#include <map>
#include <utility>

#include "engine/scene/Director.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

/// An action with some of its parameters; each may hold "*".
struct RequestPattern {
    // Takes the first argument as the action and then uses up all the rest, so any other argument
    // must be read before a pattern is built.
    explicit RequestPattern(Arguments& arguments) : action(arguments.text()) {
        while (!arguments.empty()) {
            const std::string pair = arguments.text();
            const size_t equals = pair.find('=');
            if (equals == pair.npos) throw Failure("write a parameter like card_id=7");
            // Splits at the first equals sign, so a value may itself contain one: "card_id=7"
            // gives the name card_id and the value 7. A name given twice keeps its last value.
            parameters[pair.substr(0, equals)] = pair.substr(equals + 1);
        }
    }

    bool describes(const Json::Value& request) const {
        // A parameter named in the pattern has to be present in the request, even when its value
        // is "*". Parameters that the pattern leaves out are not looked at.
        for (const auto& [name, value] : parameters)
            if (!request["params"].isMember(name) || !fits(request["params"][name].asString(), value)) return false;
        return fits(request["msg"].asString(), action);
    }

    std::string action;
    std::map<std::string, std::string> parameters;
};

/// The requests after the last one that the script has expected or forgotten.
Json::Value unreadRequests(Session& session) {
    Json::Value range;
    range["from"] = session.plan().requestsRead;
    return session.server().control("requests", range)["requests"];
}

std::string describe(const Json::Value& request) {
    std::string text = request["msg"].asString();
    // Names that start with an underscore are left out of the text, though a pattern can still
    // match them.
    for (const auto& name : request["params"].getMemberNames())
        if (!name.starts_with('_')) text += " " + name + "=" + request["params"][name].asString();
    return text;
}

/// The newest first.
std::string describeAll(const Json::Value& requests) {
    std::vector<std::string> lines;
    // Inserting at the front turns the order round, so the latest request leads the list.
    for (const auto& request : requests) lines.insert(lines.begin(), describe(request));
    return "\n    " + listed(lines, "\n    ", 15);
}

/// Requests that the game sends together travel on several threads and arrive in any order. Those that came just before
/// the one last expected, in the same second, may therefore still be expected until the game runs on.
class Overtakers {
public:
    // Keeps the requests that the moving mark is about to skip, if they share the time of the
    // expected one. With three requests of the same time and the third expected, the first two are
    // kept.
    void note(const Json::Value& requests, Json::ArrayIndex expected) {
        forgetIfStale();
        for (Json::ArrayIndex i = 0; i < expected; ++i)
            if (requests[i]["time"] == requests[expected]["time"]) requests_.push_back(requests[i]);
    }

    bool take(const RequestPattern& pattern) {
        forgetIfStale();
        const auto found = std::find_if(requests_.begin(), requests_.end(),
                                        [&](const Json::Value& request) { return pattern.describes(request); });
        if (found == requests_.end()) return false;
        // A kept request is used up by its match, so one request cannot satisfy two expectations.
        requests_.erase(found);
        return true;
    }

private:
    void forgetIfStale() {
        const uint64_t frame = engine::director().frameCount();
        // Stores the current frame and compares it with the one stored before. The kept requests
        // go as soon as the frame count differs, on the first note or take after it.
        if (std::exchange(frame_, frame) != frame) requests_.clear();
    }

    std::vector<Json::Value> requests_;
    uint64_t frame_ = 0;
};

void expectSent(Session& session, Arguments& arguments) {
    constexpr double POLL_SECONDS = 0.25;
    // Static, because the kept requests must last from one run of this verb to the next.
    static Overtakers overtakers;
    const double limit = arguments.patience(Session::PATIENCE);
    const RequestPattern pattern(arguments);
    // Looks once before any waiting, so a limit of 0 still checks what is there. A limit of 1
    // allows five looks, at 0, 0.25, 0.5, 0.75 and 1 second.
    for (double waited = 0;; waited += POLL_SECONDS) {
        const Json::Value requests = unreadRequests(session);
        for (Json::ArrayIndex i = 0; i < requests.size(); ++i) {
            if (!pattern.describes(requests[i])) continue;
            overtakers.note(requests, i);
            // The index counts from the mark, not from the first request of all: a mark of 4 and a
            // match at index 2 give 7.
            session.plan().requestsRead += i + 1;
            return;
        }
        // Tried after the unread requests and before running on, since running the game moves the
        // frame count and would drop the kept ones.
        if (overtakers.take(pattern)) return;
        if (waited >= limit)
            throw Failure("no such request was sent. These were, newest first:" + describeAll(requests));
        session.run(POLL_SECONDS);
    }
}

// Looks once and does not wait, so a script must first give the game time to send what it might
// send.
void expectUnsent(Session& session, Arguments& arguments) {
    const RequestPattern pattern(arguments);
    for (const auto& request : unreadRequests(session))
        if (pattern.describes(request)) throw Failure("it was sent: " + describe(request));
}

void printRequests(Session& session, Arguments&) {
    const Json::Value requests = unreadRequests(session);
    for (const auto& request : requests) std::cout << "       " << describe(request) << '\n';
    session.plan().requestsRead += requests.size();
}

void arrangeReply(Session& session, Arguments& arguments) {
    Json::Value rule;
    rule["msg"] = arguments.text();
    const std::string kind = arguments.text();
    rule["kind"] = kind;
    // The number goes under a key named like the kind: "code 5" becomes kind "code" with code 5.
    // Both json and merge put their value under "json" instead.
    if (kind == "code" || kind == "status" || kind == "cut" || kind == "mangle")
        rule[kind] = static_cast<int>(arguments.number());
    else if (kind == "json" || kind == "merge")
        rule["json"] = arguments.json();
    else if (kind == "text")
        rule[kind] = arguments.text();
    else if (kind == "hang" || kind == "timeout")
        session.plan().mayHoldRequests = true;
    else if (kind != "broken" && kind != "drop")
        throw Failure(
            "a reply is one of: code N, json {…}, merge {…}, text \"…\", status N, broken, hang, timeout, drop, "
            "cut PERCENT, mangle SEED");
    session.server().control("reply", rule);
}

void release(Session& session, Arguments&) {
    session.server().control("release");
    session.settle();
}

void control(Session& session, Arguments& arguments) {
    const std::string name = arguments.text();
    // Without a second argument the call carries an empty JSON object.
    session.server().control(name, arguments.empty() ? Json::objectValue : arguments.json());
}

const Verb verbs[] = {
    {"sent", "ACTION [NAME=VALUE ...]", "expects a request after the one last expected", expectSent},
    {"unsent", "ACTION [NAME=VALUE ...]", "expects no such request after the one last expected", expectUnsent},
    {"requests", "", "prints the requests after the one last expected, and passes over them", printRequests},
    {"reply", "ACTION HOW",
     "sets its next reply: code N, json {}, merge {}, text \"\", status N, broken, hang, timeout, …", arrangeReply},
    {"release", "", "lets hanging requests go on", release},
    {"server", "NAME [{JSON}]", "makes any call of the server's control protocol", control},
};

}  // namespace
}  // namespace drive

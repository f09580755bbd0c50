/*
 * Keeps a queue of rules, a fault generator and a request log behind one mutex, and lets control
 * calls steer what happens to game requests. control fills the queue, sets the faults, reads the
 * log or lets held requests go; onAction and onFile take the first fitting rule, fall back on a
 * seeded fault, and wait if the result is a hang or a timeout. The wait gives up the mutex, so
 * that a later release call can get in and end it.
 */
#include "devserver/api/Interference.h"

#include "devserver/Module.h"
#include "devserver/core/Clock.h"
#include "devserver/core/Text.h"

namespace server {
namespace {

const std::map<std::string, Rule::Kind> KINDS{
    {"hang", Rule::Hang},    {"broken", Rule::Broken}, {"status", Rule::Status},  {"code", Rule::ReturnCode},
    {"json", Rule::Members}, {"merge", Rule::Merge},   {"text", Rule::Text},      {"drop", Rule::Drop},
    {"cut", Rule::Cut},      {"mangle", Rule::Mangle}, {"timeout", Rule::Timeout}};

constexpr const char* HIDDEN = "(hidden)";
/// Far more than any test arranges at once; rules are used up by requests, and a caller that only adds them would
/// otherwise make the server grow.
constexpr std::size_t RULES_WAITING_AT_MOST = 1000;
/// Each held request keeps a worker of the server; half of them stay free for the others and for the control calls.
constexpr int HELD_AT_MOST = 64;

Rule parseRule(const Call& call) {
    const auto kind = KINDS.find(call.text("kind"));
    require(kind != KINDS.end(), Code::BadRequest, "there is no kind of reply " + call.text("kind"));
    Rule rule{call.text("msg"), kind->second};
    if (rule.kind == Rule::Status) rule.number = call.number("status", 100, 599);
    if (rule.kind == Rule::ReturnCode) rule.number = call.number("code", INT_MIN);
    if (rule.kind == Rule::Cut) rule.number = call.number("cut", 0, 99);
    if (rule.kind == Rule::Mangle) rule.number = call.number("mangle");
    if (rule.kind == Rule::Text) rule.text = call.text("text");
    if (rule.kind == Rule::Members || rule.kind == Rule::Merge) {
        rule.members = call.parameters()["json"];
        require(rule.members.isObject(), Code::BadRequest, "json is not an object");
    }
    return rule;
}

/// Logs a fault in the words of the rule that repeats it.
std::optional<Rule> announce(std::optional<Rule> fault) {
    for (const auto& [name, kind] : KINDS) {
        if (fault && fault->kind == kind)
            logLine("fault: " + toText(fault->target) + " " + name + (fault->number ? " " + key(fault->number) : "") +
                    (fault->kind == Rule::Members ? " " + toText(fault->members) : ""));
    }
    return fault;
}

/// Without the common parameters, one of which is the token, and with the passwords and tokens of the account
/// requests masked: whatever may read the log must not be able to log in with it.
Value logEntry(const Value& parameters) {
    Value own = parameters;
    for (const char* common : {"_spec", "_msg", "_sig"}) own.removeMember(common);
    for (const char* secret : {"pass", "new_pass", "token"})
        if (own.isMember(secret)) own[secret] = HIDDEN;
    // The name is read from parameters, because own has lost its _msg above.
    return object({{"msg", parameters["_msg"].asString()}, {"params", own}});
}

}  // namespace

void RequestLog::add(const Value& entry) {
    std::string& text = entries_.emplace_back(toText(entry));
    bytes_ += text.size();
    // Evicts the oldest first. An entry larger than the whole budget goes too, right after it was
    // added; bytes_ is then 0, so the loop cannot pop an empty deque.
    while (bytes_ > BUDGET_BYTES) {
        bytes_ -= entries_.front().size();
        entries_.pop_front();
        ++forgotten_;
    }
}

Value RequestLog::from(std::size_t first) const {
    Value list = array();
    // Turns a request number into an index: with 10 forgotten, 12 starts at index 2, while 7 is
    // raised to 10 and starts at index 0. A number past the newest entry gives an empty list.
    for (std::size_t index = std::max(first, forgotten_) - forgotten_; index < entries_.size(); ++index)
        list.append(parseJson(entries_[index]).value_or(Value()));
    return list;
}

std::optional<Value> Interference::control(const std::string& name, const Value& body) {
    const Call call(body, 0);
    const std::lock_guard lock(mutex_);
    Value answer = object();
    if (name == "clock") {
        stopClock(call.wideNumber("now"));
    } else if (name == "reply") {
        require(rules_.size() < RULES_WAITING_AT_MOST, Code::BadRequest,
                "there are " + key(RULES_WAITING_AT_MOST) + " rules waiting for requests already");
        rules_.push_back(parseRule(call));
    } else if (name == "faults") {
        // A new object also starts with empty counts, so setting the same seed again repeats the
        // same faults.
        faults_ = Faults(call.number("seed"), call.number("percent", 0, 100));
    } else if (name == "held") {
        answer["count"] = held_;
    } else if (name == "release") {
        held_ = 0;
        // Waiters compare this counter with its value from when they began, so a release frees
        // those already waiting, and not a request held after it.
        ++releases_;
        released_.notify_all();
    } else if (name == "requests") {
        answer["requests"] = requests_.from(call.has("from") ? call.number("from") : 0);
    } else {
        return std::nullopt;
    }
    return answer;
}

template <class Fits>
std::optional<Rule> Interference::takeRule(Fits fits) {
    const auto found = std::find_if(rules_.begin(), rules_.end(), [&](const Rule& rule) { return fits(rule.target); });
    if (found == rules_.end()) return std::nullopt;
    // Copied before the erase, after which found no longer refers to this rule.
    const Rule rule = *found;
    rules_.erase(found);
    return rule;
}

void Interference::holdIfAsked(const std::optional<Rule>& rule, std::unique_lock<std::mutex>& lock) {
    if (!rule || (rule->kind != Rule::Hang && rule->kind != Rule::Timeout)) return;
    // Past the limit the request goes on at once, and its caller still gets the rule.
    if (held_ >= HELD_AT_MOST) return logLine("not held: " + key(HELD_AT_MOST) + " requests are held already");
    ++held_;
    released_.wait(lock, [this, before = releases_] { return releases_ != before; });
}

std::optional<Rule> Interference::onAction(const Value& parameters) {
    std::unique_lock lock(mutex_);
    Value entry = logEntry(parameters);
    entry["time"] = static_cast<Json::Int64>(now());
    // Logged before a rule is sought, so that a request that is then held already shows in the log
    // while it waits.
    requests_.add(entry);
    const std::string action = parameters["_msg"].asString();
    auto rule = takeRule([&](const std::string& target) { return target == "*" || target == action; });
    if (!rule) rule = announce(faults_.forAction(action));
    holdIfAsked(rule, lock);
    return rule;
}

std::optional<Rule> Interference::onFile(const std::string& path) {
    std::unique_lock lock(mutex_);
    // The leading slash keeps rules for actions, "*" among them, from being used up by files;
    // "/a.png" fits "/img/a.png".
    auto rule = takeRule([&](const std::string& target) { return target.starts_with('/') && path.ends_with(target); });
    if (!rule) rule = announce(faults_.forFile(path));
    holdIfAsked(rule, lock);
    return rule;
}

}  // namespace server

#include "devserver/api/Faults.h"

#include <climits>
#include <set>
#include <vector>

#include "devserver/core/Chance.h"

namespace server {
namespace {

/// A boot needs many files in a row, and would hardly ever succeed if they failed as often as actions do.
constexpr int FILES_FAIL_LESS_BY = 5;

/// One of each kind of reaction that the client has; those that leave the player on the screen come more often.
const std::vector<int> CODES{10001, 10017, 20101, 20101, 20102, 20102, 20103, 20202, 20202, 21503, 21503,
                             21503, 21505, 21507, 23703, 50005, 50010, 50011, 50013, 50014, 50015};
constexpr int SERVER_MESSAGE = 50014;
constexpr int UPDATE_REQUIRED = 50015;
/// A gateway that has lost its game server answers for it, and the action is not done.
constexpr int BAD_GATEWAY = 502;

/// A refusal as the server words it. A server message has its title and text, and may go on to close the game or
/// start it anew; a forced update names the version that it asks for. Without them the game would be told nothing.
Rule refusal(const std::string& action, int code, Chance& dice) {
    if (code == SERVER_MESSAGE) {
        // None, none, to quit, to start anew.
        const int behavior = dice.pick<int>({0, 0, 1, 2});
        return {action, Rule::Members, 0,
                object({{"rc", code},
                        {"title", "Вести леса"},
                        {"message", "Ночью ворота закроются на час."},
                        {"behavior", behavior}})};
    }
    if (code == UPDATE_REQUIRED) return {action, Rule::Members, 0, object({{"rc", code}, {"version", "9.1"}})};
    return {action, Rule::ReturnCode, code};
}

/// Where a value lies in a reply.
struct Place {
    Value* holder;
    Value key;  ///< a name or an index
    std::string path;

    Value& value() const { return key.isString() ? (*holder)[key.asString()] : (*holder)[key.asUInt()]; }
};

std::vector<Place> placesIn(Value& holder, const std::string& path) {
    std::vector<Place> places;
    for (auto member = holder.begin(); member != holder.end(); ++member)
        places.push_back({&holder, member.key(), path + "/" + member.key().asString()});
    return places;
}

/// Every reply has the envelope's members, so they need the least attention.
int weightOf(const Place& place) {
    static const std::set<std::string> ENVELOPE{"/rc", "/st", "/today", "/time_zone", "/elapse"};
    return ENVELOPE.contains(place.path) ? 1 : place.value().size() == 0 ? 8 : 32;
}

/// Goes down from the top, towards the larger parts, and may stop at any depth: a whole record is lost about as often
/// as one of its numbers.
Place choosePlace(Value& holder, const std::string& path, Chance& dice) {
    constexpr int GOES_DEEPER = 70;
    const std::vector<Place> places = placesIn(holder, path);
    std::vector<int> weights;
    for (const Place& place : places) weights.push_back(weightOf(place));
    const Place& place = places[dice.weighted(weights)];
    return place.value().size() > 0 && dice.percent(GOES_DEEPER) ? choosePlace(place.value(), place.path, dice) : place;
}

bool isSameType(const Value& a, const Value& b) {
    return a.type() == b.type() || (a.isIntegral() && b.isIntegral());
}

Value valueUnlike(const Value& former, Chance& dice) {
    // The blanks keep the text from passing for the name of a host.
    std::vector<Value> values{
        Value(), true, -1, INT_MAX, 2.5, "", "%s %n", array({7, Value()}), array(), object(), object({{"id", 7}})};
    std::erase_if(values, [&](const Value& value) { return isSameType(value, former); });
    return dice.pick(values);
}

}  // namespace

std::optional<std::uint64_t> Faults::nextSeedFor(const std::string& name) {
    // Nothing to count while nothing is spoilt; and names beyond the game's own, which any client can make up, are
    // counted only as far as the budget goes.
    if (percent_ == 0) return std::nullopt;
    auto count = counts_.find(name);
    if (count == counts_.end()) {
        if (counts_.size() >= NAMES_COUNTED) return std::nullopt;
        count = counts_.emplace(name, 0).first;
    }
    std::uint64_t seed = Chance(seed_).next() + count->second++;
    for (const unsigned char letter : name) seed = Chance(seed + letter).next();
    return seed;
}

std::optional<Rule> Faults::forAction(const std::string& action) {
    const auto seed = nextSeedFor(action);
    if (!seed) return std::nullopt;
    Chance dice(*seed);
    if (!dice.percent(percent_)) return std::nullopt;
    const Rule mangling{action, Rule::Mangle, dice.below(INT_MAX)};
    // Every way in which a request can end for the client: a reply lost after the action (a drop) or before it (a
    // gateway's status), one that comes too late for the client (a time-out) or late (a hang), a refusal, a cut-off
    // or a spoilt reply. There are far more ways to mangle a reply than to lose it.
    return dice.pick<Rule>({{action, Rule::Drop},
                            {action, Rule::Status, BAD_GATEWAY},
                            {action, Rule::Timeout},
                            {action, Rule::Hang},
                            {action, Rule::Hang},
                            refusal(action, dice.pick(CODES), dice),
                            refusal(action, dice.pick(CODES), dice),
                            {action, Rule::Cut, dice.below(100)},
                            mangling,
                            mangling,
                            mangling,
                            mangling});
}

std::optional<Rule> Faults::forFile(const std::string& path) {
    // Pages are fetched by the phone's web view, not by the game.
    if (path.starts_with("/pages/")) return std::nullopt;
    const auto seed = nextSeedFor(path);
    if (!seed) return std::nullopt;
    Chance dice(*seed);
    if (dice.below(100 * FILES_FAIL_LESS_BY) >= percent_) return std::nullopt;
    return dice.pick<Rule>({{path, Rule::Drop}, {path, Rule::Hang}, {path, Rule::Broken}});
}

std::string mangle(Value& reply, int seed) {
    constexpr int REMOVES = 40;
    Chance dice(seed);
    const Place place = choosePlace(reply, "", dice);
    if (!dice.percent(REMOVES)) {
        place.value() = valueUnlike(place.value(), dice);
        return place.path + " is " + toText(place.value());
    }
    Value removed;
    place.key.isString() ? place.holder->removeMember(place.key.asString(), &removed)
                         : place.holder->removeIndex(place.key.asUInt(), &removed);
    return place.path + " is removed";
}

}  // namespace server

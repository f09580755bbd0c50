#include "tools/drive/Curiosity.h"

#include <algorithm>

namespace drive {

namespace {

/// A handle is worth this share of the best one that its touch brings into reach, and so, touch by touch, of what
/// lies deeper behind it.
constexpr double FORESIGHT = 0.8;
/// How many touches ahead it looks.
constexpr int DEPTH = 8;
/// What it has tried is worth this share of what it has not, less the more it tried it: what is worth another touch
/// is mostly what it leads to.
constexpr double TRIED = 0.5;
/// A handle not tried yet, of a kind that has shown what it opens, is worth at least this, below what it has tried
/// once, since it may do something else here.
constexpr double UNTRIED_OF_KNOWN_KIND = 0.2;
/// What it has not tried in a room whose state the copy of the account has changed is worth this much, beside the
/// 1 of what it has not tried elsewhere: the way there, and back to what is left there, is worth more than the
/// rest.
constexpr double IN_CHANGED_ROOM = 2;
/// What it expects this much of is new to it: of a kind that it knows, one whose like opened something not tried, or
/// something that leads straight to such a thing.
constexpr double NEW_ENOUGH = 0.6;
/// A handle that sends a request stays interesting for longer: each reply may be another.
constexpr double WEAR_WITH_REQUEST = 0.35;
/// A handle after whose touch the same handles are in reach, and nothing was asked of the server, most likely does
/// nothing, or only shows a tip: many controls of a detail are such. Of rows that share a name, often only some lead
/// anywhere (the stage that is next, the spirit that may devour), so one of them doing nothing says less of the rest.
constexpr double WEAR_WHEN_INERT = 3;

/// The handle and the kind of view that holds it, wherever that shows: the cards of every list are such a kind, and
/// so are the rows of one kind of list.
std::string kindOf(const std::string& name) {
    const size_t words = std::min(name.find(" : "), name.size());
    const size_t last = name.rfind(" > ", words);
    if (last == std::string::npos || last == 0) return name;
    const size_t outer = name.rfind(" > ", last - 1);
    const size_t from = outer == std::string::npos ? 0 : outer + 3;
    const std::string view = name.substr(from, last - from);
    return view.substr(0, view.find(' ')) + name.substr(last);
}

double tried(const Plan::Romp::Experience& known) {
    return TRIED / (1 + known.wear);
}

}  // namespace

void Curiosity::touch(const Handle& handle, long namesakes, bool isPressed) {
    lastTouched_ = handle.name;
    wasWayBack_ = isWayBack(handle);
    wasPressed_ = isPressed || handle.scrolls;
    namesakes_ = namesakes;
}

void Curiosity::look(const std::vector<Handle>& inReach, unsigned answeredInputs) {
    learn(inReach, std::exchange(answeredInputs_, answeredInputs) != answeredInputs);
    reckon(inReach);
}

void Curiosity::learn(const std::vector<Handle>& inReach, bool hasSentRequest) {
    const std::string cause = std::exchange(lastTouched_, "");
    std::set<std::string> names;
    std::vector<unsigned> brought;
    for (const Handle& handle : inReach) {
        names.insert(handle.name);
        const unsigned id = romp_.idOf(handle.name);
        if (!handle.isBackdrop && !namesInReach_.contains(handle.name)) brought.push_back(id);
    }
    std::sort(brought.begin(), brought.end());
    brought.erase(std::unique(brought.begin(), brought.end()), brought.end());
    const bool hasChangedNothing = names == namesInReach_ && !hasSentRequest;
    namesInReach_ = std::move(names);
    // A button dragged or held that did nothing says nothing of what a press would do, such as the guild's door in
    // the home screen's scrolling row.
    if (cause.empty() || (hasChangedNothing && !std::exchange(wasPressed_, true))) return;
    wasPressed_ = true;
    Plan::Romp::Experience& known = romp_.experience[romp_.idOf(cause)];
    const double inert = std::max(1.0, WEAR_WHEN_INERT / std::exchange(namesakes_, 1));
    known.wear += hasSentRequest ? WEAR_WITH_REQUEST : hasChangedNothing ? inert : 1;
    known.hasAsked = hasSentRequest;
    // A way back leads to where it came from, which is no way to anything new.
    known.ledTo = wasWayBack_ ? std::vector<unsigned>{} : brought;
    if (!known.ledTo.empty()) romp_.kinds[kindOf(cause)] = known.ledTo;
}

void Curiosity::reckon(const std::vector<Handle>& inReach) {
    for (size_t id = kindsOfNames_.size(); id < romp_.names.size(); ++id)
        kindsOfNames_.push_back(kindOf(romp_.names[id]));
    for (size_t id = areInChangedRooms_.size(); id < romp_.names.size(); ++id) {
        const std::string& name = romp_.names[id];
        areInChangedRooms_.push_back(
            std::any_of(romp_.roomsChanged.begin(), romp_.roomsChanged.end(),
                        [&](const std::string& room) { return name.find(room) != std::string::npos; }));
    }
    std::vector<bool> isHere(romp_.names.size());
    for (const Handle& handle : inReach) isHere[romp_.idOf(handle.name)] = true;
    // Of a handle not tried yet, it expects what the last of its kind brought.
    std::vector<std::pair<unsigned, const std::vector<unsigned>*>> likeOthers;
    std::vector<double> values(romp_.names.size(), 1);
    for (unsigned id = 0; id < romp_.names.size(); ++id) {
        if (romp_.experience.contains(id)) continue;
        if (areInChangedRooms_[id]) values[id] = IN_CHANGED_ROOM;
        if (const auto kind = romp_.kinds.find(kindsOfNames_[id]); kind != romp_.kinds.end()) {
            likeOthers.emplace_back(id, &kind->second);
            values[id] = UNTRIED_OF_KNOWN_KIND;
        }
    }
    for (const auto& [id, known] : romp_.experience) values[id] = tried(known);
    // What is in reach now is no gain at the end of a way that leads back here.
    const auto bestAmong = [&](const std::vector<double>& worth, const std::vector<unsigned>& ids) {
        double best = 0;
        for (const unsigned each : ids)
            if (!isHere[each]) best = std::max(best, worth[each]);
        return best;
    };
    // Touch by touch deeper, each handle is worth the most of what it is itself and what it leads to.
    std::vector<double> deeper = values;
    for (int round = 0; round < DEPTH; ++round) {
        for (const auto& [id, known] : romp_.experience)
            deeper[id] = std::max(tried(known), FORESIGHT * bestAmong(values, known.ledTo));
        for (const auto& [id, ledTo] : likeOthers)
            deeper[id] = std::max(UNTRIED_OF_KNOWN_KIND, FORESIGHT * bestAmong(values, *ledTo));
        values.swap(deeper);
    }
    values_ = std::move(values);
}

double Curiosity::appealOf(const std::string& name) {
    const unsigned id = romp_.idOf(name);
    return id < values_.size() ? values_[id] : 1;
}

bool Curiosity::isNew(const std::string& name) {
    return !romp_.known(name) && appealOf(name) >= NEW_ENOUGH;
}

void Curiosity::lookFirstInto(const std::vector<std::string>& rooms) {
    romp_.roomsChanged = rooms;
    areInChangedRooms_.clear();
}

void Curiosity::forgetWhatAsked(const std::vector<std::string>& rooms) {
    std::erase_if(romp_.experience, [&](const auto& entry) {
        const std::string& name = romp_.names[entry.first];
        const bool isForgotten =
            entry.second.hasAsked && std::any_of(rooms.begin(), rooms.end(), [&](const std::string& room) {
                return name.find(room) != std::string::npos;
            });
        if (isForgotten) romp_.kinds.erase(kindOf(name));
        return isForgotten;
    });
}

}  // namespace drive

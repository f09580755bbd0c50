#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "engine/scene/Node.h"
#include "tools/drive/Curiosity.h"
#include "tools/drive/Finger.h"
#include "tools/drive/Forms.h"
#include "tools/drive/Reach.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

namespace fs = std::filesystem;

void jab(Session& session, Arguments& arguments) {
    const Aim aim = aimAt(session, Target(arguments));
    press(session, aim);
    session.host().touchEnded(aim.point);
    session.watchdog.noteLift();
    session.step();
}

void setFaults(Session& session, Arguments& arguments) {
    const bool isOff = arguments.accept("off");
    Json::Value faults;
    faults["seed"] = isOff ? 0 : static_cast<int>(arguments.number());
    faults["percent"] = isOff ? 0 : static_cast<int>(arguments.number());
    session.server().control("faults", faults);
    session.plan().mayHoldRequests = true;
}

std::atomic<int> changesLeft;

/// The kernel signals each change as its system call returns, so the process gets no further than that.
void dieAtChange(int count) {
    changesLeft = count;
    std::signal(SIGRTMIN, [](int) {
        if (--changesLeft <= 0) std::raise(SIGKILL);
    });
    const auto watch = [](const fs::path& folder) {
        const int handle = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        if (fcntl(handle, F_SETSIG, SIGRTMIN) != 0 ||
            fcntl(handle, F_NOTIFY, DN_CREATE | DN_MODIFY | DN_RENAME | DN_DELETE | DN_MULTISHOT) != 0)
            throw Failure("cannot watch " + folder.string());
    };
    watch(engine::files::writablePath());
    for (const auto& entry : fs::recursive_directory_iterator(engine::files::writablePath()))
        if (entry.is_directory()) watch(entry.path());
}

void dieAtByte(rlim_t size) {
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    const rlimit limit{size, size};
    setrlimit(RLIMIT_FSIZE, &limit);
}

void die(Session& session, Arguments& arguments) {
    // A server that was started later would inherit the limit.
    session.server();
    if (arguments.accept("change"))
        dieAtChange(static_cast<int>(arguments.number()));
    else if (arguments.accept("byte"))
        dieAtByte(static_cast<rlim_t>(arguments.number()));
    else
        throw Failure("say change or byte, and a number");
}

/// What the monkey sees, for telling why it does not get somewhere.
void expectReachable(Session& session, Arguments& arguments) {
    const bool isCounted = arguments.size() > 1;
    const long count = isCounted ? static_cast<long>(arguments.number()) : 0;
    const std::string part = arguments.text();
    std::string names;
    long found = 0;
    for (const Handle& handle : handlesInReach(session.host().roots())) {
        if (handle.name.find(part) != std::string::npos) ++found;
        names += "\n  " + handle.name;
    }
    if (isCounted ? found == count : found > 0) return;
    throw Failure(engine::format("the monkey has %ld of %s in reach, among:", found, quoted(part).c_str()) + names);
}

/// Touches a handle where the monkey would; it fails when something else takes the touch.
void poke(Session& session, Arguments& arguments) {
    const std::string part = arguments.text();
    for (const Handle& handle : handlesInReach(session.host().roots()))
        if (handle.name.ends_with(part)) return tap(session, Aim{handle.point, const_cast<engine::Node*>(handle.node)});
    throw Failure("the monkey has nothing in reach whose name ends in " + quoted(part));
}

/// What the monkey would have learnt from the touches made by `learn`.
Curiosity& curiosity(Session& session) {
    static Curiosity curiosity(session.plan().romp);
    return curiosity;
}

/// Touches a handle as `poke` does, and has the monkey learn what that touch brought into reach.
void learn(Session& session, Arguments& arguments) {
    const std::string part = arguments.text();
    const std::vector<Handle> handles = handlesInReach(session.host().roots());
    curiosity(session).look(handles, session.answeredInputs());
    for (const Handle& handle : handles) {
        if (!handle.name.ends_with(part)) continue;
        curiosity(session).touch(handle, std::count_if(handles.begin(), handles.end(),
                                                       [&](const Handle& each) { return each.name == handle.name; }));
        tap(session, Aim{handle.point, const_cast<engine::Node*>(handle.node)});
        curiosity(session).look(handlesInReach(session.host().roots()), session.answeredInputs());
        return;
    }
    throw Failure("the monkey has nothing in reach whose name ends in " + quoted(part));
}

/// Has the monkey look first into the rooms whose names hold those words, as with a copy of the account whose state
/// differs there.
void lookFirstInto(Session& session, Arguments& arguments) {
    std::vector<std::string> rooms;
    do rooms.push_back(arguments.text());
    while (!arguments.empty());
    curiosity(session).lookFirstInto(rooms);
}

/// Whether the monkey, after what `learn` taught it, expects more of the best handle in reach whose name holds the one
/// text than of every one whose name holds the other.
void expectPreferred(Session& session, Arguments& arguments) {
    const std::string better = arguments.text();
    if (!arguments.accept("to")) throw Failure("say: prefers TEXT to TEXT");
    const std::string worse = arguments.text();
    const std::vector<Handle> handles = handlesInReach(session.host().roots());
    curiosity(session).look(handles, session.answeredInputs());
    const auto bestHolding = [&](const std::string& part) {
        std::optional<double> best;
        for (const Handle& handle : handles)
            if (handle.name.find(part) != std::string::npos)
                best = std::max(best.value_or(0), curiosity(session).appealOf(handle.name));
        if (!best) throw Failure("the monkey has nothing in reach whose name holds " + quoted(part));
        return *best;
    };
    const double first = bestHolding(better), second = bestHolding(worse);
    if (first <= second)
        throw Failure(engine::format("the monkey expects %.3f of %s and %.3f of %s", first, quoted(better).c_str(),
                                     second, quoted(worse).c_str()));
}

/// Whether the handles in reach whose names hold the text are new to the monkey, after what `learn` taught it.
void expectNew(Session& session, Arguments& arguments) {
    const bool isDenied = arguments.accept("no");
    const std::string part = arguments.text();
    const std::vector<Handle> handles = handlesInReach(session.host().roots());
    curiosity(session).look(handles, session.answeredInputs());
    long found = 0;
    for (const Handle& handle : handles) {
        if (handle.name.find(part) == std::string::npos) continue;
        ++found;
        if (curiosity(session).isNew(handle.name) == isDenied)
            throw Failure(engine::format("to the monkey, %s is %s (%.3f)", handle.name.c_str(),
                                         isDenied ? "new" : "not new", curiosity(session).appealOf(handle.name)));
    }
    if (found == 0) throw Failure("the monkey has nothing in reach whose name holds " + quoted(part));
}

/// The names in reach when `glance` was last played.
std::set<std::string> glanced;

/// What the monkey tries first after a touch: what that touch brought into reach beside what stayed.
void expectBrought(Session& session, Arguments& arguments) {
    const bool isDenied = arguments.accept("no");
    const std::string part = arguments.text();
    std::string names;
    for (const Handle& handle : broughtIntoReach(handlesInReach(session.host().roots()), glanced)) {
        if (handle.name.find(part) != std::string::npos) {
            if (isDenied) throw Failure("the monkey has " + handle.name + " brought into reach");
            return;
        }
        names += "\n  " + handle.name;
    }
    if (!isDenied) throw Failure("nothing brought into reach holds " + quoted(part) + "; only:" + names);
}

/// What the monkey looks at first on a screen where it has tried nothing yet.
void expectFirst(Session& session, Arguments& arguments) {
    const bool isDenied = arguments.accept("no");
    const std::string part = arguments.text();
    const std::vector<Handle> handles = handlesInReach(session.host().roots());
    std::vector<Handle> untried;
    for (const Handle& handle : handles)
        if (!handle.isBackdrop) untried.push_back(handle);
    std::string names;
    for (const Handle& handle : lookedAtFirst(untried, handles)) {
        if (handle.name.find(part) != std::string::npos) {
            if (isDenied) throw Failure("the monkey looks first at " + handle.name);
            return;
        }
        names += "\n  " + handle.name;
    }
    if (!isDenied) throw Failure("the monkey looks first at nothing that holds " + quoted(part) + "; only at:" + names);
}

/// Which tabs the monkey takes to be on top just now, for telling what it counts as reached.
void expectCounted(Session& session, Arguments& arguments) {
    const bool isDenied = arguments.accept("no");
    const std::set<unsigned> counted = tabsOnTop(handlesInReach(session.host().roots()));
    std::vector<std::string> shown;
    for (const unsigned tab : counted) shown.push_back(std::to_string(tab));
    do {
        const auto tab = static_cast<unsigned>(arguments.number());
        if (counted.contains(tab) == isDenied)
            throw Failure(engine::format("the monkey %s tab %u on top; it counts %s",
                                         isDenied ? "counts" : "does not count", tab, listed(shown, " ").c_str()));
    } while (!arguments.empty());
}

/// What the watchdog says of the screen after this touch, or nothing.
std::optional<std::string> findingAfter(Session& session, const Aim& aim) {
    tap(session, aim);
    try {
        session.watchdog.observe(session.host().roots(), session.answeredInputs(), session.hasHeldRequests());
        session.watchdog.check();
    } catch (const Failure& finding) {
        return finding.what();
    }
    return std::nullopt;
}

/// Taps, for a minute, what the monkey has in reach in turn, and expects the watchdog to find the screen stuck and
/// to say so in words that hold the text; or, with `no`, taps the target over and over and expects no finding.
void expectStuck(Session& session, Arguments& arguments) {
    constexpr int TAPS = 120;
    const bool isDenied = arguments.accept("no");
    session.watchdog = Watchdog();
    if (isDenied) {
        const Target target(arguments);
        for (int each = 0; each < TAPS; ++each)
            if (const auto finding = findingAfter(session, aimAt(session, target)))
                throw Failure("the watchdog finds the screen stuck: " + *finding);
        return;
    }
    const std::string part = arguments.text();
    for (int each = 0; each < TAPS; ++each) {
        std::vector<Handle> handles = handlesInReach(session.host().roots());
        std::erase_if(handles, [](const Handle& handle) { return handle.isBackdrop; });
        if (handles.empty()) throw Failure("the monkey has nothing in reach but backdrops");
        const Handle& handle = handles[each % handles.size()];
        if (const auto finding = findingAfter(session, Aim{handle.point, const_cast<engine::Node*>(handle.node)})) {
            if (finding->find(part) != std::string::npos) return;
            throw Failure("the watchdog finds otherwise: " + *finding);
        }
    }
    throw Failure(engine::format("the watchdog has found nothing wrong in %d taps", TAPS));
}

const Verb verbs[] = {
    {"abuse", "", "from here on, errors in the log pass, and a screen that is stuck fails",
     [](Session& session, Arguments&) { session.plan().isAbused = true; }},
    {"jab", "TARGET", "taps, and gives the game no time afterwards", jab},
    {"draw", "", "draws a frame", [](Session& session, Arguments&) { session.draw(); }},
    {"faults", "SEED PERCENT | off", "has the server spoil that share of its replies", setFaults},
    {"reachable", "[N] TEXT", "expects the monkey to have in reach a handle whose name holds that text, or N of them",
     expectReachable},
    {"poke", "TEXT", "taps the monkey's first handle whose name ends in that text, where the monkey would", poke},
    {"glance", "", "notes what the monkey has in reach, for a later fresh",
     [](Session& session, Arguments&) {
         glanced.clear();
         for (const Handle& handle : handlesInReach(session.host().roots())) glanced.insert(handle.name);
     }},
    {"fresh", "[no] TEXT",
     "expects a handle whose name holds that text to have come into reach since glance, beside "
     "what stayed, or with no, not to",
     expectBrought},
    {"first", "[no] TEXT",
     "expects a handle whose name holds that text to be among what the monkey looks at first on a screen where it has "
     "tried nothing, or with no, not to",
     expectFirst},
    {"learn", "TEXT", "pokes as poke does, and has the monkey learn what that touch brought into reach", learn},
    {"changed", "WORD…",
     "has the monkey look first into the rooms whose names hold those words, as with a copy of the account whose "
     "state differs there",
     lookFirstInto},
    {"prefers", "TEXT to TEXT",
     "expects the monkey, after what learn taught it, to expect more of a handle whose name holds the first text "
     "than of any whose name holds the second",
     expectPreferred},
    {"new", "[no] TEXT",
     "expects the handles whose names hold that text to be new to the monkey, after what learn taught it, or with no, "
     "not",
     expectNew},
    {"counts", "[no] TAB…", "expects the monkey to count those tabs as on top just now, or with no, not to",
     expectCounted},
    {"stuck", "TEXT | no TARGET",
     "taps what the monkey has in reach in turn until its watchdog finds the screen stuck, and expects the finding to "
     "hold that text; with no, taps the target over and over and expects no finding",
     expectStuck},
    {"die", "change N | byte N", "has the process killed at the Nth change to its files, or the Nth byte of one", die},
};

}  // namespace
}  // namespace drive

#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/drive/Plan.h"
#include "tools/drive/Reach.h"

namespace drive {

/// What the monkey has learnt of the handles that it touched, and what it expects of those in reach. A handle that it
/// has not tried is worth the most; one that it has is worth what the best of what its touch brought into reach is
/// worth, a little less for each touch on the way, so that it goes where something is left to try by the ways it
/// knows, and tires of screens, such as a card's detail, where nothing is. What it has learnt outlives a restart.
class Curiosity {
public:
    /// Of the handles in reach, it mostly takes one worth this share of the best.
    static constexpr double NEAR_BEST = 0.9;

    explicit Curiosity(Plan::Romp& romp) : romp_(romp) {}

    /// Notes the handle that is touched now, which shares its name with that many in reach, and whether it is
    /// pressed as a finger presses a button, rather than dragged or held.
    void touch(const Handle& handle, long namesakes, bool isPressed = true);
    /// Learns what the last touch brought into reach, and reckons what each handle is worth from where it is now.
    void look(const std::vector<Handle>& inReach, unsigned answeredInputs);
    /// As reckoned by the last look.
    double appealOf(const std::string& name);
    /// Not tried, and not of a kind that opened only what it had seen: a card of another list shows the same detail.
    bool isNew(const std::string& name);
    /// With a copy of the account in another state, what asked the server in the rooms whose names hold one of
    /// those words is to be tried anew, since its answer depends on that state: a breakthrough goes through for one
    /// copy and offers the shop to another. The rest keeps what it taught, or the copy spreads its touches over all
    /// it has tried before.
    void forgetWhatAsked(const std::vector<std::string>& rooms);
    /// With a copy of the account whose state differs from the account as it is in the rooms whose names hold one
    /// of those words, what it has not tried there is worth more to it than what it has not tried elsewhere, as a
    /// player who has just founded a guild goes to see it.
    void lookFirstInto(const std::vector<std::string>& rooms);

    const std::set<std::string>& namesInReach() const { return namesInReach_; }
    const std::string& lastTouched() const { return lastTouched_; }

private:
    void learn(const std::vector<Handle>& inReach, bool hasSentRequest);
    void reckon(const std::vector<Handle>& inReach);

    Plan::Romp& romp_;
    std::string lastTouched_;
    bool wasWayBack_ = false;
    bool wasPressed_ = true;
    /// How many handles in reach had its name.
    long namesakes_ = 1;
    /// The names of the handles that were in reach when it last looked.
    std::set<std::string> namesInReach_;
    unsigned answeredInputs_ = 0;
    /// What it expects of each name, by its id.
    std::vector<double> values_;
    std::vector<std::string> kindsOfNames_;
    /// Whether each name holds the word of a room that the copy has changed.
    std::vector<bool> areInChangedRooms_;
};

}  // namespace drive

#pragma once

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/drive/Curiosity.h"
#include "tools/drive/Reach.h"

namespace drive {

class Session;

/// Writes a script as it is played: it looks at the screen and makes up the next lines. It looks first at what its last
/// touch brought into reach, then at what it has not tried yet, and else takes the way that it knows to lead to the
/// nearest of such things, which takes it deep into the screens.
/// It touches nothing itself, so its lines alone repeat the run.
class Monkey {
public:
    using Lines = std::vector<std::string>;

    explicit Monkey(Session& session);

    /// The lines of the next step; none when all steps are taken.
    Lines nextStep();

private:
    /// Prints, as a comment of the script, which of the built tabs the run has had on top.
    void reportTabs() const;
    Lines step();
    Lines newAccount();
    Lines restart();
    Lines answerKeyboard();
    Lines gesture();
    std::string use(const Handle& handle);
    std::string drag(engine::Point from);
    /// The handles that a player would look at first: what the last touch has brought into reach, or else what it
    /// has not touched yet; all of them now and then.
    std::vector<Handle> firstChoices(const std::vector<Handle>& handles, const std::set<std::string>& namesBefore,
                                     const std::string& lastTouched);
    const Handle& choose(const std::vector<Handle>& handles);

    // Not the library's distributions, whose results differ from one library to the next.
    int below(size_t bound) { return static_cast<int>(dice_() % bound); }
    bool oneIn(int cases) { return below(cases) == 0; }
    engine::Point anywhere();

    Session& session_;
    std::mt19937 dice_;
    /// What a finger can get at in this step.
    std::vector<Handle> handles_;
    Curiosity curiosity_;
    bool hasReported_ = false;
};

}  // namespace drive

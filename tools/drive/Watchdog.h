#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "tools/drive/Screen.h"

namespace engine {
class Layer;
}

namespace drive {

/// Notices a player who is stuck. It counts the time that frames took, so a jump of the clock is no wait.
///
/// Stuck is a screen that takes no touch, and one that takes them and does nothing with them: its close or back
/// button, tapped, leaves it in place, or a run of touches on each of its controls changes nothing that a player
/// could see or send. A screen that waits for a request under way is not stuck.
class Watchdog {
public:
    void addTime(double seconds) {
        elapsed_ += seconds;
        deafFor_ += seconds;
        unchangedFor_ += seconds;
    }

    /// Call it when a finger has come down.
    void noteTouch();
    /// Call it when the finger has moved.
    void noteSlide() { isSliding_ = true; }
    /// Call it when the finger has come up.
    void noteLift();
    /// Looks at what the touches since the last look have done: how the screen in these roots looks now, how often
    /// the game has answered input by sending a request, and whether a request is under way.
    void observe(const Nodes& roots, int answeredInputs, bool isWaiting);
    /// Throws a Failure when no touch has been taken for a minute, when none has led anywhere for five, when a way
    /// back has left its screen in place, or when the touches taken have changed nothing for a while. What it says
    /// holds the tree of the screen that swallows them.
    void check();

private:
    /// What a player sees of the screen: the views, and what a finger can get at.
    struct Sight {
        std::string views;
        std::multiset<std::string> handles;
        bool isTyping = false;

        bool operator==(const Sight&) const = default;
    };

    /// A touch that a control took, to be judged by what it has done.
    struct Touch {
        engine::Weak<engine::Node> taker;
        double at = 0;
        bool isWayBack = false;
        bool isTap = false;
        /// The screen or popup that holds the taker, and what it showed as the finger came down: a button may
        /// answer with no more than a figure, as one that counts up does.
        engine::Weak<engine::Node> screen;
        std::string shownBefore;
    };

    Sight look(const Nodes& roots, const std::string& views);
    void forgetTheRun();
    bool hasChanged(const Nodes& roots, int answeredInputs);
    void judge(const Touch& touch);

    std::string views_;
    double elapsed_ = 0;
    double deafFor_ = 0;
    double unchangedFor_ = 0;

    Sight sight_;
    /// The names of the handles in reach at the last look, but for backdrops, by their nodes.
    std::map<const engine::Node*, std::string> controls_;
    /// The views in front at the last look, which are gone, and the screen with them, when one of these is.
    std::vector<engine::Weak<engine::Node>> viewsInSight_;
    int answeredInputs_ = 0;
    /// When the screen last changed.
    double stillSince_ = 0;

    std::optional<Touch> touch_;
    bool isSliding_ = false;
    double pressedAt_ = 0;
    /// Since the first touch that changed nothing, with nothing changed since; and how many there were.
    std::optional<double> unansweredSince_;
    int unansweredTouches_ = 0;
    /// The handles touched since then: a player gives up only when everything in reach has been tried.
    std::set<std::string> unansweredNames_;
    engine::Weak<engine::Node> lastTaker_;
    /// A close or back button tapped on a screen that had stood still, which has changed nothing since.
    std::optional<Touch> ignoredWayBack_;
};

}  // namespace drive

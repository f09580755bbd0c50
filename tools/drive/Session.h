#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "host/Desktop.h"
#include "host/Host.h"
#include "host/LocalServer.h"
#include "tools/drive/CpuMeter.h"
#include "tools/drive/Plan.h"
#include "tools/drive/Screen.h"
#include "tools/drive/Script.h"
#include "tools/drive/Trail.h"
#include "tools/drive/Watchdog.h"

namespace drive {

class Monkey;
class Target;

/// One run of a script against the game, on a virtual clock. Verbs do their work through it.
class Session {
public:
    static constexpr float FRAME_SECONDS = 1.f / 30;
    /// How long a verb waits, in virtual seconds, for what it expects.
    static constexpr double PATIENCE = 5;

    explicit Session(Plan plan);
    ~Session();

    /// Plays the script to its end or its first failure, reports, and ends the process.
    [[noreturn]] void play();
    /// Performs one line, as if the script had it here: for verbs made of other verbs.
    void perform(const std::string& line);

    Plan& plan() { return plan_; }

    // The game

    /// Made on first use, at the plan's screen size.
    host::Host& host();
    bool hasStarted() const { return host_ != nullptr; }
    /// Starts the local server and then the game, the way a phone does.
    void boot();
    /// Ends this process, as a phone kills an app, and goes on with the current line in a new one.
    [[noreturn]] void restart();
    /// Conditions that hold when the phone is made; afterwards, the phone's own.
    host::Phone::Conditions& conditions();

    // Time

    /// One frame; then the replies to all requests that it sent.
    void step();
    void run(double seconds);
    /// Runs frames until the condition holds; false when it does not within the limit.
    bool runUntil(const std::function<bool()>& condition, double limit = PATIENCE);
    /// Gives the game a moment to react to input.
    void settle();

    // The screen

    Nodes find(const Target& target);
    /// The first match of a target written as in a script, or null when none is in sight now.
    engine::Node* sees(const std::string& words);
    /// Waits for the target to show and yields its first match.
    engine::Node* await(const Target& target, double limit = PATIENCE);
    /// Draws a frame and yields the number of its draw calls.
    int draw();
    /// Draws a frame and yields what it shows.
    engine::Image* picture();
    /// Saves a picture in the gallery and yields its path.
    std::string shoot(const std::string& name);

    // The server

    /// Started on first use.
    host::LocalServer& server();
    /// Between lines, these are the only requests that are still under way.
    bool hasHeldRequests() const;
    /// How often the game has answered input by sending a request.
    int answeredInputs() const { return answeredInputs_; }

    Watchdog watchdog;
    Trail logLines;
    Trail sounds;
    /// Each as the method's name and its arguments, with blanks between.
    Trail phoneCalls;
    /// What the game has cost the rendering thread: frames, replies and draw submission, but not the driver's own work.
    CpuMeter gameCpu;

private:
    void observeGame();
    bool takeLinesFrom(Monkey& monkey);
    void checkGame();
    void awaitReplies();
    bool isWaitingForReplies();
    void shareClock();
    bool isAllowed(const std::string& text) const;
    void checkLog();
    void checkLanguage();
    void report(const std::string& problem);
    [[noreturn]] void finish(int status);

    Plan plan_;
    std::vector<Line> lines_;
    host::Desktop desktop_;
    host::Phone::Conditions conditions_;
    std::unique_ptr<host::LocalServer> server_;
    std::unique_ptr<host::Host> host_;
    std::unique_ptr<engine::GlContext> surface_;
    Trail errors_;
    int64_t serverTime_ = 0;
    int answeredInputs_ = 0;
};

}  // namespace drive

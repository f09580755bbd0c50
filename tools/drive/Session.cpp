/*
 * Plays a script against a game that runs inside this process on a frozen clock. play() takes one
 * line at a time, perform() hands its words to a verb, and the verb works through the other
 * methods here; checkGame() then looks for trouble before the next line. Frames pass through
 * step(), which tells the server the game's time and waits for replies on both sides of the frame,
 * so that a slow machine gives the same run as a fast one. Host, server and drawing surface are
 * made on first use. A run ends in finish(), or in restart(), which leaves a plan for a new
 * process.
 */
#include "tools/drive/Session.h"

#include <json/writer.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>

#include "engine/activity/Activity.h"
#include "engine/activity/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/files/Files.h"
#include "engine/render/GlContext.h"
#include "engine/render/Image.h"
#include "engine/render/Prefetch.h"
#include "engine/render/Renderer.h"
#include "host/Configuration.h"
#include "host/Process.h"
#include "host/WebPanel.h"
#include "mlib/c++/MHttpClient.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Virtual time: at 30 frames a second, settle() runs 15 frames.
constexpr double REACTION_SECONDS = 0.5;
// Real time, unlike the limits of run() and runUntil(), which count frames.
constexpr auto REPLY_LIMIT = 60s;

// Covers the ideographs from U+3400 to U+9FFF. Chinese punctuation such as U+3002 lies outside the
// range and does not count by itself.
bool hasChinese(const std::string& text) {
    const std::u32string characters = utf8::decode(text);
    return std::any_of(characters.begin(), characters.end(), [](char32_t c) { return c >= 0x3400 && c <= 0x9fff; });
}

}  // namespace

// The members are initialised in the order of their declaration, so lines_ can read plan_.script;
// the parameter has been moved from by then.
Session::Session(Plan plan) : plan_(std::move(plan)), lines_(splitScript(plan_.script)) {
    // The observers come first, so that an error logged while the settings load is caught too.
    observeGame();
    files::setWritablePath(plan_.dataFolder + "/client");
    host::loadSettings();
    clock::setTimeZone("UTC0");
    clock::freeze(plan_.time);
    random::seed(1);
    // A plan left by restart() names a server that is still running, and this session takes it
    // over. Otherwise server() starts one when it is first needed.
    if (plan_.serverProcess)
        server_ = std::make_unique<host::LocalServer>(plan_.serverProcess, plan_.serverAddress, plan_.serverSecret);
}

// Defined here because GlContext.h is included here, and deleting the surface needs the whole
// type.
Session::~Session() = default;

void Session::observeGame() {
    const bool isVerbose = std::getenv("CARDBATTLE_VERBOSE");
    log::setSink([this, isVerbose](log::Level level, const std::string& line) {
        logLines.add(line);
        // An error goes into both trails: logLines for the script to look at, errors_ for
        // checkLog() to fail on.
        if (level >= log::Level::Error) errors_.add(line);
        if (level >= log::Level::Warning || isVerbose)
            std::cout << format("       %s %s\n", log::nameOf(level), line.c_str()) << std::flush;
    });
    audio::setObserver([this](const std::string& file) { sounds.add(file); });
    activity::setObserver([this](std::string call, const activity::Arguments& arguments) {
        if (call == "runInMainThread") return;
        for (const auto& argument : arguments.values) call += " " + argument.describe();
        phoneCalls.add(call);
    });
}

// nextLine moves on only after a line has passed its checks, so a restart() in the middle of a
// line leaves it pointing at that line.
void Session::play() {
    Monkey monkey(*this);
    for (; plan_.nextLine < lines_.size() || takeLinesFrom(monkey); ++plan_.nextLine) {
        const Line& line = lines_[plan_.nextLine];
        std::cout << format("%4d  %s\n", line.number, line.source.c_str()) << std::flush;
        try {
            perform(line.source);
            // Checked after each line and inside the try, so that a failure is reported with the
            // line that brought it about.
            checkGame();
        } catch (const std::exception& error) {
            report(format("%s:%d: %s\n  %s", plan_.file.c_str(), line.number, line.source.c_str(), error.what()));
            finish(EXIT_FAILURE);
        }
    }
    std::cout << "PASSED " << plan_.file << '\n';
    finish(EXIT_SUCCESS);
}

/// Each line is printed before it is played, so that the script is whole whichever way the process ends.
bool Session::takeLinesFrom(Monkey& monkey) {
    // A step that is empty or holds nothing but remarks adds no line; the result is then false and
    // play() ends the run as passed.
    const Monkey::Lines step = monkey.nextStep();
    const size_t known = lines_.size();
    for (const std::string& line : step) {
        std::puts(line.c_str());
        // A remark is for whoever reads the script, and is not played.
        if (line.starts_with('#')) continue;
        // Numbered by its place among the lines held: with 12 of them, the new one is 13.
        lines_.push_back({static_cast<int>(lines_.size()) + 1, line});
        // The script must grow along with lines_: a session made from this plan splits the script
        // anew, and nextLine has to mean the same line there.
        plan_.script += line + '\n';
    }
    std::fflush(stdout);
    return lines_.size() > known;
}

void Session::checkGame() {
    if (plan_.isAbused) {
        // host() would make the host, and with it turn hasStarted() true, so it is not called
        // before the start.
        watchdog.observe(hasStarted() ? host().roots() : Nodes{}, answeredInputs_, hasHeldRequests());
        return watchdog.check();
    }
    checkLog();
    checkLanguage();
}

// Words that the verb has left over fail the line, though only after the verb has done its work.
void Session::perform(const std::string& line) {
    Arguments arguments(line);
    const std::string name = arguments.text();
    const Verb* verb = Verb::find(name);
    if (!verb) throw Failure("there is no verb " + drive::quoted(name) + "; drive --help lists them");
    verb->action(*this, arguments);
    arguments.expectEnd();
}

// hasStarted() asks no more than whether the host exists, so the first call counts as the start
// and boot() refuses afterwards. The host receives the server as it stands then, null if none
// runs.
host::Host& Session::host() {
    if (!host_) {
        host_ = std::make_unique<host::Host>(desktop_, server_.get(), plan_.screen);
        host_->phone().conditions = conditions_;
    }
    return *host_;
}

// Until the host exists, changes gather in conditions_, which host() copies into the phone; later
// ones reach the phone directly.
host::Phone::Conditions& Session::conditions() {
    return host_ ? host_->phone().conditions : conditions_;
}

void Session::boot() {
    if (hasStarted()) throw Failure("the game has already started");
    // This also starts the server, which must happen before host() takes its pointer, and the
    // address must be set before the game launches.
    settings::set(settings::REMOTE_CONFIG_SERVER, server().address());
    if (!host().launch()) throw Failure("the library holds no game to start");
    step();
}

void Session::restart() {
    // The new session freezes its clock at plan_.time, so the virtual time goes on from here
    // instead of from the start of the script.
    plan_.time = clock::now();
    // The server is handed over, not stopped, so what it holds in memory outlives the game's
    // process.
    if (server_) {
        plan_.serverProcess = server_->process();
        plan_.serverAddress = server_->address();
        plan_.serverSecret = server_->secret();
    }
    const std::string path = plan_.dataFolder + "/plan.json";
    if (!files::writeAtomically(path, plan_.toJson().toStyledString())) throw Failure("cannot restart");
    host::runAgain({"drive", "--resume", path});
}

void Session::step() {
    // Before as well as after: a verb may have moved the clock, and this frame's requests must meet the new time.
    shareClock();
    // What a touch has sent must not race with this frame.
    awaitReplies();
    // Nor may the pictures that the last frame drawn asked for, which a phone decodes meanwhile.
    engine::prefetch::awaitDecoding();
    // The meter counts the frame alone here; awaitReplies() and draw() add their own share, and
    // time spent waiting stays out.
    gameCpu.count([this] { host().frame(FRAME_SECONDS); });
    watchdog.addTime(FRAME_SECONDS);
    awaitReplies();
    shareClock();
}

// Rounds to whole frames: 0.5 seconds make 15, while 0.01 seconds make none.
void Session::run(double seconds) {
    for (long frames = std::lround(seconds / FRAME_SECONDS); frames > 0; --frames) step();
}

// The condition is tested before the first frame and again after the last. A limit of 5 seconds
// allows 150 frames and 151 tests; a limit of 0 tests once and runs nothing.
bool Session::runUntil(const std::function<bool()>& condition, double limit) {
    for (long frames = std::lround(limit / FRAME_SECONDS); !condition(); --frames) {
        if (frames <= 0) return false;
        step();
    }
    return true;
}

void Session::settle() {
    // Must be counted before the wait, which leaves nothing to see. Several requests sent by one
    // input count once.
    if (isWaitingForReplies()) ++answeredInputs_;
    awaitReplies();
    run(REACTION_SECONDS);
}

// Virtual time stands still meanwhile, so a reply always arrives in the frame of its request, however slow the machine.
void Session::awaitReplies() {
    // Taken from the real clock, since the virtual one does not move in this loop and would never
    // reach a deadline.
    const auto deadline = std::chrono::steady_clock::now() + REPLY_LIMIT;
    while (isWaitingForReplies()) {
        if (std::chrono::steady_clock::now() > deadline) throw Failure("a request has not been answered for a minute");
        if (activity::waitForWork(1ms)) gameCpu.count(activity::deliver);
        host().phone().webPanel()->poll();
    }
}

bool Session::isWaitingForReplies() {
    if (host().phone().webPanel()->isLoading()) return true;
    const size_t inFlight = mlib::MHttpClient::shared().requestsInFlight();
    // Held requests will not be answered by waiting. With 3 in flight and 2 held there is one to
    // wait for; with 2 and 2 there is none. The server is asked only when the plan allows holding.
    return inFlight > 0 && (!plan_.mayHoldRequests || inFlight > server().control("held")["count"].asUInt());
}

bool Session::hasHeldRequests() const {
    return mlib::MHttpClient::shared().requestsInFlight() > 0;
}

host::LocalServer& Session::server() {
    if (!server_) {
        server_ = host::LocalServer::start(plan_.dataFolder + "/server");
        // Draws, drops and opponents then repeat from run to run, as the game's own chance does.
        Json::Value seed;
        seed["seed"] = 1;
        server_->control("seed", seed);
    }
    // On every call, so that whatever the caller asks of the server next is judged by the current
    // time.
    shareClock();
    return *server_;
}

void Session::shareClock() {
    // serverTime_ starts at zero, so a server newly started or taken over is told the time at the
    // first call; after that, only a change is sent.
    if (!server_ || serverTime_ == clock::now()) return;
    Json::Value time;
    time["now"] = serverTime_ = clock::now();
    server_->control("clock", time);
}

Nodes Session::find(const Target& target) {
    return target.find(host().roots());
}

Node* Session::sees(const std::string& words) {
    // A malformed target throws a Failure; null means only that nothing matches.
    Arguments arguments(words);
    const Nodes found = find(Target(arguments));
    return found.empty() ? nullptr : found.front();
}

Node* Session::await(const Target& target, double limit) {
    Nodes found;
    // The condition keeps its last matches in found, so the node returned is one seen in the
    // current frame.
    if (!runUntil([&] { return !(found = find(target)).empty(); }, limit))
        throw Failure("cannot see " + target.source() + ": " + target.explainAbsence(host().roots()));
    return found.front();
}

int Session::draw() {
    if (!surface_) surface_ = GlContext::openOffscreen(plan_.screen.width, plan_.screen.height);
    if (!surface_) throw Failure("cannot draw: there is no offscreen surface");
    gameCpu.count([this] { host().draw(*surface_); });
    // Outside the meter, which leaves out the driver's own work.
    surface_->finish();
    return surface_->renderer().stats().drawCalls;
}

engine::Image* Session::picture() {
    draw();
    return surface_->renderer().capture();
}

std::string Session::shoot(const std::string& name) {
    const std::string path = gallery::pathFor(plan_.journey, name);
    if (!picture()->savePng(path)) throw Failure("cannot write " + path);
    return path;
}

bool Session::isAllowed(const std::string& text) const {
    return std::any_of(plan_.allowed.begin(), plan_.allowed.end(), [&](auto& pattern) { return fits(text, pattern); });
}

void Session::checkLog() {
    auto errors = errors_.unclaimed();
    // Cleared before the failure is thrown, so that each line answers only for errors logged since
    // the last check.
    errors_.clear();
    std::erase_if(errors, [this](const std::string& line) { return isAllowed(line); });
    if (!errors.empty()) throw Failure("the game logged an error: " + listed(errors, "\n  and: ", 5));
}

void Session::checkLanguage() {
    if (!hasStarted()) return;
    std::vector<std::string> untranslated;
    for (const Node* node : visibleNodes(host().roots())) {
        const std::string text = shownText(node);
        // Text without an exposed point, such as a label scrolled out of sight, does not fail the
        // line.
        if (hasChinese(text) && exposedPoint(node) && !isAllowed(text))
            untranslated.push_back(drive::quoted(text) + " in " + pathOf(node));
    }
    if (!untranslated.empty()) throw Failure("Chinese text is on the screen: " + listed(untranslated, "\n  and: "));
}

void Session::report(const std::string& problem) {
    std::cout << "\nFAILED " << problem << std::endl;
    if (!hasStarted()) return;
    std::cout << "On the screen, front first:\n" << summarise(host().roots()) << std::flush;
    // Drawing can fail as well. The problem is already printed by now, and catching the second
    // failure lets play() go on to finish().
    try {
        std::cout << "Picture: " + shoot("failure") + "\n";
    } catch (const std::exception& error) {
        std::cout << "No picture: " << error.what() << '\n';
    }
}

void Session::finish(int status) {
    // A surface exists only if something was drawn.
    if (surface_) gallery::writeIndex();
    // Done by hand, since this method never returns to let a destructor do it, and before the
    // folder is removed, because the server's data lies inside it.
    server_.reset();
    // With an error code remove_all() does not throw, so a folder that cannot be removed leaves
    // the status of the run as it is.
    std::error_code ignored;
    if (!plan_.keepsData) std::filesystem::remove_all(plan_.dataFolder, ignored);
    host::endProcess(status);
}

}  // namespace drive

// The figures of docs/performance.md. Each is printed as `figure NAME VALUE`, for `bench` to collect.

#include <sys/resource.h>

#include <algorithm>
#include <iostream>

#include "Classes/memory/LMemory.h"
#include "Classes/views/home/MainScene.h"
#include "engine/base/Text.h"
#include "mlib/ccext/MPictureCache.h"
#include "tools/drive/Session.h"
#include "tools/drive/Tour.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

using engine::format;

constexpr double TICKER_LINE_LIMIT_SECONDS = 120;

void report(const std::string& name, double value) {
    std::cout << format("figure %s %.6g\n", name.c_str(), value);
}

/// The cost of a run of frames, each of them drawn.
class FrameLog {
public:
    explicit FrameLog(Session& session) : session_(session) {}

    /// Draws the frame that has just been run, and notes what both have cost.
    void add() {
        if (!last_) last_ = session_.gameCpu.millis();
        mostDrawCalls_ = std::max(mostDrawCalls_, session_.draw());
        const double now = session_.gameCpu.millis();
        millis_.push_back(now - *last_);
        last_ = now;
    }

    void reportAs(const std::string& screen) {
        if (millis_.empty()) throw Failure("there were no frames to measure");
        std::sort(millis_.begin(), millis_.end());
        std::cout << format("       %zu frames: median %.2f ms, slowest %.2f ms\n", millis_.size(),
                            millis_[millis_.size() / 2], millis_.back());
        report(screen + "_frame_cpu_ms", millis_[millis_.size() * 99 / 100]);
        report(screen + "_draw_calls", mostDrawCalls_);
    }

private:
    Session& session_;
    std::optional<double> last_;
    std::vector<double> millis_;
    int mostDrawCalls_ = 0;
};

void measureBoot(Session& session, Arguments&) {
    session.boot();
    session.perform("see LandingScene within 60");
    report("warm_boot_cpu_ms", CpuMeter::processMillis());
    session.draw();
    report("drawn_warm_boot_cpu_ms", CpuMeter::processMillis());
}

void measureHome(Session& session, Arguments& arguments) {
    FrameLog frames(session);
    for (long left = std::lround(arguments.seconds() / Session::FRAME_SECONDS); left > 0; --left) {
        session.step();
        frames.add();
    }
    frames.reportAs("home");
}

void measureBattle(Session& session, Arguments&) {
    FrameLog frames(session);
    Tour(session).fight([&] { frames.add(); });
    frames.reportAs("battle");
}

/// Without its slide, so that all of the work comes together: the view is made, loads its data in the first frame and
/// has its replies by the second, which is drawn.
double millisToOpen(Session& session, Tour& tour, const Tour::Stop& stop) {
    const double start = session.gameCpu.millis();
    session.gameCpu.count([&] { tour.open(stop, false); });
    session.step();
    session.step();
    session.draw();
    const double millis = session.gameCpu.millis() - start;
    // The player stays for a moment, and sees the pictures that had to be downloaded.
    session.settle();
    session.draw();
    tour.close();
    session.draw();
    return millis;
}

void measureTabs(Session& session, Arguments&) {
    Tour tour(session);
    double slowest = 0;
    for (const Tour::Stop& stop : tour.stops()) {
        const double first = millisToOpen(session, tour, stop);
        const double second = millisToOpen(session, tour, stop);
        std::cout << format("       %-12s %6.2f ms, then %6.2f ms\n", stop.name.c_str(), first, second);
        slowest = std::max(slowest, second);
    }
    report("slowest_tab_open_ms", slowest);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// The home's ticker has a line in flight at almost every moment, with its label and actions; how far it has got when a
/// round ends depends on how long the round took. Counting in the pause between two lines leaves it out of the sum.
void waitForTickerPause(Session& session) {
    const auto isPausing = [] {
        const MainScene* main = MainScene::getRunningView();
        return !main || main->layerBroadcast()->childCount() == 0;
    };
    if (!session.runUntil(isPausing, TICKER_LINE_LIMIT_SECONDS)) throw Failure("the ticker never paused");
}

/// Which downloaded pictures are kept at hand depends on what the server has shown lately, and has a budget of its own.
/// The quests on offer are drawn up anew by whichever screen asks last, from the player's state of that moment.
long countLiveObjects(Session& session) {
    waitForTickerPause(session);
    mlib::MPictureCache::shared().clear();
    LMemory::SharedInstance()->refreshQuests();
    // The quests that lost to others were only autoreleased.
    engine::drainAutoreleasePool();
    return engine::Object::liveCount();
}

void measureRounds(Session& session, Arguments& arguments) {
    Tour tour(session);
    // What is loaded once and then kept is no leak.
    tour.round(false);
    const long before = countLiveObjects(session);
    long growth = 0;
    for (int round = 1, rounds = arguments.number(); round <= rounds; ++round) {
        tour.round(false);
        growth = countLiveObjects(session) - before;
        std::cout << format("       round %d: %+ld objects\n", round, growth) << std::flush;
    }
    report("live_objects_growth", growth);
    report("peak_rss_mb", peakMegabytes());
    if (growth > 0) throw Failure(format("%ld objects were left behind", growth));
}

void measureDrawnRounds(Session& session, Arguments& arguments) {
    Tour tour(session);
    for (int left = arguments.number(); left > 0; --left) tour.round(true);
    report("drawn_peak_rss_mb", peakMegabytes());
}

const Verb verbs[] = {
    {"timeboot", "", "starts the game, and reports the processor time up to the landing scene", measureBoot},
    {"timehome", "SECONDS", "reports the cost of the home screen's frames", measureHome},
    {"timebattle", "", "fights a stage, and reports the cost of its frames", measureBattle},
    {"timetabs", "", "opens every built tab twice, and reports the slowest second opening", measureTabs},
    {"rounds", "COUNT", "opens every built tab and fights, over and over, and expects no object to be left behind",
     measureRounds},
    {"drawnrounds", "COUNT", "the same with drawing, and only reports the most memory that it took",
     measureDrawnRounds},
};

}  // namespace
}  // namespace drive

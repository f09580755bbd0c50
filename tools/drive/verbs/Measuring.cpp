// The figures of docs/performance.md. Each is printed as `figure NAME VALUE`, for `bench` to collect.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <numeric>
#include <optional>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuildChatInfo.h"
#include "Classes/module/LMail.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/views/guild/LGuildChatView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/users/LUserTableView.h"
#include "Classes/views/social/LMainSceneMailView.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/render/Texture.h"
#include "mlib/ccext/MPictureCache.h"
#include "tools/bench/FrameComparison.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Tour.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

using engine::format;

constexpr double TICKER_LINE_LIMIT_SECONDS = 120;
constexpr int TICKER_LINES_WAITING = 10;
constexpr double HOME_POLLS_SECONDS = 10;
/// The longest fight: a duel of three rounds, each with its time to choose, or thirty rounds of a campaign's waves.
constexpr double FIGHT_LIMIT_SECONDS = 600;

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

    /// As `SCREEN_frame_cpu_ms.PLACE`, or without the place when it is empty.
    void reportAs(const std::string& screen, const std::string& place = "") {
        if (millis_.empty()) throw Failure("there were no frames to measure");
        reportSlowest();
        std::sort(millis_.begin(), millis_.end());
        std::cout << format("       %zu frames: median %.2f ms, slowest %.2f ms\n", millis_.size(),
                            millis_[millis_.size() / 2], millis_.back());
        const std::string suffix = place.empty() ? "" : "." + place;
        report(screen + "_frame_cpu_ms" + suffix, millis_[millis_.size() * 99 / 100]);
        report(screen + "_draw_calls" + suffix, mostDrawCalls_);
    }

private:
    /// The frames that the 99th percentile comes from, by their number from the first: with a run of a few hundred
    /// frames, it is the fifth slowest.
    void reportSlowest() const {
        constexpr std::size_t SHOWN = 5;
        std::vector<std::size_t> order(millis_.size());
        for (std::size_t frame = 0; frame < order.size(); ++frame) order[frame] = frame;
        const std::size_t shown = std::min(SHOWN, order.size());
        std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                          [&](std::size_t one, std::size_t other) { return millis_[one] > millis_[other]; });
        std::cout << "       slowest frames:";
        for (std::size_t rank = 0; rank < shown; ++rank)
            std::cout << format(" #%zu %.2f ms", order[rank], millis_[order[rank]]);
        std::cout << format(" (of %zu)\n", millis_.size());
    }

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
    frames.reportAs("battle", "campaign");
}

/// The fight that the lines before have started, in its own scene, up to the popup or view that ends it.
void measureFight(Session& session, Arguments& arguments) {
    const std::string place = arguments.text();
    const Target end(arguments);
    FrameLog frames(session);
    for (long left = std::lround(FIGHT_LIMIT_SECONDS / Session::FRAME_SECONDS); session.find(end).empty(); --left) {
        if (left <= 0) throw Failure("the fight did not end with " + end.source());
        session.step();
        frames.add();
    }
    frames.reportAs("battle", place);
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

/// The openings of one stop of the tour, for a profile of its second opening: the first, then each of the others.
void measureTab(Session& session, Arguments& arguments) {
    Tour tour(session);
    const auto index = static_cast<std::size_t>(arguments.number());
    const long times = arguments.empty() ? 2 : std::lround(arguments.number());
    if (index >= tour.stops().size()) throw Failure(format("the tour has %zu stops", tour.stops().size()));
    const Tour::Stop& stop = tour.stops()[index];
    double slowest = 0;
    for (long time = 0; time < times; ++time) {
        const double millis = millisToOpen(session, tour, stop);
        std::cout << format("       %-12s %6.2f ms\n", stop.name.c_str(), millis);
        if (time > 0) slowest = std::max(slowest, millis);
    }
    report("slowest_reopening_ms", slowest);
}

/// The first opening of one tab after the boot, in a process of its own: nothing of it is in memory yet, neither
/// its layouts nor its pictures. Without a stop of that number, only their count is reported.
void measureFirstTab(Session& session, Arguments& arguments) {
    Tour tour(session);
    const auto index = static_cast<std::size_t>(arguments.number());
    report("tab_stops", static_cast<double>(tour.stops().size()));
    if (index >= tour.stops().size()) return;
    const Tour::Stop& stop = tour.stops()[index];
    const double millis = millisToOpen(session, tour, stop);
    std::cout << format("       %-12s %6.2f ms\n", stop.name.c_str(), millis);
    std::string name = stop.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    report("first_open_ms." + name, millis);
}

/// The rows that a list showed before its first fill, which every fill repeats. The row in the middle is always the
/// first of them, so that a long list and a short one show the same rows where their scroll starts.
template <class Row>
Array<Row> repeatedRows(const Array<Row>& shown, std::size_t count) {
    static Array<Row> original;
    if (!original) original = shown.copy();
    if (original.empty()) throw Failure("the list has no rows to repeat");
    const std::size_t kinds = original.size(), shift = kinds - count / 2 % kinds;
    auto rows = Array<Row>::create();
    for (std::size_t row = 0; row < count; ++row) rows.add(original[(row + shift) % kinds]);
    return rows;
}

template <class View>
View* shownView(Session& session, const char* name) {
    Arguments words(name);
    const Nodes found = session.find(Target(words));
    return found.empty() ? nullptr : cast<View>(found.front());
}

/// Gives the list on the screen so many rows, repeating those that it had, and yields its table. A chat comes first,
/// as it opens over the guild's page, and then the mails or a list of players. A member writes in the chat meanwhile,
/// so that its next poll brings a line.
engine::TableView* fillShownList(Session& session, std::size_t count) {
    if (auto* chat = shownView<LGuildChatView>(session, "LGuildChatView")) {
        chat->messages(repeatedRows(chat->messages(), count));
        chat->reloadLines();
        Json::Value line;
        line["user_id"] = 24;
        line["text"] = "Кто со мной в поход?";
        session.server().control("guild_chat", line);
        return chat->tableView();
    }
    if (auto* mails = shownView<LMailsView>(session, "LMailsView")) {
        mails->mails(repeatedRows(mails->mails(), count));
        mails->reloadData();
        return mails->table();
    }
    if (auto* users = shownView<LUserTableView>(session, "LUserTableView")) {
        users->users(repeatedRows(users->users(), count));
        users->reloadData();
        return users;
    }
    throw Failure("there is no chat, mail or list of players to fill");
}

/// What a table that found each row in view by adding up the sizes of the rows before it would do in a frame: work
/// that grows with the list. It comes to where the table itself puts them.
void addUpRowsBefore(engine::TableView& table) {
    engine::TableViewDataSource* source = table.dataSource();
    for (const Ref<engine::TableViewCell>& cell : table.visibleCells()) {
        double start = 0;
        for (std::size_t row = 0; row < cell->index(); ++row) start += source->tableCellSizeAt(&table, row).height;
        if (std::abs(start - table.cellPositions()[cell->index()]) > 1)
            throw Failure(
                format("row %zu starts at %.0f, not %.0f", cell->index(), table.cellPositions()[cell->index()], start));
    }
}

/// What one swipe of a list cost, frame by frame.
struct ListScroll {
    std::vector<double> millis;
    int mostDrawCalls = 0;
};

/// A swipe from the middle of the list and back, for long enough that a chat polls its server once. It goes no farther
/// than a list of 20 rows allows, so that a short list makes as many rows as a long one. `isAddingUp` plays a table
/// that does work in proportion to its length, to show that the figures see it.
ListScroll scrollList(Session& session, std::size_t rows, bool isAddingUp = false) {
    constexpr int FRAMES = 160;
    constexpr float POINTS_A_FRAME = 8;
    Ref<engine::TableView> table = fillShownList(session, rows);
    session.step();
    const engine::Point top = table->minContentOffset(), bottom = table->maxContentOffset();
    table->setContentOffset(table->clampOffset((top + bottom) * 0.5f));
    session.step();
    session.draw();
    ListScroll scroll;
    for (int frame = 0; frame < FRAMES; ++frame) {
        const double start = session.gameCpu.millis();
        const float step = frame < FRAMES / 2 ? POINTS_A_FRAME : -POINTS_A_FRAME;
        table->setContentOffset(table->clampOffset(table->contentOffset() + engine::Point(0, step)));
        if (isAddingUp) session.gameCpu.count([&] { addUpRowsBefore(*table); });
        session.step();
        scroll.mostDrawCalls = std::max(scroll.mostDrawCalls, session.draw());
        scroll.millis.push_back(session.gameCpu.millis() - start);
    }
    return scroll;
}

double meanOf(const std::vector<double>& millis) {
    return std::accumulate(millis.begin(), millis.end(), 0.0) / static_cast<double>(millis.size());
}

void measureList(Session& session, Arguments& arguments) {
    const std::string name = arguments.text();
    const auto rows = static_cast<std::size_t>(arguments.number());
    const ListScroll scroll = scrollList(session, rows);
    const double millis = meanOf(scroll.millis);
    std::cout << format("       %zu rows: %.3f ms a frame\n", rows, millis);
    report(format("list_frame_ms.%s.%zu", name.c_str(), rows), millis);
    report("list_draw_calls." + name, scroll.mostDrawCalls);
}

/// Swipes a long list and a short one in turn, in pairs that take turns to start, and compares their frames as
/// `bench::compareFrames` does.
void compareList(Session& session, Arguments& arguments) {
    const std::string name = arguments.text();
    const auto longRows = static_cast<std::size_t>(arguments.number());
    const auto shortRows = static_cast<std::size_t>(arguments.number());
    const long pairs = std::lround(arguments.number());
    const bool isAddingUp = arguments.accept("addingup");
    // The first of each only warms up.
    scrollList(session, longRows, isAddingUp);
    scrollList(session, shortRows);
    std::vector<bench::FrameMillis> longScrolls, shortScrolls;
    int mostDrawCalls = 0;
    for (long pair = 0; pair < pairs; ++pair) {
        for (const bool isLong : {pair % 2 == 0, pair % 2 != 0}) {
            ListScroll scroll = scrollList(session, isLong ? longRows : shortRows, isAddingUp && isLong);
            mostDrawCalls = std::max(mostDrawCalls, scroll.mostDrawCalls);
            (isLong ? longScrolls : shortScrolls).push_back(std::move(scroll.millis));
        }
    }
    const bench::FrameComparison comparison = bench::compareFrames(longScrolls, shortScrolls);
    std::cout << format("       %zu rows: %.3f ms a frame; %zu rows: %.3f ms; frame by frame, %.3f times as long\n",
                        longRows, comparison.longMillis, shortRows, comparison.shortMillis, comparison.ratio);
    report(format("list_frame_ms.%s.%zu", name.c_str(), longRows), comparison.longMillis);
    report(format("list_frame_ms.%s.%zu", name.c_str(), shortRows), comparison.shortMillis);
    report("list_ratio." + name, comparison.ratio);
    report("list_draw_calls." + name, mostDrawCalls);
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

/// The memory that the process holds now, as the phone's system counts it.
double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The home's ticker has a line in flight at almost every moment, with its label and actions; how far it has got when a
/// round ends depends on how long the round took. Counting in the pause between two lines leaves it out of the sum, and
/// so do the lines that wait their turn: those that the server told of while the player was away are shown once he is
/// back, one after another.
void waitForTickerPause(Session& session) {
    const auto isPausing = [] {
        const MainScene* main = MainScene::getRunningView();
        return !main || (main->layerBroadcast()->childCount() == 0 && LMemory::SharedInstance()->broadcasts().empty());
    };
    if (!session.runUntil(isPausing, TICKER_LINE_LIMIT_SECONDS * TICKER_LINES_WAITING))
        throw Failure("the ticker never paused");
}

/// The home polls for what has changed meanwhile, and its badges start their lanterns when the replies come.
void settleAtHome(Session& session) {
    session.run(HOME_POLLS_SECONDS);
    waitForTickerPause(session);
}

/// Which downloaded pictures are kept at hand depends on what the server has shown lately, and has a budget of its own.
/// The quests on offer are drawn up anew by whichever screen asks last, from the player's state of that moment.
long countSettledObjects() {
    mlib::MPictureCache::shared().clear();
    LMemory::SharedInstance()->refreshQuests();
    // The quests that lost to others were only autoreleased.
    engine::drainAutoreleasePool();
    return engine::Object::liveCount();
}

long countLiveObjects(Session& session) {
    waitForTickerPause(session);
    return countSettledObjects();
}

/// A fight's background is drawn by chance, and one not seen before stays cached by name after the fight: the pictures
/// cache lets go of what nothing else holds, as it does when memory runs low.
long countObjectsAfterFight() {
    engine::TextureCache::shared().removeUnused();
    return countSettledObjects();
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

/// The newest card and piece of equipment when the round under way began: what a fight brings is sold at its end.
unsigned newestCardBeforeRound = 0;
unsigned newestEquipmentBeforeRound = 0;

/// The player's own: the list also holds what other players' captains wear.
Array<LUserEquipCard> ownEquipment() {
    const LMemory* memory = LMemory::SharedInstance();
    const unsigned player = memory->hostProfile() ? memory->hostProfile()->userId() : 0;
    return memory->equipments().filtered([player](const LUserEquipCard* item) { return item->user_id() == player; });
}

unsigned newestEquipment() {
    unsigned newest = 0;
    for (const LUserEquipCard* item : ownEquipment()) newest = std::max<unsigned>(newest, item->recordId());
    return newest;
}

/// For fights that are played over and over to find what they leave behind: each with the same luck, on both sides.
void giveSameLuck(Session& session, Arguments&) {
    engine::random::seed(1);
    session.perform(R"(server seed {"seed": 1})");
    // A won fight grows the team's bonds, which would cross a level now and then.
    session.perform("server bonds_keep {}");
    newestCardBeforeRound = Tour::newestCard();
    newestEquipmentBeforeRound = newestEquipment();
}

/// Cards and equipment won would fill the bag round after round, as the tour's own fight sells its loot.
void sellLoot(Session& session, Arguments&) {
    Tour::sellCardsAfter(session, newestCardBeforeRound);
    auto loot = Array<LUserCard>::create();
    for (LUserEquipCard* item : ownEquipment())
        if (item->recordId() > newestEquipmentBeforeRound) loot.add(item->asCard());
    if (loot.empty()) return;
    LMessageCenter::SharedInstance()->sellCards(loot)->send();
    session.settle();
}

void measureDrawnRounds(Session& session, Arguments& arguments) {
    Tour tour(session);
    for (int left = arguments.number(); left > 0; --left) tour.round(true);
    report("drawn_peak_rss_mb", peakMegabytes());
}

/// The count before, for a round that is expected to leave as many.
std::optional<long> lastCount;

void countObjects(Session& session, Arguments& arguments) {
    const bool isSame = arguments.accept("same");
    settleAtHome(session);
    // What the caches hold counts too: one without bounds would climb round after round.
    report("rss_mb", residentMegabytes());
    const long count = countObjectsAfterFight();
    report("live_objects", static_cast<double>(count));
    report("peak_rss_mb", peakMegabytes());
    const std::optional<long> before = std::exchange(lastCount, count);
    if (isSame && before && count != *before)
        throw Failure(format("%+ld objects since the count before", count - *before));
}

const Verb verbs[] = {
    {"timeboot", "", "starts the game, and reports the processor time up to the landing scene", measureBoot},
    {"timehome", "SECONDS", "reports the cost of the home screen's frames", measureHome},
    {"timebattle", "", "fights a stage, and reports the cost of its frames", measureBattle},
    {"timefight", "PLACE TARGET",
     "draws the fight under way until the target shows, and reports the cost of its frames as the fight of that place",
     measureFight},
    {"timetabs", "", "opens every built tab twice, and reports the slowest second opening", measureTabs},
    {"timelist", "NAME ROWS",
     "gives the chat, mails or players on the screen so many rows, scrolls them, and reports the cost of a frame",
     measureList},
    {"comparelist", "NAME LONG SHORT PAIRS [addingup]",
     "gives the chat, mails or players on the screen so many rows and then so few, scrolls them in turn so many times, "
     "and reports their frames and how the long list's compare with the short one's; with addingup, the long list "
     "finds each row in view by adding up the rows before it",
     compareList},
    {"timetab", "INDEX [TIMES]",
     "opens the stop of the tour of that number so many times, twice by default, and "
     "reports the slowest opening after the first",
     measureTab},
    {"timefirsttab", "INDEX", "opens the stop of the tour of that number, first thing, and reports what it cost",
     measureFirstTab},
    {"rounds", "COUNT", "opens every built tab and fights, over and over, and expects no object to be left behind",
     measureRounds},
    {"sameluck", "",
     "seeds the game's chance and the server's, and puts back the bonds that the first round found, as each round of a measurement does",
     giveSameLuck},
    {"sellloot", "", "sells the cards and the equipment won since the last sameluck", sellLoot},
    {"stagefight", "", "fights the stage of the rounds, sells its loot and goes home, as each round does",
     [](Session& session, Arguments&) { Tour(session).fight([] {}); }},
    {"countobjects", "[same]",
     "reports the engine objects alive at home, counted as the rounds count them, and the memory held and the most "
     "taken; with same, expects as many objects as the count before",
     countObjects},
    {"drawnrounds", "COUNT", "the same with drawing, and only reports the most memory that it took",
     measureDrawnRounds},
};

}  // namespace
}  // namespace drive

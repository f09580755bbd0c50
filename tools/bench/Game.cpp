// The whole game, booted against the local server. Each measurement is a script for `drive` in a process of its own,
// so that a boot is a real start and the memory is the game's alone.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/files/Files.h"
#include "host/Process.h"
#include "tools/bench/Bench.h"

namespace {

namespace fs = std::filesystem;

/// A phone with its data folder, and the figures that were taken on it.
class Device {
public:
    Device() { fs::create_directories(folder); }

    ~Device() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    void wipe() { fs::remove_all(folder / "data"); }

    void play(const std::string& script) {
        const bool hasPassed = runDriver(script);
        const std::string output = engine::files::read(folder / "output").value_or("");
        collectFigures(output);
        if (!hasPassed) bench::fail("the driver failed:\n" + output);
    }

    void reportMedians() const {
        for (const auto& [name, values] : figures) bench::report(name, bench::median(values));
    }

    const std::map<std::string, std::vector<double>>& figuresTaken() const { return figures; }

private:
    bool runDriver(const std::string& script) const {
        std::ofstream(folder / "game.drive") << script << '\n';
        const int output = open((folder / "output").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const pid_t driver = host::startChild(
            {engine::files::programFolder() + "drive", "--data", folder / "data", folder / "game.drive"}, output);
        close(output);
        int status = -1;
        return driver > 0 && waitpid(driver, &status, 0) == driver && status == 0;
    }

    void collectFigures(const std::string& output) {
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            std::string mark, name;
            double value = 0;
            if (std::istringstream(line) >> mark >> name >> value && mark == "figure") figures[name].push_back(value);
        }
    }

    inline static std::atomic<int> lastDevice = 0;
    const fs::path folder =
        fs::temp_directory_path() / ("bench-" + std::to_string(getpid()) + "-" + std::to_string(++lastDevice));
    std::map<std::string, std::vector<double>> figures;
};

void measure(int runs, const std::string& script) {
    Device device;
    for (int run = 0; run < runs; ++run) {
        device.wipe();
        device.play(script);
    }
    device.reportMedians();
}

/// The first start downloads what the others find in place.
void measureWarmBoot() {
    Device device;
    device.play("account veteran");
    for (int run = 0; run < 5; ++run) device.play("timeboot");
    device.reportMedians();
}

/// From home to a tournament signed up for, with its round's fight under way; the fights measured and repeated start
/// so.
#define TO_A_TOURNAMENT_ROUND                               \
    "wait 3\n"                                              \
    "tap onCrossPVPTapped\n"                                \
    "tap onSignUpTapped\n"                                  \
    "see viewPVPDetail\n"                                   \
    "tap btnRight\n"                                        \
    "clock +481m\n"                                         \
    "see lblDes \"До боя в этом раунде\"\n" \
    "clock +30m\n"                                          \
    "see lblDes \"До следующего раунда\"\n"

/// From home to a dreamland stage's fight, moving by itself; the fights measured and repeated start so.
#define TO_A_DREAMLAND_FIGHT                                               \
    "tap btnRight\n"                                                       \
    "tap btnDreamland\n"                                                   \
    "tap LDreamlandCampaignMapCellView has \"Сон земли\" btnTap\n" \
    "tap spriteRuleDescDragIcon\n"                                         \
    "tap LDreamlandStageCellView has \"+20\"\n"                            \
    "tap btnAttack\n"                                                      \
    "see DreamlandCampaignScene\n"                                         \
    "tap btnAutoMove\n"

/// The guild's own tabs ask for what a player outside a guild is refused.
constexpr const char* OUTSIDE_A_GUILD = "allow \"response error*21505\"\n";

/// Each tab's first opening in a process of its own, with the downloads in place. The figure is the processor time of
/// the rendering thread, so several phones take turns with the tabs side by side, each a stop's every run: its first
/// run also downloads its pictures, which the others find in place.
void measureFirstTabs() {
    constexpr int RUNS = 3;
    const int phoneCount = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 3, 2u, 5u));
    std::vector<Device> phones(phoneCount);
    // A stop past the last only counts them.
    std::vector<std::thread> players;
    for (Device& phone : phones) players.emplace_back([&phone] { phone.play("account veteran\ntimefirsttab 100000"); });
    for (std::thread& player : players) player.join();
    players.clear();
    const auto& counts = phones.front().figuresTaken();
    if (!counts.contains("tab_stops")) return bench::fail("the tour has no stops");
    const int stops = static_cast<int>(counts.at("tab_stops").front());
    for (int phone = 0; phone < phoneCount; ++phone) {
        players.emplace_back([&, phone] {
            for (int run = 0; run < RUNS; ++run) {
                for (int stop = phone; stop < stops; stop += phoneCount)
                    phones[phone].play(std::string("account veteran\n") + OUTSIDE_A_GUILD + "timefirsttab " +
                                       std::to_string(stop));
            }
        });
    }
    for (std::thread& player : players) player.join();

    std::map<std::string, std::vector<double>> millis;
    for (const Device& phone : phones) {
        for (const auto& [name, values] : phone.figuresTaken()) {
            if (name.starts_with("first_open_ms."))
                millis[name].insert(millis[name].end(), values.begin(), values.end());
        }
    }
    std::vector<std::pair<double, std::string>> slowestFirst;
    for (const auto& [name, values] : millis)
        slowestFirst.emplace_back(bench::median(values), name.substr(name.find('.') + 1));
    if (slowestFirst.empty()) return bench::fail("no tab was opened");
    std::sort(slowestFirst.rbegin(), slowestFirst.rend());
    std::fprintf(stderr, "bench: the slowest first openings:");
    for (std::size_t stop = 0; stop < std::min<std::size_t>(8, slowestFirst.size()); ++stop)
        std::fprintf(stderr, " %s %.1f ms,", slowestFirst[stop].second.c_str(), slowestFirst[stop].first);
    std::fprintf(stderr, "\n");
    bench::report("slowest_first_tab_open_ms", slowestFirst.front().first);
}

/// The way into a fight of each scene that hosts one, as a player goes there, and what shows when it is over. The
/// campaign's is measured beside the home screen.
const std::pair<const char*, const char*> FIGHTS[] = {
    {"arena", "challenge 8\ntimefight arena LArenaRewardView"},
    {"brave_arena", "brave 1\ntimefight brave_arena LBraveArenaBattleResultView"},
    {"peak_arena", R"(tap btnArena
see LArenaEntryView
see LDialogView within 5
tap LDialogView until gone
guide 0
tap btnPeakArena
tap LUserCellViewForPeakArenaOpponent[-1]
tap LPeakArenaPersonalInfoView btnFight
tap LPeakArenaFormationConfirmView onFightTapped
see PeakArenaScene
timefight peak_arena LPeakArenaRewardView)"},
    {"tournament", TO_A_TOURNAMENT_ROUND R"(tap LPVPCellView btnPlay
see CrossPVPScene
timefight tournament LBattleResultBaseView)"},
    {"duel",
     R"(server cards_duel_hand {"attackers": [10160, 10260, 10360, 10460, 10660], "defenders": [10520, 10920, 11320, 11420, 11820]}
tab 66 5
tap btnDuel
see CardsDuelScene
tap btnStart
timefight duel LDuelRewardView)"},
    {"world_boss", R"(server world_boss {}
tab 73
tap btnAttack
tap LUserCellViewForFriendHelp[0]
tap LBandAdjustmentView btnFight
timefight world_boss LWorldBossRewardView)"},
    {"guild_boss", R"(server guild_apply {"guild_id": 2}
server guild_accept {}
server guild_boss {"altar": 1, "family": 1, "level": 2}
guildboss 1 1 2
tap LBandAdjustmentView btnFight
timefight guild_boss LGuildBossRewardView)"},
    {"mount", R"(tab 85
tap onHelpTapped
tap LMountTipsView onOkTapped
see LDialogView within 20
tap LDialogView until gone
timefight mount LDialogView)"},
    {"fairyland", R"(tab 87
tap onEnterTapped
tap btnTransmit
see LFairyLandSelectView
server fairyland {"status": 1, "legion": 0}
tap btnSelect2
timefight fairyland LFairyLandSearchView)"},
    {"dreamland", TO_A_DREAMLAND_FIGHT "timefight dreamland LDreamlandCampaignRewardView"},
};

/// Mesa's software driver sorts triangles into tiles while they are submitted, which is rasterising already.
void measureFrames() {
    setenv("GALLIUM_NOOP", "1", 1);
    // A helper thread in the driver would do part of the submission uncounted.
    setenv("GALLIUM_THREAD", "0", 1);
    measure(3, "account veteran\ntimehome 30\ntimebattle");
    for (const auto& [place, way] : FIGHTS) measure(3, std::string("account veteran\n") + way);
    unsetenv("GALLIUM_NOOP");
    unsetenv("GALLIUM_THREAD");
}

/// Fights that can be fought again and again, each with its way back home: what one leaves behind, the next adds to.
/// What a fight changes for good (a place on a ladder, a record, a stage passed, a count for the day, a one-off) is put
/// back by the server's controls, as a test's set-up, so that each round meets what the first one did.
struct RepeatedFight {
    const char* place;
    const char* setUp;
    const char* fight;
    const char* wayHome;
};
const RepeatedFight REPEATED_FIGHTS[] = {
    {"campaign", "", "stagefight", ""},
    // A won fight would change the place that the next one is fought for; a replay is the same each time.
    {"arena", "", "replay 2\nsee LGeneralRewardView within 300", "wait 2\ntap onCloseTapped\nsee LArenaView\ntab 0"},
    // A fight from the ladder's list: the place won is given back, and so are the records kept.
    {"ladder",
     "challenge 8\nsee LArenaRewardView within 300\nwait 2\ntap onCloseTapped\nsee MainScene\nserver fights_mark {}",
     R"(server set {"daily": {"arena_attack": 0}}
tab 40
tap LUserCellViewForArenaFight[0]
tap LInfoBarForArenaFight btnFight
see LBandAdjustForArenaView
tap onFightTapped
see LArenaRewardView within 300
server fights_forget {})",
     "wait 2\ntap onCloseTapped\nsee LArenaView\ntab 0"},
    // The first stage of a run started afresh; the client hears of the fresh start for the day with the fight's reply.
    {"brave_arena", R"(tap btnArena
see LArenaEntryView
see LDialogView within 5
tap LDialogView until gone
tap LArenaEntryView btnBraveArena
see LBraveArenaEntryView
tab 0)",
     R"way(tap btnArena
tap LArenaEntryView btnBraveArena
see LBraveArenaEntryView
tap btnReset
tap LAlertView "确定(Confirm)"
sent battle.brave_arena_generate_data
tap oppoView1
see LBraveArenaFightView
tap btnFight
server set {"daily": {"brave_arena_reset_count": 0}}
tap btnAttack
see LBraveArenaBattleResultView within 300)way",
     "wait 2\ntap onCloseTapped\nsee LBraveArenaEntryView\ntab 0"},
    {"peak_arena", R"(tap btnArena
see LArenaEntryView
see LDialogView within 5
tap LDialogView until gone
guide 0
tab 0
server fights_mark {})",
     R"(server set {"daily": {"peak_arena_count": 0}}
tap btnArena
tap btnPeakArena
tap LUserCellViewForPeakArenaOpponent[-1]
tap LPeakArenaPersonalInfoView btnFight
tap LPeakArenaFormationConfirmView onFightTapped
see PeakArenaScene
see LPeakArenaRewardView within 300
server fights_forget {})",
     "tap onCloseTapped until LPeakArenaView\ntab 0"},
    // The round's fight is shown again from its record as often as the player likes.
    {"tournament", TO_A_TOURNAMENT_ROUND R"(tap LCrossPVPView onCloseTapped
see LHomeView)",
     R"(tap onCrossPVPTapped
see LCrossPVPView
tap btnRight
tap LPVPCellView btnPlay
see CrossPVPScene
see LBattleResultBaseView within 300)",
     "wait 2\ntap LBattleResultBaseView onCloseTapped\nsee LCrossPVPView\ntap LCrossPVPView onCloseTapped\nsee LHomeView"},
    // Three rounds, each left to the clock; the chest is left to it too.
    {"duel", "",
     R"(server set {"daily": {"duel_count": 0}}
server cards_duel_hand {"attackers": [10160, 10260, 10360, 10460, 10660], "defenders": [10520, 10920, 11320, 11420, 11820]}
tab 66 5
tap btnDuel
see CardsDuelScene
tap btnStart
see LDuelRewardView within 400)",
     "see viewReward\ntap onCloseTapped\nsee LDuelRcvRwdView\nsee MainScene within 60\ntab 0"},
    // The day's protection, its first raid and its gift start afresh.
    {"protect", "",
     R"(server set {"daily": {"is_drift": 0, "is_protection": 0, "protect_counts": 3, "drift_time": 0}}
tab 68
see LProtectTinaView
tap protectBtn
see rewardBtn "Атака"
tap rewardBtn
tap onFightTapped
see LProtectBattleScene
see LProtectBattleVictory within 300)",
     "wait 2\ntap onCloseTapped until MainScene\ntab 0"},
    // The stable's lesson, from its help: two fights, each stopped twice for a word.
    {"mount", "",
     R"(tab 85
tap onHelpTapped
tap LMountTipsView onOkTapped
see MountBattleScene
see LDialogView within 120
tap LDialogView until gone
see LDialogView within 120
tap LDialogView until gone
see LDialogView within 120
tap LDialogView until gone
see LMountTipsView within 200)",
     "tap LMountTipsView onCloseTapped\ntab 0"},
    {"fairyland", "tab 87\nsee LFairyLandView\ntap spriteRuleDescDragIcon\ntab 0",
     R"(tab 87
tap onEnterTapped
tap btnTransmit
see LFairyLandSelectView
server fairyland {"status": 1, "legion": 0}
tap btnSelect2
see LFairyLandSearchView within 300)",
     R"(tap btnSearch
see LRewardsPreview
tap LRewardsPreview btnOk
see LFairyLandSelectView
tap btnLeave
tap LAlertView btn2
see LFairyLandView
tab 0)"},
    // A stage passed before, fought again; the set-up's fight turns the automatic moves on, which the game remembers.
    {"dreamland", TO_A_DREAMLAND_FIGHT R"(see LDreamlandCampaignRewardView viewVictory within 300
tap btnPass
see LDreamlandStageView
tab 0)",
     R"(server set {"daily": {"dreamland_count": {"401": 0, "402": 0, "403": 0, "404": 0}}}
tap btnRight
tap btnDreamland
tap LDreamlandCampaignMapCellView has "Сон земли" btnTap
tap LDreamlandStageCellView has "+20"
tap btnAttack
see DreamlandCampaignScene
see LDreamlandCampaignRewardView viewVictory within 300)",
     "tap btnPass\nsee LDreamlandStageView\ntab 0"},
    // A new week's duel with the legend each round, and the hall of those who beat it as it was.
    {"legend", "",
     R"(server legend_phase {"status": 2}
server legend_phase {"status": 3, "challenger": 1}
tap onLegendTapped
see LLegendGodView
tap btnFight
see LBandAdjustmentView
tap btnFight
see CampaignScene
see LLegendRewardView lblTapToContinue within 300)",
     R"(tap LLegendRewardView onCloseTapped
see LLegendRecordsView
server legend_forget {"keep": 0}
tap onBackTapped
see LLegendGodView
tab 0)"},
    // Five attacks a day, each after a cool-down.
    {"world_boss", "", R"(clock +5m
server set {"daily": {"world_boss_fights": 0}}
server world_boss {}
tab 73
tap btnAttack
tap LUserCellViewForFriendHelp[0]
tap LBandAdjustmentView btnFight
see LWorldBossRewardView within 300)",
     "tap LWorldBossRewardView btnClose\nsee LWorldBossView\ntab 0"},
    {"guild_boss", "server guild_apply {\"guild_id\": 2}\nserver guild_accept {}", R"(clock +10m
server guild_boss {"altar": 1, "family": 1, "level": 2}
guildboss 1 1 2
tap LBandAdjustmentView btnFight
see LGuildBossRewardView within 300)",
     "tap LGuildBossRewardView btnClose\nsee LGuildShrineView within 10\ntab 0"},
};

/// Objects are counted at home after each fight, from the end of the first, which fills the caches. Twenty rounds also
/// show whether the memory held settles: a cache without bounds makes it climb round after round.
void measureFightRounds() {
    constexpr int ROUNDS = 20;
    std::vector<std::thread> players;
    std::mutex reporting;
    std::atomic<std::size_t> next = 0;
    const auto playKinds = [&] {
        for (std::size_t index = next++; index < std::size(REPEATED_FIGHTS); index = next++) {
            const RepeatedFight& kind = REPEATED_FIGHTS[index];
            std::string script = std::string("account veteran\n") + kind.setUp + "\n";
            for (int round = 0; round < ROUNDS; ++round)
                script += std::string("sameluck\n") + kind.fight + "\n" + kind.wayHome + "\nsellloot\ncountobjects\n";
            Device device;
            device.play(script);
            const auto& figures = device.figuresTaken();
            const std::lock_guard lock(reporting);
            if (!figures.contains("live_objects") || figures.at("live_objects").size() != ROUNDS ||
                figures.at("rss_mb").size() != ROUNDS) {
                bench::fail(std::string("the objects of the ") + kind.place + " were not counted");
                continue;
            }
            const std::vector<double>& objects = figures.at("live_objects");
            const std::vector<double>& held = figures.at("rss_mb");
            std::string curve;
            for (const double megabytes : held) curve += " " + std::to_string(std::lround(megabytes));
            std::fprintf(stderr, "bench: %s holds, round after round (MB):%s\n", kind.place, curve.c_str());
            bench::report(std::string("live_objects_growth.") + kind.place, objects.back() - objects.front());
            bench::report(std::string("rss_growth_mb.") + kind.place, held.back() - held[1]);
            bench::report(std::string("peak_rss_mb.") + kind.place, figures.at("peak_rss_mb").back());
        }
    };
    // Two phones take turns with the kinds, each running its driver beside the other's.
    for (int phone = 0; phone < 2; ++phone) players.emplace_back(playKinds);
    for (std::thread& player : players) player.join();
}

/// The long lists of other players' doings, each on its own screen with the veteran's rows repeated: so many rows
/// against 20, taking turns.
struct LongList {
    const char* name;
    int rows;
    bool isInGuild;
    const char* way;
};
constexpr const char* IN_A_GUILD = R"(server guild_apply {"guild_id": 2}
server guild_accept {}
server guild_chat {"user_id": 24, "text": "Добро пожаловать в Дубраву!"}
server guild_chat {"user_id": 22, "text": "Рады тебе"}
restart
home
tap "Гильдия"
see LGuildStage
)";
const LongList LONG_LISTS[] = {
    {"friends", 2000, false, R"(server befriend {"from": 11}
server befriend {"from": 12}
restart
home
tab 59
see LUserCellViewForFriendList)"},
    {"mail", 2000, false, R"(server mail {"type": 1, "from": "Барсук", "subject": "Привет", "body": "Как дела?"}
server mail {"type": 1, "from": "Ёж", "subject": "Поход", "body": "Идём завтра."}
restart
home
tab 37
see LMailsView LMailCellView)"},
    {"guild_members", 2000, true, "tap btnGreatHall\ntap onMemberTapped\nsee LUserCellViewForGuildMember"},
    {"rankings", 2000, false, "tab 40 1\nsee LUserCellViewForArenaRank"},
    {"chat", 10000, true, "tap onChatTapped\nsee LGuildChatCellView"},
};

/// Each list on a phone of its own, two phones side by side: the long list and the short one are scrolled in turn, in
/// pairs, and their frames compared within each pair. A pair takes about a tenth of a second. `how` is added to the
/// measuring verb, and to the figures' names after an underscore. Yields each list's ratio.
std::map<std::string, double> measureListsOf(const std::vector<LongList>& lists, const std::string& how = "") {
    constexpr int PAIRS = 200;
    constexpr int SHORT = 20;
    setenv("GALLIUM_NOOP", "1", 1);
    setenv("GALLIUM_THREAD", "0", 1);
    std::vector<std::thread> phones;
    std::mutex reporting;
    std::atomic<std::size_t> next = 0;
    std::map<std::string, double> ratios;
    const std::string suffix = how.empty() ? "" : "_" + how;
    const auto measureTheirs = [&] {
        for (std::size_t index = next++; index < lists.size(); index = next++) {
            const LongList& list = lists[index];
            std::string script = "account veteran\n";
            if (list.isInGuild) script += IN_A_GUILD;
            script += std::string(list.way) + "\ncomparelist " + list.name + " " + std::to_string(list.rows) + " " +
                      std::to_string(SHORT) + " " + std::to_string(PAIRS) + " " + how;
            Device device;
            device.play(script);
            const auto& figures = device.figuresTaken();
            const std::string frames = std::string("list_frame_ms.") + list.name + "." + std::to_string(list.rows);
            const std::lock_guard lock(reporting);
            if (!figures.contains(frames) || !figures.contains(std::string("list_ratio.") + list.name)) {
                bench::fail(std::string("the list of ") + list.name + " was not measured");
                continue;
            }
            const double ratio = ratios[list.name] = figures.at(std::string("list_ratio.") + list.name).back();
            bench::report(std::string("list_frame_ms.") + list.name + suffix, figures.at(frames).back());
            bench::report(std::string("list_draw_calls.") + list.name + suffix,
                          figures.at("list_draw_calls." + std::string(list.name)).back());
            bench::report(std::string("list_") + std::to_string(list.rows) + "_vs_20." + list.name + suffix, ratio);
        }
    };
    for (int phone = 0; phone < 2; ++phone) phones.emplace_back(measureTheirs);
    for (std::thread& phone : phones) phone.join();
    unsetenv("GALLIUM_NOOP");
    unsetenv("GALLIUM_THREAD");
    return ratios;
}

void measureLongLists() {
    measureListsOf({std::begin(LONG_LISTS), std::end(LONG_LISTS)});
}

/// The friends made to do work that grows with their length, to show that the figure sees it: the table finds each
/// row in view by adding up the sizes of the rows before it, about 0.03 ms a frame for 2,000 rows. A figure that
/// does not come well past the limit fails.
void measureGrowingList() {
    constexpr double WELL_PAST_THE_LIMIT = 1.1;
    std::vector<LongList> friends;
    std::copy_if(std::begin(LONG_LISTS), std::end(LONG_LISTS), std::back_inserter(friends),
                 [](const LongList& list) { return std::string(list.name) == "friends"; });
    const auto ratios = measureListsOf(friends, "addingup");
    if (ratios.contains("friends") && ratios.at("friends") < WELL_PAST_THE_LIMIT)
        bench::fail("the friends that add up their rows in each frame were not seen to grow");
}

const bench::Suite suites[] = {
    {"boot", measureWarmBoot},
    {"tabs", [] { measure(3, std::string("account veteran\n") + OUTSIDE_A_GUILD + "timetabs"); }},
    {"firsttabs", measureFirstTabs},
    {"longlists", measureLongLists},
    {"growinglist", measureGrowingList},
    {"fightrounds", measureFightRounds},
    {"frames", measureFrames},
    {"rounds", [] { measure(1, std::string("account veteran\n") + OUTSIDE_A_GUILD + "rounds 100"); }},
    {"drawn", [] { measure(1, std::string("account veteran\n") + OUTSIDE_A_GUILD + "drawnrounds 10"); }},
};

}  // namespace

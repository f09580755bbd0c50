#include "tools/drive/Monkey.h"

#include <algorithm>
#include <cmath>

#include <iostream>
#include <set>

#include "Classes/views/home/MainScene.h"
#include "Classes/views/home/tabs/TabRow.h"
#include "engine/base/Text.h"
#include "engine/input/Ime.h"
#include "engine/scene/Director.h"
#include "host/PhoneDialog.h"
#include "tools/drive/Curiosity.h"
#include "tools/drive/Forms.h"
#include "tools/drive/Session.h"
#include "tools/drive/Tour.h"

namespace drive {

using namespace engine;

namespace {

/// By then it has spent, sold or logged out of most of what the account had.
constexpr unsigned STEPS_PER_ACCOUNT = 500;
constexpr int FAULT_PERCENT = 20;
/// It follows the best way it knows, but for one touch in several, which goes anywhere.
constexpr int WANDERING = 5;
/// Few backdrops do anything with a touch.
constexpr double BACKDROP_SHARE = 0.1;
/// Every other copy of the account belongs to a guild, whose rooms a player outside one never sees: one of its own
/// that it leads, which opens what only a leader may do, or one of residents with seats free. The leader comes first,
/// while the rooms are new: a resident who has looked through the members' pages expects nothing more of them, and
/// the leader's own pages are only a touch further. The second copy has also run out of skill scrolls and the last
/// two are short of mount stones, when the game offers their shops. All but the first have played the dreamland for
/// a while.
constexpr unsigned GUILD_OF_RESIDENTS = 2;
constexpr int LEVEL_OF_ITS_GUILD = 3;
/// Residents who join the guild that it founds, so that it has members to lead, send away or hand the guild to.
constexpr int MEMBERS_OF_ITS_GUILD = 2;
/// Mount stones and breakthrough stones, which the stable's training and breakthrough offer to buy once they run out.
constexpr const char* SHORT_OF_STONES = R"(server set {"props": {"102": 0, "103": 1}})";
/// The last two lead with their capped five-star spirit, which the spirits' screen shows first, with its offer to
/// devour; among the rows of all the spirits a player seldom finds the one that can.
constexpr const char* LED_BY_DEVOURER = R"(server spirit_captain {"spirit_id": 7010})";
/// All copies but the first have passed the first stage of each dream of the dreamland, so that two of its stages
/// are open.
constexpr int FIRST_DREAM = 401;
constexpr int LAST_DREAM = 404;
/// The rooms whose answers the copies' states change: a guild's, the skill training's, the stable's, the spirits' and
/// the dreamland's, by the words that the names of their views and buttons hold.
const std::vector<std::string> ROOMS_OF_THE_STATES{"Guild", "Skill", "Mount", "Spirit", "Dream"};
/// The rooms whose state a copy has changed from the account as it is, which it looks through first: the second copy's
/// guild of its own and skill training, the third's stable and spirits, the fourth's guild of residents, stable and
/// spirits, and the dreamland's open stages of all three.
std::vector<std::string> roomsChangedIn(unsigned copy) {
    switch (copy % 4) {
        case 1: return {"Guild", "Skill", "Dream"};
        case 2: return {"Mount", "Spirit", "Dream"};
        case 3: return {"Guild", "Mount", "Spirit", "Dream"};
        default: return {};
    }
}
/// How often it goes home when it can, from where the ways to most screens start.
constexpr int HOMESICKNESS = 40;
/// The home screen's buttons lie on two pages, and a player at home turns them now and then to get at the rest.
constexpr int PAGE_TURNING = 6;
constexpr const char* HOME_STAGE = "MainScene > LHomeStage > ";
constexpr const char* HOME_PAGE_BUTTON = "MainScene > LHomeStage > LControlButton 'btn";
/// With nothing in reach more inviting than a handle tried once that led nowhere new, it is time to go back, but for
/// one touch in this many.
constexpr double BORED = 0.3;
constexpr int PATIENCE = 4;
/// One touch in this many looks past what has just come into reach, and past what it has never tried.
constexpr int FRESH_SKIPPED = 8;
constexpr int UNTRIED_SKIPPED = 3;

const std::vector<std::string> TEXTS{
    "",           " ",     "0",         "7",           "-1",
    "4294967296", "Мирон", "%s%n%d{0}", "a@b.co",      "<font color=",
    "../../x",    "'; --", "密码😀",     "a&_msg=b\\n", std::string(300, 'W'),
};

/// Whether the handle turns back the page that the other turned.
bool undoes(const std::string& name, const std::string& other) {
    constexpr std::pair<const char*, const char*> TURNS[] = {{" onLeftTapped", " onRightTapped"},
                                                             {" onRightTapped", " onLeftTapped"}};
    return std::any_of(std::begin(TURNS), std::end(TURNS),
                       [&](const auto& turn) { return name.ends_with(turn.first) && other.ends_with(turn.second); });
}

std::string place(Point point) {
    return format("%.0f,%.0f", point.x, point.y);
}

}  // namespace

Monkey::Monkey(Session& session) : session_(session), curiosity_(session.plan().romp) {}

void Monkey::reportTabs() const {
    const Plan::Romp& romp = session_.plan().romp;
    std::vector<std::string> missed;
    size_t reached = 0;
    const std::vector<MainTab> built = Tour::gameTabs();
    for (const MainTab tab : built) {
        if (romp.tabsReached.contains(tab))
            ++reached;
        else
            missed.push_back(std::to_string(tab));
    }
    std::cout << format("# reached %zu of the %zu built tabs; not %s\n", reached, built.size(),
                        listed(missed, " ", missed.size()).c_str())
              << std::flush;
}

Monkey::Lines Monkey::nextStep() {
    Plan::Romp& romp = session_.plan().romp;
    Lines news;
    handles_.clear();
    if (session_.hasStarted()) {
        handles_ = handlesInReach(session_.host().roots());
        for (const unsigned tab : tabsOnTop(handles_))
            if (romp.tabsReached.insert(tab).second) news.push_back(format("# on tab %u for the first time", tab));
    }
    if (romp.stepsTaken == romp.steps) {
        if (romp.steps > 0 && std::exchange(hasReported_, true) == false) reportTabs();
        return {};
    }
    // Seeded anew for each step, because only the plan outlives a restart.
    std::seed_seq seeds{romp.seed, romp.stepsTaken};
    dice_.seed(seeds);
    Lines lines = step();
    news.insert(news.end(), lines.begin(), lines.end());
    return news;
}

Monkey::Lines Monkey::step() {
    Plan::Romp& romp = session_.plan().romp;
    if (romp.stepsTaken++ % STEPS_PER_ACCOUNT == 0) return newAccount();
    if (session_.host().isEnding() || oneIn(700)) return restart();
    if (session_.hasHeldRequests() && oneIn(4)) return {"release"};
    if (ime::isActive() && !oneIn(8)) return answerKeyboard();
    if (oneIn(150)) return {"background", "foreground"};
    if (oneIn(300)) return {oneIn(3) ? "clock +1d" : "clock +20m"};
    if (oneIn(200)) return {"draw"};
    if (oneIn(50)) return {"back"};
    if (oneIn(50)) return {format("wait %d", 1 + below(5))};
    return gesture();
}

Monkey::Lines Monkey::newAccount() {
    Plan& plan = session_.plan();
    // What the server answered depends on the state of the account, which each copy changes: a breakthrough goes
    // through for one copy and offers the shop to another, a guild's doors lead to a list of guilds or to its rooms.
    // So a copy tries anew what asked the server in those rooms, and keeps what it learnt of the rest.
    curiosity_.forgetWhatAsked(ROOMS_OF_THE_STATES);
    Lines lines{"faults off", "release"};
    if (!session_.hasStarted()) lines = {format("size %.0fx%.0f", plan.screen.width, plan.screen.height), "abuse"};
    lines.push_back("account " + plan.romp.account);
    const unsigned copy = plan.romp.stepsTaken / STEPS_PER_ACCOUNT;
    curiosity_.lookFirstInto(roomsChangedIn(copy));
    if (copy % 4 == 1) {
        const std::string name = copy < 4 ? "Обезьянник" : format("Обезьянник %u", copy / 4 + 1);
        lines.push_back(format(R"(server guild_found {"name": "%s", "level": %d, "members": %d})", name.c_str(),
                               LEVEL_OF_ITS_GUILD, MEMBERS_OF_ITS_GUILD));
        lines.push_back(R"(server set {"props": {"108": 0}})");
    } else if (copy % 4 == 2) {
        lines.push_back(SHORT_OF_STONES);
        lines.push_back(LED_BY_DEVOURER);
    } else if (copy % 4 == 3) {
        lines.push_back(format(R"(server guild_apply {"guild_id": %u})", GUILD_OF_RESIDENTS));
        lines.push_back("server guild_accept {}");
        lines.push_back(SHORT_OF_STONES);
        lines.push_back(LED_BY_DEVOURER);
    }
    if (copy % 4 != 0) {
        for (int campaign = FIRST_DREAM; campaign <= LAST_DREAM; ++campaign)
            lines.push_back(format(R"(server dreamland_progress {"c": %d, "s": 1})", campaign));
        // The props are loaded with the account.
        lines.insert(lines.end(), {"restart", "home"});
    }
    if (plan.romp.hasFaults) lines.push_back(format("faults %d %d", below(1'000'000), FAULT_PERCENT));
    return lines;
}

Monkey::Lines Monkey::restart() {
    return session_.hasHeldRequests() ? Lines{"release", "restart"} : Lines{"restart"};
}

Monkey::Lines Monkey::answerKeyboard() {
    // The return key would confirm a question too, and the usual one is whether to quit.
    const host::PhoneDialog* dialog = session_.host().phone().dialog();
    if (dialog && !dialog->hasField() && !oneIn(15)) return {"back"};
    return {"type " + drive::quoted(TEXTS[below(TEXTS.size())])};
}

Monkey::Lines Monkey::gesture() {
    const std::vector<Handle>& handles = handles_;
    const std::set<std::string> namesBefore = curiosity_.namesInReach();
    const std::string lastTouched = curiosity_.lastTouched();
    curiosity_.look(handles, session_.answeredInputs());
    // A screen that covers itself is often playing something that a touch would cut short: a shuffle, a flip, a fight.
    const bool isCovered =
        std::any_of(handles.begin(), handles.end(), [](const Handle& each) { return each.isBackdrop; });
    if (isCovered && oneIn(5)) return {format("wait %d", 1 + below(3))};
    if (handles.empty() || oneIn(15)) return {oneIn(3) ? drag(anywhere()) : "tap " + place(anywhere())};

    double best = 0;
    for (const Handle& each : handles)
        if (!each.isBackdrop) best = std::max(best, curiosity_.appealOf(each.name));
    const bool isAtHome = MainScene::getCurTab() == TAB_HOME &&
                          std::any_of(handles.begin(), handles.end(),
                                      [](const Handle& each) { return each.name.starts_with(HOME_STAGE); });
    const auto home = std::find_if(handles.begin(), handles.end(),
                                   [](const Handle& each) { return each.name.ends_with(" onHomeStageTapped"); });
    // The game's back key only asks whether to quit, so a player leaves a screen by its own close or back button,
    // or goes home. At home there is nowhere to go back to, and a screen without a way out, such as the guide's
    // conversation or a fight, is left by going on.
    const auto way = std::find_if(handles.begin(), handles.end(), isWayBack);
    const auto out = way != handles.end() ? way : home;
    if (best > 0 && best < BORED && !isAtHome && out != handles.end() && !oneIn(PATIENCE)) {
        curiosity_.touch(*out, 1);
        return {"tap " + place(out->point) + "  # " + out->name};
    }

    const auto pageTurn = std::find_if(handles.begin(), handles.end(), [](const Handle& each) {
        return each.name.starts_with(HOME_PAGE_BUTTON) &&
               (each.name.ends_with(" onRightTapped") || each.name.ends_with(" onLeftTapped"));
    });
    const std::vector<Handle> choices = firstChoices(handles, namesBefore, lastTouched);
    const Handle* chosen = nullptr;
    if (MainScene::getCurTab() != TAB_HOME) {
        // A screen that still holds something new keeps a player there.
        const bool holdsUntried = std::any_of(handles.begin(), handles.end(), [&](const Handle& each) {
            return !each.isBackdrop && curiosity_.isNew(each.name);
        });
        if (home != handles.end() && !holdsUntried && oneIn(HOMESICKNESS)) chosen = &*home;
    } else if (isAtHome && pageTurn != handles.end() && oneIn(PAGE_TURNING)) {
        chosen = &*pageTurn;
    }
    const Handle& handle = chosen ? *chosen : choose(choices);
    const std::string used = use(handle);
    curiosity_.touch(
        handle,
        std::count_if(handles.begin(), handles.end(), [&](const Handle& each) { return each.name == handle.name; }),
        used.starts_with("tap ") || used.starts_with("jab "));
    Lines lines{used + "  # " + handle.name};
    // With nothing else in reach, it is most likely a notice that goes by itself.
    if (handles.size() == 1 && handle.isBackdrop && oneIn(2)) lines.push_back("wait 1");
    // A second touch comes before the screen has had time to answer the first.
    if (lines.back().starts_with("jab") && !oneIn(3))
        lines.push_back("jab " + place(oneIn(2) ? handle.point : handles[below(handles.size())].point));
    return lines;
}

std::string Monkey::use(const Handle& handle) {
    if (handle.scrolls || oneIn(20)) return drag(handle.point);
    return (oneIn(6) ? "jab " : oneIn(40) ? "hold " : "tap ") + place(handle.point);
}

std::string Monkey::drag(Point from) {
    const Point to = anywhere();
    const Point straight = oneIn(2) ? Point(from.x, to.y) : Point(to.x, from.y);
    return "drag " + place(from) + " to " + place(oneIn(3) ? to : straight);
}

Point Monkey::anywhere() {
    const int x = below(static_cast<size_t>(winSize().width));
    return Point(x, below(static_cast<size_t>(winSize().height)));
}

std::vector<Handle> Monkey::firstChoices(const std::vector<Handle>& handles, const std::set<std::string>& namesBefore,
                                         const std::string& lastTouched) {
    // What the last touch brought into reach beside what stayed, such as a bar that opens inside a row, goes with the
    // next touch elsewhere, so a player reads it first.
    std::vector<Handle> brought = broughtIntoReach(handles, namesBefore);
    // A player who has turned a page reads it before turning back.
    std::erase_if(brought, [&](const Handle& each) { return undoes(each.name, lastTouched); });
    if (!brought.empty() && !oneIn(FRESH_SKIPPED)) return brought;
    // On a screen, a player tries what they have not yet tried before going back to what they know.
    // Of what it has not tried, a kind that it knows to open only what it has seen, such as another card's detail,
    // is no longer new.
    std::vector<Handle> untried;
    for (const Handle& each : handles)
        if (!each.isBackdrop && curiosity_.isNew(each.name)) untried.push_back(each);
    if (!untried.empty() && !oneIn(UNTRIED_SKIPPED)) return lookedAtFirst(untried, handles);
    return handles;
}

const Handle& Monkey::choose(const std::vector<Handle>& handles) {
    std::map<std::string, int> namesakes;
    for (const Handle& handle : handles) ++namesakes[handle.name];
    double best = 0;
    for (const Handle& handle : handles)
        if (!handle.isBackdrop) best = std::max(best, curiosity_.appealOf(handle.name));
    // Mostly it takes the best way it knows, and now and then any.
    const double least = oneIn(WANDERING) ? 0 : Curiosity::NEAR_BEST * best;
    std::vector<double> sums;
    for (const Handle& handle : handles) {
        const double appeal = curiosity_.appealOf(handle.name);
        const double weight = appeal < least ? 0 : appeal * appeal / std::sqrt(namesakes[handle.name]);
        sums.push_back((sums.empty() ? 0 : sums.back()) + weight * (handle.isBackdrop ? BACKDROP_SHARE : 1));
    }
    const double lot = sums.back() * dice_() / std::mt19937::max();
    if (sums.back() <= 0) return handles[below(handles.size())];
    return handles[std::lower_bound(sums.begin(), sums.end() - 1, lot) - sums.begin()];
}

}  // namespace drive

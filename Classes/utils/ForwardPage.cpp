/*
 * Turns a link's numbers into a change of screen. parse_forward_page fills the vector that
 * do_forward_page reads as mode, type and optional parameter, and a locked feature ends the walk
 * with its negative code before any screen moves. Types with rules of their own then go to a
 * helper, while the rest reach openByMode, which finds the tab through get_local_module. The
 * events hub, and the brave arena when it needs data, open from a request's success callback, so
 * an answer of 0 does not mean that the screen is already up.
 */
#include "Classes/utils/ForwardPage.h"

#include <optional>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LComplexReward.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/ScreenHooks.h"
#include "Classes/utils/Tabs.h"
#include "mlib/c++/mlib_utils.h"
#include "mlib/ccext/MScreenManager.h"

namespace lutils {
namespace {

constexpr int HANDLED = 0;
constexpr int MALFORMED = -1;

/// The parameters of FORWARD_MOUNTS.
enum MountPage : unsigned { MOUNT_PAGE_TRAIN = 1, MOUNT_PAGE_FAIRYLAND = 2 };

/// The code of a locked feature, after telling the player why it is; HANDLED for an open one.
int checkFeature(unsigned type, unsigned parameter) {
    // Each code is nonzero, which is what stops do_forward_page, and lies far from MALFORMED.
    // Types without a condition, such as growth, deposit and VIP, fall to the default and count as
    // open.
    switch (type) {
        case FORWARD_CAMPAIGN: return checkOpenConditionsForCampain(parameter, true) ? HANDLED : -100;
        case FORWARD_ARENA: return checkOpenConditionsForArena(true) ? HANDLED : -110;
        case FORWARD_EVENT: return checkOpenConditionsForEvent(parameter, true) ? HANDLED : -120;
        case FORWARD_ACTIVITY: return checkOpenConditionsForActivity(parameter, true) ? HANDLED : -130;
        case FORWARD_WORLD_BOSS: return checkOpenConditionsForWorldBoss(true) ? HANDLED : -140;
        case FORWARD_FRIENDS: return checkOpenConditionsForFriend(true) ? HANDLED : -160;
        case FORWARD_SPIRITS: return checkOpenConditionsForSpirit(true) ? HANDLED : -170;
        case FORWARD_MOUNTS: return checkOpenConditionsForMount(true) ? HANDLED : -180;
        case FORWARD_DREAMLAND: return checkOpenConditionsForDreamland(true) ? HANDLED : -190;
        case FORWARD_BRAVE_ARENA: return checkOpenStageBraveArena(true) ? HANDLED : -200;
        case FORWARD_PEAK_ARENA: return checkOpenConditionsForPeakArena(true) ? HANDLED : -210;
        default: return HANDLED;
    }
}

void openMounts(unsigned mode, unsigned page) {
    // A link without a parameter arrives here as page 0, so it opens nothing, though
    // do_forward_page still answers 0.
    if (page != MOUNT_PAGE_TRAIN && page != MOUNT_PAGE_FAIRYLAND) return;
    const MainTab tab = page == MOUNT_PAGE_TRAIN ? TAB_MOUNT_TRAIN : TAB_MOUNT_FAIRYLAND;
    // Every mode other than FORWARD_SWITCH pushes the tab, FORWARD_POPUP included.
    if (mode == FORWARD_SWITCH)
        screens::switchTab(tab);
    else
        screens::pushTab(tab);
}

void openPeakArena() {
    // Until the hall has opened the peak's door with its show, the player has no peak teams and the hub would show
    // them empty: the link leads to the hall, where the door opens and the lesson points at it.
    if (!LMemory::SharedInstance()->userPeakArena()) return screens::switchTab(TAB_ARENA_ENTRY);
    screens::switchToPeakArena();
}

void openBraveArena() {
    const auto* memory = LMemory::SharedInstance();
    const bool hasRun = memory->braveArenaSelf() && memory->braveArenaSelf()->status() != 0;
    const auto open = [] { screens::switchTab(TAB_BRAVE_ARENA); };
    // Only a run whose data is already loaded opens at once. A run without data fetches it first,
    // and without a run new data is generated, even if some is still in memory.
    if (hasRun && !memory->isBraveArenaDataEmpty()) return open();

    auto* server = LMessageCenter::SharedInstance();
    auto* request = hasRun ? server->braveArenaGetData() : server->braveArenaGenerateData();
    request->onSuccess(open);
    request->send();
}

void openByMode(unsigned mode, unsigned type, std::optional<unsigned> parameter) {
    // VIP gets an explicit 0, so "0,11" acts like "0,11,0". For other types a missing parameter
    // stays a null context, distinct from a given 0.
    if (mode == FORWARD_SWITCH && type == FORWARD_VIP && !parameter) parameter = 0;
    engine::Object* context = parameter ? tabNumber(*parameter) : nullptr;
    // The energy prompt is the only popup: "2,9" shows it, while "2,1" passes the arena check and
    // then does nothing.
    if (mode == FORWARD_SWITCH)
        screens::switchTab(get_local_module(type), context);
    else if (mode == FORWARD_PUSH)
        screens::pushTab(get_local_module(type), context);
    else if (mode == FORWARD_POPUP && type == FORWARD_ENERGY)
        mlib::MScreenManager::popupWithAnimation(screens::createEnergyPrompt());
}

void dropYesterdaysBonus() {
    auto* memory = LMemory::SharedInstance();
    LUserDailyInfo* daily = memory->dailyInfo();
    // Equal days keep the bonus; it is dropped only when today is later than the record's last
    // update.
    if (!daily || memory->today() <= daily->lastUpdate()) return;
    memory->dailyFakeRewards(nullptr);
    daily->dailybounsPos("");
}

}  // namespace

int parse_forward_page(std::vector<unsigned>& page, const std::string& text) {
    // Clearing comes before the test for empty text, so a reused vector holds no numbers of an
    // earlier link even on failure.
    page.clear();
    if (text.empty()) return MALFORMED;
    for (const auto& piece : mlib::split_string(text, ",")) page.push_back(mlib::value_from_string<unsigned>(piece));
    return HANDLED;
}

unsigned get_local_module(unsigned type) {
    switch (type) {
        case FORWARD_CAMPAIGN: return TAB_CAMPAIGN;
        case FORWARD_ARENA: return TAB_ARENA;
        case FORWARD_EVENT: return TAB_EVENTS;
        case FORWARD_ACTIVITY: return TAB_ACTIVITIES;
        case FORWARD_WORLD_BOSS: return TAB_WORLD_BOSS;
        case FORWARD_GROWTH: return TAB_GROWTH;
        case FORWARD_FRIENDS: return TAB_FRIEND_MAIL;
        case FORWARD_SPIRITS: return TAB_SPIRIT_ENTRY;
        case FORWARD_MOUNTS: return TAB_MOUNT_TRAIN;
        case FORWARD_DEPOSIT: return TAB_DEPOSIT;
        case FORWARD_VIP: return TAB_VIP;
        case FORWARD_DREAMLAND: return TAB_DREAMLAND;
        case FORWARD_BRAVE_ARENA: return TAB_BRAVE_ARENA;
        case FORWARD_PEAK_ARENA: return TAB_PEAK_ARENA;
        // FORWARD_ENERGY has no tab either, so "0,9" leads home.
        default: return TAB_HOME;
    }
}

int do_forward_page(const std::vector<unsigned>& page) {
    if (page.size() < 2) return MALFORMED;
    const unsigned mode = page[0];
    const unsigned type = page[1];
    // Keeps "not given" apart from 0 for openByMode; the checks and the other helpers take 0
    // instead, so "0,2" asks for event 0.
    const auto given = page.size() > 2 ? std::optional(page[2]) : std::nullopt;
    const unsigned parameter = given.value_or(0);
    if (const int locked = checkFeature(type, parameter)) return locked;

    // Of the types named here only the mounts still heed the mode; the others open in one fixed
    // way.
    switch (type) {
        case FORWARD_CAMPAIGN: screens::switchToStage(STAGE_CAMPAIGN, tabNumber(parameter)); break;
        case FORWARD_EVENT: switch_tab_for_events(parameter); break;
        case FORWARD_ACTIVITY: switch_tab_for_activity(parameter); break;
        case FORWARD_MOUNTS: openMounts(mode, parameter); break;
        case FORWARD_DEPOSIT: screens::showDepositShop(TAB_HOME); break;
        case FORWARD_BRAVE_ARENA: openBraveArena(); break;
        case FORWARD_PEAK_ARENA: openPeakArena(); break;
        default: openByMode(mode, type, given);
    }
    return HANDLED;
}

void switch_tab_for_events(unsigned event) {
    // Yesterday's bonus state goes before the request is sent, not in its callback, so it is gone
    // even if the reload fails.
    dropYesterdaysBonus();
    auto* request = LMessageCenter::SharedInstance()->loadDailyInfo();
    request->onSuccess([event] { screens::switchTab(TAB_EVENTS, tabNumber(event)); });
    request->send();
}

void switch_tab_for_activity(unsigned activity) {
    screens::switchTab(TAB_ACTIVITIES, tabNumber(activity));
}

}  // namespace lutils

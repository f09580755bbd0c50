/*
 * Tells which events are shown and which deserve a notice, from the daily record, the
 * achievements, the config and the server clock. getEventVisibleStatus gathers the visibility
 * checks into flags, while hasEventsNotify joins the checks for something to do or collect. The
 * blessing's notice and countdown both rest on getBlessStatus, so its order of tests shapes both.
 * The quest checks refresh the quest list first, so they change state and cannot be const.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/Hubs.h"
#include "Classes/memory/Lookup.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyActive.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/OpenConditions.h"
#include "Classes/utils/TimeFormat.h"
#include "mlib/c++/mlib_utils.h"

#include <algorithm>

namespace {

constexpr unsigned MAX_LOGIN_BONUSES = 3;

long blessReadyTime(const LUserDailyInfo* daily) {
    return long{daily->blessReceiveTime()} + LConfig::sharedInstance()->eventFoodCD();
}

}  // namespace

void LMemory::getEventVisibleStatus(unsigned& count, std::vector<bool>& visible) {
    // Slots start out visible, so one without a check below stays shown and is counted.
    visible.assign(EVENT_SLOT_COUNT, true);
    visible[EVENT_SLOT_LOGIN_BONUS] = dailybounsShow();
    visible[EVENT_SLOT_BLESSING] = angelBlessingVisible();
    visible[EVENT_SLOT_PROTECT] = protectTinaVisible();
    visible[EVENT_SLOT_DUEL] = duelVisible();
    visible[EVENT_SLOT_QUESTS] = achievementsVisible();
    visible[EVENT_SLOT_LEVY] = levyVisible();
    count = static_cast<unsigned>(std::count(visible.begin(), visible.end(), true));
}

bool LMemory::hasEventsNotify() {
    // The quest check, which refreshes the list, runs only when the checks before it are all
    // false.
    return hasDailyActiveNofity() || shouldShowSignIn() || !dailybounsHasReceived() || angelBlessingAvailable() ||
           protectTinaAvailable() || hasQuestNotify() || hasLevyNotify() || hasDuelNotify();
}

bool LMemory::hasDailyActiveNofity() const {
    return dailyActive() && dailyActive()->hasRewardCanReceive();
}

bool LMemory::dailybounsShow() const {
    return true;
}

bool LMemory::dailybounsHasReceived() const {
    // Missing records count as received, so no notice appears before the data is there.
    if (!dailyInfo() || !achievements()) return true;
    // The login streak caps what can be claimed, up to three: a streak of 2 with 1 received
    // returns false, a streak of 5 with 3 received returns true.
    return dailyInfo()->dailybounsReceivedCount() >= std::min(achievements()->continuousLogin(), MAX_LOGIN_BONUSES);
}

// The daily record's stamp counts days, not dates, so today's day of the month comes from the server's calendar.
bool LMemory::shouldShowSignIn() const {
    if (signInConfigs().empty() || !dailyInfo()) return false;
    const std::string today = lutils::get_server_date_string_by_Ymd();
    // The last two characters of a Ymd string are the day, so one ending in 17 gives 17; a string
    // too short gives 0.
    const unsigned dayOfMonth =
        today.size() < 2 ? 0 : mlib::value_from_string<unsigned>(today.substr(today.size() - 2));
    return !contains(dailyInfo()->signInDates(), dayOfMonth);
}

bool LMemory::duelVisible() const {
    return lutils::checkOpenConditions(LConfig::sharedInstance()->openStage5cardsDuel());
}

bool LMemory::hasDuelNotify() const {
    return duelVisible() && dailyInfo() && dailyInfo()->duelCount() < LConfig::sharedInstance()->duelFreeTimes();
}

bool LMemory::achievementsVisible() {
    refreshQuests();
    return !availableQuests().empty();
}

bool LMemory::hasQuestNotify() {
    refreshQuests();
    return numOfCollectableQuests() != 0;
}

bool LMemory::levyVisible() const {
    return true;
}

bool LMemory::hasLevyNotify() const {
    return dailyInfo() && dailyInfo()->levyCount() == 0;
}

bool LMemory::angelBlessingVisible() const {
    return true;
}

bool LMemory::angelBlessingAvailable() const {
    return getBlessStatus() == BLESS_READY;
}

bool LMemory::shouldShowBlessNotification() const {
    return getBlessStatus() == BLESS_COOLING_DOWN;
}

unsigned LMemory::getBlessStatus() const {
    const LUserDailyInfo* daily = dailyInfo();
    if (!daily) return BLESS_DAY_OVER;
    // Tested before the zero count, so a configured limit of 0 reads as used up rather than ready.
    if (daily->blessReceived() >= LConfig::sharedInstance()->eventFoodTimes()) return BLESS_USED_UP;
    if (daily->blessReceived() == 0) return BLESS_READY;
    if (serverTime() >= getBlessEndTime()) return BLESS_DAY_OVER;
    return serverTime() < blessReadyTime(daily) ? BLESS_COOLING_DOWN : BLESS_READY;
}

long LMemory::getBlessEndTime() const {
    return getStartAndEndServerTimeOfDay(dailyInfo() ? dailyInfo()->blessReceiveTime() : 0).second;
}

// Gives the seconds until the next blessing, or until the day's end once all are used, and -1 when
// that day has passed. With 500 seconds of cooling left but 300 of the day, the clamp gives 300.
int LMemory::getBlessCountDown() const {
    const unsigned status = getBlessStatus();
    const long restOfDay = getBlessEndTime() - serverTime();
    if (status == BLESS_DAY_OVER || restOfDay <= 0) return -1;
    if (status == BLESS_USED_UP) return static_cast<int>(restOfDay);
    return static_cast<int>(std::clamp(blessReadyTime(dailyInfo()) - serverTime(), 0L, restOfDay));
}

bool LMemory::protectTinaVisible() const {
    return false;
}

bool LMemory::protectTinaAvailable() const {
    return false;
}

int LMemory::getProtectTinaCountDown() const {
    const std::size_t attemptsLeft = dailyInfo() ? dailyInfo()->protectCounts() : 0;
    if (attemptsLeft == 0) return 0;

    // The list ends with the cool-down before the last attempt.
    const auto minutes = mlib::split_string(LConfig::sharedInstance()->eventsProtectCD(), ",");
    // Counts back from the end of the list: with "5,10,20", 1 attempt left picks 20 and 3 left
    // pick 5. More attempts than entries also pick the first, as min keeps the index from going
    // below 0.
    const long coolDown =
        60L * mlib::value_from_string<int>(minutes[minutes.size() - std::min(attemptsLeft, minutes.size())]);
    return static_cast<int>(std::max(dailyInfo()->driftTime() + coolDown - serverTime(), 0L));
}

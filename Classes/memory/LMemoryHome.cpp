/*
 * Decides which features the player sees and which raise a notice, by comparing the player's
 * records with config limits and serverTime. A check returns false while a record it needs is
 * absent. Most only read state, but hasNotify may refresh the quests, isInChristmasTime keeps its
 * parsed end time, and showAbility opens a screen instead of answering.
 */
#include "Classes/memory/LMemory.h"

#include "Classes/memory/MemoryHooks.h"
#include "Classes/module/LLegendRank.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserCustomGiftPack.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/module/NewbieFlag.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/EventNotices.h"
#include "Classes/utils/OpenConditions.h"
#include "mlib/c++/MLogger.h"

namespace {

constexpr unsigned LEGEND_CHEERING = 2;
constexpr unsigned LEGEND_CHALLENGE = 3;
constexpr unsigned TOURNAMENT_CLOSED = 0;
constexpr unsigned TOURNAMENT_SIGN_UP = 3;
constexpr unsigned TOURNAMENT_OVER = 8;
/// The tournament stays hidden this long after the guide.
constexpr long NEWCOMER_SECONDS = 6 * LMemory::SECONDS_PER_DAY;

}  // namespace

bool LMemory::isVip() const {
    return hostProfile() && serverTime() < hostProfile()->vipTime();
}

void LMemory::showAbility() const {
    const LUser* player = hostProfile();
    const auto mark = static_cast<unsigned>(abilityMark());
    if (player && player->ability() > mark) screens::showAbilityRise(mark, player->ability());
}

bool LMemory::hasNotify() {
    return hasQuestNotify() || hasFriendNotify() || hasNewMail();
}

bool LMemory::hasSpiritNotify() const {
    return dailyInfo() && dailyInfo()->battlecryRefreshedCount() == 0 &&
           lutils::checkOpenConditions(LConfig::sharedInstance()->spiritOpen());
}

bool LMemory::hasBossNotify() const {
    return false;
}

bool LMemory::hasAskHelpNotify() const {
    return hostProfile() && hostProfile()->level() >= LConfig::sharedInstance()->openLevelWorldBoss() &&
           !attackRecords().empty();
}

bool LMemory::legendVisible() const {
    return achievements() && (achievements()->newbieFlag() & NEWBIE_LEGEND);
}

bool LMemory::hasLegendNotify() const {
    // While cheering is on, the answer depends only on whether the player has cheered; the
    // challenger tests belong to the other status.
    if (legendStatus() == LEGEND_CHEERING) return !hasCheered();
    const LLegendRank* challenger = challengerRank();
    return legendStatus() == LEGEND_CHALLENGE && challenger && hostProfile() &&
           challenger->userId() == hostProfile()->userId() && !challenger->isChallengeOver();
}

bool LMemory::crossPVPVisible() const {
    const LUserAchievements* progress = achievements();
    // A finish time of 0 means the guide is not done yet; without this test the sum below would
    // lie far in the past and let a newcomer through.
    if (!progress || progress->newbie_finish_time() == 0 || pvpStatus() == TOURNAMENT_CLOSED) return false;
    const long now = serverTime();
    return now >= progress->newbie_finish_time() + NEWCOMER_SECONDS && now > progress->diamondBoxTime() &&
           lutils::checkOpenConditions(LConfig::sharedInstance()->crossPVPAppear());
}

bool LMemory::hasCrossPVPNotify() const {
    const bool awaitsFlowers = pvpStatus() == TOURNAMENT_OVER && hasChampion() && !pvpHasPresent();
    return pvpStatus() == TOURNAMENT_SIGN_UP || readPVPRecords() != curPVPRecords() || awaitsFlowers;
}

bool LMemory::referralVisible() const {
    if (!achievements() || !invitationCodeVisible() || !isNicknameSettingPrompted()) return false;
    const unsigned veteranSince = achievements()->veteranTime();
    // 0 sets no limit; otherwise the entry lasts up to and including that second.
    return veteranSince == 0 || veteranSince >= serverTime();
}

bool LMemory::shouldShowCustomGiftPack() const {
    const LUserCustomGiftPack* pack = userCustomGiftPack();
    return pack && pack->isTriggered() && pack->getRemainVisibleTime() != 0;
}

bool LMemory::diamondBoxVisible() const {
    if (!achievements() || achievements()->hasBuyAllDmdBoxes()) return false;
    // The config counts days, hence the product; the last second still counts as visible.
    return serverTime() <=
           achievements()->diamondBoxTime() + LConfig::sharedInstance()->diamondBoxLastTime() * SECONDS_PER_DAY;
}

bool LMemory::hasDiamondBoxNotify() const {
    return diamondBoxVisible();
}

bool LMemory::isInChristmasTime() {
    const std::string& configured = LConfig::sharedInstance()->christmas_end_time();
    // Parsing happens once, as a nonzero christmasEndTime is kept for later calls; an empty
    // setting leaves it at 0 and the answer false.
    if (christmasEndTime == 0 && !configured.empty()) {
        // Zeroed first, as strptime fills only the fields named in its format.
        std::tm wallClock{};
        // The setting stops at the minute, so "00" supplies the seconds that the format asks for.
        strptime((configured + "00").c_str(), "%Y%m%d%H%M%S", &wallClock);
        christmasEndTime = getServerTimeStamp(&wallClock);
    }
    if (christmasEndTime == 0) return false;
    // Without a server time any end would seem to lie ahead, so a clock of 0 has to give false.
    if (serverTime() > 0) return christmasEndTime >= serverTime();
    mlib::logWarning("christmas time check, server time is 0");
    return false;
}

bool LMemory::needAutoOpenEvents() const {
    // No popup so far, or a last one before today's mark, lets the list open; is_cont_update does
    // so whatever the day.
    return !events().empty() && (lastPopupEvents() == 0 || lastPopupEvents() < today() || lutils::is_cont_update());
}

/*
 * Tells which packs of the seven-day login event the player can claim or has claimed. The table
 * supplies the days; the login count and the claimed days come from the achievements in LMemory,
 * read anew on each call. Without achievements both tests of a pack are false.
 */
#include "Classes/specs/LSevenDayConfigsSpec.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/specs/SpecHelpers.h"

int comparePack(const LSevenDayConfigsSpec* a, const LSevenDayConfigsSpec* b) {
    return specs::order(a->day(), b->day());
}

Array<LSevenDayConfigsSpec> LSevenDayConfigsSpec::getAllSevenDayConfigs() {
    return specs::sorted(getRecords(), comparePack);
}

bool LSevenDayConfigsSpec::isCanReceivePacks() {
    return find([](auto* pack) { return pack->isCanReceive() && !pack->isReceive(); }) != nullptr;
}

bool LSevenDayConfigsSpec::isReceiveAllPacks() {
    // An empty table has no pack that fails the test, so it is ruled out first.
    return !getRecords().empty() && !find([](auto* pack) { return !pack->isCanReceive() || !pack->isReceive(); });
}

bool LSevenDayConfigsSpec::isCanReceive() const {
    LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    // A login count of 3 unlocks the packs of days 1 to 3.
    return achievements && achievements->sevenDayLogin() >= day();
}

bool LSevenDayConfigsSpec::isReceive() const {
    LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    return achievements && achievements->receive_seven_day_packs().contains(day());
}

/*
 * Works out a campaign's attempts and progress from the player's records in LMemory, and gives the
 * rule text for its type. Missing records count as 0, so callers need no null checks of their own.
 */
#include "Classes/views/dreamland/DreamlandRules.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserDailyInfo.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "mlib/c++/MLocalizationManager.h"

namespace dreamland {

namespace {

// The map's operator[] adds a 0 for a campaign not yet in it, which is why the map is taken by
// non-const reference.
unsigned lookUp(std::map<unsigned, unsigned>& byCampaign, unsigned campaign) {
    return byCampaign[campaign];
}

}  // namespace

Attempts attemptsOf(unsigned campaign) {
    LMemory* memory = LMemory::SharedInstance();
    const LStageConfigSpec* first = LStageConfigSpec::getStage(campaign, 1);
    const unsigned limit = first ? first->limit() : 0;
    LUserDailyInfo* daily = memory->dailyInfo();
    // A stale daily record counts as nothing used.
    const unsigned used = daily && !daily->isStale() ? lookUp(daily->dreamlandCount(), campaign) : 0;
    // The comparison guards the unsigned subtraction: 3 used of 2 gives 0 left instead of wrapping
    // to a huge number.
    return {used < limit ? limit - used : 0, limit};
}

unsigned passedStage(unsigned campaign) {
    LUserAchievements* achievements = LMemory::SharedInstance()->achievements();
    return achievements ? lookUp(achievements->dreamland(), campaign) : 0;
}

unsigned reachedStage(unsigned campaign) {
    LUser* player = LMemory::SharedInstance()->hostProfile();
    return player ? lookUp(player->dreamland(), campaign) : 0;
}

std::string ruleTextOf(unsigned campaignType) {
    // Types 6 to 9 each bar one kind of card.
    switch (campaignType) {
        case 6: return mlib::tr("丰饶的大地，也可化为死亡的荒野，如果无法生存下去就会化为一堆白骨。不可选择治疗型zu。");
        case 7: return mlib::tr("潺潺流水，也可化为汹涌的波涛，攻击对无形的水毫无作用。不可选择攻击型zu。");
        case 8: return mlib::tr("徐徐微风，也可化为凌冽的风暴，如果无法掌握全面的技能是无法活下去。不可选择平衡型zu。");
        case 9: return mlib::tr("温暖的火光，也可化为熊熊烈焰，脆弱之人无法坚持下去。不可选择防守型zu。");
        default: return "";
    }
}

}  // namespace dreamland

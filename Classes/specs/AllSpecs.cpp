/*
 * Fills the game's tables in one pass: the settings come first, then each table through its own
 * LoadFromDB function, all held in a constant array that a loop walks from front to back. The
 * order of the array is therefore the load order, and a table whose rows consult another has to
 * stand after it. Each loader reports success as a bool and the first false ends the pass. A true
 * result means that the settings and all listed tables are loaded, which is the state that the
 * lookups built over several tables need.
 */
#include "Classes/specs/AllSpecs.h"

#include "Classes/specs/LBraveArenaSpec.h"
#include "Classes/specs/LCampaignConfigSpec.h"
#include "Classes/specs/LCardEvolveSpec.h"
#include "Classes/specs/LCardUpgradeSpec.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LConversationConfigSpec.h"
#include "Classes/specs/LCrossPVPSpec.h"
#include "Classes/specs/LCustomGiftPackTriggerSpec.h"
#include "Classes/specs/LDailyActiveConfigsSpec.h"
#include "Classes/specs/LDailyActiveProgressConfigsSpec.h"
#include "Classes/specs/LDepositGiftPackSpec.h"
#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LEquipUpgradeSpec.h"
#include "Classes/specs/LFairyLandConfigSpec.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LGrowthFundConfigSpec.h"
#include "Classes/specs/LGrowthFundServerConfigSpec.h"
#include "Classes/specs/LGuildBossBillboardSpec.h"
#include "Classes/specs/LGuildBossSpec.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LGuildIconConfigSpec.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/specs/LIAPProductSpec.h"
#include "Classes/specs/LInfluenceSpec.h"
#include "Classes/specs/LLegendCardSpec.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountPromoteSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPartnerSpec.h"
#include "Classes/specs/LPeakArenaWeekRewardSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LProtectRewardConfigsSpec.h"
#include "Classes/specs/LQuestSpec.h"
#include "Classes/specs/LSevenDayConfigsSpec.h"
#include "Classes/specs/LShield.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/specs/LSkillLevelSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/specs/LSpiritUpgradeSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/specs/LTipsConfigSpec.h"
#include "Classes/specs/LUpgradeConfigsSpec.h"
#include "Classes/specs/LWorldBossBillboardSpec.h"
#include "Classes/specs/LWorldBossLevelSpec.h"
#include "Classes/specs/LWorldBossSpec.h"
#include "Classes/specs/LWorldBossTimeSpec.h"

namespace specs {
namespace {

/// Some rows look others up as they are read: cards their partners, legend cards their materials, stages their rewards.
constexpr bool (*LOADERS[])() = {
    LSkillSpec::LoadFromDB,
    LSkillLevelSpec::LoadFromDB,
    LEquipSpec::LoadFromDB,
    LPartnerSpec::LoadFromDB,
    LMainSpec::LoadFromDB,
    LPropSpec::LoadFromDB,
    LMountSpec::LoadFromDB,
    LMountPromoteSpec::LoadFromDB,
    LShopConfigSpec::LoadFromDB,
    LLevelConfigSpec::LoadFromDB,
    LCampaignConfigSpec::LoadFromDB,
    LStageConfigSpec::LoadFromDB,
    LCardUpgradeSpec::LoadFromDB,
    LEquipUpgradeSpec::LoadFromDB,
    LCardEvolveSpec::LoadFromDB,
    LGuildConfigSpec::LoadFromDB,
    LGemConfigSpec::LoadFromDB,
    LQuestSpec::LoadFromDB,
    LInfluenceSpec::LoadFromDB,
    LIAPProductSpec::LoadFromDB,
    LDepositGiftPackSpec::LoadFromDB,
    LConversationConfigSpec::LoadFromDB,
    LDialogueConfigSpec::LoadFromDB,
    LProtectRewardConfigsSpec::LoadFromDB,
    LSevenDayConfigsSpec::LoadFromDB,
    LSpiritSpec::LoadFromDB,
    LSpiritUpgradeSpec::LoadFromDB,
    LWorldBossTimeSpec::LoadFromDB,
    LWorldBossSpec::LoadFromDB,
    LWorldBossLevelSpec::LoadFromDB,
    LLegendCardSpec::LoadFromDB,
    LGuildIconConfigSpec::LoadFromDB,
    LFairyLandConfigSpec::LoadFromDB,
    LUpgradeConfigsSpec::LoadFromDB,
    LDailyActiveConfigsSpec::LoadFromDB,
    LDailyActiveProgressConfigsSpec::LoadFromDB,
    LGrowthFundConfigSpec::LoadFromDB,
    LGrowthFundServerConfigSpec::LoadFromDB,
    LBraveArenaSpec::LoadFromDB,
    LCrossPVPSpec::LoadFromDB,
    LTipsConfigSpec::LoadFromDB,
    LCustomGiftPackTriggerSpec::LoadFromDB,
    LGuildTechConfigSpec::LoadFromDB,
    LGuildBossSpec::LoadFromDB,
    LGuildBossBillboardSpec::LoadFromDB,
    LShield::LoadFromDB,
    LPeakArenaWeekRewardSpec::LoadFromDB,
    LWorldBossBillboardSpec::LoadFromDB,
};

}  // namespace

// A new table takes part once its loader stands in LOADERS; including its header is not enough.
// When the result is false, the tables loaded before the failure keep their rows, because nothing
// here undoes them.
bool loadAllTables() {
    // If the settings fail, no table is touched. That happens only when the settings table itself
    // does not load: a key missing from it is not a failure.
    if (!LConfig::sharedInstance()->initConfig()) return false;
    for (const auto load : LOADERS) {
        // Stops at once, since later rows may look up rows of the table that failed. If LMainSpec,
        // the fifth entry, fails, the four before it stay loaded and the loaders from LPropSpec on
        // are not called.
        if (!load()) return false;
    }
    // Says only that the tables are loaded; the guild and mount lookups in LConfig are not built
    // by this function.
    return true;
}

}  // namespace specs

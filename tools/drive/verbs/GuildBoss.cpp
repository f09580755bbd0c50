// Opens the team check for an attack on the guild's boss, as the boss's panel will.

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuildBossStatus.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "tools/drive/Script.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

void attackGuildBoss(Session& session, Arguments& arguments) {
    auto* boss = LGuildBossStatus::create(0, static_cast<unsigned>(arguments.number()));
    boss->family(static_cast<unsigned>(arguments.number()));
    boss->level(static_cast<unsigned>(arguments.number()));
    boss->status(LGuildBossStatus::SUMMONED);
    LMemory::SharedInstance()->selectGuildBoss(boss);
    LMemory::SharedInstance()->isAtkGuildBossByCash(false);
    LBandAdjustmentView::open(FIGHT_GUILD_BOSS);
    session.settle();
}

const Verb verbs[] = {
    {"guildboss", "ALTAR FAMILY LEVEL", "chooses the guild's boss at that altar and opens the team check for it",
     attackGuildBoss},
};

}  // namespace
}  // namespace drive

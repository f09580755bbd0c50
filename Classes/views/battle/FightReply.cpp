/*
 * Copies what the battle field needs out of a fight reply: the report is taken ready-made from the
 * reply's context, the type and both furies straight from the JSON under its battle key.
 */
#include "Classes/views/battle/FightReply.h"

#include "Classes/module/LBattleReport.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/views/battle/LBattleView.h"
#include "mlib/ccext/MGrid.h"

namespace battle {

void takeFightReply(LBattleView* field, LHttpResponse& reply) {
    const JsonView battle = reply["battle"];
    field->report(reply.context<LBattleReport>());
    field->isAdjustable(false);
    field->gridAttackers()->setVisible(true);
    field->battleType(battle["type"].asUInt());
    field->initFury(battle["attacker"]["spirit"]["init_fury"].asInt());
    field->initFuryOppo(battle["defender"]["spirit"]["init_fury"].asInt());
}

}  // namespace battle

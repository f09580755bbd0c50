/*
 * Asks for a skill upgrade by record id; the reply refreshes only the player's data through
 * readUser.
 */
#include "Classes/network/LMessageCenter.h"

#include "Classes/module/LUserSkill.h"
#include "Classes/network/Replies.h"

LHttpRequest* LMessageCenter::skillUpgrade(LUserSkill* skill, bool toMax) {
    return createRequest("skill", "upgrade")
        ->with("r", skill->recordId())
        ->with("m", toMax)
        ->onReply(replies::readUser);
}

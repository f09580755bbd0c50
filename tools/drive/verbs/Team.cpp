/*
 * Opens the team check, the helpers' list and the friend prompt without playing up to them. The
 * stage or the player does not go to the view directly: a handler puts it into LMemory first and
 * then opens the view. Where a player is needed, a request fetches some, and its success callback
 * does the storing and opening while the verb runs frames.
 */
#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LUser.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LHttpResponse.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/views/team/LBandAdjustmentView.h"
#include "Classes/views/team/LCandidatesView.h"
#include "Classes/views/team/LFriendAddPromptView.h"
#include "mlib/ccext/MScreenManager.h"
#include "tools/drive/Session.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

constexpr const char* AFTER_OPENING = "wait 1";

/// Takes the fight type, and makes the stage that may follow it the one to fight.
unsigned prepareFight(Arguments& arguments) {
    const auto next = [&] { return static_cast<unsigned>(arguments.number()); };
    const unsigned fightType = next();
    // With the type alone, the current stage stays as it was; "2 5 3" makes stage 3 of campaign 5
    // current and returns 2.
    if (arguments.empty()) return fightType;
    // Read in a statement of its own, since two next() calls within one argument list could run in
    // either order and swap campaign and stage.
    const unsigned campaign = next();
    LMemory::SharedInstance()->curStage(LStageConfigSpec::getStage(campaign, next()));
    if (!LMemory::SharedInstance()->curStage()) throw Failure("there is no such stage");
    return fightType;
}

void withSomePlayer(Session& session, std::function<void(LOtherUser*)> use) {
    auto* request = LMessageCenter::SharedInstance()->getCandidates();
    // The callback holds its own copy of use, so it does not depend on this function still running
    // when the reply comes.
    request->onSuccess([use](LHttpResponse& reply) { use(reply.contextArray<LOtherUser>().first()); });
    request->send();
    session.perform(AFTER_OPENING);
}

/// The first opponent that the ladder lists, as its screen offers them, for the game's server takes no other.
void withSomeOpponent(Session& session, std::function<void(LOtherUser*)> use) {
    auto* request = LMessageCenter::SharedInstance()->getArenaOpponents();
    request->onSuccess([use](LHttpResponse& reply) {
        const auto* host = LMemory::SharedInstance()->hostProfile();
        // Passes over the player's own entry: for host 7 and the list 7, 9, 4 it takes 9. Without
        // a host profile the first entry will do, and with nobody else listed use is not called.
        for (LOtherUser* other : reply.contextArray<LOtherUser>())
            if (!host || other->userId() != host->userId()) return use(other);
    });
    request->send();
    session.perform(AFTER_OPENING);
}

void challenge(LOtherUser* player) {
    // Stored before opening, because open() is told only the type of fight and not whom it is
    // against.
    LMemory::SharedInstance()->opponent(player);
    LBandAdjustmentView::open(FIGHT_ARENA);
}

void offerFriendship(LOtherUser* player) {
    LMemory::SharedInstance()->lastCandidate(player);
    mlib::MScreenManager::popupWithAnimation(LFriendAddPromptView::createWithCCB(engine::winSize()));
}

const Verb verbs[] = {
    {"teamcheck", "TYPE [CAMPAIGN STAGE]", "opens the team check for a fight of that type",
     [](Session& session, Arguments& arguments) {
         LBandAdjustmentView::open(prepareFight(arguments));
         session.perform(AFTER_OPENING);
     }},
    {"helpers", "TYPE [CAMPAIGN STAGE]", "the same by way of the helpers' list",
     [](Session& session, Arguments& arguments) {
         LCandidatesView::offer(prepareFight(arguments));
         session.perform(AFTER_OPENING);
     }},
    {"duel", "", "opens the team check against some other player",
     [](Session& session, Arguments&) { withSomeOpponent(session, challenge); }},
    {"befriend", "", "offers to befriend some other player, as after a fight with a helper",
     [](Session& session, Arguments&) { withSomePlayer(session, offerFriendship); }},
};

}  // namespace
}  // namespace drive

/*
 * Starts arena fights, replays and brave-arena stages from script lines, and checks what is on the
 * field. Data reaches the scenes through the LMemory singleton, so the opponent, record or run has
 * to be there before the fight opens. Requests are answered while the game runs, so the verbs run
 * the session until a condition holds and throw a Failure when it does not come about. The checks
 * read their facts from the card views in the scene, not from the server.
 */
#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LOtherUser.h"
#include "Classes/module/LTroop.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserBraveArena.h"
#include "Classes/network/LHttpRequest.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/BraveArena.h"
#include "Classes/views/battle/ArenaScene.h"
#include "Classes/views/battle/BattleSimScene.h"
#include "Classes/views/battle/LBattleCardView.h"
#include "engine/scene/Director.h"
#include "tools/drive/Session.h"
#include "tools/drive/Target.h"
#include "tools/drive/Verb.h"

namespace drive {
namespace {

// The step lets the game run once with the replacement before the next verb looks at the screen.
void open(Session& session, engine::Scene* scene) {
    engine::director().replaceScene(scene);
    session.step();
}

void challenge(Session& session, Arguments& arguments) {
    Json::Value query;
    query["rank"] = static_cast<int>(arguments.number());
    // Stored before the scene is created on the next line, so that the scene can find its opponent
    // in memory.
    LMemory::SharedInstance()->opponent(LOtherUser::createWithJson(session.server().control("arena_opponent", query)));
    open(session, ArenaScene::scene());
}

void replay(Session& session, Arguments& arguments) {
    const auto record = static_cast<unsigned>(arguments.number());
    LMemory::SharedInstance()->playingRecordId(record);
    // The same number serves as record and as detail id, and both are set before the replay scene
    // is created.
    LMemory::SharedInstance()->playingRecordDetailId(record);
    open(session, ArenaReplayScene::scene());
}

/// Loads the brave-arena run from the server, or has it start one, as the arena's entry does.
void loadBraveRun(Session& session) {
    auto* memory = LMemory::SharedInstance();
    // A run already in memory is kept, so several brave verbs in a row work on the same one
    // without asking the server again.
    if (!memory->isBraveArenaDataEmpty()) return;
    // No record of the player, or one with status 0, counts as no run, and the server is then
    // asked to generate one. With any other status the existing run is fetched.
    const bool hasRun = memory->braveArenaSelf() && memory->braveArenaSelf()->status() != 0;
    auto* server = LMessageCenter::SharedInstance();
    (hasRun ? server->braveArenaGetData() : server->braveArenaGenerateData())->send();
    // send does not hand back the data, so the wait watches for the moment when memory is filled.
    if (!session.runUntil([memory] { return !memory->isBraveArenaDataEmpty(); }))
        throw Failure("the brave-arena run did not load");
}

// Loads the run if needed and looks the stage up under the player's own user id. It throws instead
// of returning null, so callers use the result unchecked.
LUserBraveArenaOpponent* braveOpponent(Session& session, Arguments& arguments) {
    const auto stage = static_cast<unsigned>(arguments.number());
    loadBraveRun(session);
    auto* memory = LMemory::SharedInstance();
    auto* opponent = memory->getBraveArenaOpponent(memory->hostProfile()->userId(), stage);
    if (!opponent) throw Failure("the run has no stage " + std::to_string(stage));
    return opponent;
}

void fightBrave(Session& session, Arguments& arguments) {
    lutils::brave_arena_fight(braveOpponent(session, arguments));
    session.step();
}

void openBraveChest(Session& session, Arguments& arguments) {
    // Held in a Ref, and captured as one by the condition below, because the game runs on between
    // the claim and the answer.
    Ref<LUserBraveArenaOpponent> opponent = braveOpponent(session, arguments);
    LMessageCenter::SharedInstance()->braveArenaRewardReceive(opponent)->send();
    // Success is read from the opponent's own flag, so the verb ends only when the claim shows in
    // the game's data.
    if (!session.runUntil([opponent] { return opponent->isRewardReceived(); })) throw Failure("the chest stayed shut");
}

// Samples one frame after each 0.3 seconds. For 1 second the loop starts at 0, 0.3, 0.6 and 0.9,
// so it draws four frames and runs for 1.2 seconds. Zero seconds draws nothing.
void watch(Session& session, Arguments& arguments) {
    constexpr double INTERVAL = 0.3;
    const double seconds = arguments.number();
    const int limit = static_cast<int>(arguments.number());
    int most = 0;
    for (double watched = 0; watched < seconds; watched += INTERVAL) {
        session.run(INTERVAL);
        // Keeps the highest count and judges it after the loop, so the failure names the peak and
        // not the first excess.
        most = std::max(most, session.draw());
    }
    if (most > limit) throw Failure("a frame took " + std::to_string(most) + " draw calls");
}

// Finds the first attacking unit with that card, or null when there is none. The pointer comes
// from a view on the field, so use it before the game runs on.
const LTroop* ownTroop(Session& session, unsigned cardId) {
    // A Target reads its description from Arguments, so the class name is wrapped as if it stood
    // in a script line.
    Arguments units("LBattleCardView");
    for (engine::Node* node : session.find(Target(units))) {
        const auto* unit = cast<LBattleCardView>(node);
        if (unit->isAttacker() && unit->troop() && unit->troop()->cardId() == cardId) return unit->troop();
    }
    return nullptr;
}

/// The player's units on the field that came into the fight with less than their whole health.
void expectWounded(Session& session, Arguments& arguments) {
    const int expected = static_cast<int>(arguments.number());
    // Lives outside the lambda so that the failure can tell the last count.
    int wounded = 0;
    const auto count = [&] {
        // Each poll counts afresh; without the reset, a unit would be counted again on every try.
        wounded = 0;
        Arguments units("LBattleCardView");
        for (engine::Node* node : session.find(Target(units))) {
            const auto* unit = cast<LBattleCardView>(node);
            const LTroop* troop = unit->isAttacker() ? unit->troop() : nullptr;
            // Compares the health at the start of the fight, not the current one: a unit that came
            // in with 800 of 1000 counts, while one that came in whole and was hit since does not.
            if (troop && troop->isBraveArena() && troop->brave_arena_for_hp_init() < troop->hp_max()) ++wounded;
        }
        return wounded == expected;
    };
    if (!session.runUntil(count)) throw Failure(std::to_string(wounded) + " came in wounded");
}

void expectFighter(Session& session, Arguments& arguments) {
    const auto cardId = static_cast<unsigned>(arguments.number());
    const auto level = static_cast<unsigned>(arguments.number());
    const int health = static_cast<int>(arguments.number());
    // Waits only for the card to appear; level and health are then compared once.
    if (!session.runUntil([&] { return ownTroop(session, cardId); })) throw Failure("that card does not fight");
    const LTroop* troop = ownTroop(session, cardId);
    // Checks the maximum health, so damage already taken in the fight does not matter.
    if (troop->level() != level || troop->hp_max() != health)
        throw Failure(engine::format("it fights at level %u with %d health", troop->level(), troop->hp_max()));
}

// The handlers read their arguments in the order that the second column gives, so change both
// together: fighter takes card, level and health, one after the other.
const Verb verbs[] = {
    {"exhibition", "", "opens the scene of simulated fights",
     [](Session& session, Arguments&) { open(session, BattleSimScene::scene()); }},
    {"challenge", "RANK", "starts an arena fight against the holder of that rank", challenge},
    {"replay", "RECORD", "starts the replay of an arena fight; the server numbers them from 1", replay},
    {"brave", "STAGE", "starts the brave-arena fight of that stage, loading the run or having it started first",
     fightBrave},
    {"chest", "STAGE", "claims the chest of a beaten brave-arena stage, which readies the next one", openBraveChest},
    {"wounded", "COUNT", "expects so many of the player's units to have come into the fight wounded", expectWounded},
    {"fighter", "CARD LEVEL HEALTH", "expects that card on the player's side of the field", expectFighter},
    {"watch", "SECONDS CALLS", "runs for that long, and expects frames of at most so many draw calls", watch},
};

}  // namespace
}  // namespace drive

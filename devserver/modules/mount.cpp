// Mounts: training, breakthrough, inheritance and break-down; the lesson on speed; and the fairyland, where new
// mounts are won floor by floor.

#include <algorithm>
#include <cmath>

#include "devserver/Module.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"

namespace server {
namespace {

/// A mount's level stops here; training a mount at it costs nothing and says so.
constexpr int TOP_LEVEL = 100;
constexpr int WAYS = 6;  // the kinds of encounter: 1 and 2 "damn", 3 and 4 "trial", 5 and 6 "bless"
// This way has no guardians, so it must not be passed to guardians().
constexpr int BLESSING_WITHOUT_FIGHT = 6;

// Entering leads to CHOOSING, and the floor's fight to FIGHTING or FIGHTING_BLESSED. A win then
// leads to SEARCHING and a loss to NO_RUN; the search returns to CHOOSING on the next floor, or to
// NO_RUN after the last. The numbers are stored with the player and sent to the client, so they
// must not be renumbered.
enum RunStatus { NO_RUN = 0, CHOOSING = 1, FIGHTING = 2, SEARCHING = 3, FIGHTING_BLESSED = 5 };

int stoneId() {
    return config::number("id.prop.mount_stone_id");
}

int breakthroughStoneId() {
    return config::number("id.prop.breakthrough_stone");
}

// Gives the player's own record, not a copy, so changes made through it are kept. Ids that the
// player does not own are refused here, which lets the actions pass the client's number straight
// in.
Value& ownedMount(Player& player, int recordId) {
    Value* mount = player.mounts().find(recordId);
    require(mount != nullptr, Code::BadRequest, "no mount " + key(recordId));
    return *mount;
}

/// In hundredths, as the client floors it.
int finalSpeed(const Value& mount, int level) {
    // The base speed belongs to level 1 and each further level adds the talent: speed 12000 with
    // talent 150 at level 11 gives 12000 + 10 * 150 = 13500. A level of 0 counts as 1.
    return mount["speed"].asInt() + (std::max(level, 1) - 1) * mount["talent"].asInt();
}

// A mount's "main" is the record id of the card that rides it, and 0 means that nobody does.
bool isRiddenInMainTeam(Player& player, const Value& mount) {
    const int rider = mount["main"].asInt();
    return rider != 0 && isInFormation(player.formation(), rider);
}

// Clears the card's side alone; the mount's own "main" stays, so this suits a mount that is about
// to be removed.
void unsaddle(Player& player, const Value& mount) {
    if (Value* card = player.cards().find(mount["main"].asInt())) (*card)["mount"] = 0;
}

// ---- Growing ----

struct Trainings {
    // The three add up to the number of trainings, and raised less lowered is the change of level.
    int raised = 0, kept = 0, lowered = 0;
};

/// Each training raises, keeps or lowers the level by the configured weights; the first level is the floor.
Trainings train(Value& mount, int times) {
    // The order matters: the index drawn is 0 to raise, 1 to keep and 2 to lower.
    const std::vector<int> weights = config::numbers("mount.upgrade_weight");
    require(weights.size() == 3, Code::ServerFault, "mount.upgrade_weight needs three weights");
    Trainings counts;
    for (int time = 0; time < times; ++time) {
        const int level = mount["level"].asInt();
        const int outcome = chance().weighted(weights);
        if (outcome == 0 && level < TOP_LEVEL) {
            mount["level"] = level + 1;
            ++counts.raised;
        } else if (outcome == 2 && level > 1) {
            mount["level"] = level - 1;
            ++counts.lowered;
        } else {
            // Also takes a raise at the top level and a drop at level 1. From level 99, the draws
            // raise, raise, lower lead to 100, 100 and 99, counted as one raised, one kept and one
            // lowered.
            ++counts.kept;
        }
    }
    return counts;
}

/// The stable's work and its lesson on speed.
const Guard mountsOpen({"mount.mount_train", "mount.mount_breakthrough", "mount.mount_inherit",
                        "mount.mount_break_down", "battle.simulate_mount_battle"},
                       opensWith("open_stage.mount"));

const Action trainMount("mount.mount_train", [](Call& call) {
    Player& player = call.player();
    Value& mount = ownedMount(player, call.number("rid"));
    require(mount["status"].asInt() != 0, Code::NotAllowed, "the mount may not be trained");
    // A count of 0, as well as 1, means a single training.
    const int times = std::max(call.number("batch_count", 0, 9999), 1);
    const int before = mount["level"].asInt();
    // Tells of the level before this call: a batch that reaches the top still answers false, and
    // the next call answers true.
    call.reply["is_maxed"] = before >= TOP_LEVEL;
    if (before < TOP_LEVEL) {
        // The whole batch is paid for in advance. Trainings after the top is reached are still
        // drawn, and can lower the level again.
        charge(player, Reward::prop(stoneId(), times));
        const Trainings counts = train(mount, times);
        call.reply["level_change"] = mount["level"].asInt() - before;
        // The order is raised, kept, lowered: "3,5,2" goes with a level change of 1.
        call.reply["level_change_detail"] = key(counts.raised) + "," + key(counts.kept) + "," + key(counts.lowered);
        player.countTask(Task::MountTrain, times);
    }
    call.reply["user_mount"] = mount;
    call.reply["user_prop"] = player.prop(stoneId());
});

const Action breakthrough("mount.mount_breakthrough", [](Call& call) {
    Player& player = call.player();
    Value& mount = ownedMount(player, call.number("rid"));
    const int next = mount["bkth_level"].asInt() + 1;
    // The table has a row for each breakthrough that can be reached; finding none for the next
    // level marks the end.
    const Row* row = tables::find("mount_promote WHERE level = ?", next);
    require(row != nullptr, Code::NotAllowed, "the mount is at its last breakthrough");
    require(mount["talent"].asInt() >= config::number("mount.promote_quality"), Code::NotAllowed, "too little talent");
    // Both sides are in hundredths. The speed counts the trained levels, so a mount that is too
    // slow can get there by training, whereas the talent checked above does not change with it.
    require(finalSpeed(mount, mount["level"].asInt()) >= (*row)["mount_speed"], Code::NotAllowed, "too slow");
    charge(player, Reward::prop(breakthroughStoneId(), (*row)["promote_cost"]));
    mount["bkth_level"] = next;
    call.reply["user_mount"] = mount;
    call.reply["user_prop"] = player.prop(breakthroughStoneId());
});

/// The level and the price that the client sends are only what it showed; the server works them out anew.
const Action inherit("mount.mount_inherit", [](Call& call) {
    Player& player = call.player();
    const int sourceId = call.number("inheritrecordId");
    const int targetId = call.number("inheritedrecordId");
    require(sourceId != targetId, Code::BadRequest, "a mount cannot inherit from itself");
    const Value source = ownedMount(player, sourceId);
    Value& target = ownedMount(player, targetId);
    const int level = source["level"].asInt();
    require(level >= 2, Code::NotAllowed, "the source was never trained");
    require(source["main"].asInt() == 0, Code::NotAllowed, "the source is ridden");
    // Both speeds are the target's own, at the source's level and at its present one. With speed
    // 10000 and talent 200, a target at level 5 has 10800: a source at level 8 would make it 11400
    // and passes, one at level 3 would make it 10400 and is refused. Equal speeds pass.
    require(finalSpeed(target, level) >= finalSpeed(target, target["level"].asInt()), Code::NotAllowed,
            "the target would be slower");
    charge(player, Reward::coin(config::number("mount.transfer_gold")));
    // The level is replaced, not added to; the target keeps its own speed, talent and
    // breakthroughs.
    target["level"] = level;
    player.mounts().remove(sourceId);
    call.reply["user_mount"] = target;
    call.sendUser();
});

/// "broken" is "stones,weight;..."; one entry of it is drawn.
int drawStones(const Value& mount) {
    std::vector<std::vector<int>> yields;
    std::vector<int> weights;
    for (const std::string& entry : split(tables::mount(mount["mount_id"].asInt()).text("broken"), ';')) {
        yields.push_back(splitNumbers(entry));
        // An entry without a weight counts as weight 1. The weights stay in step with the yields,
        // so the index drawn fits both: "5,70;10,30" gives 5 stones at weight 70 and 10 at weight
        // 30.
        weights.push_back(yields.back().size() > 1 ? yields.back()[1] : 1);
    }
    if (yields.empty()) return 0;
    if (yields.size() == 1) return 1;
    return yields[chance().weighted(weights)].at(0);
}

const Action breakDown("mount.mount_break_down", [](Call& call) {
    Player& player = call.player();
    int stones = 0;
    for (const int recordId : call.distinctIds("m")) {
        const Value mount = ownedMount(player, recordId);
        // A mount ridden by a card outside the main team may still be broken down; that card is
        // unsaddled below.
        require(!isRiddenInMainTeam(player, mount), Code::NotAllowed, "a mount of the main team is ridden");
        stones += drawStones(mount);
        // Has to happen along with the removal, or the card would go on naming a mount that no
        // longer exists.
        unsaddle(player, mount);
        player.mounts().remove(recordId);
    }
    // The stones of all the mounts are granted together, and a total of zero grants nothing.
    if (stones > 0) grant(player, Reward::prop(stoneId(), stones));
    call.reply["gainStoneNum"] = stones;
    call.reply["user_prop"] = player.prop(stoneId());
    call.sendUser();
});

// ---- The lesson: who is faster strikes first ----

/// In the first fight the attackers' leader is the faster, in the second the defenders' third card is.
battle::Team lessonTeam(bool isAttacker, int wave) {
    constexpr int ATTACKERS[] = {10130, 10230, 10330, 12130};
    constexpr int DEFENDERS[] = {50110, 50210, 50410, 50720};
    constexpr int POSITIONS[] = {1, 3, 4, 6};
    battle::Team team;
    for (int index = 0; index < 4; ++index) {
        const int cardId = isAttacker ? ATTACKERS[index] : DEFENDERS[index];
        battle::Fighter fighter = battle::cardFighter(cardId, isAttacker ? 30 : 10, POSITIONS[index]);
        // Speeds rise with the place in the list: 300, 400, 500 and 600. The override below goes
        // outside that range on both sides.
        fighter.stats.speed = 300 + 100 * index;
        team.fighters.push_back(fighter);
    }
    const int leader = wave == 1 ? 1 : 3;
    // In the first wave the attackers get 900 and the defenders 200; in the second it is the other
    // way round. So one chosen fighter is faster than all the ordinary ones and its counterpart
    // slower.
    if (battle::Fighter* fast = team.at(leader)) fast->stats.speed = (isAttacker == (wave == 1)) ? 900 : 200;
    return team;
}

const Action lesson("battle.simulate_mount_battle", [](Call& call) {
    // Both teams are built from fixed lists, so the player's own cards and mounts play no part and
    // nothing is saved.
    const int wave = call.number("w", 1, 2);
    call.reply["battle"] =
        battle::fight(lessonTeam(true, wave), lessonTeam(false, wave), {.type = battle::Type::Mount}).battle;
});

// ---- The fairyland ----

Value& run(Player& player) {
    // Creates the idle run on first use, so the other functions can read its fields without
    // checking. The reference leads into the player's state; assigning a whole object to it also
    // drops the stored battle and its result.
    Value& fairyland = player.state("fairyland");
    if (!fairyland.isObject()) fairyland = object({{"floor", 0}, {"legion", 0}, {"result", 0}, {"status", NO_RUN}});
    return fairyland;
}

int statusOf(Player& player) {
    return run(player)["status"].asInt();
}

/// Only what the client reads; the battle of the floor stays with the server.
Value shown(Player& player) {
    const Value& fairyland = run(player);
    return object({{"floor", fairyland["floor"]},
                   {"legion", fairyland["legion"]},
                   {"result", fairyland["result"]},
                   {"status", fairyland["status"]}});
}

// The end of the fairyland follows from the table, so adding a higher floor there lengthens the
// run.
int lastFloor() {
    return tables::row("fairyland_configs ORDER BY floor DESC LIMIT 1")["floor"];
}

/// The damned ways are harder than the floor's own team, the blessed ones easier.
battle::Team guardians(const Row& floor, int legion) {
    // Indexed by the way itself, from 1; the entry at 0 is a filler.
    constexpr double STRENGTH[WAYS + 1] = {1, 1.6, 1.4, 1, 1, 0.6, 0};
    constexpr const char* COLUMNS[] = {"legion1", "legion2", "legion3", "legion4", "legion5"};
    // The way must lie between 1 and 5: each has the column of its own number, and 0 would index
    // before the array. Both callers keep to this range.
    battle::Team team = battle::legionTeam(floor[COLUMNS[(legion - 1) % 5]]);
    team.scale(STRENGTH[legion]);
    return team;
}

const Action enter("user.enter_fairy_land", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.mount");
    require(statusOf(player) == NO_RUN, Code::NotAllowed, "a run is under way");
    // Checked before the ticket is charged, so a full stable does not cost one.
    require(player.mounts().size() < config::number("mount.max"), Code::NotAllowed, "too many mounts");
    const int ticket = config::number("id.prop.fairyland_transfer_stone_id");
    charge(player, Reward::prop(ticket));
    run(player) = object({{"floor", 1}, {"legion", 0}, {"result", 0}, {"status", CHOOSING}});
    call.player().countTask(Task::MountExplore);
    call.reply["amount"] = player.propCount(ticket);
    call.reply["fairyland"] = shown(player);
});

/// The way that the player chose is the server's to decide. Asking again while the fight stands repeats it.
const Action fightFloor("battle.fight_fairyland", [](Call& call) {
    Player& player = call.player();
    Value& fairyland = run(player);
    const int status = fairyland["status"].asInt();
    require(status == CHOOSING || status == FIGHTING || status == FIGHTING_BLESSED, Code::NotAllowed,
            "no fight waits on this floor");
    // The way is drawn and the fight is fought just once for a floor. The outcome is stored and
    // the status moves on, so asking again returns the same battle instead of a new draw.
    if (status == CHOOSING) {
        const int legion = chance().between(1, WAYS);
        battle::Team heroes = battle::playerTeam(player);
        const Row& floor = tables::row("fairyland_configs WHERE floor = ?", fairyland["floor"].asInt());
        // The last blessed way has nobody on it: a report without enemies is won at once.
        const battle::Team enemies = legion == BLESSING_WITHOUT_FIGHT ? battle::Team{} : guardians(floor, legion);
        const battle::Outcome outcome =
            battle::fight(heroes, battle::opposing(player, enemies), {.type = battle::Type::Fairyland});
        fairyland["legion"] = legion;
        fairyland["status"] = legion >= 5 ? FIGHTING_BLESSED : FIGHTING;
        // Kept for the step to the next floor, which decides between searching and the end of the
        // run; shown() leaves it out of the reply's run.
        fairyland["won"] = outcome.won;
        fairyland["battle"] = outcome.battle;
    }
    call.reply["fairyland"] = shown(player);
    call.reply["battle"] = fairyland["battle"];
});

const Action nextFloor("user.get_next_floor", [](Call& call) {
    Player& player = call.player();
    Value& fairyland = run(player);
    const int status = fairyland["status"].asInt();
    require(status == FIGHTING || status == FIGHTING_BLESSED, Code::NotAllowed, "no fight has been fought");
    const bool won = fairyland["won"].asBool();
    fairyland["result"] = won ? 1 : 0;
    // A loss ends the run at once, with no search and so no reward for this floor.
    fairyland["status"] = won ? SEARCHING : NO_RUN;
    // The battle is no longer needed: in either new status the fight action refuses, so it cannot
    // be asked for again.
    fairyland.removeMember("battle");
    fairyland.removeMember("won");
    call.reply["is_lost"] = !won;
    call.reply["fairyland"] = shown(player);
});

const Action search("user.search_fairyland", [](Call& call) {
    Player& player = call.player();
    Value& fairyland = run(player);
    require(fairyland["status"].asInt() == SEARCHING, Code::NotAllowed, "nothing to search");
    const int floor = fairyland["floor"].asInt();
    // The reward is that of the floor just won, so it is drawn before the floor moves on.
    call.reply["rewards"] = grant(player, drawPack(tables::row("fairyland_configs WHERE floor = ?", floor)["reward"]));
    const bool isCleared = floor >= lastFloor();
    // If the last floor is 10, a search on floor 9 leads to floor 10 and a new choice, while one
    // on floor 10 leaves the number at 10 and ends the run.
    fairyland["floor"] = isCleared ? floor : floor + 1;
    fairyland["legion"] = 0;
    fairyland["status"] = isCleared ? NO_RUN : CHOOSING;
    call.reply["fairyland"] = shown(player);
});

const Action leave("user.exit_fairy_land", [](Call& call) {
    Player& player = call.player();
    Value& fairyland = run(player);
    require(fairyland["status"].asInt() != NO_RUN, Code::NotAllowed, "no run to leave");
    // Leaving is possible at any stage, even with a fight waiting. Replacing the object discards
    // that fight and keeps just the floor reached; the ticket is not given back.
    fairyland = object({{"floor", fairyland["floor"]}, {"legion", 0}, {"result", 0}, {"status", NO_RUN}});
    call.reply["fairyland"] = shown(player);
});

const OnLoadAll load([](Player& player, Value& reply) { reply["fairyland"] = shown(player); });

/// Puts the run into a state: `{"floor": 5, "status": 3, "legion": 2, "won": true}`.
const Control setRun("fairyland", [](Call& call) {
    Player& player = call.player();
    Value& fairyland = run(player);
    for (const char* name : {"floor", "legion", "status"})
        if (call.has(name)) fairyland[name] = call.parameters()[name].asInt();
    // Without "won" the stored battle and result stay as they were. To prepare a fight that the
    // next-floor action accepts, give a fighting status as well.
    if (call.has("won")) {
        // Brings the way into the range that guardians() needs: way 6 fights the team of way 5,
        // though the stored number stays 6.
        const int legion = std::max(fairyland["legion"].asInt(), 1);
        const Row& floor = tables::row("fairyland_configs WHERE floor = ?", std::max(fairyland["floor"].asInt(), 1));
        battle::Team enemies = guardians(floor, std::min(legion, WAYS - 1));
        // The veteran's team beats the floor's guardians; a lost fight is arranged against many of them.
        if (!call.parameters()["won"].asBool()) enemies.scale(50);
        const battle::Outcome outcome =
            battle::fight(battle::playerTeam(player), enemies, {.type = battle::Type::Fairyland});
        // What counts is how the fight really ended; the request only sets the strength of the
        // enemies.
        fairyland["won"] = outcome.won;
        fairyland["battle"] = outcome.battle;
    }
    call.reply = shown(player);
});

}  // namespace
}  // namespace server

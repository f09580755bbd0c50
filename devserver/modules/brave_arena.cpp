// The brave arena: a run against a ladder of stage opponents in which wounds are never healed. A run is kept in
// state("brave_arena"); the cards and teams are frozen when it starts, so that growing a card meanwhile changes
// nothing. Generating a run while one exists throws it away, which is limited to a few times a day.
//
//   "self"            the player's side, as the client reads it, with the run's own formation
//   "cards"           the player's cards as frozen, as the client reads them, with "hp_loss" and "status"
//   "fighters"        by record id: each of those cards as the battle sees it
//   "skills"          the frozen skills of those cards
//   "opponents"       one per stage, as the client reads them
//   "teams"           by stage: the opponent's team as the battle sees it, already scaled to its stage
//   "opponent_cards"  by stage: the opponent's cards, as the client reads them

#include "devserver/Module.h"
#include "devserver/accounts/Residents.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"

namespace server {
namespace {

enum OpponentStatus { LOCKED = 1, READY = 2, BEATEN = 3 };
enum CardStatus { ALIVE = 1, FALLEN = 2 };

/// The reward pack of a stage's chest is this plus the stage.
constexpr int CHEST_PACKS = 5000;
/// What the first stage's team is worth against the run's own, and what each further stage adds.
constexpr double FIRST_STAGE_STRENGTH = 0.35;
constexpr double STRENGTH_A_STAGE = 0.065;

Value& runOf(Player& player) {
    return player.state("brave_arena");
}

bool hasRun(Player& player) {
    return runOf(player)["self"]["status"].asInt() != 0;
}

Value& requireRun(Player& player) {
    require(hasRun(player), Code::NotAllowed, "no brave-arena run yet");
    return runOf(player);
}

int lastStage() {
    const Rows& stages = tables::rows("brave_arena ORDER BY id");
    return stages.empty() ? 0 : stages.back()["id"];
}

int stageParameter(const Call& call) {
    return call.number("stage", 1, std::max(lastStage(), 1));
}

Value& opponentOf(Value& run, int stage) {
    for (Value& opponent : run["opponents"])
        if (opponent["stage"].asInt() == stage) return opponent;
    refuse(Code::BadRequest, "the run has no stage " + key(stage));
}

/// The opponent of the stage that the call names, who must stand as `status` for the action to go on.
Value& opponentAt(Call& call, Value& run, OpponentStatus status, const std::string& otherwise) {
    Value& opponent = opponentOf(run, stageParameter(call));
    require(opponent["status"].asInt() == status, Code::NotAllowed, otherwise);
    return opponent;
}

Value* ownCard(Value& run, int recordId) {
    for (Value& card : run["cards"])
        if (card["card_record_id"].asInt() == recordId) return &card;
    return nullptr;
}

bool isFallen(const Value& card) {
    return card["status"].asInt() == FALLEN;
}

/// Marks what a battle left of a card: its loss of hit points, and whether it fell.
void wound(Value& card, int wounds) {
    card["hp_loss"] = std::min(wounds, card["hp_max"].asInt());
    card["status"] = wounds >= card["hp_max"].asInt() ? FALLEN : ALIVE;
}

// ---- The player's side ----

/// The team of the run's formation, each card with the wounds that it carries.
battle::Team ownTeam(Value& run) {
    Value frozen = object({{"fighters", array()}});
    const auto slots = slotsOf(run["self"]["formation"]);
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const Value* card = ownCard(run, slots[slot]);
        if (!card) continue;
        Value& unit = frozen["fighters"].append(run["fighters"][key(slots[slot])]);
        unit["position"] = slot + 1;
        unit["wounds"] = isFallen(*card) ? (*card)["hp_max"].asInt() : (*card)["hp_loss"].asInt();
    }
    if (run["self"].isMember("spirit")) {
        const Value& spirit = run["self"]["spirit"];
        merge(frozen, object({{"spirit", spirit}, {"fury", tables::spirit(spirit["spirit_id"].asInt())["init_fury"]}}));
    }
    return battle::thaw(frozen);
}

void rateOwnTeam(Value& run) {
    battle::Team team = ownTeam(run);
    for (battle::Fighter& fighter : team.fighters) fighter.wounds = 0;
    run["self"]["ability"] = team.ability();
}

int supplyOf(Value& run, const std::vector<int>& recordIds) {
    int supply = 0;
    for (const int recordId : recordIds)
        if (const Value* card = ownCard(run, recordId))
            supply += tables::card((*card)["card"]["card_id"].asInt())["supply"];
    return supply;
}

/// That of the level at which the run began.
int supplyCap(const Value& run) {
    return tables::level(run["self"]["level"].asInt())["supply_cap"];
}

/// Fallen cards leave the formation, since the client can neither take them out nor choose them, and a fallen
/// captain hands over to the first who still stands.
void dismissFallen(Value& run) {
    Value& formation = run["self"]["formation"];
    std::vector<int> slots = slotsOf(formation);
    for (int& recordId : slots)
        if (const Value* card = ownCard(run, recordId); card && isFallen(*card)) recordId = 0;
    setSlots(formation, slots);
    if (!isInFormation(formation, formation["captain"].asInt())) {
        const auto standing = std::find_if(slots.begin(), slots.end(), [](int recordId) { return recordId != 0; });
        formation["captain"] = standing == slots.end() ? 0 : *standing;
    }
}

/// Puts a band of the run's own cards into its formation. Unlike the main team it may be left empty; fallen cards
/// that the band still names are taken out.
void arrangeRun(Value& run, const std::vector<int>& band) {
    require(band.size() == SLOT_COUNT, Code::BadRequest, "a band has six slots");
    std::vector<int> members = band;
    std::erase(members, 0);
    require(std::set(members.begin(), members.end()).size() == members.size(), Code::BadRequest, "a card stands twice");
    for (const int recordId : members)
        require(ownCard(run, recordId) != nullptr, Code::BadRequest, "card " + key(recordId) + " is not in the run");
    require(supplyOf(run, members) <= supplyCap(run), Code::NotAllowed, "too much supply");

    Value& formation = run["self"]["formation"];
    setSlots(formation, band);
    if (!isInFormation(formation, formation["captain"].asInt()))
        formation["captain"] = members.empty() ? 0 : members[0];
    dismissFallen(run);
    rateOwnTeam(run);
}

/// Every card of the player that is grown enough takes part, and the main team is the first formation.
void freezeOwnSide(Player& player, Value& run) {
    const int lowest = config::number("brave_arena_level");
    run["cards"] = array();
    run["fighters"] = object();
    run["skills"] = array();
    for (const Value& card : player.cards()) {
        if (card["level"].asInt() < lowest) continue;
        const int recordId = card["record_id"].asInt();
        const battle::Fighter fighter = battle::heroFighter(player, card, 0);
        run["fighters"][key(recordId)] = battle::freeze(battle::Team{.fighters = {fighter}})["fighters"][0];

        Value& frozen = run["cards"].append(object({{"user_id", player.id()},
                                                    {"card_record_id", recordId},
                                                    {"status", ALIVE},
                                                    {"card", card},
                                                    {"hp_loss", 0},
                                                    {"hp_max", fighter.stats.hp}}));
        for (const Value& piece : wornBy(player, card)) {
            for (const char* slot : EQUIP_SLOTS)
                if (card[slot].asInt() == piece["record_id"].asInt()) frozen[slot] = piece;
        }
        if (const Value* mount = player.mounts().find(card["mount"].asInt())) frozen["mount"] = *mount;
        for (const Value& skill : skillsOf(player, card)) run["skills"].append(skill);
    }
    require(!run["cards"].empty(), Code::NotAllowed, "no card is grown enough for the brave arena");

    Value formation = object({{"captain", 0}});
    std::vector<int> band;
    for (const int recordId : slotsOf(player.formation())) band.push_back(ownCard(run, recordId) ? recordId : 0);
    if (std::all_of(band.begin(), band.end(), [](int recordId) { return recordId == 0; }))
        band[0] = run["cards"][0]["card_record_id"].asInt();
    const int captain = player.formation()["captain"].asInt();
    if (ownCard(run, captain)) formation["captain"] = captain;
    run["self"] = object({{"user_id", player.id()},
                          {"status", 1},
                          {"nickname", player.nickname()},
                          {"random_id", player.profile()["random_id"].asInt()},
                          {"level", player.level()},
                          {"formation", formation}});
    if (const Value* spirit = player.spirits().find(player.formation()["spirit_captain"].asInt())) {
        run["self"]["spirit"] = *spirit;
        run["self"]["formation"]["spirit_captain"] = (*spirit)["record_id"];
    }
    // Evolving may have taken the main team past the cap; then the hindmost stay out.
    for (int slot = SLOT_COUNT - 1; slot > 0 && supplyOf(run, band) > supplyCap(run); --slot)
        if (band[slot] != captain) band[slot] = 0;
    arrangeRun(run, band);
}

// ---- The ladder ----

Value opponentCard(const Player& host, int stage, const Value& card, const battle::Fighter& fighter) {
    return object({{"user_id", host.id()},
                   {"stage", stage},
                   {"card_record_id", fighter.recordId},
                   {"status", ALIVE},
                   {"card", card},
                   {"hp_loss", 0},
                   {"hp_max", fighter.stats.hp}});
}

/// Residents stand at the stages, each made a little stronger than the one before, measured against the run's team.
void chooseOpponents(Player& player, Value& run) {
    std::vector<Player> rivals = residents();
    require(!rivals.empty(), Code::ServerFault, "nobody to meet in the brave arena");
    chance().shuffle(rivals);
    const int ownAbility = std::max(run["self"]["ability"].asInt(), 1);

    run["opponents"] = array();
    run["teams"] = object();
    run["opponent_cards"] = object();
    for (const Row& row : tables::rows("brave_arena ORDER BY id")) {
        const int stage = row["id"];
        Player rival = rivals[(stage - 1) % rivals.size()];
        battle::Team team = battle::playerTeam(rival);
        const double strength = FIRST_STAGE_STRENGTH + STRENGTH_A_STAGE * (stage - 1);
        team.scale(strength * ownAbility / std::max(team.ability(), 1));

        Value& cards = run["opponent_cards"][key(stage)] = array();
        for (const battle::Fighter& fighter : team.fighters)
            cards.append(opponentCard(player, stage, rival.cards().at(fighter.recordId), fighter));
        run["teams"][key(stage)] = battle::freeze(team);

        Value& opponent = run["opponents"].append(object({{"user_id", player.id()},
                                                          {"stage", stage},
                                                          {"status", stage == 1 ? READY : LOCKED},
                                                          {"reward_received", 0},
                                                          {"opponent_user_id", rival.id()},
                                                          {"battle_ability", team.ability()},
                                                          {"nickname", rival.nickname()},
                                                          {"random_id", rival.profile()["random_id"].asInt()},
                                                          {"level", rival.level()},
                                                          {"formation", rival.formation()}}));
        if (team.spirit) opponent["spirit"] = team.spirit->record;
    }
}

Value captainCards(Value& run) {
    Value captains = array();
    for (const Value& opponent : run["opponents"]) {
        const int captain = opponent["formation"]["captain"].asInt();
        for (const Value& card : run["opponent_cards"][key(opponent["stage"].asInt())])
            if (card["card_record_id"].asInt() == captain) captains.append(card);
    }
    return captains;
}

/// The opponent's team, each card with the wounds that earlier fights left.
battle::Team opponentTeam(Value& run, int stage) {
    battle::Team team = battle::thaw(run["teams"][key(stage)]);
    for (battle::Fighter& fighter : team.fighters)
        for (const Value& card : run["opponent_cards"][key(stage)])
            if (card["card_record_id"].asInt() == fighter.recordId)
                fighter.wounds = isFallen(card) ? fighter.stats.hp : card["hp_loss"].asInt();
    return team;
}

// ---- Replies ----

void describeRun(Value& run, Value& reply) {
    reply["self_cards"] = run.get("cards", array());
    reply["self_card_skills"] = run.get("skills", array());
    reply["self_guild_techs"] = array();
    reply["opponents"] = run.get("opponents", array());
    reply["oppos_captain_card"] = captainCards(run);
}

/// Before the first run the client still reads a formation, an empty one.
Value noRun(const Player& player) {
    Value self = object({{"user_id", player.id()}, {"status", 0}, {"formation", object({{"captain", 0}})}});
    setSlots(self["formation"], {});
    return self;
}

const OnLoadAll load([](Player& player, Value& reply) {
    reply["brave_arena_self"] = hasRun(player) ? runOf(player)["self"] : noRun(player);
});

const Action generate("battle.brave_arena_generate_data", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.brave_arena");
    if (hasRun(player)) {
        const int allowed = config::number("brave_arena.reset_count");
        require(add(player.daily()["brave_arena_reset_count"]) <= allowed, Code::NotAllowed, "no resets left today");
    }
    Value& run = runOf(player) = object();
    freezeOwnSide(player, run);
    chooseOpponents(player, run);

    call.reply["self"] = run["self"];
    describeRun(run, call.reply);
    call.sendDaily("daily_info");
});

const Action getData("battle.brave_arena_get_data", [](Call& call) {
    Player& player = call.player();
    Value none = object();
    describeRun(hasRun(player) ? runOf(player) : none, call.reply);
});

const Action opponentCards("battle.brave_arena_get_opponent_card", [](Call& call) {
    Value& run = requireRun(call.player());
    const int stage = stageParameter(call);
    opponentOf(run, stage);
    call.reply["opponent_cards"] = run["opponent_cards"][key(stage)];
});

const Action updateFormation("battle.brave_arena_update_formation", [](Call& call) {
    Value& run = requireRun(call.player());
    arrangeRun(run, call.numbers("band"));
    call.reply["self"] = run["self"];
});

const Action setCaptain("battle.brave_arena_set_captain", [](Call& call) {
    Value& run = requireRun(call.player());
    arrangeRun(run, call.numbers("band"));
    const int captain = call.number("card_record_id", 1);
    require(isInFormation(run["self"]["formation"], captain), Code::BadRequest, "the captain is not in the band");
    run["self"]["formation"]["captain"] = captain;
    call.reply["self"] = run["self"];
});

const Action fight("battle.brave_arena_fight", [](Call& call) {
    Player& player = call.player();
    Value& run = requireRun(player);
    Value& opponent = opponentAt(call, run, READY, "that opponent is not to be fought now");
    const int stage = opponent["stage"].asInt();
    arrangeRun(run, call.numbers("band"));

    const battle::Team own = ownTeam(run);
    require(own.survivors() > 0, Code::NotAllowed, "nobody in the band can fight");
    battle::Outcome outcome =
        battle::fight(own, battle::opposing(player, opponentTeam(run, stage)), {.type = battle::Type::BraveArena});
    // A fight that runs out of rounds costs both sides everybody who took part in it.
    const bool isDraw = !outcome.won && outcome.attackers.survivors() > 0;

    Value fought = array();
    for (const battle::Fighter& fighter : outcome.attackers.fighters) {
        Value* card = ownCard(run, fighter.recordId);
        if (!card) continue;
        const bool tookPart = !isFallen(*card);
        wound(*card, isDraw && tookPart ? fighter.stats.hp : fighter.wounds);
        fought.append(*card);
    }
    for (Value& card : run["opponent_cards"][key(stage)])
        for (const battle::Fighter& fighter : outcome.defenders.fighters)
            if (card["card_record_id"].asInt() == fighter.recordId)
                wound(card, isDraw ? fighter.stats.hp : fighter.wounds);
    if (outcome.won) opponent["status"] = BEATEN;
    dismissFallen(run);
    player.countTask(Task::BraveArena);

    call.reply = object({{"battle", outcome.battle},
                         {"self", run["self"]},
                         {"self_cards", fought},
                         {"opponent", opponent},
                         {"opponent_cards", run["opponent_cards"][key(stage)]}});
});

const Action rewardReceive("battle.brave_arena_reward_receive", [](Call& call) {
    Player& player = call.player();
    Value& run = requireRun(player);
    Value& opponent = opponentAt(call, run, BEATEN, "that opponent is not beaten yet");
    const int stage = opponent["stage"].asInt();
    require(opponent["reward_received"].asInt() == 0, Code::NotAllowed, "that chest is empty");
    opponent["reward_received"] = 1;

    call.reply["rewards"] = grant(player, drawPack(CHEST_PACKS + stage));
    call.reply["opponent"] = opponent;
    call.reply["next_opponent"] = Value();
    if (stage < lastStage()) {
        Value& next = opponentOf(run, stage + 1);
        if (next["status"].asInt() == LOCKED) next["status"] = READY;
        call.reply["next_opponent"] = next;
    }
});

/// Leaves every living card of the run that share of its health short, as long fights would.
const Control wear("brave_arena_wounds", [](Call& call) {
    Value& run = requireRun(call.player());
    const int percent = call.number("percent", 0, 99);
    for (Value& card : run["cards"])
        if (!isFallen(card)) wound(card, card["hp_max"].asInt() * percent / 100);
    call.reply = object({{"self_cards", run["cards"]}});
});

}  // namespace
}  // namespace server

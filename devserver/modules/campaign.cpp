// A run through the waves of a stage. Every action may be sent twice, since a reply can be lost on its way and the
// game can be restarted: the second time it answers as before and changes nothing.
#include "devserver/Module.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Formation.h"
#include "devserver/game/Guide.h"
#include "devserver/game/Offers.h"
#include "devserver/game/Stages.h"
#include "devserver/game/Stats.h"

namespace server {
namespace {

/// A code at which the client reloads the account. With a mere notice it would ask the same again, for ever.
constexpr Code OUT_OF_STEP = Code::BadRequest;

constexpr int POINTS_FOR_A_FRIEND = 10;
constexpr int POINTS_FOR_A_STRANGER = 5;
constexpr int RANKING_LENGTH = 10;
// Turns fought rounds into a clear time. A run of 20 rounds makes 85 seconds, to which
// reportCampaignEnd adds some random hundredths.
constexpr double SECONDS_A_ROUND = 4.25;
enum TimeRating { ORDINARY_TIME = 0, PERSONAL_BEST = 1, SERVER_BEST = 2 };

/// Who stands by a new player in the very first fight. The client lets the one at position 2 arrive last.
struct Escort {
    int cardId;
    int position;
};
constexpr Escort ESCORTS[] = {{12130, 4}, {12220, 6}, {12450, 2}};

/// Null without a run. Its "record" is what the client reads; the loot counters there are as before the last wave,
/// whose drops the client adds itself as the enemies fall.
Value& runOf(Player& player) {
    return player.state("run");
}

// Hands out a copy, and an empty object when no run is under way, so the client gets an object in
// both cases.
Value recordOf(Player& player) {
    return runOf(player).isNull() ? object() : runOf(player)["record"];
}

const Row& stageOf(const Value& run) {
    return tables::stage(run["record"]["campaign"].asInt(), run["record"]["stage"].asInt());
}

std::vector<int> wavesOf(const Row& stage) {
    return stage.numbers("legions", ';');
}

// Waves count from 0, so this is also the index into wavesOf.
int waveOf(const Value& run) {
    return run["record"]["enemy"].asInt();
}

bool isLost(const Value& run) {
    return run["record"]["is_lost"].asInt() != 0;
}

// With three legions the last wave is number 2, since 2 + 1 equals the count.
bool isOnLastWave(const Value& run) {
    return waveOf(run) + 1 == std::ssize(wavesOf(stageOf(run)));
}

// Rebuilds the drops from the triples of type, value and amount that fightWave appends. Both
// places must keep that order.
Rewards lootOf(const Value& run) {
    Rewards loot;
    for (const Value& drop : run["loot"])
        loot.push_back({static_cast<Reward::Type>(drop[0].asInt()), drop[1].asInt(), drop[2].asInt()});
    return loot;
}

// Writes the totals of the loot gathered so far into the record. An item counts as one drop
// whatever its amount, anything else by its value: two drops of 300 coins give "coin" 600, while
// one prop drop of amount 3 gives "props" 1. Kinds that never dropped come out as 0.
void countLoot(Value& run) {
    std::map<Reward::Type, int> sums;
    for (const Reward& drop : lootOf(run)) sums[drop.type] += drop.isItem() ? 1 : drop.value;
    merge(run["record"], object({{"coin", sums[Reward::Coin]},
                                 {"cards", sums[Reward::Card]},
                                 {"equips", sums[Reward::Equip]},
                                 {"props", sums[Reward::Prop]}}));
}

// ---- Fighting ----

void takeOrder(Call& call) {
    // The order is stored in the player's own formation, from which heroesOf builds the team, so
    // this has to run before fightWave.
    Value& formation = call.player().formation();
    arrange(call.player(), formation, call.numbers("band"));
    // A position of -1 becomes 0, which heroesOf takes to mean that the helper stays out of the
    // fight.
    formation["friend_pos"] = std::max(call.number("fpos", -1, SLOT_COUNT), 0);
}

/// A buff is "kind,amount" in hundredths of a percent. Odd kinds raise and even ones lower healing, life and damage.
void applyBuffs(battle::Team& heroes, const Row& stage) {
    constexpr double WHOLE = 10000;
    for (const std::string& entry : split(stage.text("stage_buff"), ';')) {
        const auto buff = splitNumbers(entry);
        // Skips entries without both numbers, which also lets a stage with an empty buff column
        // pass unchanged.
        if (buff.size() < 2) continue;
        const int kind = buff[0];
        // The sign comes from the kind: "3,2000" multiplies life by 1.2, and "4,2000" by 0.8.
        // Healing is different, as the amount is added to it unscaled.
        const int amount = kind % 2 ? buff[1] : -buff[1];
        for (battle::Fighter& hero : heroes.fighters) {
            if (kind == 1 || kind == 2) hero.stats.healing += amount;
            if (kind == 3 || kind == 4) hero.stats.hp *= 1 + amount / WHOLE;
            if (kind == 5 || kind == 6) hero.stats.damage *= 1 + amount / WHOLE;
        }
    }
}

// Builds the team afresh from the formation, the helper, the escorts and the run's condition.
// Besides the fights, resurrect and wound use it to learn how the heroes stand between two waves.
battle::Team heroesOf(Player& player, const Value& run) {
    battle::Team heroes = battle::playerTeam(player);
    const int position = player.formation()["friend_pos"].asInt();
    // The helper joins only if the player exists, a position was given and no own hero stands
    // there. It is the helper's present captain that comes, read anew for each wave.
    if (auto helper = Player::find(run["helper"].asInt()); helper && position != 0 && !heroes.at(position)) {
        const Value& captain = helper->cards().at(helper->formation()["captain"].asInt());
        heroes.fighters.push_back(battle::heroFighter(*helper, captain, position));
    }
    // Only the first opening stage has escorts. They fight at level 1 and leave out places that
    // are already taken.
    if (const Row& stage = stageOf(run); stage["type"] == OPENING_STAGE && stage["stage"] == 1) {
        for (const auto& [cardId, place] : ESCORTS)
            if (!heroes.at(place)) heroes.fighters.push_back(battle::cardFighter(cardId, 1, place));
    }
    // Buffs come after the helper and the escorts have joined, so they reach them too. The
    // condition is restored last because it was taken from a team that already had its buffs.
    applyBuffs(heroes, stageOf(run));
    battle::restore(heroes, run["condition"]);
    return heroes;
}

/// Each wave carries its share of the coins, and the last one the items.
battle::Team enemiesOf(Player& player, const Value& run) {
    const Row& stage = stageOf(run);
    const auto waves = wavesOf(stage);
    // The division drops the remainder, and the last wave makes up for it: 1000 coins over three
    // waves are 333, 333 and 1000 - 333 * 2 = 334. A stage with a single wave gives all its coins
    // at once.
    const int share = stage["coin"] / std::ssize(waves);
    Rewards loot = isOnLastWave(run) ? drawLoot(player, stage) : Rewards{};
    loot.push_back(Reward::coin(isOnLastWave(run) ? stage["coin"] - share * waveOf(run) : share));

    battle::Team enemies = battle::legionTeam(waves.at(waveOf(run)));
    enemies.carry(loot);
    return enemies;
}

// Fights one wave and stores all that later calls need. The wave number is set first because
// enemiesOf reads it from the run, and the loot is counted before this wave's drops are appended,
// which keeps the record one wave behind as the client expects.
void fightWave(Player& player, Value& run, int wave) {
    run["record"]["enemy"] = wave;
    countLoot(run);
    const battle::Team heroes = heroesOf(player, run);
    const battle::Outcome outcome = battle::fight(heroes, battle::opposing(player, enemiesOf(player, run)));

    run["record"]["is_lost"] = outcome.won ? 0 : 1;
    run["battle"] = outcome.battle;
    // The heroes' state after the fight goes into the run, and heroesOf restores it for the next
    // wave.
    run["condition"] = battle::condition(outcome.attackers);
    add(run["rounds"], outcome.rounds);
    // Adds only those who fell in this wave: five standing before and three after add 2, and a
    // next wave without losses adds 0. A hero who is resurrected and falls again counts twice.
    // ratingOf uses the sum.
    add(run["fallen"], heroes.survivors() - outcome.attackers.survivors());
    for (const Reward& drop : outcome.loot) run["loot"].append(array({drop.type, drop.value, drop.amount}));
    if (!outcome.won) OnRunLost::run(player);
    // Drops the entry of an earlier wave before the hooks get the run, so sendWave passes on only
    // what stands there after this fight.
    run.removeMember("worldboss");
    OnWaveFought::run(player, stageOf(run), outcome.won, run);
}

// Reads only what is stored and fights nothing, which is why a repeated request gets the very same
// battle again.
void sendWave(Call& call) {
    call.reply["campaign"] = recordOf(call.player());
    call.reply["battle"] = runOf(call.player())["battle"];
    if (runOf(call.player()).isMember("worldboss")) call.reply["worldboss"] = runOf(call.player())["worldboss"];
}

/// The guide has the player choose stage 1-2, but leads on to the shop only after the opening's second stage.
const Row& stageFoughtFor(Player& player, const Row& chosen) {
    const bool isGuided = (player.achievements()["newbie_flag"].asInt64() & SECOND_FIGHT_DONE) == 0;
    return isGuided && chosen["campaign"] == 1 && chosen["stage"] == 2 ? tables::stage(OPENING_CAMPAIGN, 2) : chosen;
}

/// The captain borrowed for the fight is a friend's or one of those offered.
const Guard offeredHelper("campaign.start", helperOfferedIn("f"));

const Action start("campaign.start", [](Call& call) {
    Player& player = call.player();
    const Row& chosen = tables::stage(call.number("c"), call.number("s"));
    // The type is checked against the stage the player chose, as are the entry conditions and the
    // energy below. Only the fight itself takes place on the stage that stageFoughtFor returns.
    require(chosen["type"] == call.number("t"), Code::BadRequest, "the stage is of another type");
    const Row& stage = stageFoughtFor(player, chosen);
    Value& run = runOf(player);
    // A run of the same stage still at wave 0 means the request is a repeat, so nothing is charged
    // or fought again. In any other case a new run replaces the old one, whose loot is then never
    // paid. The stages are compared by address, which relies on tables::stage returning the same
    // row object for the same stage.
    if (run.isNull() || &stageOf(run) != &stage || waveOf(run) != 0) {
        requirePlayable(player, chosen);
        require(call.number("f") != player.id(), Code::BadRequest, "nobody helps himself");
        charge(player, Reward::energy(chosen["energy"]));
        takeOrder(call);
        // The answer kept here belongs to the commit of an earlier run and must not outlive the
        // start of a new one.
        player.state("last_commit") = Value();
        run = object({{"helper", call.number("f")},
                      {"record", object({{"campaign", stage["campaign"]},
                                         {"stage", stage["stage"]},
                                         {"elite", stage["type"] == ELITE_STAGE ? 1 : 0},
                                         {"num_of_resurrection", 0}})}});
        fightWave(player, run, 0);
    }
    sendWave(call);
});

const Action next("campaign.next", [](Call& call) {
    Value& run = runOf(call.player());
    require(!run.isNull(), OUT_OF_STEP, "there is no run");
    // With the run at wave 1, "e" = 1 sends that wave again, 2 fights the next one if there is one
    // and the run is not lost, and 3 is refused.
    if (const int wave = call.number("e"); wave != waveOf(run)) {
        require(wave == waveOf(run) + 1 && !isLost(run) && !isOnLastWave(run), OUT_OF_STEP, "not the next wave");
        takeOrder(call);
        fightWave(call.player(), run, wave);
    }
    sendWave(call);
});

const Action resurrect("campaign.resurrect", [](Call& call) {
    Player& player = call.player();
    Value& run = runOf(player);
    require(!run.isNull() && !isLost(run), Code::NotAllowed, "there is no run to go on with");
    const int recordId = call.number("r", 1);
    const auto fighters = heroesOf(player, run).fighters;
    const auto hero = std::find_if(fighters.begin(), fighters.end(), [&](auto& it) { return it.recordId == recordId; });
    require(hero != fighters.end(), Code::BadRequest, "the card is not in the team");
    // A hero who is already alive costs nothing, so a repeated request falls through to the same
    // kind of answer without a second charge.
    if (!hero->isAlive()) {
        const int count = add(run["record"]["num_of_resurrection"]);
        // The price is the count times the configured cost, so it rises with every resurrection in
        // the run.
        charge(player, Reward::coin(count * config::number("battle.resurrect_cost")));
        // No wounds means full health when heroesOf next restores the condition.
        run["condition"]["wounds"][key(recordId)] = 0;
    }
    // The client has seen the last wave by now, and its drops.
    Value seen = run;
    // Counts on a copy, because the counters in the stored run must stay one wave behind.
    countLoot(seen);
    call.reply["campaign"] = seen["record"];
    call.reply["coin"] = balance(player, Reward::Coin);
});

// ---- The fastest clears of each campaign's last stage ----

/// The players' own records by user id.
Value& timesOf(int campaign) {
    return store::document("stage_times", campaign);
}

Value rankingOf(int campaign) {
    // Works on copies, so the rank, name and random id merged in below never reach the stored
    // records. The stable sort leaves equal times in their stored order.
    std::vector<Value> records(timesOf(campaign).begin(), timesOf(campaign).end());
    std::stable_sort(records.begin(), records.end(), [](const Value& a, const Value& b) {
        return a["min_time"].asDouble() < b["min_time"].asDouble();
    });
    Value ranking = array();
    for (Value& record : records) {
        if (ranking.size() == RANKING_LENGTH) break;
        const Player holder = Player::withId(record["user_id"].asInt());
        merge(record, object({{"rank", ranking.size() + 1},
                              {"name", holder.nickname()},
                              {"random_id", holder.profile()["random_id"]}}));
        ranking.append(record);
    }
    return ranking;
}

// Keeps a time only if it beats the player's own; an equal one changes nothing. The new record is
// stored before the ranking is read, so the ranking has at least one entry and already includes
// this time.
TimeRating recordTime(Player& player, int campaign, double seconds) {
    Value& own = timesOf(campaign)[key(player.id())];
    if (!own.isNull() && own["min_time"].asDouble() <= seconds) return ORDINARY_TIME;
    own = object({{"campaign_id", campaign}, {"user_id", player.id()}, {"min_time", seconds}, {"time_stamp", now()}});
    return rankingOf(campaign)[0]["user_id"].asInt() == player.id() ? SERVER_BEST : PERSONAL_BEST;
}

const Action getStageRanks("battle.get_stage_ranks", [](Call& call) {
    const int campaign = tables::row("campaign_configs WHERE campaign_id = ?", call.number("c"))["campaign_id"];
    call.reply["ranks"] = rankingOf(campaign);
    // Uses get with a default, since indexing would insert an empty entry for a player without a
    // time, which rankingOf and stampOf would then count.
    call.reply["self_record"] = timesOf(campaign).get(key(call.player().id()), Value());
});

const OnPopulate setResidentsTimes([] {
    for (Player& resident : Player::all()) {
        // Residents get a time only in campaigns whose minimum level is at most half their own.
        for (const Row& campaign :
             tables::rows("campaign_configs WHERE type IN (1, 2, 10) AND min_level * 2 <= ?", resident.level())) {
            const int lead = resident.level() - campaign["min_level"];
            // A higher level makes for a faster time, and the id spreads equals apart. A resident
            // of level 30 with id 7, in a campaign from level 10, gets 75.5 - 20 * 0.87 + 2 * 1.31
            // = 60.72 seconds.
            recordTime(resident, campaign["campaign_id"], 75.5 - lead * 0.87 + resident.id() % 5 * 1.31);
        }
    }
});

// ---- The end of a run ----

int ratingOf(const Value& run) {
    const int fallen = run["fallen"].asInt();
    // One fallen hero gives RATING_A, two give the value after it, and so on up to RATING_C, where
    // it stops.
    return fallen == 0 ? BEST_RATING : std::min<int>(RATING_A + fallen - 1, RATING_C);
}

// True if the campaign has no stage with a higher number. Activity and opening stages never count
// as an end, so payVictory records no times for them.
bool endsCampaign(const Row& stage) {
    return stage["type"] != ACTIVITY_STAGE && stage["type"] != OPENING_STAGE &&
           !tables::find("stage_configs WHERE campaign = ? AND stage > ?", stage["campaign"], stage["stage"]);
}

/// How many have cleared the campaign, the player included, and how many have not, plus one.
Value stampOf(int campaign) {
    // With 40 players of whom 12 have a time, this gives 12 and 40 - 12 + 1 = 29.
    const int ahead = timesOf(campaign).size();
    return object({{"passNum", ahead}, {"passOneCampaignNum", int(Player::all().size()) - ahead + 1}});
}

void reportCampaignEnd(Call& call, const Value& run, const Row& stage) {
    const int campaign = stage["campaign"];
    const double seconds = run["rounds"].asInt() * SECONDS_A_ROUND + chance().below(100) / 100.0;
    const TimeRating rating = recordTime(call.player(), campaign, seconds);
    call.reply["stage_time"] = object({{"total_time", seconds}, {"time_rating", rating}});
    call.reply["stage_ranks"] = rankingOf(campaign);
    call.reply["self_record"] = timesOf(campaign)[key(call.player().id())];
    // The stamps go out on the first clear only. This works because payVictory calls here before
    // it marks the stage as cleared.
    if (!call.player().hasCleared(campaign, stage["stage"])) call.reply["stamps"] = stampOf(campaign);
}

void thankHelper(Call& call, const Value& run) {
    // A run without a helper to be found ends here, with no points and no "friend" in the answer.
    auto helper = Player::find(run["helper"].asInt());
    if (!helper) return;
    const bool isFriend = contains(call.player().state("friends"), helper->id());
    grant(call.player(), Reward{Reward::FriendPoint, isFriend ? POINTS_FOR_A_FRIEND : POINTS_FOR_A_STRANGER});
    call.reply["friend"] = helper->describe();
}

void payVictory(Call& call, const Value& run) {
    Player& player = call.player();
    const Row& stage = stageOf(run);
    // Must stay ahead of clearStage, after which hasCleared would hold even on a first clear.
    if (endsCampaign(stage)) reportCampaignEnd(call, run, stage);
    player.clearStage(stage["campaign"], stage["stage"], ratingOf(run));
    countWin(player, stage);
    thankHelper(call, run);
    growPartners(player, player.formation());

    const int bonusExp = vipBonus(player, stage["exp"]);
    const int bonusCoin = vipBonus(player, stage["coin"]);
    merge(
        call.reply,
        object({{"exp", stage["exp"]}, {"vip_exp", bonusExp}, {"vip_coin", bonusCoin}, {"new_rating", ratingOf(run)}}));
    // The list names only the drops gathered in the waves, among them the stage's coins. The
    // experience and the VIP bonus are granted separately below, and the client learns of them
    // through the figures merged above.
    call.reply["rewards"] = grant(player, lootOf(run));
    grant(player, Rewards{Reward::coin(bonusCoin), {Reward::Exp, stage["exp"] + bonusExp}});
}

// Looks the rating up under a key such as "3-5" and then by stage type. A stage never rated gives
// 0.
int bestRating(Player& player, const Row& stage) {
    const Value& ratings = player.ratings();
    return ratings[key(stage["campaign"]) + "-" + key(stage["stage"])][key(stage["type"])].asInt();
}

const Action commit("campaign.commit", [](Call& call) {
    Player& player = call.player();
    Value& answer = player.state("last_commit");
    // Takes the run out of the state before anything is paid. A second commit therefore finds no
    // run, skips this block and gets the stored answer, so the rewards are paid once.
    if (const Value run = std::exchange(runOf(player), Value()); !run.isNull()) {
        // Winning the current wave is not enough: it has to be the last one, and the player must
        // not have quit.
        const bool isWon = !call.flag("isManualQuit") && !isLost(run) && isOnLastWave(run);
        if (isWon) payVictory(call, run);
        if (stageOf(run)["type"] == LEGEND_STAGE) OnLegendDuelEnd::run(player, isWon, call.reply);
        // Read after payVictory, so the rating of this run is already taken into account.
        call.reply["rating"] = bestRating(player, stageOf(run));
        call.reply["campaign"] = object();
        answer = call.reply;
    }
    require(!answer.isNull(), OUT_OF_STEP, "there is no run");
    call.reply = answer;
    // Partners, user and daily data are added after the answer was stored, so a repeated commit
    // sends their present state and not an old copy.
    call.reply["partners"] = player.partners();
    call.sendUser();
    call.sendDaily();
});

const Action getOngoing("campaign.get_ongoing", [](Call& call) { call.reply["campaign"] = recordOf(call.player()); });

// Sends the run along with the account, so that a restarted client can pick it up where it
// stopped.
const OnLoadAll loadRun([](Player& player, Value& reply) { reply["campaign"] = recordOf(player); });

const Action getActivities("campaign.get_activities", [](Call& call) {
    call.reply["activities"] = array();
    for (const Row& campaign : tables::rows("campaign_configs WHERE type = ?", ACTIVITY_STAGE)) {
        const auto window = activityWindow(campaign["campaign_id"]);
        // An activity that has no time window at present is left out of the list.
        if (!window) continue;
        call.reply["activities"].append(object({{"campaign_id", campaign["campaign_id"]},
                                                {"start_time", window->start},
                                                {"end_time", window->end},
                                                {"is_open_forever", window->isForever}}));
    }
});

/// Makes the stage "c", "s" the next one to play of its line, forwards or backwards.
const Control moveTo("campaign_progress", [](Call& call) {
    const Row& stage = tables::stage(call.number("c"), call.number("s"));
    const std::string line = stage["type"] == ELITE_STAGE ? "_elite" : stage["type"] == HERO_STAGE ? "_hero" : "";
    Player& player = call.player();
    player.profile()["campaign" + line] = stage["campaign"];
    player.profile()["stage" + line] = stage["stage"];
    player.achievements()["campaign" + line] = stage["campaign"] - 1;
    // Pairs compare by campaign first and stage second: from 3-2 on, this covers 3-5 and 4-1 but
    // not 2-9. Their ratings go, so that these stages count as not yet rated.
    for (const Row& ahead : tables::rows("stage_configs WHERE type = ? AND (campaign, stage) >= (?, ?)", stage["type"],
                                         stage["campaign"], stage["stage"]))
        player.ratings().removeMember(key(ahead["campaign"]) + "-" + key(ahead["stage"]));
});

/// Leaves each hero of the run under way with only "left" percent of its health, for the waves still to come.
const Control wound("wound", [](Call& call) {
    Player& player = call.player();
    Value& run = runOf(player);
    require(!run.isNull(), OUT_OF_STEP, "there is no run");
    const int left = call.number("left", 0, 100);
    for (const battle::Fighter& hero : heroesOf(player, run).fighters) {
        // Wounds are stored by record id, so a fighter without one has no place to keep them.
        if (hero.recordId == 0) continue;
        // Wounds are the health lost, not what is left: 800 health with "left" 25 makes 800 - 200
        // = 600. The larger value wins, so this never heals a hero.
        const int wounds = std::max(hero.wounds, hero.stats.hp - hero.stats.hp * left / 100);
        run["condition"]["wounds"][key(hero.recordId)] = wounds;
    }
});

}  // namespace
}  // namespace server

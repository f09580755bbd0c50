// The cards duel: five dealt cards against five, one pair a round, best of five. The record is state("cards_duel"),
// kept exactly as the client reads it; the last round's battle is kept beside it, in state("cards_duel_fight"), so
// that a client that comes back asks for that round again and sees the same fight.
//
//   "status"         0 none, 1 dealt, 2 under way, 3 won and 4 lost before the commit, 5 won with a chest to take
//   "round_results"  "a-d" (both slots from 1) -> 1 when the attacker won that round, else 2
//   "paid"           the cash that this duel cost, handed back when it is won
//
// The seven chests that winners choose from are shared by every player: store::document("duel_chests"). Whoever comes
// first picks from seven; once all are taken, seven new ones are laid out.

#include <algorithm>

#include "devserver/Module.h"
#include "devserver/battle/Battle.h"
#include "devserver/game/Guide.h"

namespace server {
namespace {

enum Status { NONE = 0, DEALT = 1, UNDER_WAY = 2, WON = 3, LOST = 4, CHEST = 5 };
enum RoundResult { ROUND_WON = 1, ROUND_LOST = 2 };

constexpr int CARDS = 5;
constexpr int WINS_NEEDED = 3;
constexpr int CHESTS = 7;
/// The attacker slot of a round whose time ran out: the server chooses.
constexpr int NO_CHOICE = 66;
/// Both fighters stand in the middle of their front rows.
constexpr int FIGHT_POSITION = 2;
/// A hand: one purple card, two blue and two green, each at its top level.
constexpr int HAND_STARS[CARDS] = {4, 3, 3, 2, 2};

constexpr const char* WON_REWARDS = "coin,20000;exp,200";
constexpr const char* LOST_REWARDS = "coin,5000;exp,50";
/// The seven chests of a new pool.
constexpr const char* CHEST_POOL[CHESTS] = {"rm,4", "cash,50", "coin,30000", "p,106,2", "re,3", "p,721,1", "rm,3"};

Value& duelOf(Player& player) {
    Value& duel = player.state("cards_duel");
    if (!duel.isObject()) duel = object({{"status", NONE}});
    return duel;
}

int statusOf(Player& player) {
    return duelOf(player)["status"].asInt();
}

/// What the client reads: the record without the server's own bookkeeping.
Value describe(Player& player) {
    Value duel = duelOf(player);
    duel.removeMember("paid");
    if (!duel.isMember("round_results")) duel["round_results"] = object();
    return duel;
}

Value hand(Player& player, const char* side) {
    // A hand that a test has laid out comes first.
    Value& laid = player.state("cards_duel_hand");
    if (laid.isMember(side)) {
        Value cards = laid[side];
        laid.removeMember(side);
        return cards;
    }
    Value cards = array();
    for (const int star : HAND_STARS) {
        const Rows& candidates = tables::rows("main_specs WHERE type = 1 AND is_show = 1 AND star = ?", star);
        cards.append(chance().pick(candidates)["card_id"]);
    }
    return cards;
}

int freeDuels() {
    return config::number("5cards_duel_free_times");
}

int dailyDuels() {
    return freeDuels() + config::number("5cards_duel_charge_times");
}

/// The price of the duel after `played` of today's: the free ones cost nothing, the paid ones follow the price list,
/// whose last price serves for the rest.
int priceOf(int played) {
    if (played < freeDuels()) return 0;
    return config::price("5cards_duel_charge_cost", played - freeDuels());
}

int cashOf(Player& player) {
    return player.profile()["cash"].asInt();
}

std::string roundKey(int attacker, int defender) {
    return key(attacker + 1) + "-" + key(defender + 1);
}

bool hasPlayed(const Value& duel, int slot, bool attacking) {
    for (const std::string& round : duel["round_results"].getMemberNames()) {
        const auto slots = split(round, '-');
        if (slots.size() == 2 && toNumber(slots[attacking ? 0 : 1]) == slot + 1) return true;
    }
    return false;
}

std::vector<int> unplayed(const Value& duel, bool attacking) {
    std::vector<int> slots;
    for (int slot = 0; slot < CARDS; ++slot)
        if (!hasPlayed(duel, slot, attacking)) slots.push_back(slot);
    return slots;
}

int winsOf(const Value& duel, RoundResult side) {
    int wins = 0;
    for (const Value& result : duel["round_results"]) wins += result.asInt() == side;
    return wins;
}

battle::Team single(int cardId) {
    const int level = tables::card(cardId)["max_level"];
    return battle::Team{.fighters = {battle::cardFighter(cardId, level, FIGHT_POSITION)}};
}

/// Fights the round of these two slots, and notes its result.
void fightRound(Player& player, int attacker, int defender, int round) {
    Value& duel = duelOf(player);
    const battle::Outcome outcome =
        battle::fight(single(duel["attackers"][attacker].asInt()), single(duel["defenders"][defender].asInt()),
                      {.type = battle::Type::CardsDuel});
    duel["round_results"][roundKey(attacker, defender)] = outcome.won ? ROUND_WON : ROUND_LOST;
    duel["atk_legion"] = attacker;
    duel["def_legion"] = defender;
    duel["cur_round"] = round;
    duel["status"] = winsOf(duel, ROUND_WON) >= WINS_NEEDED    ? WON
                     : winsOf(duel, ROUND_LOST) >= WINS_NEEDED ? LOST
                                                               : UNDER_WAY;
    player.state("cards_duel_fight") = object({{"round", round}, {"battle", outcome.battle}});
}

/// Ends a decided duel: a win hands back what it cost and leaves a chest to take. The client counts only the things
/// of such a reward list and the cash it is told, so the coins and experience reach it with the whole profile.
Value settle(Player& player, bool won) {
    Value& duel = duelOf(player);
    Rewards pay = parseRewards(won ? WON_REWARDS : LOST_REWARDS);
    // A victory also brings a guiding stone, the fairyland's ticket, as the stable's shortage alert promises.
    if (won) pay.push_back(Reward::prop(config::number("id.prop.fairyland_transfer_stone_id")));
    const Value rewards = grant(player, pay);
    if (won) add(player.profile()["cash"], duel["paid"].asInt());
    duel["status"] = won ? CHEST : NONE;
    player.push("user");
    return rewards;
}

// ---- The chests ----

Value& chestsOf() {
    Value& chests = store::document("duel_chests");
    if (!chests.isMember("rewards") || chests["taken"].size() >= CHESTS) {
        chests["rewards"] = array();
        for (const char* chest : CHEST_POOL) chests["rewards"].append(preview(parseRewards(chest))[0]);
        chests["taken"] = array();
    }
    return chests;
}

void describeChests(Value& reply, const std::string& rewardsName) {
    const Value& chests = chestsOf();
    reply["frags_received"] = chests["taken"];
    reply[rewardsName] = chests["rewards"];
}

/// The reward of a chest as a grant, with the record that the preview stands for.
Reward rewardOf(const Value& chest) {
    return Reward{Reward::Type(chest["type"].asInt()), chest["value"].asInt(), std::max(chest["amount"].asInt(), 1)};
}

bool matches(const Value& chest, const Call& call) {
    return chest["type"].asInt() == call.number("t") && chest["value"].asInt() == call.number("v") &&
           std::max(chest["amount"].asInt(), 1) == std::max(call.number("a"), 1);
}

// ---- The actions ----

const Action start("user.start_cards_duel", [](Call& call) {
    Player& player = call.player();
    player.requireOpen("open_stage.5cards_duel");
    require(statusOf(player) == NONE || statusOf(player) == CHEST, Code::NotAllowed, "a duel is under way");
    Value& daily = player.daily();
    const int played = daily["duel_count"].asInt();
    require(played < dailyDuels(), Code::NotAllowed, "no duel left today");
    const int price = priceOf(played);
    if (price > 0) charge(player, Reward::cash(price));

    player.state("cards_duel") = object({{"attackers", hand(player, "attackers")},
                                         {"defenders", hand(player, "defenders")},
                                         {"round_results", object()},
                                         {"atk_legion", 0},
                                         {"def_legion", 0},
                                         {"cur_round", 0},
                                         {"status", DEALT},
                                         {"paid", price}});
    player.state("cards_duel_fight") = Value();
    daily["duel_count"] = played + 1;
    player.countTask(Task::CardsDuel);
    finishGuideStep(player, GuideStep::DuelEntry);

    call.reply["cards_duel"] = describe(player);
    call.reply["duel_count"] = played + 1;
    call.reply["user_cash"] = cashOf(player);
    call.sendDaily();
});

const Action duel("battle.duel", [](Call& call) {
    Player& player = call.player();
    Value& record = duelOf(player);
    const int status = statusOf(player);
    const int round = call.number("r", 1, CARDS);
    const Value& last = player.state("cards_duel_fight");

    // The last round once more, for a client that did not see it.
    if (!last.isNull() && last["round"].asInt() == round && round == record["cur_round"].asInt()) {
        call.reply["battle"] = last["battle"];
    } else {
        require(status == DEALT || status == UNDER_WAY, Code::NotAllowed, "no round to fight");
        require(round == record["cur_round"].asInt() + 1, Code::BadRequest, "not the next round");
        const int defender = call.number("d", 0, CARDS - 1);
        require(!hasPlayed(record, defender, false), Code::BadRequest, "that defender has fought");
        int attacker = call.number("a", 0, NO_CHOICE);
        if (attacker == NO_CHOICE) {
            attacker = chance().pick(unplayed(record, true));
        } else {
            require(attacker < CARDS && !hasPlayed(record, attacker, true), Code::BadRequest, "not a free attacker");
        }
        fightRound(player, attacker, defender, round);
        // The scene's guide goes with the first round only.
        finishGuideStep(player, GuideStep::Duel);
        call.reply["battle"] = player.state("cards_duel_fight")["battle"];
    }
    call.reply["duel"] = describe(player);
});

const Action commit("user.commit_duel_result", [](Call& call) {
    Player& player = call.player();
    const int status = statusOf(player);
    require(status == WON || status == LOST, Code::NotAllowed, "the duel is not decided");
    call.reply["rewards"] = settle(player, status == WON);
    call.reply["cards_duel"] = describe(player);
    call.reply["user_cash"] = cashOf(player);
    call.sendUser();
});

/// Giving up loses the duel and earns nothing; a duel already won stays won.
const Action leave("user.leave_duel", [](Call& call) {
    Player& player = call.player();
    const int status = statusOf(player);
    require(status >= DEALT && status <= LOST, Code::NotAllowed, "no duel to leave");
    if (status == WON) {
        call.reply["rewards"] = settle(player, true);
    } else {
        duelOf(player)["status"] = NONE;
        call.reply["rewards"] = array();
    }
    call.reply["cards_duel"] = describe(player);
    call.sendUser();
});

const Action frags("user.get_duel_frags", [](Call& call) {
    require(statusOf(call.player()) == CHEST, Code::NotAllowed, "no chest to choose");
    describeChests(call.reply, "rewards");
});

/// Position 0 is a choice that ran out of time: the server takes any chest that is left.
const Action receive("user.receive_duel_reward", [](Call& call) {
    Player& player = call.player();
    require(statusOf(player) == CHEST, Code::NotAllowed, "no chest to choose");
    int position = call.number("p", 0, CHESTS);
    Value& chests = chestsOf();
    bool isGone = false;
    if (position == 0) {
        std::vector<int> left;
        for (int chest = 1; chest <= CHESTS; ++chest)
            if (!contains(chests["taken"], chest)) left.push_back(chest);
        position = chance().pick(left);
    } else {
        isGone = contains(chests["taken"], position) || !matches(chests["rewards"][position - 1], call);
    }

    if (!isGone) {
        call.reply["rewards"] = grant(player, rewardOf(chests["rewards"][position - 1]));
        chests["taken"].append(position);
        duelOf(player)["status"] = NONE;
        call.sendUser();
    }
    call.reply["has_received"] = isGone;
    describeChests(call.reply, "rewards_show");
});

const OnLoadAll load([](Player& player, Value& reply) { reply["cards_duel"] = describe(player); });

/// Puts the record into a state such as a won duel, {"status": 5}, for what is slow to reach by play.
const Control set("cards_duel", [](Call& call) {
    Value patch = call.parameters();
    patch.removeMember("user_id");
    merge(duelOf(call.player()), patch);
});

/// Lays out the next duel's hands: {"attackers": [five card ids], "defenders": [...]}.
const Control deal("cards_duel_hand", [](Call& call) {
    Value& laid = call.player().state("cards_duel_hand");
    for (const char* side : {"attackers", "defenders"}) {
        const Value& cards = call.parameters()[side];
        require(cards.isArray() && cards.size() == CARDS, Code::BadRequest, "a hand has five cards");
        for (const Value& card : cards) tables::card(card.asInt());
        laid[side] = cards;
    }
});

}  // namespace
}  // namespace server

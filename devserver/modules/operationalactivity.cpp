// The operational activities of 72-activities.sql, the welfare offers, the diamond boxes, the invitations and the
// share. A player's progress in an activity is state("activities")[type], kept for the run that it belongs to.

#include "devserver/Module.h"
#include "devserver/accounts/Account.h"
#include "devserver/core/Settings.h"

#include <algorithm>
#include <optional>

namespace server {
namespace {

enum Type {
    FIRST_RECHARGE = 1,
    TOTAL_DEPOSIT = 2,
    DAILY_DEPOSIT = 3,
    CONTINUOUS_DEPOSIT = 4,
    DAILY_TOTAL_DEPOSIT = 5,
    FIRST_BUY = 6,
    TOTAL_SPENDING = 11,
    DAILY_SPENDING = 12,
    ITEM_SALE = 13,
    DAILY_TOTAL_SPENDING = 14,
    DIAMOND_BOX = 31,
};

constexpr int TYPES[] = {FIRST_RECHARGE, TOTAL_DEPOSIT,  DAILY_DEPOSIT,  CONTINUOUS_DEPOSIT, DAILY_TOTAL_DEPOSIT,
                         FIRST_BUY,      TOTAL_SPENDING, DAILY_SPENDING, ITEM_SALE,          DAILY_TOTAL_SPENDING,
                         DIAMOND_BOX};
constexpr int BOXES = 5;
/// A box holds this share of its turn's price, in percent; the shares are dealt out at random.
constexpr int BOX_SHARES[BOXES] = {60, 80, 120, 160, 250};
/// The invitation packs, named by the friends that earn them, and the number of their configuration keys.
constexpr std::pair<int, int> INVITE_TIERS[] = {{1, 1}, {3, 2}, {5, 3}, {10, 4}};

struct Run {
    Time start;
    Time end;
};

/// The run of a row that holds `at`; nothing between runs.
std::optional<Run> runOf(const Row& row, Time at = now()) {
    Time start = row["start_time"];
    Time end = row["end_time"];
    if (const Time cycle = row["cycle"]; cycle > 0 && at >= start) {
        const Time runs = (at - start) / cycle;
        start += runs * cycle;
        end += runs * cycle;
    }
    if (at < start || at >= end) return std::nullopt;
    return Run{start, end};
}

const Rows& tiersOf(int type) {
    return tables::rows("operational_activity_configs WHERE type = ? ORDER BY expect", type);
}

std::optional<Run> runOf(int type) {
    const Rows& tiers = tiersOf(type);
    return tiers.empty() ? std::nullopt : runOf(tiers.front());
}

bool isDaily(int type) {
    return type == DAILY_DEPOSIT || type == DAILY_TOTAL_DEPOSIT || type == DAILY_SPENDING ||
           type == DAILY_TOTAL_SPENDING;
}

/// The end of what the page counts down to: the day's for a daily activity.
Time countingEnd(int type, const Run& run) {
    return isDaily(type) ? std::min(run.end, startOfDay() + DAY) : run.end;
}

/// The player's record of the running run, begun afresh with a new run and, for a daily activity, each day.
Value& recordOf(Player& player, int type, const Run& run) {
    Value& record = player.state("activities")[key(type)];
    if (record["run"].asInt64() != run.start) record = object({{"run", Value::Int64(run.start)}});
    if (isDaily(type) && record["day"].asInt() != today()) {
        record["day"] = today();
        record["total"] = 0;
        record["received"] = array();
    }
    if (!record.isMember("received")) record["received"] = array();
    if (!record.isMember("context")) record["context"] = object();
    return record;
}

bool hasReceived(const Value& record, int expect) {
    const Value& received = record["received"];
    return std::find(received.begin(), received.end(), Value(expect)) != received.end();
}

int countOf(const Value& record, int expect) {
    return record["context"].get(key(expect), 0).asInt();
}

bool isClaimable(int type, const Value& record, int expect) {
    switch (type) {
        case FIRST_RECHARGE: return !record["context"].empty() && record["received"].empty();
        case CONTINUOUS_DEPOSIT: return record["received"].empty() && record["days"].asInt() >= expect;
        case FIRST_BUY: return countOf(record, expect) == 1;
        case ITEM_SALE: return countOf(record, expect) > 0;
        case DIAMOND_BOX: return false;
        default: return !hasReceived(record, expect) && record["total"].asInt() >= expect;
    }
}

/// The player's progress as the client reads it.
Value userActivity(Player& player, int type, const Run& run) {
    const Value& record = recordOf(player, type, run);
    Value context = record["context"];
    switch (type) {
        case TOTAL_DEPOSIT:
        case DAILY_DEPOSIT:
        case DAILY_TOTAL_DEPOSIT: context["total_deposit"] = record["total"].asInt(); break;
        case TOTAL_SPENDING:
        case DAILY_SPENDING:
        case DAILY_TOTAL_SPENDING: context["total_spend"] = record["total"].asInt(); break;
        case CONTINUOUS_DEPOSIT: context["receive_days"] = record["days"].asInt(); break;
    }
    bool canReceive = false;
    for (const Row& tier : tiersOf(type)) canReceive = canReceive || isClaimable(type, record, tier["expect"]);
    return object({{"type", type},
                   {"start_timestamp", Value::Int64(run.start)},
                   {"end_timestamp", Value::Int64(run.end)},
                   {"context", context},
                   {"received", record["received"]},
                   {"canReceive", canReceive}});
}

/// Only running activities: one that has ended would send the client round the tab's refresh for ever.
Value userActivities(Player& player) {
    Value list = array();
    for (int type : TYPES) {
        if (const auto run = runOf(type)) list.append(userActivity(player, type, *run));
    }
    return list;
}

/// Every claim and every change of progress tells the client of its activities.
void pushActivities(Player& player) {
    player.push("operational_activities", userActivities(player));
}

Value tierJson(const Row& tier, const Run& run) {
    return object({{"id", tier["id"]},
                   {"type", tier["type"]},
                   {"expect", tier["expect"]},
                   {"reward", tier.text("reward")},
                   {"start_time", Value::Int64(run.start)},
                   {"end_time", Value::Int64(run.end)}});
}

/// The tiers of a running activity, its progress and the end of its count-down; an activity between runs has no
/// tiers, no progress and no end.
void describeType(Player& player, int type, Value& into) {
    into["activities"] = array();
    const auto run = runOf(type);
    if (!run) return;
    for (const Row& tier : tiersOf(type)) into["activities"].append(tierJson(tier, *run));
    into["user_activity"] = userActivity(player, type, *run);
    into["end_time"] = Value::Int64(countingEnd(type, *run));
}

void addTotal(Player& player, int type, int amount) {
    if (const auto run = runOf(type)) add(recordOf(player, type, *run)["total"], amount);
}

// ---- Progress ----

void countDeposit(Player& player, int cash, int productFlag) {
    if (const auto run = runOf(FIRST_RECHARGE)) recordOf(player, FIRST_RECHARGE, *run)["context"]["deposited"] = 1;
    for (int type : {TOTAL_DEPOSIT, DAILY_DEPOSIT, DAILY_TOTAL_DEPOSIT}) addTotal(player, type, cash);

    // A day counts towards the continuous deposit once its deposits reach the daily deposit's amount.
    const auto daily = runOf(DAILY_DEPOSIT);
    const auto continuous = runOf(CONTINUOUS_DEPOSIT);
    if (daily && continuous) {
        const int needed = tiersOf(DAILY_DEPOSIT).front()["expect"];
        Value& days = recordOf(player, CONTINUOUS_DEPOSIT, *continuous);
        if (recordOf(player, DAILY_DEPOSIT, *daily)["total"].asInt() >= needed && days["last_day"].asInt() != today()) {
            days["last_day"] = today();
            add(days["days"]);
        }
    }

    if (const auto run = runOf(FIRST_BUY)) {
        Value& context = recordOf(player, FIRST_BUY, *run)["context"];
        const Rows& tiers = tiersOf(FIRST_BUY);
        const bool isListed =
            std::any_of(tiers.begin(), tiers.end(), [&](const Row& tier) { return tier["expect"] == productFlag; });
        if (isListed && !context.isMember(key(productFlag))) context[key(productFlag)] = 1;
    }
    pushActivities(player);
}

const OnPurchase deposited([](Player& player, const Row& product) {
    countDeposit(player, product["cost"] * config::number("recharge.usd_cash"), product["flag"]);
});

const OnCharge spent([](Player& player, const Reward& price) {
    if (price.type != Reward::Cash || price.value <= 0) return;
    for (int type : {TOTAL_SPENDING, DAILY_SPENDING, DAILY_TOTAL_SPENDING}) addTotal(player, type, price.value);
    pushActivities(player);
});

const OnShopBuy bought([](Player& player, int itemId, int amount) {
    const auto run = runOf(ITEM_SALE);
    if (!run) return;
    const Rows& tiers = tiersOf(ITEM_SALE);
    if (std::none_of(tiers.begin(), tiers.end(), [itemId](const Row& tier) { return tier["expect"] == itemId; }))
        return;
    add(recordOf(player, ITEM_SALE, *run)["context"][key(itemId)], amount);
    pushActivities(player);
});

// ---- Welfare ----

Value welfareState(Player& player) {
    Value state = object();
    for (const Row& offer : tables::rows("welfare_configs ORDER BY id")) {
        const auto run = runOf(offer);
        if (!run) continue;
        const Value& record = player.state("welfare")[key(offer["id"])];
        if (record["run"].asInt64() == run->start)
            state["id" + key(offer["id"])] = 2;
        else if (player.level() >= offer["level"])
            state["id" + key(offer["id"])] = 1;
    }
    return object({{"state", state}});
}

/// Only offers that run.
void describeWelfare(Player& player, Value& into) {
    into["activities"] = array();
    for (const Row& offer : tables::rows("welfare_configs ORDER BY id")) {
        if (const auto run = runOf(offer))
            into["activities"].append(object({{"id", offer["id"]},
                                              {"start_time", Value::Int64(run->start)},
                                              {"end_time", Value::Int64(run->end)},
                                              {"desc", offer.text("desc")},
                                              {"reward", offer.text("reward")}}));
    }
    into["user_welfare"] = welfareState(player);
}

// ---- Diamond boxes ----

const auto& prices() {
    static const std::vector<int> list = config::numbers("diamondbox.price");
    return list;
}

int priceOfTurn(int turn) {
    require(!prices().empty() && turn > 0, Code::NotAllowed, "no price for this turn");
    return prices().at(std::min<std::size_t>(turn, prices().size()) - 1);
}

Value shuffled(std::vector<int> values, Chance& dice = chance()) {
    dice.shuffle(values);
    Value list = array();
    for (int value : values) list.append(value);
    return list;
}

/// A new run starts the boxes afresh.
Value& boxesOf(Player& player) {
    const auto run = runOf(DIAMOND_BOX);
    require(run.has_value(), Code::NotAllowed, "the diamond boxes are closed");
    Value& achievements = player.achievements();
    if (achievements["diamond_box_time"].asInt64() != run->start) {
        achievements["diamond_box_time"] = Value::Int64(run->start);
        achievements["diamond_box_select"] = 0;
        achievements["diamond_box_counts"] = 0;
        achievements["diamond_boxes"] = array();
        // Dealt as the activities are listed, which the player does not see as a draw: by a chance of the player's own
        // for the run, so that listing them leaves the server's draws as they were.
        Chance dealing(static_cast<std::uint64_t>(player.id()) << 32 ^ static_cast<std::uint64_t>(run->start));
        achievements["diamond_box_types"] = shuffled({1, 2, 3, 4, 5}, dealing);
        achievements["has_buy_all_diamond_boxes"] = false;
    }
    return achievements;
}

const Action openBox("user.open_diamond_box", [](Call& call) {
    Value& boxes = boxesOf(call.player());
    const int box = call.number("p", 1, BOXES);
    require(!boxes["has_buy_all_diamond_boxes"].asBool(), Code::NotAllowed, "every box is bought");
    require(boxes["diamond_box_select"].asInt() == 0, Code::NotAllowed, "a box is open");
    add(boxes["diamond_box_counts"]);
    const int price = priceOfTurn(boxes["diamond_box_counts"].asInt());
    std::vector<int> golds;
    for (int share : BOX_SHARES) golds.push_back(price * share / 100);
    boxes["diamond_boxes"] = shuffled(golds);
    boxes["diamond_box_select"] = box;
    call.reply["counts"] = boxes["diamond_box_counts"];
    call.reply["boxes_cash"] = boxes["diamond_boxes"];
    call.reply["select"] = box;
});

const Action buyBox("user.buy_diamond_box", [](Call& call) {
    Player& player = call.player();
    Value& boxes = boxesOf(player);
    const int box = boxes["diamond_box_select"].asInt();
    require(box > 0 && !boxes["has_buy_all_diamond_boxes"].asBool(), Code::NotAllowed, "no box is open");
    const int turn = boxes["diamond_box_counts"].asInt();
    charge(player, Reward::cash(priceOfTurn(turn)));
    const int gold = boxes["diamond_boxes"][box - 1].asInt();
    grant(player, Reward::cash(gold));
    boxes["diamond_box_select"] = 0;
    boxes["diamond_boxes"] = array();
    boxes["diamond_box_types"] = shuffled({1, 2, 3, 4, 5});
    boxes["has_buy_all_diamond_boxes"] = turn >= static_cast<int>(prices().size());
    call.reply["get"] = gold;
    call.reply["cash"] = player.profile()["cash"];
    call.reply["has_buy_all"] = boxes["has_buy_all_diamond_boxes"];
    call.reply["select"] = 0;
    call.reply["boxes_cash"] = boxes["diamond_boxes"];
    call.reply["box_types"] = boxes["diamond_box_types"];
});

// ---- Listing and claims ----

// The home's and the hub's dots for what can be claimed light from the start.
const OnLoadAll load([](Player& player, Value& reply) { reply["operaActivities"] = userActivities(player); });

const Action getAll("operationalactivity.get_all_user_activities", [](Call& call) {
    Player& player = call.player();
    if (runOf(DIAMOND_BOX)) boxesOf(player);
    call.reply["user_activities"] = userActivities(player);
    describeWelfare(player, call.reply);
    call.reply["activity_exchange"] = array();
    OnActivityList::run(player, call.reply);
    call.sendAchievements();
});

const Action getByType("operationalactivity.get_operational_activities", [](Call& call) {
    const int type = call.number("t");
    if (type == DIAMOND_BOX && runOf(DIAMOND_BOX)) boxesOf(call.player());
    describeType(call.player(), type, call.reply);
});

const Action getDeposits("operationalactivity.get_continue_daily_deposit_activities", [](Call& call) {
    describeType(call.player(), DAILY_DEPOSIT, call.reply["daily_deposit"]);
    describeType(call.player(), CONTINUOUS_DEPOSIT, call.reply["continue_deposit"]);
});

const Action getZones("operationalactivity.get_open_specified_instance_zones",
                      [](Call& call) { call.reply["activities"] = array(); });

const Action getWelfare("operationalactivity.get_welfare_activities_and_user_welfare",
                        [](Call& call) { describeWelfare(call.player(), call.reply); });

const Action claim("operationalactivity.receive_activity_rewards", [](Call& call) {
    Player& player = call.player();
    const int type = call.number("t");
    const int expect = call.number("e");
    const auto run = runOf(type);
    require(run.has_value(), Code::NotAllowed, "the activity does not run");
    const Rows& tiers = tiersOf(type);
    const auto tier =
        std::find_if(tiers.begin(), tiers.end(), [expect](const Row& row) { return row["expect"] == expect; });
    require(tier != tiers.end(), Code::BadRequest, "no such tier");
    Value& record = recordOf(player, type, *run);
    require(isClaimable(type, record, expect), Code::NotAllowed, "the tier is not claimable");

    if (type == FIRST_BUY)
        record["context"][key(expect)] = -1;
    else if (type == ITEM_SALE)
        add(record["context"][key(expect)], -1);
    if (type != ITEM_SALE) record["received"].append(expect);
    call.reply["rewards"] = grant(player, tier->text("reward"));
    call.sendUser();
    pushActivities(player);
});

const Action claimWelfare("operationalactivity.receive_welfare_rewards", [](Call& call) {
    Player& player = call.player();
    const Row& offer = tables::row("welfare_configs WHERE id = ?", call.number("i"));
    const auto run = runOf(offer);
    require(run.has_value(), Code::NotAllowed, "the offer does not run");
    require(welfareState(player)["state"]["id" + key(offer["id"])].asInt() == 1, Code::NotAllowed,
            "the offer is not claimable");
    player.state("welfare")[key(offer["id"])]["run"] = Value::Int64(run->start);
    call.reply["rewards"] = grant(player, offer.text("reward"));
    call.reply["user_welfare"] = welfareState(player);
    call.sendUser();
    pushActivities(player);
});

// ---- Invitations and the share ----

const Action inviteGiftPack("user.receive_invite_giftpack", [](Call& call) {
    Player& player = call.player();
    const int friends = call.number("i");
    const auto tier = std::find_if(std::begin(INVITE_TIERS), std::end(INVITE_TIERS),
                                   [friends](const auto& entry) { return entry.first == friends; });
    require(tier != std::end(INVITE_TIERS), Code::BadRequest, "no such invitation pack");
    Value& achievements = player.achievements();
    Value& received = achievements["receive_invite_giftpack"];
    require(std::find(received.begin(), received.end(), Value(friends)) == received.end(), Code::NotAllowed,
            "received");
    require(achievements["invited_users"].asInt() >= friends, Code::NotAllowed, "too few friends");
    received.append(friends);
    // The pack of the configuration, whatever the client names.
    call.reply["rewards"] = grant(player, drawPack(config::number("event.invite_reward_" + key(tier->second))));
    call.sendUser();
    player.push("achievement");
});

// The share is made outside the game: the client's word that it went well is taken only for a share that the
// sharing service has reported.
const Action shared("user.success_share_facebook", [](Call& call) {
    require(call.player().state("share_reported").asBool(), Code::NotAllowed, "no share was reported");
    call.player().achievements()["share_to_facebook"] = true;
    call.player().push("achievement");
});

/// The sharing service reports a share of the player's, as the store's server does a purchase.
const Control shareReport("share", [](Call& call) { call.player().state("share_reported") = true; });

const Action shareReward("user.receive_share_rewards", [](Call& call) {
    Player& player = call.player();
    Value& achievements = player.achievements();
    require(achievements["share_to_facebook"].asBool(), Code::NotAllowed, "not shared");
    require(!achievements["receive_share_rewards"].asBool(), Code::NotAllowed, "received");
    achievements["receive_share_rewards"] = true;
    call.reply["rewards"] = grant(player, Reward::coin(config::number("facebook_share_coin")));
    call.sendUser();
    player.push("achievement");
});

/// Residents without a referrer enter the player's invite code, as friends who came by it would.
const Control invitees("invitees", [](Call& call) {
    Player& player = call.player();
    int left = call.number("count", 1, 24);
    for (Player& resident : Player::all()) {
        if (left == 0) break;
        if (!resident.isResident() || resident.profile()["referrer_id"].asInt() != 0) continue;
        resident.profile()["referrer_id"] = player.id();
        add(player.achievements()["invited_users"]);
        --left;
    }
    player.push("achievement");
});

/// A new account with a beginner on the recommended server, whose invite code a journey can enter. The player seen
/// last stays the one that the other control calls act on.
const Control friendAccount("friend_account", [](Call& call) {
    const Account created = Account::create();
    created.createPlayer(RECOMMENDED_SERVER, config::numbers("user.first_cards").at(0));
    call.reply = object({{"account_id", created.id()}, {"server_id", RECOMMENDED_SERVER}});
});

}  // namespace
}  // namespace server

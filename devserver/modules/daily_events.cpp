// The daily events: the task board and its chests, the login card flip, the month's sign-in, the blessing, the levy
// and the item exchange.

#include <algorithm>
#include <string>

#include "devserver/Module.h"

namespace server {
namespace {

constexpr int LOGIN_CARDS = 9;
constexpr int MOST_LOGIN_FLIPS = 3;
// An offer whose limit equals this number is never counted: exchangesLeft() hands the number
// itself to the client, and the exchange adds nothing to the player's tally.
constexpr int UNLIMITED = 999999999;

// ---- Lists kept as text, "4,7,12" ----

std::vector<int> numbersIn(const Value& text) {
    std::vector<int> numbers;
    std::string rest = text.asString();
    for (std::size_t start = 0; start < rest.size();) {
        // After the last comma find() gives npos, which min() turns into the length of the text,
        // so the last number is still read and the loop then ends.
        const std::size_t end = std::min(rest.find(',', start), rest.size());
        // Empty pieces are skipped, so an empty text gives no numbers and the leading comma of
        // ",12,5000" does no harm.
        if (end > start) numbers.push_back(std::atoi(rest.substr(start, end - start).c_str()));
        start = end + 1;
    }
    return numbers;
}

// Starts without a comma: "" becomes "4", then "4,7". Duplicates are not looked for here, so
// callers ask listed() first.
void appendTo(Value& text, int number) {
    const std::string list = text.asString();
    text = list.empty() ? std::to_string(number) : list + "," + std::to_string(number);
}

// Compares whole numbers, so 1 is not found in "12,21", as it would be by a search in the text.
bool listed(const Value& text, int number) {
    const auto numbers = numbersIn(text);
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// ---- The task board and its chests ----

const Action receiveTask("user.daily_active_receive_task_reward", [](Call& call) {
    Player& player = call.player();
    const Row& task = tables::row("daily_active_configs WHERE id = ?", call.number("task_id"));
    Value& active = player.dailyActive();
    require(player.taskCount(task["id"]) >= task["times"], Code::NotAllowed, "the task is not done");
    require(!listed(active["task_received"], task["id"]), Code::ClaimedToday, "claimed");
    // Noted before the reply takes its daily_active, so the client sees the task as received at
    // once.
    appendTo(active["task_received"], task["id"]);
    call.reply["rewards"] = grant(player, task.text("reward"));
    call.reply["daily_active"] = active;
    call.sendUser();
});

const Action receiveChest("user.daily_active_receive_progress_reward", [](Call& call) {
    Player& player = call.player();
    // A chest is known by the score it asks for, and that score is also what goes into "received".
    // Two chests with the same score would therefore count as one.
    const Row& chest = tables::row("daily_active_progress_configs WHERE expect = ?", call.number("expect"));
    Value& active = player.dailyActive();
    require(active["progress"].asInt() >= chest["expect"], Code::NotAllowed, "the score is short");
    require(!listed(active["received"], chest["expect"]), Code::ClaimedToday, "claimed");
    appendTo(active["received"], chest["expect"]);
    call.reply["rewards"] = grant(player, drawPack(chest["reward"]));
    call.reply["daily_active"] = active;
    call.sendUser();
});

// ---- The login card flip ----

/// One of the prizes under the cards, by weight.
Reward drawLoginPrize() {
    const Rows& prizes = tables::rows("daily_bonus_rewards");
    int total = 0;
    for (const Row& prize : prizes) total += prize["weight"];
    // Each weight is taken off the roll until it falls below zero. With weights 10, 30 and 60 a
    // roll of 25 leaves 15 after the first prize and -15 after the second, so the second is drawn.
    // A prize of weight 0 never comes up.
    int roll = chance().below(total);
    for (const Row& prize : prizes) {
        if ((roll -= prize["weight"]) < 0) return {static_cast<Reward::Type>(prize["type"]), prize["value"]};
    }
    // Reached when no prize brought the roll below zero, as with an empty table.
    refuse(Code::ServerFault, "no prizes under the cards");
}

/// The day's record keeps each prize as its type and value after a leading comma: ",12,5000,3,105".
void notePrize(Value& text, const Reward& prize) {
    // Type and value must be added together, since the reader takes the numbers two by two and one
    // missing would shift all that follow.
    text = text.asString() + "," + std::to_string(prize.type) + "," + std::to_string(prize.value);
}

int loginFlipsAllowed(Player& player) {
    // A continuous_login of 2 allows 2 flips, one of 10 still allows 3, and 0 allows none.
    return std::min(player.achievements()["continuous_login"].asInt(), MOST_LOGIN_FLIPS);
}

// Serves two requests: without bFake it opens one card and grants its prize; with bFake, once the
// flips are used up, it shows prizes for the cards left closed. The two never overlap, because
// both hang on usedUp.
const Action flipLoginCard("user.dailybounsReward", [](Call& call) {
    Player& player = call.player();
    Value& daily = player.daily();
    const int flipped = daily["daily_bouns_received_count"].asInt();
    const bool usedUp = flipped >= loginFlipsAllowed(player);
    if (call.flag("bFake")) {
        // What the cards left closed would have held, shown and never given.
        require(usedUp, Code::NotAllowed, "flips are left");
        // Drawn once and kept in the daily record, so that asking again shows the same prizes.
        // After 3 flips 9 - 3 = 6 prizes are drawn, kept as 12 numbers.
        if (daily["daily_bouns_fake"].asString().empty()) {
            Value& fakes = daily["daily_bouns_fake"];
            for (int left = LOGIN_CARDS - flipped; left > 0; --left) notePrize(fakes, drawLoginPrize());
        }
        Rewards shown;
        const auto numbers = numbersIn(daily["daily_bouns_fake"]);
        // Stops before a last number without a partner, so numbers[i + 1] stays inside the list.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
            shown.push_back({static_cast<Reward::Type>(numbers[i]), numbers[i + 1]});
        call.reply["rewards"] = preview(shown);
    } else {
        const int position = call.number("pos", 0, LOGIN_CARDS - 1);
        require(!usedUp, Code::ClaimedToday, "no flips are left today");
        const std::string positions = daily["daily_bouns_pos"].asString();
        // The kept text starts with a comma, which substr(1) drops. An empty text must be caught
        // first, for substr(1) on it would throw.
        require(!listed(positions.empty() ? "" : positions.substr(1), position), Code::NotAllowed, "already open");
        const Reward prize = drawLoginPrize();
        // The comma goes in front even for the first card: "" becomes ",4", then ",4,7". The check
        // above relies on this form.
        daily["daily_bouns_pos"] = positions + "," + std::to_string(position);
        notePrize(daily["daily_bouns_id"], prize);
        daily["daily_bouns_received_count"] = flipped + 1;
        call.reply["rewards"] = grant(player, prize);
    }
    call.sendDaily();
});

// ---- The month's sign-in ----

int monthKey(const std::tm& day) {
    // tm_year counts from 1900 and tm_mon from 0, so March 2024 gives 2024 * 100 + 2 + 1 = 202403.
    // With the year in it, the same month a year later is a different key.
    return (day.tm_year + 1900) * 100 + day.tm_mon + 1;
}

/// The days of this month on which the player signed in, oldest first.
Value& monthSignIns(Player& player) {
    Value& record = player.state("sign_in");
    // A record of another month, or one never written, is replaced whole, which drops its days
    // too. The month thus turns on first use, and every reader has to come through here to see the
    // right list.
    if (record["month"].asInt() != monthKey(calendar())) record = object({{"month", monthKey(calendar())}});
    if (!record["days"].isArray()) record["days"] = array();
    // A reference into the player's state, so what signIn appends to it is kept.
    return record["days"];
}

int daysInMonth(const std::tm& day) {
    static constexpr int LENGTHS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = day.tm_year + 1900;
    // Century years are leap only when 400 divides them: 2000 was, 1900 was not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return LENGTHS[day.tm_mon] + (day.tm_mon == 1 && leap ? 1 : 0);
}

Value signInPage() {
    const std::tm today = calendar();
    Value page = array();
    // Rows past the month's end are left out: a month of 30 days shows days 1 to 30 even if the
    // table goes on to 31.
    for (const Row& day : tables::rows("sign_in_rewards WHERE day <= ? ORDER BY day", daysInMonth(today))) {
        page.append(object({{"year", today.tm_year + 1900},
                            {"month", today.tm_mon + 1},
                            {"day", day["day"]},
                            {"reward", day.text("reward")},
                            {"vip", day["vip"] != 0}}));
    }
    return page;
}

const Action getSignInPage("activity.get_sign_in_page", [](Call& call) { call.reply["config"] = signInPage(); });

const Action signIn("activity.sign_in", [](Call& call) {
    Player& player = call.player();
    Value& days = monthSignIns(player);
    const int dayOfMonth = calendar().tm_mday;
    // The days are in order, so only the last can be today. The empty list is tested first,
    // because size() - 1 is unsigned and would wrap around.
    require(days.empty() || days[days.size() - 1].asInt() != dayOfMonth, Code::ClaimedToday, "signed today");
    // The reward follows the count of sign-ins, not the date: a player who signed in on the 3rd
    // and the 8th and comes back on the 15th gets the reward of day 3.
    const int ordinal = static_cast<int>(days.size()) + 1;
    const Row& day = tables::row("sign_in_rewards WHERE day = ?", ordinal);
    Rewards rewards = parseRewards(day.text("reward"));
    // For an item the value says which one it is, so its amount is doubled; for the rest the value
    // is the sum. Five of prop 7 become ten of prop 7, and 500 coins become 1000.
    if (day["vip"] && player.isVip())
        for (Reward& reward : rewards) (reward.isItem() ? reward.amount : reward.value) *= 2;
    days.append(dayOfMonth);
    // The daily record holds its own copy of the list, so it is set after the append, or today
    // would be missing from it.
    player.daily()["sign_in_date"] = days;
    call.reply["reward"] = grant(player, rewards);
    call.sendDaily();
    call.sendUser();
});

// ---- The blessing ----

const Action bless("user.set_bless", [](Call& call) {
    Player& player = call.player();
    Value& daily = player.daily();
    const int taken = daily["bless_received"].asInt();
    require(taken < config::number("event.food_times"), Code::ClaimedToday, "no bowls are left today");
    // The time of the last bowl is kept as text and counted in minutes from there: taken at 12:00
    // with an event.food_CD of 30, the next is ready at 12:30.
    const Time readyAt =
        std::atoll(daily["bless_receive_time"].asString().c_str()) + config::number("event.food_CD") * MINUTE;
    // The first bowl of the day does not wait, whatever time is on record.
    require(taken == 0 || now() >= readyAt, Code::NotAllowed, "the next bowl is not ready");
    const auto bowls = config::numbers("event.food_energy");
    // Past the end of the list the last amount is repeated: with 10, 20 and 30 configured, the
    // fifth bowl has index min(4, 2) = 2 and gives 30. The list must hold at least one number.
    const int energy = bowls.at(std::min<std::size_t>(taken, bowls.size() - 1));
    grant(player, Reward::energy(energy));
    daily["bless_received"] = taken + 1;
    daily["bless_receive_time"] = std::to_string(now());
    player.countTask(Task::Meal);
    call.reply["energy_add"] = energy;
    call.sendDaily();
    call.sendUser();
});

// ---- The levy ----

const Action levy("user.daily_levy", [](Call& call) {
    Player& player = call.player();
    Value& daily = player.daily();
    // Priced by the levies already taken today, so the count goes up only after the price is read.
    const int price = config::price("levy.price", daily["levy_count"].asInt());
    charge(player, Reward::cash(price));
    const bool isLucky = chance().percent(config::number("levy.crit_percent"));
    const int coin = config::number("levy.reward_coin") * (isLucky ? config::number("levy.crit_times") : 1);
    grant(player, Reward::coin(coin));
    add(daily["levy_count"]);
    player.countTask(Task::Levy);
    call.reply["levy_coin"] = coin;
    call.reply["flag_crit"] = isLucky ? 1 : 0;
    call.reply["cash_cost"] = price;
    call.sendDaily();
    call.sendUser();
});

// ---- The item exchange ----

/// The client's word for a currency in a list of consumed items.
std::string currencyWord(Reward::Type currency) {
    switch (currency) {
        case Reward::Cash: return "cash";
        case Reward::Coin: return "coin";
        case Reward::Badge: return "badge";
        case Reward::Energy: return "energy";
        case Reward::SpiritSoul: return "spirit_soul";
        case Reward::BraveBadge: return "brave_badge";
        case Reward::Moon: return "moon";
        case Reward::PeakBadge: return "peak_badge";
        case Reward::Renown: return "renown";
        default: refuse(Code::ServerFault, "an exchange cost of that kind");
    }
}

bool isExchangeOpen(const Row& offer) {
    // The start belongs to the period and the end does not: an offer from 100 to 200 is open at
    // 100 and at 199, and closed at 200.
    return offer["start_time"] <= now() && now() < offer["end_time"];
}

int exchangesLeft(Player& player, const Row& offer) {
    if (offer["limit"] == UNLIMITED) return UNLIMITED;
    // Held at 0 for when a row's limit is set lower than what was already used: a limit of 3 after
    // 5 exchanges gives 0, not -2.
    return std::max(offer["limit"] - player.state("exchanges")[key(offer["id"])].asInt(), 0);
}

Value exchangeOffers(Player& player) {
    Value offers = array();
    for (const Row& offer : tables::rows("activity_exchange_configs ORDER BY id")) {
        // Only the period hides an offer. One that is used up stays in the list, with a "limit" of
        // 0, as that field carries what is left and not the row's own limit.
        if (!isExchangeOpen(offer)) continue;
        offers.append(object({{"id", offer["id"]},
                              {"start_time", offer["start_time"]},
                              {"end_time", offer["end_time"]},
                              {"cost_1", offer.text("cost_1")},
                              {"cost_2", offer.text("cost_2")},
                              {"reward", offer.text("reward")},
                              {"limit", exchangesLeft(player, offer)},
                              {"is_red", offer["is_red"] != 0}}));
    }
    return offers;
}

/// The end of the period of the offers that run now; 0 when none does.
Time exchangeEnd() {
    Time end = 0;
    for (const Row& offer : tables::rows("activity_exchange_configs"))
        if (isExchangeOpen(offer)) end = std::max<Time>(end, offer["end_time"]);
    return end;
}

/// Takes a cost and answers what went, as the client's list of consumed items: a record id for each card, the count
/// of a prop, the sum of a currency.
std::string spend(Player& player, const Reward& cost) {
    // Cards are first picked and only then used up, so none is lost when too few are free, and the
    // list is not changed while it is being walked. Cards in use are passed over.
    if (cost.type == Reward::Card) {
        std::vector<int> spent;
        for (const Value& card : player.cards()) {
            if (static_cast<int>(spent.size()) == cost.amount) break;
            if (card["card_id"].asInt() == cost.value && !isCardInUse(player, card))
                spent.push_back(card["record_id"].asInt());
        }
        require(static_cast<int>(spent.size()) == cost.amount, Code::NotEnough, "too few free cards");
        std::string consumed;
        for (const int recordId : spent) {
            useUpCard(player, recordId);
            // Two cards with the records 12 and 15 give "m,12;m,15".
            consumed += (consumed.empty() ? "m," : ";m,") + std::to_string(recordId);
        }
        return consumed;
    }
    // Besides cards, handled above, a prop is the only item that can be a cost; other items are
    // refused before anything is charged.
    require(!cost.isItem() || cost.type == Reward::Prop, Code::ServerFault, "an exchange cost of that kind");
    charge(player, cost);
    // Five of prop 7 give "p,7,5", while a currency has no id and gives its word and sum, as in
    // "coin,500".
    if (cost.type == Reward::Prop) return "p," + std::to_string(cost.value) + "," + std::to_string(cost.amount);
    return currencyWord(cost.type) + "," + std::to_string(cost.value);
}

const Action getExchanges("activityexchange.get_activity_exchange", [](Call& call) {
    call.reply["activity_exchange"] = exchangeOffers(call.player());
    call.reply["end_time"] = exchangeEnd();
});

const Action exchange("activityexchange.item_exchange", [](Call& call) {
    Player& player = call.player();
    require(call.number("user_id") == player.id(), Code::NotAllowed, "another player's exchange");
    const Row& offer = tables::row("activity_exchange_configs WHERE id = ?", call.number("activity_id"));
    require(isExchangeOpen(offer), Code::NotAllowed, "the exchange is over");
    require(exchangesLeft(player, offer) > 0, Code::NotAllowed, "no exchanges are left");
    std::string consumed;
    for (const std::string& text : {offer.text("cost_1"), offer.text("cost_2")}) {
        // An empty text or "0" means that the offer has no such cost.
        if (text.empty() || text == "0") continue;
        for (const Reward& cost : parseRewards(text)) consumed += (consumed.empty() ? "" : ";") + spend(player, cost);
    }
    // Counted before the offers are listed for the reply, so the client gets the new remainder: a
    // limit of 3 shows 2 after the first exchange.
    if (offer["limit"] != UNLIMITED) add(player.state("exchanges")[key(offer["id"])]);
    call.reply["rewards"] = grant(player, offer.text("reward"));
    call.reply["consumeItems"] = consumed;
    call.reply["activity_exchange"] = exchangeOffers(player);
    call.reply["end_time"] = exchangeEnd();
});

/// Counts a daily task as done that many times: `{"task": 1, "times": 10}`.
const Control countTask("daily_task", [](Call& call) {
    call.player().countTask(static_cast<Task>(call.number("task", 1, 19)), call.number("times", 1, 1000));
});

// ---- The account's load and a new day ----

const OnLoadAll load([](Player& player, Value& reply) {
    // Copied through monthSignIns(), so a list left from last month is replaced by an empty one
    // before the client sees it.
    player.daily()["sign_in_date"] = monthSignIns(player);
    reply["sign_in_configs"] = signInPage();
    // The load uses the key "activityExchange", while the other replies carry the same list as
    // "activity_exchange".
    reply["activityExchange"] = exchangeOffers(player);
});

const OnActivityList listExchanges([](Player& player, Value& reply) {
    reply["activity_exchange"] = exchangeOffers(player);
});

// Sets the daily record's copy anew each day; on the first day of a month it becomes an empty
// list.
const OnNewDay newDay([](Player& player, const Value&) { player.daily()["sign_in_date"] = monthSignIns(player); });

}  // namespace
}  // namespace server

// The shops: purchases, the card bags, the daily stock and the sale of the day.

#include "devserver/Module.h"
#include "devserver/game/Guide.h"

namespace server {
namespace {

// Answers a purchase that carries the guide's flag once the shop step is already marked done.
constexpr Code GUIDE_PURCHASE_REFUSED{21601};

constexpr int MAX_AMOUNT = 99;
// Both kinds of bag are filled to this size: an ordinary one by nine draws, the guide's by
// repeating or cutting its heroes.
constexpr int BAG_SIZE = 9;
constexpr int TRIES_FOR_FEATURED_CARD = 5;
constexpr int FEATURED_CARD_PERCENT = 10;
// Free items take these places first and priced ones fill what is left. More than six free items
// would all stay, as the cut applies to the priced ones.
constexpr int DAILY_STOCK_SIZE = 6;
/// The pack of an item's one guaranteed prize, if it has one, has this number plus the item's id.
constexpr int PRIZE_PACKS = 200000;
// Shares its number range with the prize packs: item 401 has pack 200401, so an item id of 100000
// would land on this one.
constexpr int GUIDE_BAG_PACK = 300000;
constexpr int GUILD_SHOP_BUILDING = 2;
constexpr int COST_CONTRIBUTION = 5;

// The numbers are those of the "shelf" column and are compared whole, not as bits. They also feed
// the dice of the daily stock, so changing one changes that shelf's stock.
enum Shelf { Arena = 2, Guild = 4, Vip = 64, BraveArena = 256, Dreamland = 512, PeakArena = 1024 };
// Matches the "show_effect" column. An effect not named here is delivered like an ordinary
// purchase, with the profile sent by sendUser.
enum Effect { ListedRewards = 0, CardBag = 2, SpecialDraw = 4 };

/// A shelf whose stock changes daily. The members of the daily shop record start with its name.
struct DailyShelf {
    Shelf shelf;
    std::string name;

    // Reading an absent member creates it as null, which reads as "" or 0. A fresh record
    // therefore starts with nothing bought and no refreshes.
    Value& items(Value& shop) const { return shop[name + "_items"]; }
    // A comma list of item ids, except on the VIP shelf, which keeps the text of an object of
    // counts. restock reads the list form, so it may meet the VIP record only while that is still
    // empty, as at the start of a day.
    Value& bought(Value& shop) const { return shop[name + "_hasbuys"]; }
    Value& refreshCount(Value& shop) const { return shop[name + "_refresh_count"]; }
};

const DailyShelf ARENA{Arena, "arena"};
const DailyShelf VIP{Vip, "vip"};
const DailyShelf BRAVE_ARENA{BraveArena, "brave_arena"};
const DailyShelf DREAMLAND{Dreamland, "dreamland"};
const DailyShelf PEAK_ARENA{PeakArena, "peak_arena"};
// A shelf missing here gets no stock, and takeFromShelf would sell its items at their plain price
// without a limit.
const DailyShelf* const DAILY_SHELVES[] = {&ARENA, &VIP, &BRAVE_ARENA, &DREAMLAND, &PEAK_ARENA};

const Row& shopItem(int itemId) {
    return tables::row("shop_configs WHERE item_id = ?", itemId);
}

bool lists(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// YYYYMMDDhhmm, as the tables write a moment.
std::string wallClock(Time time) {
    // The fixed width, largest unit first, makes comparing two such strings the same as comparing
    // the moments, which isOnSale relies on.
    const std::tm moment = calendar(time);
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y%m%d%H%M", &moment)};
}

// The daily stock

/// The stock has dice of its own, so that loading an account does not change how its next battle goes.
void restock(Player& player, Value& shop, const DailyShelf& daily) {
    // The same player, day, shelf and refresh count give the same stock again. The factors keep
    // the parts apart: shelves stay below 2053, and refresh counts do not run into the next
    // shelf's range while they stay below 101.
    Chance dice(((player.id() * 100003ull + today()) * 2053 + daily.shelf) * 101 + daily.refreshCount(shop).asInt());
    std::vector<int> stock;
    std::vector<int> others;
    for (const Row& item : tables::rows("shop_configs WHERE shelf = ?", static_cast<int>(daily.shelf)))
        (item.text("cost") == "0" ? stock : others).push_back(item["item_id"]);

    // The day's gift is always there, and a refresh does not bring it back.
    std::vector<int> taken = splitNumbers(daily.bought(shop).asString());
    // Must run while stock holds just the free items. With 12 free and 15 priced, "12,15" becomes
    // "12": the gift stays taken, and 15 can be bought again if it is drawn.
    std::erase_if(taken, [&](int id) { return !lists(stock, id); });
    daily.bought(shop) = joinNumbers(taken);

    dice.shuffle(others);
    // With two free items four others stay. The inner minimum keeps the unsigned subtraction from
    // wrapping when there are more than six free ones, and the outer one keeps a short list from
    // being padded with zeros.
    others.resize(std::min(others.size(), DAILY_STOCK_SIZE - std::min<std::size_t>(stock.size(), DAILY_STOCK_SIZE)));
    stock.insert(stock.end(), others.begin(), others.end());
    daily.items(shop) = joinNumbers(stock);
}

// The way to the record for all the code here: the first call of a day replaces it, and later
// calls return it as it stands. Reading the state directly could show yesterday's stock.
Value& dailyShop(Player& player) {
    Value& shop = player.state("daily_shop");
    if (shop["last_update"].asInt() == today()) return shop;
    // Starting from a new object also forgets the purchases, the refresh counts and the guild
    // shelf's "guild_hasbuys".
    shop = object({{"last_update", today()}});
    for (const DailyShelf* daily : DAILY_SHELVES) restock(player, shop, *daily);
    return shop;
}

/// The client reads the day as YYYYMMDD.
Value describeDailyShop(Player& player) {
    // A copy, because the record's own "last_update" must stay the day number that dailyShop
    // compares. Writing the calendar form into it would restock the shelves on the next call.
    Value shop = dailyShop(player);
    shop["last_update"] = toNumber(wallClock(now()).substr(0, 8));
    return shop;
}

void refresh(Call& call, const DailyShelf& daily, Reward::Type currency, const std::string& prices) {
    Player& player = call.player();
    Value& shop = dailyShop(player);
    // The price is chosen by the refreshes already made today, so the first one asks for position
    // 0.
    charge(player, Reward{currency, config::price(prices, daily.refreshCount(shop).asInt())});
    // Has to come before restock, since the count is part of the seed: with the old count the same
    // stock would be drawn again.
    add(daily.refreshCount(shop));
    restock(player, shop, daily);
    call.reply["daily_shop"] = describeDailyShop(player);
    call.sendUser();
}

const Action refreshArena("shop.refresh_arena_shop",
                          [](Call& call) { refresh(call, ARENA, Reward::Badge, "arena.shop_refresh_cost"); });
const Action refreshBraveArena("shop.refresh_store",
                               [](Call& call) { refresh(call, BRAVE_ARENA, Reward::BraveBadge, "brave_shop_cost"); });
const Action refreshDreamland("shop.refresh_dreamland_shop",
                              [](Call& call) { refresh(call, DREAMLAND, Reward::Moon, "moon_shop_cost"); });
const Action refreshPeakArena("shop.refresh_peak_arena_shop", [](Call& call) {
    refresh(call, PEAK_ARENA, Reward::PeakBadge, "peak.arena.shop_refresh_cost");
});

const Action getDailyShop("user.get_dailyshop",
                          [](Call& call) { call.reply["daily_shop"] = describeDailyShop(call.player()); });

const OnLoadAll load([](Player& player, Value& reply) {
    reply["daily_shop"] = describeDailyShop(player);
    // The record stays null until tryForFeaturedCard first writes to it.
    if (const Value& record = player.state("user_shop"); !record.isNull()) reply["user_shop"] = record;
});

// The sale of the day

const Row& saleOfTheDay() {
    const Rows& sales = tables::rows("shop_sales ORDER BY item_id");
    // The sales take turns by day number: with 7 rows, day 100 picks 100 % 7 = 2, the third by
    // item id. The table needs at least one row, as its size is the divisor.
    return sales.at(today() % sales.size());
}

const Action getSwitches("shop.get_shop_switch", [](Call& call) {
    const Row& sale = saleOfTheDay();
    // The parameters give the item's regular cost and then the price that priceOf charges today.
    // The end is the first moment of the next day.
    call.reply["shopSwitches"] = array({object({{"id", today()},
                                                {"type", 1},
                                                {"shop_id", sale["item_id"]},
                                                {"start_time", wallClock(startOfDay())},
                                                {"end_time", wallClock(startOfDay() + DAY)},
                                                {"param_1", shopItem(sale["item_id"])["cost"]},
                                                {"param_2", sale["price"]}})});
});

// Paying

bool isSaleOfTheDay(const Row& item) {
    return saleOfTheDay()["item_id"] == item["item_id"];
}

bool isOnSale(const Row& item) {
    const std::string from = item.text("valid_from");
    const std::string until = item.text("valid_until");
    // Equal bounds, both empty included, mean no time limit. Otherwise the first moment counts and
    // the last does not. The sale of the day is sold even outside its item's own period.
    return from == until || (from <= wallClock(now()) && wallClock(now()) < until) || isSaleOfTheDay(item);
}

int priceOf(const Row& item) {
    // The sale replaces the amount alone; pay still takes the currency from the item's
    // "cost_type".
    return isSaleOfTheDay(item) ? saleOfTheDay()["price"] : toNumber(item.text("cost"));
}

void pay(Player& player, const Row& item, int sum) {
    // Type 5, the guild contribution, is missing because it is kept in the guild membership and
    // handled below. Any other unlisted type makes at() throw.
    static const std::map<int, Reward::Type> CURRENCIES{
        {1, Reward::Cash},       {2, Reward::Coin}, {3, Reward::FriendPoint}, {4, Reward::Badge},
        {6, Reward::BraveBadge}, {7, Reward::Moon}, {8, Reward::PeakBadge}};
    if (item["cost_type"] != COST_CONTRIBUTION) return charge(player, Reward{CURRENCIES.at(item["cost_type"]), sum});
    Value& contribution = player.state("guild_info")["contribution"];
    require(contribution.asInt() >= sum, Code::NotEnough, "too little contribution");
    add(contribution, -sum);
}

// The order decides: a special draw takes the sage coupon whatever the lists say, and an item in
// both lists takes the gold one.
int couponFor(const Row& item) {
    if (item["show_effect"] == SpecialDraw) return config::number("id.prop.sage_coupon");
    if (lists(config::numbers("shop.items_use_gold_coupon"), item["item_id"]))
        return config::number("id.prop.gold_coupon");
    require(lists(config::numbers("shop.items_use_silver_coupon"), item["item_id"]), Code::NotAllowed, "no coupon");
    return config::number("id.prop.silver_coupon");
}

void payOrUseCoupon(Call& call, const Row& item, int price, int amount) {
    // Coupons replace the price altogether, one for each piece: three pieces cost three coupons,
    // whatever the sum would have been.
    if (!call.flag("isUsedCoupon")) return pay(call.player(), item, price * amount);
    const int coupon = couponFor(item);
    charge(call.player(), Reward::prop(coupon, amount));
    call.reply["consumed_props"] = array({call.player().prop(coupon)});
}

// The limits of the shelves. Each notes the purchase or refuses it.

/// Answers the price, which rises with each purchase of the day.
int takeFromVipShelf(Player& player, const Row& item) {
    require(player.isVip(), Code::NotAllowed, "not a VIP");
    Value& record = VIP.bought(dailyShop(player));
    // The first purchase of the day finds no object in the text and starts from an empty one.
    Value counts = parseJson(record.asString()).value_or(object());
    const std::vector<int> prices = item.numbers("cost");
    // The count includes this purchase. With the costs "10,20,30" the first pays prices[0] = 10
    // and the third 30, while the fourth makes the count 4 and is refused. The counts are a local
    // copy, so a refusal leaves the record as it was.
    const std::size_t count = add(counts[key(item["item_id"])]);
    require(count <= prices.size(), Code::NotAllowed, "sold out");
    record = toText(counts);
    return prices[count - 1];
}

/// Answers the price.
int takeFromDailyShelf(Player& player, const DailyShelf& daily, const Row& item) {
    Value& shop = dailyShop(player);
    // Comes before the VIP branch, so a VIP item too must be in today's stock.
    require(lists(splitNumbers(daily.items(shop).asString()), item["item_id"]), Code::NotAllowed, "not on sale");
    if (daily.shelf == Vip) return takeFromVipShelf(player, item);
    require(!lists(splitNumbers(daily.bought(shop).asString()), item["item_id"]), Code::NotAllowed, "sold out");
    daily.bought(shop) = appended(daily.bought(shop).asString(), key(item["item_id"]));
    return priceOf(item);
}

/// Reads "401,6;402,5".
std::map<int, int> countsIn(const std::string& text) {
    std::map<int, int> counts;
    // An entry that is not exactly two numbers is skipped, and of two entries for one id the last
    // counts.
    for (const std::string& entry : split(text, ';'))
        if (const auto pair = splitNumbers(entry); pair.size() == 2) counts[pair[0]] = pair[1];
    return counts;
}

/// The membership is the player's state "guild_info", as the client reads it.
void takeFromGuildShelf(Player& player, int itemId, int amount) {
    const int guildId = player.state("guild_info").get("guild_id", 0).asInt();
    require(guildId != 0, Code::NotAllowed, "not in a guild");
    const Value* guild = store::find("guild", guildId);
    // A guild without a record or a stored level is served as level 1.
    const int level = guild ? guild->get("shop_level", 1).asInt() : 1;
    const Row& building = tables::row("guild_configs WHERE type = ? AND level = ?", GUILD_SHOP_BUILDING, level);
    require(lists(building.numbers("param_1"), itemId), Code::NotAllowed, "not on sale");

    // Kept in the daily shop so that the limits start afresh with the day.
    Value& record = dailyShop(player)["guild_hasbuys"];
    auto bought = countsIn(record.asString());
    const int limit = countsIn(building.text("param_2"))[itemId];
    bought[itemId] += amount;
    // An item absent from "param_2" gets the limit 0, which means none. With "401,6", four bought
    // and three more wanted make 7, which is refused before the record is written.
    require(limit == 0 || bought[itemId] <= limit, Code::NotAllowed, "sold out");
    std::string text;
    for (const auto& [id, count] : bought) text += (text.empty() ? "" : ";") + key(id) + "," + key(count);
    record = text;
}

/// Answers the price of one piece.
int takeFromShelf(Call& call, const Row& item, int amount) {
    Player& player = call.player();
    require(isOnSale(item), Code::NotAllowed, "not on sale");
    const auto daily = std::find_if(std::begin(DAILY_SHELVES), std::end(DAILY_SHELVES),
                                    [&](const DailyShelf* each) { return each->shelf == item["shelf"]; });
    const bool isDaily = daily != std::end(DAILY_SHELVES);
    // Items of the remaining shelves have no stock and no count, so the daily shop is neither
    // changed nor sent.
    if (!isDaily && item["shelf"] != Guild) return priceOf(item);

    // A daily shelf sells piece by piece: its record of bought ids holds no amounts, and the VIP
    // price changes with each piece.
    require(!isDaily || amount == 1, Code::NotAllowed, "sold out");
    if (!isDaily) takeFromGuildShelf(player, item["item_id"], amount);
    const int price = isDaily ? takeFromDailyShelf(player, **daily, item) : priceOf(item);
    // Described after the purchase is noted, so that the game sees the item as taken.
    player.push("daily_shop", describeDailyShop(player));
    return price;
}

// The goods

Rewards drawGoods(const Row& item, int draws) {
    const int prizePack = PRIZE_PACKS + item["item_id"];
    Rewards goods;
    for (int draw = 0; draw < draws; ++draw) {
        // The guaranteed prize replaces the first draw instead of adding one. deliver calls this
        // for each piece, so three pieces bring three such prizes.
        const bool isPrize = draw == 0 && tables::find("reward_packs WHERE reward_id = ?", prizePack);
        for (const Reward& reward : drawPack(isPrize ? prizePack : item["reward_id"])) goods.push_back(reward);
    }
    return goods;
}

/// The card that the offer features comes by luck, or else with the fifth try.
void tryForFeaturedCard(Call& call, const Row& item, Rewards& goods) {
    // One counter serves all special draws, whichever item they belong to.
    Value& record = call.player().state("user_shop");
    // The try is counted before the luck is asked, so each one moves the counter. From 4 it
    // becomes 5, and the card is certain without a roll.
    if (add(record["tried_times"]) >= TRIES_FOR_FEATURED_CARD || chance().percent(FEATURED_CARD_PERCENT)) {
        // Takes the place of the first drawn reward, so the draw must have brought at least one.
        goods.at(0) = parseRewards(item.text("related")).at(0);
        // A lucky early card starts the count again as well.
        record["tried_times"] = 0;
        add(record["acquired_count"]);
    }
    call.reply["user_shop"] = record;
}

void deliver(Call& call, const Row& item, int amount) {
    Rewards goods;
    for (int piece = 0; piece < amount; ++piece) {
        Rewards drawn = drawGoods(item, item["draws"]);
        // Tried for each piece, so five pieces bought together are sure to include the card at
        // least once.
        if (item["show_effect"] == SpecialDraw) tryForFeaturedCard(call, item, drawn);
        goods.insert(goods.end(), drawn.begin(), drawn.end());
    }
    // The client adds the currencies among listed rewards to its profile by itself.
    if (item["show_effect"] == ListedRewards)
        call.reply["user"] = call.player().profile();
    else
        call.sendUser();
    // Must stay after the profile is copied for listed rewards: that copy shows the payment but
    // not the goods, and with the goods in it the client would count them twice.
    call.reply["rewards"] = grant(call.player(), goods);
}

// Card bags. A slot is [reward, drawn, position], and the bag's price includes its first draw.

Value& bagsOf(Player& player) {
    return player.profile()["card_bag"]["info"];
}

bool isInShopGuide(Player& player) {
    // A clear bit means that the step is still open; drawCard sets it.
    return (player.achievements()["newbie_flag"].asInt64() & static_cast<int>(GuideStep::Shop)) == 0;
}

void storeBag(Call& call, const Row& item, Rewards contents) {
    Value& bags = bagsOf(call.player());
    require(!bags.isMember(key(item["item_id"])), Code::NotAllowed, "the last bag is still open");
    // The guaranteed prize is drawn first, so without the shuffle it would always lie at position
    // 0.
    chance().shuffle(contents);
    Value& slots = bags[key(item["item_id"])];
    // The size is read before the append and so is the slot's own position, from 0 to 8 in a full
    // bag.
    for (const Value& reward : preview(contents)) slots.append(array({reward, false, slots.size()}));
    call.sendUser();
}

/// Nine heroes that a beginner can lead.
Rewards guideBag() {
    Rewards heroes;
    for (const Row& row : tables::rows("reward_packs WHERE reward_id = ?", GUIDE_BAG_PACK))
        heroes.push_back(parseRewards(row.text("reward")).at(0));
    // There are fewer of them than places: they come round in turn, so that no one fills half the bag.
    const std::size_t distinct = heroes.size();
    require(distinct > 0, Code::BadRequest, "the guide's bag has no heroes");
    // With four heroes the places 4 to 8 repeat heroes 0, 1, 2, 3 and 0. An empty pack has to be
    // refused above, as the count is the divisor here.
    for (std::size_t place = distinct; place < BAG_SIZE; ++place) heroes.push_back(heroes.at(place % distinct));
    // Matters when the pack has more than nine heroes: the first nine stay.
    heroes.resize(BAG_SIZE);
    chance().shuffle(heroes);
    return heroes;
}

const Action buy("shop.buy", [](Call& call) {
    Player& player = call.player();
    const Row& item = shopItem(call.number("item"));
    const bool isBag = item["show_effect"] == CardBag;
    // Bags are sold singly, because a player can hold one open bag of an item.
    const int amount = call.number("amount", 1, isBag ? 1 : MAX_AMOUNT);
    const bool isGuided = call.flag("isNewBie");
    require(!isGuided || isInShopGuide(player), GUIDE_PURCHASE_REFUSED);

    const int price = takeFromShelf(call, item, amount);
    // The guide's bag is a gift, so that a player who gives it up undrawn can afford to be led to it again.
    if (!isGuided || !isBag) payOrUseCoupon(call, item, price, amount);
    if (isBag)
        storeBag(call, item, isGuided ? guideBag() : drawGoods(item, BAG_SIZE));
    else
        deliver(call, item, amount);
    OnShopBuy::run(player, item["item_id"], amount);
    // Sent after the payment, which may have lowered the contribution kept in it.
    if (const Value& membership = player.state("guild_info"); !membership.isNull())
        call.reply["guild_info"] = membership;
});

const Action drawCard("shop.draw_card", [](Call& call) {
    Player& player = call.player();
    const Row& item = shopItem(call.number("item"));
    // Asked before the bag is indexed, since indexing would create an empty one.
    require(bagsOf(player).isMember(key(item["item_id"])), Code::NotAllowed, "no such bag");
    Value& slots = bagsOf(player)[key(item["item_id"])];
    Value& slot = slots[call.number("pos", 0, slots.size() - 1)];
    require(!slot[1].asBool(), Code::NotAllowed, "the card is drawn");
    // Looks for earlier draws before this slot is marked. Marked first, the slot would count as
    // one and the draw included in the bag's price would be charged.
    if (std::any_of(slots.begin(), slots.end(), [](const Value& each) { return each[1].asBool(); }))
        payOrUseCoupon(call, item, priceOf(item), 1);

    slot[1] = true;
    const auto type = static_cast<Reward::Type>(slot[0]["type"].asInt());
    call.reply["rewards"] = grant(player, Reward{type, slot[0]["value"].asInt(), slot[0]["amount"].asInt()});
    // The guide's step ends with the card, not with the purchase: who quits in between is led back to the bag.
    player.achievements()["newbie_flag"] =
        player.achievements()["newbie_flag"].asInt64() | static_cast<int>(GuideStep::Shop);
    call.sendUser();
});

const Action giveUp("shop.give_up", [](Call& call) {
    // Works whether or not cards were drawn, and gives nothing back. It frees the item's place, so
    // that storeBag accepts a new bag; without a bag nothing changes.
    bagsOf(call.player()).removeMember(key(call.number("item")));
    call.sendUser();
});

/// "p4101,2;p4102,1", at the props' own prices.
const Action buyMaterial("shop.buy_material", [](Call& call) {
    Player& player = call.player();
    call.reply["goods"] = array();
    for (const std::string& entry : split(call.text("m"), ';')) {
        // An entry without the leading "p" becomes an empty order, which the size check refuses.
        const auto order = entry.starts_with('p') ? splitNumbers(entry.substr(1)) : std::vector<int>();
        require(order.size() == 2 && order[1] > 0 && order[1] < 10000, Code::BadRequest, "not an order");
        const int price = tables::prop(order[0])["cash"];
        require(price > 0, Code::NotAllowed, "not on sale");
        // Each entry is priced, paid and granted by itself, in the order written.
        charge(player, Reward::cash(price * order[1]));
        grant(player, Reward::prop(order[0], order[1]));
        call.reply["goods"].append(player.prop(order[0]));
    }
    // Read after the loop, so it shows the cash left once all the entries are paid.
    call.reply["cash"] = balance(player, Reward::Cash);
});

}  // namespace
}  // namespace server

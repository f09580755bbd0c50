/*
 * Turns the tables' reward text into typed rewards and moves them into or out of a player's
 * document. parseRewards resolves random entries to a concrete id, so what is later shown or
 * granted is already fixed; packs and stage drops go through it too. grant credits sums and props
 * to a running total and makes records of cards, equipment, spirits and mounts. charge goes the
 * other way, checking what the player has before it takes the price. WORDS serves both the parser
 * and the lookup of a currency in the profile.
 */
#include "devserver/game/Rewards.h"

#include "devserver/Module.h"

namespace server {
namespace {

/// A currency's word is also its member of the profile.
constexpr std::pair<std::string_view, Reward::Type> WORDS[] = {
    {"m", Reward::Card},
    {"e", Reward::Equip},
    {"p", Reward::Prop},
    {"spirit", Reward::Spirit},
    {"mount", Reward::Mount},
    {"mo", Reward::Mount},
    {"cash", Reward::Cash},
    {"coin", Reward::Coin},
    {"exp", Reward::Exp},
    {"badge", Reward::Badge},
    {"energy", Reward::Energy},
    {"vip", Reward::VipDays},
    {"spirit_soul", Reward::SpiritSoul},
    {"brave_badge", Reward::BraveBadge},
    {"month_card", Reward::MonthCardDays},
    {"moon", Reward::Moon},
    {"peak_badge", Reward::PeakBadge},
    {"renown", Reward::Renown},
    {"friend_point", Reward::FriendPoint},
};
constexpr std::string_view RANDOM = "random";

// Accepts a word or the type's number, so "p" and "3" both give Prop. The whole text must match,
// which keeps "m" apart from "mo" and "mount".
Reward::Type typeOf(const std::string& kind) {
    for (const auto& [word, type] : WORDS)
        if (kind == word || kind == key(type)) return type;
    throw std::logic_error("no reward is called " + kind);
}

// Returns the profile member itself, so that callers can both read and change the sum. An item
// type has no such member and ends in the throw below.
Value& purse(Player& player, Reward::Type currency) {
    for (const auto& [word, type] : WORDS)
        if (type == currency && !Reward{type, 0}.isItem()) return player.profile()[std::string(word)];
    throw std::logic_error("reward type " + key(currency) + " is no currency");
}

// Draws a table id of the wanted star; a type other than Card or Equip draws a gem. Because heroes
// are grouped by family, one whose lowest card has three stars is not drawn for four, even if its
// line reaches four later.
int drawOfStar(Reward::Type type, int star) {
    // A hero is drawn among those whose line starts at that star.
    const char* query = type == Reward::Card    ? "SELECT min(card_id) AS id FROM main_specs WHERE type = 1 "
                                                  "GROUP BY family_id HAVING min(star) = ?"
                        : type == Reward::Equip ? "SELECT card_id AS id FROM equip_specs WHERE is_show AND star = ?"
                                                : "SELECT prop_id AS id FROM prop_specs "
                                                  "WHERE family IN (SELECT gem_family FROM gem_configs) AND star = ?";
    return chance().pick(tables::rows(query, star))["id"];
}

Reward parseEntry(std::string entry) {
    const std::size_t wordEnd = entry.find_first_of(",0123456789");
    // Splits the run-together spelling: "p4101,3" becomes "p,4101,3". An entry that begins with a
    // digit, such as "12,500", starts with its type number and is left alone.
    if (wordEnd != 0 && wordEnd != std::string::npos && entry[wordEnd] != ',') entry.insert(wordEnd, ",");
    auto fields = split(entry, ',');
    fields.resize(3);
    const std::string& kind = fields[0];
    const int amount = std::max(toNumber(fields[2]), 1);

    if (kind == "rm" || kind == "re" || kind == "rg") {
        // Dropping the "r" leaves the plain word, "m" or "e"; "rg" has no such word and is a prop.
        const Reward::Type type = kind == "rg" ? Reward::Prop : typeOf(kind.substr(1));
        return {type, drawOfStar(type, toNumber(fields[1])), amount};
    }
    const Reward::Type type = typeOf(kind);
    if (fields[1].starts_with(RANDOM))
        return {type, drawOfStar(type, toNumber(fields[1].substr(RANDOM.size()))), amount};
    // The third field of a spirit is its level in a preview, never a count.
    const bool isCounted = type <= Reward::Prop;
    // The types 1 to 3 take the count: "p,4101,3" gives three, while "spirit,7001,5" gives one.
    return {type, toNumber(fields[1]), isCounted ? amount : 1};
}

Value entryOf(const Reward& reward) {
    return object({{"type", reward.type}, {"value", reward.value}, {"amount", reward.amount}});
}

Value& addRecord(Player& player, const Reward& reward) {
    switch (reward.type) {
        case Reward::Card: return addCard(player, reward.value);
        case Reward::Equip: return addEquip(player, reward.value);
        case Reward::Spirit: return addSpirit(player, reward.value);
        default: return addMount(player, reward.value);
    }
}

/// A privilege that is running is extended; one that has ended starts again now.
void extend(Value& expiry, int days) {
    expiry = std::max(expiry.asInt64(), now()) + days * DAY;
}

// Also takes: charge passes a negative value for a currency, and the same additions then lower the
// sum.
void credit(Player& player, const Reward& reward) {
    switch (reward.type) {
        case Reward::Prop:
            collectProp(player, tables::prop(reward.value)["prop_id"]);
            add(player.state("props")[key(reward.value)], reward.amount);
            break;
        case Reward::Exp: player.gainExp(reward.value); break;
        case Reward::Energy: player.changeEnergy(reward.value); break;
        case Reward::VipDays: extend(player.profile()["vip_time"], reward.value); break;
        case Reward::MonthCardDays: extend(player.profile()["month_card_time"], reward.value); break;
        default: add(purse(player, reward.type), reward.value);
    }
}

Code shortageOf(Reward::Type currency) {
    switch (currency) {
        case Reward::Coin: return Code::NotEnoughCoin;
        case Reward::Cash: return Code::NotEnoughCash;
        case Reward::Energy: return Code::NotEnoughEnergy;
        default: return Code::NotEnough;
    }
}

void takeProps(Player& player, int propId, int count) {
    require(player.propCount(propId) >= count, Code::NotEnough, "too few of prop " + key(propId));
    // An emptied stack is removed; propCount reads a missing one as 0.
    if (add(player.state("props")[key(propId)], -count) == 0) player.state("props").removeMember(key(propId));
}

}  // namespace

Rewards parseRewards(const std::string& text) {
    Rewards rewards;
    // Empty entries are skipped, so a closing ";" adds no reward.
    for (const std::string& entry : split(text, ';'))
        if (!entry.empty()) rewards.push_back(parseEntry(entry));
    return rewards;
}

Rewards drawPack(int rewardId) {
    const Rows& options = tables::rows("reward_packs WHERE reward_id = ?", rewardId);
    require(!options.empty(), Code::BadRequest, "no reward pack " + key(rewardId));
    std::vector<int> weights;
    // The weights keep the order of the rows, because the drawn index picks from options.
    for (const Row& option : options) weights.push_back(option["weight"]);
    return parseRewards(options[chance().weighted(weights)].text("reward"));
}

Rewards drawStageDrops(int campaign, int stage) {
    Rewards drops;
    for (const Row& drop : tables::rows("stage_drops WHERE campaign = ? AND stage = ?", campaign, stage)) {
        // Each row is rolled by itself, so one win can bring several drops or none.
        if (!chance().percent(drop["chance"])) continue;
        for (const Reward& reward : parseRewards(drop.text("reward"))) drops.push_back(reward);
    }
    return drops;
}

Value grant(Player& player, const Rewards& rewards) {
    Value entries = array();
    for (const Reward& reward : rewards) {
        require(reward.value >= 0 && reward.amount >= 0, Code::BadRequest, "a negative reward");
        if (reward.value == 0 || reward.amount == 0) continue;
        if (!reward.isItem() || reward.type == Reward::Prop) {
            credit(player, reward);
            entries.append(entryOf(reward));
            continue;
        }
        // Two copies of a card become two records and two entries, each with an amount of 1. The
        // right side of the assignment runs first, so the record exists before its entry is
        // appended.
        for (int copy = 0; copy < reward.amount; ++copy)
            entries.append(entryOf({reward.type, reward.value}))["context"] = addRecord(player, reward);
    }
    return entries;
}

Value grant(Player& player, const Reward& reward) {
    return grant(player, Rewards{reward});
}

Value grant(Player& player, const std::string& text) {
    return grant(player, parseRewards(text));
}

// A card with an amount of 3 stays one entry here, unlike in grant, and has no context.
Value preview(const Rewards& rewards) {
    Value entries = array();
    for (const Reward& reward : rewards) entries.append(entryOf(reward));
    return entries;
}

int balance(Player& player, Reward::Type currency) {
    // Points that time has brought since the last update count towards a price.
    if (currency == Reward::Energy) player.regenerateEnergy();
    return purse(player, currency).asInt();
}

void charge(Player& player, const Reward& price) {
    // A count that came from the client must not turn a price into a gift.
    require(price.value >= 0 && price.amount >= 0, Code::BadRequest, "a negative price");
    if (price.type == Reward::Prop) {
        takeProps(player, price.value, price.amount);
    } else {
        require(balance(player, price.type) >= price.value, shortageOf(price.type));
        credit(player, {price.type, -price.value});
    }
    OnCharge::run(player, price);
}

void charge(Player& player, const Rewards& prices) {
    // Prices are taken in turn, so a second one in the same currency is measured against what the
    // first has left.
    for (const Reward& price : prices) charge(player, price);
}

}  // namespace server

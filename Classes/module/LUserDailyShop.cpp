/*
 * Turns the server's daily shop record into answers about what is on sale and what was bought
 * today. Parsing keeps the id lists as text and derives the guild counts and the day's timestamp;
 * the list getters split the text on each call. The sold-out and free-item checks take the bought
 * ids from LMemory instead, while VIP purchase counts come from this record.
 */
#include "Classes/module/LUserDailyShop.h"

#include "Classes/memory/LMemory.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "mlib/c++/MLogger.h"
#include "mlib/c++/mlib_utils.h"

#include <json/value.h>
#include <algorithm>
#include <tuple>

namespace {

using Shop = LShopConfigSpec;

// Empty text means no ids, whatever split_string makes of an empty string.
std::vector<std::string> splitIds(const std::string& text) {
    return text.empty() ? std::vector<std::string>() : mlib::split_string(text, ",");
}

// Empty text yields a null value. A parse failure is only logged, so getDailyShopHasbuyIds tests
// for an object before it asks for member names.
Json::Value parseVipPurchases(const std::string& text) {
    Json::Value purchases;
    if (!text.empty() && !mlib::parse_json(text, purchases)) mlib::logError("vip has buy解析失败");
    return purchases;
}

/// From the client state, which keeps the current shop's lists already split.
std::vector<std::string> boughtIds(unsigned kind) {
    auto* memory = LMemory::SharedInstance();
    switch (kind) {
        case Shop::SHELF_VIP: return memory->vip_hasbuys();
        case Shop::SHELF_ARENA: return memory->arena_hasbuys();
        case Shop::SHELF_BRAVE_ARENA: return memory->brave_arena_hasbuys();
        case Shop::SHELF_DREAMLAND: return memory->dreamland_hasbuys();
        case Shop::SHELF_PEAK_ARENA: return memory->peak_arena_hasbuys();
        default: return {};
    }
}

// Takes the day by value because getServerTimeStamp wants a pointer to a mutable tm; the caller's
// stored day cannot change through it.
long dayStart(std::tm day) {
    return LMemory::SharedInstance()->getServerTimeStamp(&day);
}

// std::tie holds references, not copies, so the tuple must not outlive the shop.
auto comparedFields(const LUserDailyShop& shop) {
    return std::tie(shop.last_update(), shop.vip_items(), shop.vip_hasbuys(), shop.arena_items(), shop.arena_hasbuys(),
                    shop.brave_arena_items(), shop.brave_arena_hasbuys(), shop.brave_arena_refresh_count(),
                    shop.dreamland_items(), shop.dreamland_hasbuys(), shop.dreamland_refresh_count(),
                    shop.peak_arena_items(), shop.peak_arena_hasbuys(), shop.peak_arena_refresh_count(),
                    shop.guild_hasbuys());
}

}  // namespace

void LUserDailyShop::parseJson(JsonView json, bool /*notify*/) {
    vip_items(json["vip_items"].asString());
    vip_hasbuys(json["vip_hasbuys"].asString());
    arena_items(json["arena_items"].asString());
    arena_hasbuys(json["arena_hasbuys"].asString());
    arena_refresh_count(json["arena_refresh_count"].asUInt());
    brave_arena_items(json["brave_arena_items"].asString());
    brave_arena_hasbuys(json["brave_arena_hasbuys"].asString());
    brave_arena_refresh_count(json["brave_arena_refresh_count"].asUInt());
    dreamland_items(json["dreamland_items"].asString());
    dreamland_hasbuys(json["dreamland_hasbuys"].asString());
    dreamland_refresh_count(json["dreamland_refresh_count"].asUInt());
    peak_arena_items(json["peak_arena_items"].asString());
    peak_arena_hasbuys(json["peak_arena_hasbuys"].asString());
    peak_arena_refresh_count(json["peak_arena_refresh_count"].asUInt());
    guild_hasbuys(json["guild_hasbuys"].asString());
    // Derived fields follow their sources: the counts need guild_hasbuys, the broken-down day
    // needs last_update, and the timestamp needs that day.
    guild_buy_counts(LGuildConfigSpec::parseParam2ForShop(guild_hasbuys()));
    last_update(json["last_update"].asUInt());
    parseTime(std::to_string(last_update()), &last_update_tm());
    // A negative result is raised to 0, since the cast to unsigned would turn it into a huge
    // timestamp.
    last_update_time_stamp(static_cast<unsigned>(std::max(dayStart(last_update_tm()), 0L)));
}

void LUserDailyShop::parseTime(const std::string& text, std::tm* out) {
    // The six zeros supply hour, minute and second, so the parsed time is the midnight that starts
    // the day.
    if (!text.empty() && text != "0") strptime((text + "000000").c_str(), "%Y%m%d%H%M%S", out);
}

std::vector<std::string> LUserDailyShop::getDailyShopIds(unsigned kind) const {
    switch (kind) {
        case Shop::SHELF_VIP: return splitIds(vip_items());
        case Shop::SHELF_ARENA: return splitIds(arena_items());
        case Shop::SHELF_BRAVE_ARENA: return splitIds(brave_arena_items());
        case Shop::SHELF_DREAMLAND: return splitIds(dreamland_items());
        case Shop::SHELF_PEAK_ARENA: return splitIds(peak_arena_items());
        default: return {};
    }
}

std::vector<std::string> LUserDailyShop::getDailyShopHasbuyIds(unsigned kind) const {
    switch (kind) {
        case Shop::SHELF_VIP: {
            // The JSON object is keyed by item id, so its member names are the bought ids.
            const Json::Value purchases = parseVipPurchases(vip_hasbuys());
            return purchases.isObject() ? purchases.getMemberNames() : std::vector<std::string>();
        }
        case Shop::SHELF_ARENA: return splitIds(arena_hasbuys());
        case Shop::SHELF_BRAVE_ARENA: return splitIds(brave_arena_hasbuys());
        case Shop::SHELF_DREAMLAND: return splitIds(dreamland_hasbuys());
        case Shop::SHELF_PEAK_ARENA: return splitIds(peak_arena_hasbuys());
        default: return {};
    }
}

bool LUserDailyShop::hasBuy(unsigned kind, unsigned itemId) const {
    const auto ids = boughtIds(kind);
    if (ids.empty()) return false;
    // Outside the VIP shop one purchase sells an item out, so being in the list is enough.
    if (kind != Shop::SHELF_VIP) return std::find(ids.begin(), ids.end(), std::to_string(itemId)) != ids.end();

    // A VIP item can be bought once for each of its prices.
    auto* item = Shop::getItemById(itemId);
    // A VIP cost of "0,50,100" holds three prices: two purchases leave the item on sale, the third
    // sells it out. An id without a config row counts as not sold out.
    return item && hasBuyTimes(itemId) >= std::ssize(mlib::split_string(item->getVipCost(), ","));
}

int LUserDailyShop::hasBuyTimes(unsigned itemId) const {
    const Json::Value purchases = parseVipPurchases(vip_hasbuys());
    return JsonView(purchases)[std::to_string(itemId)].asInt();
}

bool LUserDailyShop::hasBuyFree(unsigned kind) const {
    const auto ids = boughtIds(kind == Shop::SHELF_ARENA ? Shop::SHELF_ARENA : Shop::SHELF_VIP);
    // Only bought ids are searched, so one with a real cost of 0 shows that the free item was
    // taken; ids without a config row are skipped.
    return std::any_of(ids.begin(), ids.end(), [](const std::string& id) {
        auto* item = Shop::getItemById(mlib::value_from_string<unsigned>(id));
        return item && item->getRealCost() == 0;
    });
}

unsigned LUserDailyShop::getGuildShopItemBuyCount(unsigned itemId) const {
    const auto found = guild_buy_counts().find(itemId);
    return found == guild_buy_counts().end() ? 0 : found->second;
}

bool LUserDailyShop::isEqual(const LUserDailyShop* other) const {
    return other && comparedFields(*this) == comparedFields(*other);
}

long LUserDailyShop::getDayEndStamp() const {
    // Worked out from the stored day, not from last_update_time_stamp, and so without that field's
    // clamp to 0.
    return dayStart(last_update_tm()) + LMemory::SECONDS_PER_DAY;
}

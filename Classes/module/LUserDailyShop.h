#pragma once

#include "Classes/module/LData.h"

#include <ctime>
#include <map>
#include <string>
#include <vector>

/// Today's stock and purchases of the shops that change daily. A kind is an LShopConfigSpec::Shelf.
class LUserDailyShop : public LData<LUserDailyShop> {
public:
    /// The flag is that of the other daily records; a changed shop is announced by the client state instead.
    void parseJson(JsonView json, bool notify = false);
    /// Reads YYYYMMDD; "0" and an empty text write nothing.
    static void parseTime(const std::string& text, std::tm* out);

    std::vector<std::string> getDailyShopIds(unsigned kind) const;
    std::vector<std::string> getDailyShopHasbuyIds(unsigned kind) const;
    /// Whether the item is sold out for today.
    bool hasBuy(unsigned kind, unsigned itemId) const;
    /// How often a VIP item was bought today.
    int hasBuyTimes(unsigned itemId) const;
    /// Whether the day's free item of the arena shop, or else of the VIP shop, was taken.
    bool hasBuyFree(unsigned kind) const;
    unsigned getGuildShopItemBuyCount(unsigned itemId) const;
    bool isEqual(const LUserDailyShop* other) const;
    long getDayEndStamp() const;

    // Items and purchases are ids joined by commas, unless noted.
    Property<std::string> vip_items;
    Property<std::string> vip_hasbuys;  ///< JSON text: times bought by item id.
    Property<std::string> arena_items;
    Property<std::string> arena_hasbuys;
    Property<unsigned> arena_refresh_count;
    Property<std::string> brave_arena_items;
    Property<std::string> brave_arena_hasbuys;
    Property<unsigned> brave_arena_refresh_count;
    Property<std::string> dreamland_items;
    Property<std::string> dreamland_hasbuys;
    Property<unsigned> dreamland_refresh_count;
    Property<std::string> peak_arena_items;
    Property<std::string> peak_arena_hasbuys;
    Property<unsigned> peak_arena_refresh_count;
    Property<std::string> guild_hasbuys;  ///< "<id>,<count>;...".
    Property<std::map<unsigned, unsigned>> guild_buy_counts;
    Property<unsigned> last_update;  ///< YYYYMMDD.
    Property<std::tm> last_update_tm;
    Property<unsigned> last_update_time_stamp;  ///< The server's midnight that began that day.
};

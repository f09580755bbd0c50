#pragma once

#include "Classes/specs/SpecTable.h"

#include <ctime>

/// An item of one or more shops. Prices and sale periods are answered for the player and the server time of the moment.
class LShopConfigSpec : public SpecTable<LShopConfigSpec> {
public:
    static constexpr TableName TABLE{CONFIGS_DB, "shop_configs"};
    using SpecTable::SpecTable;

    enum Shelf : unsigned {
        SHELF_MAIN = 1,
        SHELF_ARENA = 2,
        SHELF_GUILD = 4,
        SHELF_CARD = 8,
        SHELF_ITEM = 16,
        SHELF_FRIENDSHIP = 32,
        SHELF_VIP = 64,
        SHELF_BRAVE_ARENA = 256,
        SHELF_DREAMLAND = 512,
        SHELF_PEAK_ARENA = 1024,
    };
    enum CostType : unsigned {
        COST_CASH = 1,
        COST_COIN = 2,
        COST_FRIENDSHIP = 3,
        COST_BADGE = 4,
        COST_CONTRIBUTION = 5,
        COST_BRAVE_BADGE = 6,
        COST_MOON = 7,
        COST_PEAK_BADGE = 8,
        COST_TICKET = 101,
    };
    enum Mark : unsigned { MARK_HOT = 1, MARK_NEW = 2 };
    enum Sticky : unsigned { STICKY_PAGE = 1, STICKY_SPECIAL = 2 };
    static constexpr unsigned RICHVIEW_SPECIAL = 2;

    Column<unsigned> item_id{this, "item_id"};
    Column<unsigned> rank{this, "rank"};
    TranslatedColumn name{this, "name"};
    TranslatedColumn desc{this, "desc"};
    Column<std::string> image_path{this, "image_path"};  ///< the picture's folder; empty means images
    Column<unsigned> show_effect{this, "show_effect"};
    Column<unsigned> richview_type{this, "richview_type"};
    Column<unsigned> sticky_type{this, "sticky_type"};
    Column<std::string> related{this, "related"};  ///< "m,card id" or "e,equipment id"
    Column<unsigned> type{this, "type"};
    Column<unsigned> shelf{this, "shelf"};  ///< bits of Shelf
    Column<unsigned> is_batch{this, "is_batch"};
    Column<unsigned> star{this, "star"};
    Column<unsigned> cost_type{this, "cost_type"};
    Column<unsigned> orig_cost{this, "orig_cost"};
    Column<unsigned> mark{this, "mark"};
    Column<unsigned> reward_id{this, "reward_id"};
    Column<std::string> sticky_bg{this, "sticky_bg"};
    Column<unsigned> place{this, "place"};  ///< order within a daily shop
    Column<unsigned> weight{this, "weight"};
    Column<std::string> language{this, "language"};  ///< comma-separated codes; empty means every language
    Column<std::string> cost{this, "cost"};          ///< in the VIP shop, one price per purchase of the day
    Property<std::string> imagePath;
    Property<unsigned> maskFlags;  ///< bits of IconMask
    Property<std::tm> validFrom;   ///< in the server's zone; all zero when the column is "0"
    Property<std::tm> validUntil;  ///< exclusive

    /// Leaves out the rows of other languages.
    static bool acceptsRow(const LSpecsResultSet& row);
    /// -1 without an item, -2 for an empty text, else 0.
    static int parseImage(LShopConfigSpec* item, const std::string& image);
    /// Reads YYYYMMDDhhmm; "0" leaves `out` as it is.
    static void parseTime(const std::string& text, std::tm* out);

    static LShopConfigSpec* getItemById(unsigned id);
    /// The items on sale on one of the mask's shelves (0: on any), by rank.
    static Array<LShopConfigSpec> getItemsSorted(unsigned mask);
    static Array<LShopConfigSpec> getDailyShopItems(unsigned shelf);
    static Array<LShopConfigSpec> getStickyShops();
    static LShopConfigSpec* getStickySpecialShops();
    static LShopConfigSpec* getSpecialShops();
    static int compareItem(const LShopConfigSpec* a, const LShopConfigSpec* b);
    static int compareDailyShopItem(const LShopConfigSpec* a, const LShopConfigSpec* b);

    bool isOnSale() const;
    /// The period to show: that of the item's shop switch, if it has one.
    const std::tm* getValidFrom() const;
    const std::tm* getValidUntil() const;
    /// What the player pays now.
    unsigned getRealCost() const;
    unsigned getOriginCost() const;
    const std::string& getRawCost() const { return cost(); }
    const std::string& getVipCost() const;
    std::string costTypeName() const;
    std::string stickyImage() const { return "images/" + sticky_bg(); }
    const std::string& itemNameImage() const { return imagePath(); }
    bool isHotSale() const { return mark() == MARK_HOT; }
    bool isNewSale() const { return mark() == MARK_NEW; }
    bool isSpecialBroadcast() const { return false; }
    std::string getNameForBroadcast(unsigned /*count*/) const { return name(); }

private:
    friend SpecTable;
    void parseRow(const LSpecsResultSet& row);
};

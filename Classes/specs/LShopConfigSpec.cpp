/*
 * Decides which shop items the player sees, in what order and at what price. Rows of other
 * languages are dropped on loading; the getters then filter mainly by shelf or sticky type and by
 * isOnSale, and lists are sorted by rank or, in daily shops, by place. Sale switches held in
 * LMemory can bring an item into the item store and replace its prices and period. Answers depend
 * on server time and the player's state, so they hold only for the moment of the call.
 */
#include "Classes/specs/LShopConfigSpec.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LShopSwitch.h"
#include "Classes/module/LUserDailyShop.h"
#include "Classes/module/LUserGuildTech.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/SpecHelpers.h"
#include "engine/base/Log.h"
#include "mlib/c++/MLocalizationManager.h"

#include <algorithm>
#include <cmath>

namespace {

bool isOfferedIn(const std::string& languages) {
    return languages.empty() ||
           specs::contains(mlib::split_string(languages, ","), LMemory::SharedInstance()->language());
}

bool isDailyShelf(unsigned shelf) {
    using Shop = LShopConfigSpec;
    // Whole values are compared, so a combination such as SHELF_ARENA | SHELF_VIP (66) is not a
    // daily shelf.
    return shelf == Shop::SHELF_ARENA || shelf == Shop::SHELF_VIP || shelf == Shop::SHELF_BRAVE_ARENA ||
           shelf == Shop::SHELF_DREAMLAND || shelf == Shop::SHELF_PEAK_ARENA;
}

/// The sale switches that the server sent for an item; only the item store has any.
Array<LShopSwitch> salesOf(const LShopConfigSpec& item) {
    if (item.shelf() != LShopConfigSpec::SHELF_ITEM) return {};
    return LMemory::SharedInstance()->shopSwitch().filtered([&](auto* sale) {
        return sale->getType() == LShopSwitch::TYPE_ITEM_SALE &&
               static_cast<unsigned>(sale->getShopId()) == item.item_id();
    });
}

LShopSwitch* runningSaleOf(const LShopConfigSpec& item) {
    return salesOf(item).find([](auto* sale) { return sale->isOnSale(); });
}

/// A running sale brings its item into the store, whatever the item's own period.
void addItemsOfRunningSales(Array<LShopConfigSpec> items) {
    // The list is passed by value, so the additions reach getItemsSorted only through storage that
    // copies of an Array share.
    for (auto* sale : LMemory::SharedInstance()->shopSwitch()) {
        if (sale->getType() != LShopSwitch::TYPE_ITEM_SALE || !sale->isOnSale()) continue;
        // Avoids listing an item twice, whether it was on sale by its own period or was added for
        // an earlier switch.
        if (items.find([&](auto* item) { return item->item_id() == static_cast<unsigned>(sale->getShopId()); }))
            continue;
        if (auto* item = LShopConfigSpec::getItemById(static_cast<unsigned>(sale->getShopId()))) items.add(item);
    }
}

unsigned vipPrice(const LShopConfigSpec& item) {
    const auto prices = specs::splitNumbers(item.cost());
    auto* dailyShop = LMemory::SharedInstance()->dailyShop();
    const unsigned purchases = dailyShop ? dailyShop->hasBuyTimes(item.item_id()) : 0;
    // The last price repeats once the list runs out: with "10,20,50", a player with 0, 1, 2 or 5
    // purchases pays 10, 20, 50 or 50.
    return prices[std::min<size_t>(purchases, prices.size() - 1)];
}

unsigned withGuildDiscount(unsigned price) {
    const auto* technology = LUserGuildTech::getGuildTechConfigSpec(LGuildTechConfigSpec::SHOP_DISCOUNT);
    // A factor of 0 leaves the price unchanged and covers a missing technology. With a discount of
    // 0.1, a price of 99 becomes 89.1 and is rounded to 89.
    const float factor = technology ? 1.0f - technology->getShopDiscount() : 0.0f;
    return factor > 0 ? static_cast<unsigned>(std::round(static_cast<float>(price) * factor)) : price;
}

}  // namespace

bool LShopConfigSpec::acceptsRow(const LSpecsResultSet& row) {
    return isOfferedIn(row.text("language"));
}

void LShopConfigSpec::parseRow(const LSpecsResultSet& row) {
    parseTime(row.text("valid_from"), &validFrom());
    parseTime(row.text("valid_until"), &validUntil());
    parseImage(this, row.text("image"));
}

int LShopConfigSpec::parseImage(LShopConfigSpec* item, const std::string& image) {
    if (!item) return -1;
    // Cleared before the early return, so that an empty text does not leave an earlier picture in
    // place.
    item->imagePath().clear();
    item->maskFlags(specs::iconMaskOf(image));
    if (image.empty()) return -2;
    const std::string folder = item->image_path().empty() ? "images" : item->image_path();
    item->imagePath(folder + "/" + specs::withoutIconMask(image));
    return 0;
}

void LShopConfigSpec::parseTime(const std::string& text, std::tm* out) {
    // The column ends at the minutes, so two zeros are appended to supply the seconds that the
    // format reads.
    if (text != "0") strptime((text + "00").c_str(), "%Y%m%d%H%M%S", out);
}

LShopConfigSpec* LShopConfigSpec::getItemById(unsigned id) {
    // acceptsRow tested the language when the row was loaded; this test uses the language set at
    // the time of the call.
    return find([&](auto* item) { return item->item_id() == id && isOfferedIn(item->language()); });
}

Array<LShopConfigSpec> LShopConfigSpec::getItemsSorted(unsigned mask) {
    // Mask 0 turns into all bits, so one shelf bit is enough to pass. An item on shelves 17 is
    // found under mask 1 as well as 16.
    const unsigned shelves = mask != 0 ? mask : ~0u;
    auto items = select([&](auto* item) { return (item->shelf() & shelves) != 0 && item->isOnSale(); });
    // Added before the sort so that sale items take their place by rank. Only the exact item mask
    // brings them in, not 0 or a combination.
    if (mask == SHELF_ITEM) addItemsOfRunningSales(items);
    return specs::sorted(items, compareItem);
}

Array<LShopConfigSpec> LShopConfigSpec::getDailyShopItems(unsigned shelf) {
    auto items = Array<LShopConfigSpec>::create();
    auto* dailyShop = LMemory::SharedInstance()->dailyShop();
    if (!dailyShop || !isDailyShelf(shelf)) return items;
    for (const std::string& id : dailyShop->getDailyShopIds(shelf)) {
        // Ids that are unknown, belong to another language or are out of their period are dropped.
        if (auto* item = getItemById(specs::toUnsigned(id)); item && item->isOnSale()) items.add(item);
    }
    return specs::sorted(items, compareDailyShopItem);
}

Array<LShopConfigSpec> LShopConfigSpec::getStickyShops() {
    auto items = select([](auto* item) { return item->sticky_type() == STICKY_PAGE && item->isOnSale(); });
    if (items.empty()) {
        // The default item is taken without an isOnSale test, so it appears even outside its
        // period. The list stays empty only if its id finds nothing.
        if (auto* fallback = getItemById(LConfig::sharedInstance()->idShopStickyDefault())) items.add(fallback);
    }
    return specs::sorted(items, compareItem);
}

LShopConfigSpec* LShopConfigSpec::getStickySpecialShops() {
    return find([](auto* item) { return item->sticky_type() == STICKY_SPECIAL && item->isOnSale(); });
}

LShopConfigSpec* LShopConfigSpec::getSpecialShops() {
    return find([](auto* item) { return item->richview_type() == RICHVIEW_SPECIAL && item->isOnSale(); });
}

int LShopConfigSpec::compareItem(const LShopConfigSpec* a, const LShopConfigSpec* b) {
    return specs::order(static_cast<int>(a->rank()), static_cast<int>(b->rank()));
}

int LShopConfigSpec::compareDailyShopItem(const LShopConfigSpec* a, const LShopConfigSpec* b) {
    return specs::order(static_cast<int>(a->place()), static_cast<int>(b->place()));
}

bool LShopConfigSpec::isOnSale() const {
    // The stamps stay 64 bits wide: an all-zero time is in 1899, which 32 bits would turn into 2036.
    auto* memory = LMemory::SharedInstance();
    // The conversion gets pointers to copies, so whatever it does to them, the parsed fields keep
    // their values.
    std::tm from = validFrom();
    std::tm until = validUntil();
    const std::time_t start = memory->getServerTimeStamp(&from);
    const std::time_t end = memory->getServerTimeStamp(&until);
    const std::time_t now = memory->serverTime();
    // Equal stamps mean no time limit, which covers items with "0" in both columns. Otherwise the
    // end is excluded: from 100 until 200, an item is on sale at 199 but not at 200.
    return start == end || (start <= now && now < end);
}

const std::tm* LShopConfigSpec::getValidFrom() const {
    // Takes the first switch whether or not its sale is running, so the period shown can be one
    // that is not in force; the prices, in contrast, go through runningSaleOf.
    const auto* sale = salesOf(*this).first();
    return sale ? &sale->getStartTime() : &validFrom();
}

const std::tm* LShopConfigSpec::getValidUntil() const {
    // Must pick the switch the same way as getValidFrom, or the two ends could come from different
    // periods.
    const auto* sale = salesOf(*this).first();
    return sale ? &sale->getEndTime() : &validUntil();
}

unsigned LShopConfigSpec::getRealCost() const {
    if (shelf() == SHELF_VIP) return vipPrice(*this);
    if (shelf() == SHELF_GUILD) return withGuildDiscount(specs::toUnsigned(cost()));
    // A running sale carries both prices: with parameters 100 and 80, getOriginCost shows 100 and
    // the player pays 80. VIP and guild items have returned by now under their own rules.
    const auto* sale = runningSaleOf(*this);
    return sale ? sale->getParam2() : specs::toUnsigned(cost());
}

unsigned LShopConfigSpec::getOriginCost() const {
    const auto* sale = runningSaleOf(*this);
    return sale ? sale->getParam1() : orig_cost();
}

const std::string& LShopConfigSpec::getVipCost() const {
    // Meant for items whose shelf is exactly SHELF_VIP, where the text lists several prices;
    // getRawCost returns the same text without this condition.
    engine::expect(shelf() == SHELF_VIP, "只有vip商品才能使用这个函数");
    return cost();
}

std::string LShopConfigSpec::costTypeName() const {
    switch (cost_type()) {
        case COST_CASH: return mlib::tr("金币");
        case COST_COIN: return mlib::tr("银币");
        case COST_FRIENDSHIP: return mlib::tr("友情点");
        case COST_BADGE: return mlib::tr("勋章");
        case COST_CONTRIBUTION: return mlib::tr("zu村贡献");
        case COST_BRAVE_BADGE: return mlib::tr("试练勋章");
        // COST_MOON, COST_PEAK_BADGE and COST_TICKET end here along with unknown types, so callers
        // must cope with an empty name.
        default: return {};
    }
}

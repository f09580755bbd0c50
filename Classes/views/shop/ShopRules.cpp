/*
 * Holds the shop's decisions and sums apart from its views: which shelf a flag opens, what a
 * refresh or batch costs, what an item's `related` text points to, and how a drawn reward is
 * celebrated. Some functions work on their arguments alone, while others read the player, the
 * server time or the props from LMemory, or rows from the spec tables. Views start from a flag,
 * which kindOf turns into a row of a fixed table. Rewards pass through fanfareOf, whose verdict
 * isRareCard reuses.
 */
#include "Classes/views/shop/ShopRules.h"

#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserGuildInfo.h"
#include "Classes/module/LUserProp.h"
#include "Classes/specs/LConfig.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LShopConfigSpec.h"
#include "Classes/utils/Balances.h"
#include "mlib/c++/mlib_utils.h"

namespace shop {
namespace {

using Item = LShopConfigSpec;

constexpr unsigned MOST_FRIEND_DRAWS = 10;
constexpr unsigned LARGEST_BATCH = 99;
constexpr unsigned TYPE_CHEST = 4;
constexpr unsigned TYPE_GREAT_CHEST = 5;
constexpr unsigned EFFECT_SPECIAL_DRAW = 4;
constexpr unsigned RARE_STAR = 5;
/// The `type` of the characters that the special draw presents.
constexpr unsigned SOUL_CARD_TYPE = 2;

// Several flags can share a shelf: the stone and skill flags all open the item shelf and differ in
// their last column. Two rows have no title, so whoever shows it must test for null. Keep each
// flag unique, as kindOf stops at the first match.
constexpr Kind KINDS[] = {
    {SHOP_MALL, Item::SHELF_MAIN, "商城", Panel::CoinCash, TAB_HOME},
    {SHOP_ITEMS, Item::SHELF_ITEM, "道具商城", Panel::CoinCash, TAB_SHOP_ENTRY},
    {SHOP_MOUNT_STONE, Item::SHELF_ITEM, "道具商城", Panel::CoinCash, TAB_MOUNT_TRAIN},
    {SHOP_BREAKTHROUGH_STONE, Item::SHELF_ITEM, "道具商城", Panel::CoinCash, TAB_MOUNT_BREAKTHROUGH},
    {SHOP_SKILL_PROP, Item::SHELF_ITEM, "道具商城", Panel::CoinCash, TAB_INFLUENCE_STUDY},
    {SHOP_CARDS, Item::SHELF_CARD, "卡牌商城", Panel::CoinCash, TAB_SHOP_ENTRY},
    {SHOP_GOLD_COUPON, Item::SHELF_CARD, "卡牌商城", Panel::CoinCash, TAB_SHOP_ENTRY},
    {SHOP_SILVER_COUPON, Item::SHELF_CARD, "卡牌商城", Panel::CoinCash, TAB_SHOP_ENTRY},
    {SHOP_ARENA, Item::SHELF_ARENA, "挑战商店", Panel::Arena, TAB_ARENA},
    {SHOP_GUILD, Item::SHELF_GUILD, "zu村商店", Panel::Guild, TAB_HOME},
    {SHOP_FRIEND_POINTS, Item::SHELF_FRIENDSHIP, "友情点", Panel::FriendPoint, TAB_SHOP_ENTRY},
    {SHOP_VIP, Item::SHELF_VIP, "VIPShop", Panel::Cash, TAB_SHOP_ENTRY},
    {SHOP_BRAVE_ARENA, Item::SHELF_BRAVE_ARENA, "试练商店", Panel::BraveArena, TAB_BRAVE_ARENA},
    {SHOP_DREAMLAND, Item::SHELF_DREAMLAND, nullptr, Panel::Dreamland, TAB_SHOP_ENTRY},
    {SHOP_PEAK_ARENA, Item::SHELF_PEAK_ARENA, nullptr, Panel::PeakArena, TAB_SHOP_ENTRY},
};

LMemory* memory() {
    return LMemory::SharedInstance();
}

bool lists(const LConfig::Numbers& ids, unsigned id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

/// The number after the letter of an entry such as "m10130".
unsigned idOf(const std::string& entry) {
    // "m10130" gives 10130. The entry must not be empty, because substr(1) would throw.
    return mlib::value_from_string<unsigned>(entry.substr(1));
}

// Anything but 'm' and 'e' is looked up as a prop. The entry must not be empty, since its first
// letter is read unchecked.
LSpecsBase* rowOf(const std::string& entry) {
    switch (entry.front()) {
        case 'm': return LMainSpec::getCardById(idOf(entry));
        case 'e': return LEquipSpec::getEquipById(idOf(entry));
        default: return LPropSpec::getPropById(idOf(entry));
    }
}

template <class Row>
bool isRare(const Row* row) {
    // Exactly five stars count, and a missing row counts as not rare.
    return row && static_cast<unsigned>(row->star()) == RARE_STAR;
}

}  // namespace

// The brave arena's shelf is a daily one too, but is left out here by its flag.
bool Kind::usesHostBars() const {
    return isDailyShelf(shelf) && flag != SHOP_BRAVE_ARENA;
}

// Null for an unknown flag. The result points into the static table, so it stays valid and must
// not be deleted.
const Kind* kindOf(unsigned flag) {
    const auto* kind = std::find_if(std::begin(KINDS), std::end(KINDS), [&](auto& each) { return each.flag == flag; });
    return kind == std::end(KINDS) ? nullptr : kind;
}

bool isDailyShelf(unsigned shelf) {
    return shelf == Item::SHELF_ARENA || shelf == Item::SHELF_VIP || shelf == Item::SHELF_BRAVE_ARENA ||
           shelf == Item::SHELF_DREAMLAND || shelf == Item::SHELF_PEAK_ARENA;
}

unsigned refreshPrice(const std::vector<unsigned>& prices, unsigned refreshesToday) {
    // The last price holds for all further refreshes: with 10, 20, 50 the first costs 10, and the
    // third and the eighth cost 50. The check for an empty list comes first because size() - 1
    // would wrap.
    return prices.empty() ? 0 : prices[std::min<std::size_t>(refreshesToday, prices.size() - 1)];
}

// Half of the free height: a list of 900 with three rows of 200 leaves 150. Five such rows
// overflow it and give 0 instead of -50.
float blankHeight(float listHeight, float rowHeight, std::size_t rowCount) {
    return rowCount == 0 ? 0 : std::max(0.f, (listHeight - rowHeight * static_cast<float>(rowCount)) / 2);
}

// Distances in row heights. A special offer pushes the coupon offers further down, and a negative
// result scrolls the other way.
float couponOfferRows(bool isGoldCoupon, bool hasSpecialOffer) {
    if (hasSpecialOffer) return isGoldCoupon ? 1.5f : 0.4f;
    return isGoldCoupon ? 0.4f : -0.2f;
}

// 2350 points at 200 would pay for 11 draws and give 10; 150 points give 1. A result of 1 thus
// does not prove that the player can pay. Negative points become 0 before the cast, which would
// otherwise make them huge.
unsigned friendDrawCount(int points, unsigned price) {
    return price == 0 ? 1 : std::clamp(static_cast<unsigned>(std::max(points, 0)) / price, 1u, MOST_FRIEND_DRAWS);
}

// Negative amounts become 0 instead of wrapping to a huge unsigned balance. A missing player or
// guild, or a currency without a case, also counts as 0.
unsigned batchBalance(unsigned costType) {
    const LUser* player = memory()->hostProfile();
    if (!player) return 0;
    switch (costType) {
        case Item::COST_CASH: return std::max(player->cash(), 0);
        case Item::COST_COIN: return std::max(player->coin(), 0);
        case Item::COST_FRIENDSHIP: return std::max(player->friend_point(), 0);
        case Item::COST_BADGE: return std::max(player->badge(), 0);
        case Item::COST_CONTRIBUTION: return memory()->guildInfo() ? memory()->guildInfo()->contribution() : 0;
        case Item::COST_BRAVE_BADGE: return player->brave_badge();
        default: return 0;
    }
}

// 1000 at a price of 30 allows 33, and 5000 at 20 is cut from 250 to 99. A balance below the price
// gives 0, and a free item gives 99.
unsigned batchMaximum(unsigned balance, unsigned price) {
    return price == 0 ? LARGEST_BATCH : std::min(balance / price, LARGEST_BATCH);
}

bool isChest(const LShopConfigSpec& item) {
    return item.type() == TYPE_CHEST || item.type() == TYPE_GREAT_CHEST;
}

// A tm_year of 0 marks a date as not set. Both ends are needed; an item with only one has no
// window.
bool hasSaleWindow(const LShopConfigSpec& item) {
    return item.getValidFrom()->tm_year != 0 && item.getValidUntil()->tm_year != 0;
}

long secondsOnSale(const LShopConfigSpec& item) {
    // Works on a copy, because getServerTimeStamp takes a pointer that it could write through and
    // the original belongs to the item. The result is negative once the sale is over.
    std::tm end = *item.getValidUntil();
    return memory()->getServerTimeStamp(&end) - memory()->serverTime();
}

// "p,205" becomes the letter p and the number 205. Text with fewer than two fields gives an empty
// link, and further fields are ignored.
DetailLink detailLink(const std::string& related) {
    const auto fields = mlib::split_string(related, ",");
    if (fields.size() < 2) return {};
    return {fields[0], mlib::value_from_string<unsigned>(fields[1])};
}

Array<LUserCard> packContents(const std::string& related) {
    auto cards = Array<LUserCard>::create();
    for (const std::string& entry : mlib::split_string(related, ";")) {
        // Empty entries, as after a closing semicolon, are skipped before rowOf reads their first
        // letter. Ids without a row are dropped, so the result can be shorter than the list.
        if (auto* row = entry.empty() ? nullptr : rowOf(entry)) cards.add(LUserCard::create(row));
    }
    return cards;
}

LUserCard* featuredCard(const std::string& related) {
    // The test for 'm' also keeps an empty text away from rowOf. Equipment and props give null.
    auto* row = related.starts_with('m') ? rowOf(related) : nullptr;
    return row ? LUserCard::create(row) : nullptr;
}

bool holdsProp(unsigned propId) {
    return memory()->getProp(propId)->amount() > 0;
}

bool canUseCoupon(const LShopConfigSpec& item, unsigned couponId) {
    return lutils::check_coupon(item.item_id(), 1, couponId);
}

Fanfare fanfareOf(const LReward& reward, unsigned showEffect) {
    const auto* config = LConfig::sharedInstance();
    // This list overrides everything below and compares the id alone, whatever the type of the
    // reward.
    if (lists(config->noDrawEffectItems(), reward.value())) return {};
    const bool isSpecialDraw = showEffect == EFFECT_SPECIAL_DRAW;
    switch (reward.type()) {
        case LReward::Card: {
            const LMainSpec* row = LMainSpec::getCardById(reward.value());
            if (!isRare(row)) return {};
            // A five-star card gets the background in an ordinary draw. In the special draw only
            // one of SOUL_CARD_TYPE gets it, together with the soul effect; other five-star cards
            // are merely special.
            const bool soul = isSpecialDraw && row->type() == SOUL_CARD_TYPE;
            return {.special = true, .background = !isSpecialDraw || soul, .soul = soul};
        }
        case LReward::Equip: {
            const bool special = isRare(LEquipSpec::getEquipById(reward.value()));
            return {.special = special, .background = special && !isSpecialDraw};
        }
        case LReward::Prop: {
            // Stars play no part for props: a listed one gets all three effects, in either kind of
            // draw.
            const bool listed = lists(config->items_prop_draw_effect(), reward.value());
            return {listed, listed, listed};
        }
        default: return {};
    }
}

// Five-star equipment counts as well. The 0 is harmless, since `special` does not depend on the
// kind of draw; a card on the no-effect list is not rare here.
bool isRareCard(const LReward& reward) {
    return reward.type() != LReward::Prop && fanfareOf(reward, 0).special;
}

// A card or prop uses the tooltip only when its id is 0. Equipment falls to the default and does
// not use it.
bool usesTooltip(const LReward& reward) {
    switch (reward.type()) {
        case LReward::Card:
        case LReward::Prop: return reward.value() == 0;
        case LReward::Cash:
        case LReward::Coin:
        case LReward::Badge:
        case LReward::Energy:
        case LReward::SpiritSoul:
        case LReward::BraveBadge:
        case LReward::Moon:
        case LReward::PeakBadge:
        case LReward::Renown: return true;
        default: return false;
    }
}

}  // namespace shop

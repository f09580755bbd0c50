#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Classes/utils/Tabs.h"
#include "engine/base/Prelude.h"

class LReward;
class LShopConfigSpec;
class LUserCard;

/// What the shop screen shows. The number travels as a tab's context.
enum ShopViewFlag : unsigned {
    SHOP_MALL = 0,
    SHOP_ITEMS = 1,
    SHOP_CARDS = 2,
    SHOP_ARENA = 3,
    SHOP_GUILD = 4,
    SHOP_MOUNT_STONE = 5,
    SHOP_BREAKTHROUGH_STONE = 6,
    SHOP_FRIEND_POINTS = 7,
    SHOP_VIP = 8,
    SHOP_BRAVE_ARENA = 9,
    SHOP_DREAMLAND = 11,
    SHOP_GOLD_COUPON = 12,
    SHOP_SILVER_COUPON = 13,
    SHOP_SKILL_PROP = 14,
    SHOP_PEAK_ARENA = 15,
};

// The shops' rules, apart from their drawing.
namespace shop {

/// The strip of balances over a shop's list.
enum class Panel { CoinCash, Cash, Arena, Guild, FriendPoint, BraveArena, Dreamland, PeakArena, Count };

struct Kind {
    ShopViewFlag flag;
    unsigned shelf;
    const char* title;  ///< Null keeps the layout's.
    Panel panel;
    MainTab backTab;

    bool offersDeposit() const { return panel == Panel::CoinCash || panel == Panel::Cash; }
    /// Whether the screen that embeds the shop brings the wallpaper and the bars.
    bool usesHostBars() const;
};

/// Null for a number that is no kind of shop.
const Kind* kindOf(unsigned flag);
bool isDailyShelf(unsigned shelf);

/// The last price repeats; without any price a refresh costs nothing here, and the server decides.
unsigned refreshPrice(const std::vector<unsigned>& prices, unsigned refreshesToday);
/// What the first row gets added, so that a short list stands in the middle.
float blankHeight(float listHeight, float rowHeight, std::size_t rowCount);
/// By how many rows the card shop scrolls to the offer that a coupon pays for.
float couponOfferRows(bool isGoldCoupon, bool hasSpecialOffer);

/// How many friendship draws one purchase makes: 1 to 10.
unsigned friendDrawCount(int points, unsigned price);
/// The balance that limits a batch; 0 for a currency that batches do not know.
unsigned batchBalance(unsigned costType);
/// The most pieces that a batch may have: 0 to 99.
unsigned batchMaximum(unsigned balance, unsigned price);

bool isChest(const LShopConfigSpec& item);
bool hasSaleWindow(const LShopConfigSpec& item);
/// Until the end of the item's sale; negative once it is over.
long secondsOnSale(const LShopConfigSpec& item);

/// The column "related" of a plain item: "m,10130".
struct DetailLink {
    std::string kind;
    unsigned id = 0;
};
DetailLink detailLink(const std::string& related);
/// The same column of a card pack: "m10130;e60120;p101".
Array<LUserCard> packContents(const std::string& related);
/// The character that a special offer's column starts with, or null.
LUserCard* featuredCard(const std::string& related);

bool holdsProp(unsigned propId);
/// Whether the item takes that coupon and the player holds one; 0 stands for either the gold or the silver one.
bool canUseCoupon(const LShopConfigSpec& item, unsigned couponId = 0);

/// How much is made of a reward when it is revealed.
struct Fanfare {
    bool special = false;     ///< a glowing border
    bool background = false;  ///< presented alone, until the player taps
    bool soul = false;        ///< the border that bursts open, with its sound
};
/// In a lucky box of that `show_effect`.
Fanfare fanfareOf(const LReward& reward, unsigned showEffect);
/// Whether a card of a card bag gets the border.
bool isRareCard(const LReward& reward);
/// Whether a reward explains itself in a tooltip, having no detail view.
bool usesTooltip(const LReward& reward);

}  // namespace shop

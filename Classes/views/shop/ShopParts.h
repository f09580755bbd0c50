#pragma once

#include <array>
#include <functional>
#include <string>

#include "Classes/views/common/View.h"

namespace mlib {
class MEvent;
}
class LShopConfigSpec;

// The pieces that several of the shop's views are made of.
namespace shop {

/// The guide's conversations, from the shop's door to the first drawn hero.
enum Conversation : unsigned {
    GUIDE_CARD_SHOP = 12,
    GUIDE_BUY = 13,
    GUIDE_PICK = 15,
    GUIDE_OPEN_DETAIL = 16,
    GUIDE_STARS = 17,
    GUIDE_ATTRIBUTES = 18,
    GUIDE_SKILLS = 19,
    GUIDE_LEAVE = 20,
    GUIDE_GIVE_UP = 21,
};

/// The dark blue of texts on a popup's paper.
inline constexpr Color3 PAPER_INK{24, 29, 61};
inline constexpr float PAPER_FONT_SIZE = 20;

/// A price in one currency, with the struck-through price that it had before.
struct PriceGroup {
    Ref<engine::Node> layer;
    Ref<engine::Label> price;
    Ref<engine::Sprite> icon;
    Ref<engine::Label> formerPrice;
    Ref<engine::Sprite> strikeThrough;
    Ref<engine::Sprite> formerIcon;

    /// An empty text hides the former price.
    void showFormer(const std::string& text) const;
    void stretchStrikeThrough() const;
};

/// The price groups of a row, one for each of its first currencies.
class PriceGroups {
public:
    static constexpr unsigned ALL_CURRENCIES = 8;

    void bind(engine::Bindings& layout, unsigned currencyCount);
    /// Null for a currency without a group.
    const PriceGroup* find(unsigned costType) const;
    /// Hides all the others.
    const PriceGroup* showOnly(unsigned costType) const;

private:
    std::array<PriceGroup, ALL_CURRENCIES> groups;
};

/// The twinkling "hot" or "new" tag of a row.
class SaleTag {
public:
    void bind(engine::Bindings& layout);
    /// Shows the item's tag, or none.
    void showFor(const LShopConfigSpec& item);
    void showEffectHot() { showEffectPrompt("eff_hot", "misc_hot.png"); }
    void showEffectNew() { showEffectPrompt("eff_hot", "misc_new.png"); }
    void showEffectPrompt(const std::string& animation, const std::string& image);

private:
    void clear();

    Ref<engine::Node> placeHoderNode;
    Ref<engine::Sprite> promptSprite;
    Ref<engine::Sprite> spritePromptText;
};

/// The eight dots of a pager. Pages beyond the eighth have none.
class PageDots {
public:
    void bind(engine::Bindings& layout) { layout.members("spriteCard", dots); }
    void show(std::size_t pageCount, bool fromRight);
    void light(std::size_t page);

private:
    std::array<Ref<engine::Sprite>, 8> dots;
    std::size_t firstDot = 0;
};

/// A clock and the time beside it.
struct SaleClock {
    Ref<engine::Sprite> spriteClock;
    Ref<engine::Label> lblLeftTime;

    void bind(engine::Bindings& layout);
    void show(const std::string& time) const;
    /// Does nothing when no time is left.
    void showSeconds(long seconds) const;
    void hide() const;
};

/// A sprite with the first frame of an animation, and the action that plays it once.
struct Effect {
    Effect(const std::string& name, int framesPerSecond, float scale);

    engine::Sprite* sprite;
    engine::Action* play;
    float duration;
};

void showNumber(engine::Label* label, long long number);
void showPlayerCash(engine::Label* label);
void placeBesidePrice(engine::Node* badge, const engine::Node* price);
/// Stands for a missing reward in a grid of icons.
engine::Sprite* createEmptySlot();
void setMainSceneVisible(bool visible);

void openBatchPopup(LShopConfigSpec* item, engine::Object* listener = nullptr, std::function<void()> onBought = {});
/// Buys one, with the choice of a coupon where the player holds one.
void buyWithCoupon(LShopConfigSpec* item);
/// The same, or the batch popup for an item that is sold in batches.
void buyOffer(LShopConfigSpec* item);
void announcePurchase(unsigned itemId, engine::Object* rewards);
/// The item of an events::ITEM_BOUGHT; null when the table lacks it.
LShopConfigSpec* boughtItem(mlib::MEvent* event);
/// Opens the draw or the box of that purchase; false when it has neither.
bool showPurchaseResult(mlib::MEvent* event);
/// Opens the batch popup if the player can pay for one more.
void offerMore(LShopConfigSpec* offer, engine::Object* listener, std::function<void()> onBought);
/// The alert after a request that did not reach the server.
void askToRetry(std::function<void()> onRetry);

}  // namespace shop

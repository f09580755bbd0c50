#pragma once

class LShopConfigSpec;

// Whether the player can pay. A check that fails has told the player why, and its caller just stops.
namespace lutils {

/// What check_badge shows when it fails; any other number shows nothing.
enum BadgeAlert : int { BADGE_ALERT_OFFERS_ARENA = 0, BADGE_ALERT_PLAIN = 1 };

bool check_coin(int price);
bool check_cash(int price);
bool check_badge(int price, int alert);
bool check_contribution(int price, bool showAlert);
bool check_renown(unsigned price, bool showAlert);
bool check_friendship_point(int price);
/// The fairyland's transfer stones.
bool check_ticket(int price);
bool check_brave_badge(int price);
bool check_moon(int price);
bool check_peak_badge(int price);
/// By LShopConfigSpec::CostType; an unknown type is left to the server.
bool check_cost(unsigned costType, int price);

/// Whether the item takes this coupon (0: the gold or the silver one) and the player has `count` of it. Silent.
bool check_coupon(unsigned itemId, int count, unsigned couponId);
/// Whether the item takes the sage coupon. Silent.
bool check_sage(const LShopConfigSpec* item);

}  // namespace lutils

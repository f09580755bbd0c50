#pragma once

#include "engine/base/Prelude.h"

class LReward;
class LShopConfigSpec;
class LUserEquipCard;
class LUserProp;

// Purchases for the game's currencies: each checks the price, asks the player, sends the request and announces the
// result on the client state.
namespace lutils {

/// Buys one unit and posts events::ITEM_BOUGHT. A chest opens its own view; during the shop tutorial nothing is asked.
void buy_item(LShopConfigSpec* item, bool allowCoupon);
/// The short form: no card bag, chest view or coupon.
void buy_item_s(LShopConfigSpec* item);
/// Opens the reveal of a card pack or a chest; false for an item that has none.
bool showBuySucessView(LShopConfigSpec* item, Array<LReward> rewards);

/// Posts events::MAIN_CAPACITY_EXPANDED.
void expand_main_capacity();
/// Posts events::ARENA_ATTACK_BOUGHT.
void buy_arena_attack();
/// Posts events::PEAK_ARENA_ATTACK_BOUGHT.
void buy_peak_arena_attack();
/// Buys what is missing to fuse the material, or to evolve the item; events::BUY_EQUIP_MATERIAL_FINISH follows.
void buy_equip_material(LUserProp* material);
void buy_equip_material(LUserEquipCard* equip);

}  // namespace lutils

#pragma once

#include <string>

namespace engine {
class Action;
class Node;
}  // namespace engine

namespace lutils {

/// The values of LMemory::speedForBattle.
enum BattleSpeed : unsigned { BATTLE_SPEED_NORMAL = 1, BATTLE_SPEED_FAST = 2, BATTLE_SPEED_VIP = 3 };

/// The time scale of a BattleSpeed.
float get_campaign_speed(unsigned speed);
float get_campaign_battle_card_walk_speed(unsigned speed);
/// Scales time for the whole game until it is set again: a battle sets 1 when it ends.
void set_game_speed(float factor);
void set_campaign_battle_speed(float factor);
/// Applies the player's choice.
void restore_battle_speed();
/// Lowers the speed to what the player may use now, saves it and answers it.
unsigned change_speed_if_vip_expire(unsigned speed);

/// The node for effects above the battle view that `node` is in; null outside one.
engine::Node* get_effect_container_for_battle(engine::Node* node);
/// The effect container of `parent`, made on first use.
engine::Node* create_effect_container_for_battle(engine::Node* parent);
/// An instant action that plays a skill's sound.
engine::Action* get_callback_for_skill_audio(const std::string& name);

/// A health bar never shows less than 5 percent.
float get_fixed_hp_percentage(float percentage);

}  // namespace lutils

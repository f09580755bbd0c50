#pragma once

#include <string>

// Names and short descriptions by number: translated unless noted, and empty for a number that has none.
namespace lutils {

/// By LShopConfigSpec::Shelf; the main shop's name for a shelf without one of its own.
std::string get_game_store_name(unsigned shelf);
/// Of the cross-server tournament, counted from 1.
std::string get_pvp_round_name(unsigned round);
/// January is 1.
std::string get_month_string(unsigned month);
/// By EventSlot and by ActivityIdx_t.
std::string get_event_name(unsigned event);
std::string get_activity_name(unsigned activity);
/// The caption of get_questionmark_sprite_by_star.
std::string get_questionmark_name_by_star(unsigned kind, unsigned star);

std::string get_profession_name(unsigned profession);
std::string get_profession_tooltip(unsigned profession);

std::string get_passive_skill_name(unsigned type);
/// Untranslated, with "***EXTENT***" where the word of get_skill_power goes.
std::string get_passive_skill_tips(unsigned type);
/// Untranslated; levels 1 to 5.
std::string get_skill_power(unsigned level);

std::string get_battlecry_name(unsigned type);
/// "+35", or "+25.00%" for the coin bonus.
std::string get_battlecry_value(unsigned type, unsigned value);
std::string get_gem_family_des(unsigned family);
std::string get_property_title_by_mount_promote_type(unsigned type);
/// From hundredths of a percent: "+12.5%".
std::string get_equip_attr_string(int value);

}  // namespace lutils

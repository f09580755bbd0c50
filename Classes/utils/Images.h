#pragma once

#include <string>

// The image that stands for a star grade, a type or a state. A number outside a table gives the plain image where there
// is one, else an empty name.
namespace lutils {

// By star grade
std::string get_card_frame_small(unsigned star);
std::string get_card_bg_frame_small(unsigned star);
std::string get_card_frame_medium(unsigned star);
std::string get_card_frame_large(unsigned star);
std::string get_card_background_medium(unsigned star);
std::string get_card_background_large(unsigned star);
std::string get_equip_frame(unsigned star);
std::string get_mount_frame(unsigned star);
std::string get_profession_frame(unsigned star);

// Attributes
std::string get_passive_skill_icon(unsigned type);
std::string get_property_icon_by_mount_promote_type(unsigned type);
std::string get_equip_attr_icon(unsigned type);
/// By LUserCard::EquipSlot: the attribute that the item raises.
std::string get_equip_icon(unsigned slot);
std::string get_profession_icon(unsigned profession);
std::string get_profession_icon_s(unsigned profession);

// Stages and lists
std::string get_stage_cell(unsigned rating);
std::string get_stage_rating(unsigned rating);
/// Every type of stage has the same cells.
std::string get_mopup_cell(unsigned stageType, unsigned state);
std::string get_rank_cell(unsigned rank);

// Rewards
/// Days count from 1.
std::string get_seven_day_reward_preview_frame(unsigned day);
/// The name of an animation, not of an image.
std::string get_diamond_box_bg_eff_name(unsigned level);
/// A card, an equipment item or a gem (LReward::Card, Equip, Prop) that is yet to be drawn; a gem goes by its level.
std::string get_questionmark_sprite_by_star(unsigned kind, unsigned star);

// The buttons of the two hubs, by EventSlot and by ActivityIdx_t
std::string get_event_icon(unsigned event, bool selected);
std::string get_activity_icon(unsigned activity, bool selected);

}  // namespace lutils

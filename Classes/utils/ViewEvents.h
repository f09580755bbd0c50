/*
 * Gives one spelling to the event names that a poster and a listener have to agree on. The poster
 * dispatches a constant and the listener registers with the same constant, as LLoginView does when
 * it dispatches BIND_THIRD on LMemory. Nothing else ties the two ends together, so the compiler
 * cannot tell when one of them has no counterpart. The constants are plain C strings without a
 * payload type: what context or buffer travels with an event is a matter between its two ends.
 * Being inline, each is one object for the whole program, however many files include the header.
 */
#pragma once

/// The events that several screens share; most are posted on the client state. One that a single class posts on itself
/// is named in that class.
namespace events {

// Purchases and shops
/// Its context is the Array<LReward> granted; its buffer holds the item id (unsigned).
inline constexpr const char* ITEM_BOUGHT = "event_item_bought";
inline constexpr const char* SHOW_LUCKY_BOX = "event_show_lucky_box";
inline constexpr const char* DREAMLAND_MOON_REFRESH = "event_dreamland_moon_refresh";
inline constexpr const char* MAIN_CAPACITY_EXPANDED = "event_main_capacity_expanded";
inline constexpr const char* PROP_CAPACITY_EXPANDED = "event_prop_capacity_expanded";
inline constexpr const char* ARENA_ATTACK_BOUGHT = "event_arena_attack_bought";
// Separate from ARENA_ATTACK_BOUGHT: the texts differ, so a listener registered for one does not
// hear the other, and a screen that cares for both has to register twice.
inline constexpr const char* PEAK_ARENA_ATTACK_BOUGHT = "event_peak_arena_attack_bought";
inline constexpr const char* BUY_EQUIP_MATERIAL_FINISH = "event_buy_equip_material_finish";
inline constexpr const char* BUY_ENERGY_SUCCESS = "event_buy_energy_success";
inline constexpr const char* BUY_STAGE_ADMISSION_FINISH = "event_buy_stage_admission_finish";
// Some texts are in capitals, like this one, and others in small letters. The case is part of the
// text, so a typed-out "event_shop_reward_closed" would not match; use the constant.
inline constexpr const char* SHOP_REWARD_CLOSED = "EVENT_SHOP_REWARD_CLOSED";
inline constexpr const char* SET_DEPOSIT_OFFSET = "EVENT_SET_DEPOSIT_OFFSET";
// Not to be confused with RC_NETWORK_ERROR, the return code that account::reportLostConnection
// compares. That function shows an alert and does not itself post this event.
inline constexpr const char* NETWORK_ERROR = "EVENT_NETWORK_ERROR";

// The main scene and the account
inline constexpr const char* TAB_SAVE_CONTEXT = "event_tab_save_context";
inline constexpr const char* TAB_RETAIN_CONTEXT = "event_tab_retain_context";
inline constexpr const char* STAGE_CHANGE = "event_stage_change";
inline constexpr const char* STAGE_SHOWN = "event_stage_shown";
inline constexpr const char* INFOBAR_SHOW_END = "event_infobar_show_end";
inline constexpr const char* POPUP_APPLY = "event_popup_apply";
inline constexpr const char* DIALOGVIEW_CLOSED = "event_dialogview_closed";
inline constexpr const char* THIRD_PARTY_LOGGED_IN = "event_third_party_logged_in";
// LLoginView::bindThird posts this on LMemory once the server has accepted the link, after closing
// the form and saving, so a listener finds the saved state already in place.
inline constexpr const char* BIND_THIRD = "event_bind_third";
inline constexpr const char* CLOSE_NICKNAME_VIEW = "event_close_nickname_view";
inline constexpr const char* NEWBIE_SET_NAME_END = "EVENT_NEWBIE_SET_NAME_END";
inline constexpr const char* UPDATE_USER_ACHIEVEMENT_CHANGED = "event_update_user_achievement_changed";

// Battles
inline constexpr const char* CAMPAIGN_SCENE_LOADED = "event_campaign_scene_loaded";
inline constexpr const char* START_BATTLE = "EVENT_SATRT_BATTLE";
inline constexpr const char* BEFORE_START_BATTLE = "EVENT_BEFORE_START_BATTLE";
inline constexpr const char* BEFORE_SHOW_WAVE_TITLE = "EVENT_BEFORE_SHOW_WAVE_TITLE";
// Nothing here ties this to BEFORE_SHOW_WAVE_TITLE: the names alone promise an order, and the
// posting code has to keep it.
inline constexpr const char* AFTER_SHOW_WAVE_TITLE = "EVENT_AFTER_SHOW_WAVE_TITLE";
inline constexpr const char* BOTTOM_LEGION_MOVE_OUT = "EVENT_BOTTOM_LEGION_MOVE_OUT";
inline constexpr const char* PRE_BOSS = "EVENT_PRE_BOSS";
inline constexpr const char* BATTLE_NEXT_ROUND = "event_battle_next_round";
inline constexpr const char* BATTLE_ACTION_STOP = "event_battle_action_stop";
inline constexpr const char* LAST_BATTLE_CARD_DIE = "event_last_battle_card_die";
inline constexpr const char* FIGHT_ENDED = "event_fight_ended";
inline constexpr const char* REFRESH_REWARDS = "event_refresh_rewards";
inline constexpr const char* CLOSE_BATTLE_RESULT_VIEW = "EVENT_CLOSE_BATTLE_RESULT_VIEW";

// Results: the talk between the experience bar and its host, and the rewards
inline constexpr const char* LEVEL_UP_START_FOR_EXP_PROG = "event_level_up_start_for_exp_prog";
inline constexpr const char* LEVEL_UP_CONTINUE_FOR_EXP_PROG = "event_level_up_continue_for_exp_prog";
// This text is also the beginning of the one for LEVEL_UP_CONTINUE_FOR_EXP_PROG, so only a
// comparison of whole strings tells the two apart; matching by prefix would mix them up.
inline constexpr const char* LEVEL_UP_CONTINUE = "event_level_up_continue";
inline constexpr const char* LEVEL_UP_END_FOR_EXP_PROG = "event_level_up_end_for_exp_prog";
inline constexpr const char* SHOW_REWARD = "event_show_reward";
inline constexpr const char* PROGRESSBAR_END = "event_progressbar_end";
inline constexpr const char* REWARDPREVIEW_CLOSE = "event_rewardpreview_close";
inline constexpr const char* NEW_CARD_OBTAIN_VIEW_CLOSE = "EVENT_NEW_CARD_OBTAIN_VIEW_CLOSE";

// Campaigns
inline constexpr const char* MOP_UP_FINISH = "event_mop_up_finish";
// The one text here without an event_ or EVENT_ prefix, so a search or log filter on that prefix
// misses it.
inline constexpr const char* AFTER_MOPUP_SUCCESS = "after_mopup_success";
inline constexpr const char* STAGE_VIEW_RELOAD = "EVENT_STAGE_VIEW_RELOAD";
inline constexpr const char* STAGE_VIEW_WILL_HIDE = "EVENT_STAGE_VIEW_WILL_HIDE";
inline constexpr const char* CAMP_PASS_RWDS_RECEIVED = "EVENT_CAMP_PASS_RWDS_RECEIVED";
// Differs from the constant above by RANKS alone. Both are of type const char*, so taking one for
// the other compiles without complaint and shows only as a listener that stays silent.
inline constexpr const char* CAMP_PASS_RANKS_RWDS_RECEIVED = "EVENT_CAMP_PASS_RANKS_RWDS_RECEIVED";

// Cards, teams and their growth
inline constexpr const char* BAND_CHANGED = "event_band_changed";
inline constexpr const char* CARD_SELECTION_CHANGED = "event_card_selection_changed";
inline constexpr const char* MAIN_CARD_SELECTED = "EVENT_MAIN_CARD_SELECTED";
inline constexpr const char* CARDDETAILVIEW_CLOSED = "event_carddetailview_closed";
inline constexpr const char* MOUNTDETAILVIEW_CLOSED = "event_mountdetailview_closed";
inline constexpr const char* CARDBREAKDOWN_REFRESH_VIEW = "event_cardbreakdown_refresh_view";
inline constexpr const char* SWITCH_CARDBREAKDOWN_TAB = "event_switch_cardbreakdown_tab";
inline constexpr const char* ENHANCE_FINISH = "event_enhance_finish";
inline constexpr const char* EVOLVE_FINISH = "event_evolve_finish";
inline constexpr const char* EQUIP_ENHANCE_EFFECT_END = "event_equip_enhance_effect_end";
inline constexpr const char* MATERIAL_FUSE_FINISH = "event_material_fuse_finish";
inline constexpr const char* FUSE_DIALOG_CLOSE = "event_fuse_dialog_close";
inline constexpr const char* TYPE_EQUIP_TAPPED = "event_type_equip_tapped";
inline constexpr const char* TYPE_USER_SELECT_CHANGED = "event_type_user_select_changed";
inline constexpr const char* GEM_OPEN = "event_gem_open";
inline constexpr const char* GEM_SELECTED = "event_gem_selected";
inline constexpr const char* REFRESH_PROPS = "event_refresh_props";
inline constexpr const char* PROP_BOX_OPEN_SUCCESS = "event_prop_box_open_success";
inline constexpr const char* MOUNT_EFFECT_FINISHED = "event_mount_effect_finished";
// The name does not tell which view is meant, so the object it is posted on decides who hears it.
// Listener and poster have to agree on that object as well as on the text.
inline constexpr const char* REFRESH_VIEW_DATA = "event_refresh_view_data";

// Arenas
inline constexpr const char* ARENA_RESET_NOTIFY = "event_arena_reset_notify";
inline constexpr const char* BRAVE_ARENA_RESET_FINISH = "event_brave_arena_reset_finish";
inline constexpr const char* PEAK_ARENA_OPPONENT_OUTDATE = "event_peak_arena_opponent_outdate";
inline constexpr const char* PEAK_ARENA_OPPONENTS_VIEW_REFRESH = "event_peak_arena_opponents_view_refresh";

// Friends and activities
inline constexpr const char* REFRESH_FRIENDS = "EVENT_REFRESH_FRIENDS";
inline constexpr const char* INVITE_SUCCESS = "event_invite_success";
/// Every small icon posts these two on itself when tapped, so that the task row around it can tell.
inline constexpr const char* DAILY_ACTIVITY_VIEW_TOUCHED = "event_daily_activity_view_touch";
// The text ends in "touch" while the constant ends in TOUCHED, as with the constant above, so a
// text worked out from the constant's name would not match.
inline constexpr const char* QUEST_VIEW_TOUCHED = "event_quest_view_touch";
inline constexpr const char* MISSION_CHANGED = "event_mission_changed";
inline constexpr const char* OPERATIONAL_ACT_TIME_OVER = "EVENT_OPERATIONAL_ACT_TIME_OVER";

}  // namespace events

/*
 * Maps grades, types and states to image names by lookup alone, keeping no state. Star grades go
 * through colorName, so the frame functions differ mainly in prefix, suffix and the grades they
 * single out. Types and states use tables of their own, whose numbering holds for that table only.
 * The hub buttons add a suffix for the selected state, except the item exchange, whose two names
 * come from the configuration. Nothing here checks that an image exists, and callers must be ready
 * for an empty name.
 */
#include "Classes/utils/Images.h"

#include "Classes/memory/Hubs.h"
#include "Classes/module/LReward.h"
#include "Classes/module/LUserCard.h"
#include "Classes/specs/LConfig.h"
#include "Classes/utils/Table.h"

namespace lutils {
namespace {

std::string colorName(unsigned star) {
    // Grades 0 to 2 and those above 6 are all white. These words are parts of file names, so
    // get_card_frame_large(5) gives "frame_purple_l.png"; changing one renames images in many
    // functions below.
    return pick(star, {{3, "green"}, {4, "blue"}, {5, "purple"}, {6, "orange"}}, "white");
}

/// A hub's button is NAME.png while it is selected and NAME_p.png otherwise.
std::string hubButton(const std::string& name, bool selected) {
    // Keeps an unknown button empty; otherwise it would become "_p.png", which looks like a real
    // name.
    if (name.empty()) return "";
    return name + (selected ? ".png" : "_p.png");
}

std::string exchangeButton(bool selected) {
    const auto& icons = LConfig::sharedInstance()->activityExchangeIcon();
    // The order in the configuration matters: the first name is for the selected button, the
    // second for the other. With fewer than two names there is no button, which also keeps the
    // index in range.
    return icons.size() < 2 ? "" : icons[selected ? 0 : 1];
}

}  // namespace

std::string get_card_frame_small(unsigned star) {
    // Has no special grades: 0 and 7 both give "empty_white_s.png".
    return "empty_" + colorName(star) + "_s.png";
}

std::string get_card_bg_frame_small(unsigned star) {
    // Both exceptions must come before colorName, which would make them white. Grade 0 shares its
    // blue with grade 4, and grade 8 is white again.
    if (star == 0) return "card_bg_blue.png";
    if (star == 7) return "card_bg_red.png";
    return "card_bg_" + colorName(star) + ".png";
}

std::string get_card_frame_medium(unsigned star) {
    // Ungraded and out-of-range cards get a frame without a colour, while grades 1 and 2 still get
    // "frame_white_m.png".
    if (star == 0 || star > 6) return "card_empty_m.png";
    return "frame_" + colorName(star) + "_m.png";
}

std::string get_card_frame_large(unsigned star) {
    // Unlike the medium frame, this one has no image for ungraded cards: grade 0 gives
    // "frame_white_l.png".
    return "frame_" + colorName(star) + "_l.png";
}

std::string get_card_background_medium(unsigned star) {
    return "card_bg_" + colorName(star) + "_m.png";
}

std::string get_card_background_large(unsigned star) {
    // The prefix is "bg_" here but "card_bg_" for the medium size, so the two names differ in more
    // than the last letter.
    return "bg_" + colorName(star) + "_l.png";
}

std::string get_equip_frame(unsigned star) {
    return "icon_status_" + colorName(star) + ".png";
}

std::string get_mount_frame(unsigned star) {
    // Mounts share the equipment frames, so a change to those shows on both.
    return get_equip_frame(star);
}

std::string get_profession_frame(unsigned star) {
    // The colour follows the star grade, not the profession.
    return "prof_bg_" + colorName(star) + ".png";
}

std::string get_passive_skill_icon(unsigned type) {
    // Types 2 and 4 are gaps in the table and give an empty name, as does anything above 13.
    return pick(type, {
                          {1, "icon_def_break.png"},
                          {3, "icon_def.png"},
                          {5, "icon_hp.png"},
                          {6, "icon_dex.png"},
                          {7, "icon_crit.png"},
                          {8, "icon_heal.png"},
                          {9, "icon_coin.png"},
                          {10, "icon_exp.png"},
                          {11, "icon_hit.png"},
                          {12, "icon_tough.png"},
                          {13, "icon_armor.png"},
                      });
}

std::string get_property_icon_by_mount_promote_type(unsigned type) {
    // The attribute tables number things differently: "icon_hit.png" is 2 here, 3 in
    // get_equip_attr_icon and 11 in get_passive_skill_icon. A type must go to the function of its
    // own kind.
    return pick(type, {{1, "icon_reduce_damage.png"}, {2, "icon_hit.png"}, {3, "icon_tough.png"}});
}

std::string get_equip_attr_icon(unsigned type) {
    // The heal icon is the fallback rather than an entry, so 0 or 7 gives it too and the name is
    // never empty.
    return pick(type,
                {
                    {1, "icon_def_break.png"},
                    {2, "icon_def.png"},
                    {3, "icon_hit.png"},
                    {4, "icon_dex.png"},
                    {5, "icon_crit.png"},
                    {6, "icon_tough.png"},
                },
                "icon_heal.png");
}

std::string get_equip_icon(unsigned slot) {
    return pick(slot, {
                          {LUserCard::Weapon, "icon_atk.png"},
                          {LUserCard::Armor, "icon_armor.png"},
                          {LUserCard::Necklace, "icon_hp.png"},
                      });
}

std::string get_profession_icon(unsigned profession) {
    // The numbers are powers of two but are matched whole, so a combination such as 3 finds
    // nothing and gives an empty name.
    return pick(profession,
                {{1, "prof_attack.png"}, {2, "prof_defend.png"}, {4, "prof_treat.png"}, {8, "prof_balance.png"}});
}

std::string get_profession_icon_s(unsigned profession) {
    // The small icon is the same image, so any difference in size is up to the caller.
    return get_profession_icon(profession);
}

std::string get_stage_cell(unsigned rating) {
    // The image number is not always the rating: 5 leads to "bg_cell_rank_6.png", so the name
    // cannot be built from the number.
    return pick(rating,
                {
                    {1, "bg_cell_rank_1.png"},
                    {2, "bg_cell_rank_2.png"},
                    {3, "bg_cell_rank_3.png"},
                    {4, "bg_cell_rank_4.png"},
                    {5, "bg_cell_rank_6.png"},
                },
                "clear.png");
}

std::string get_stage_rating(unsigned rating) {
    // The ratings are not consecutive: 1 is S, and 11 to 14 are A to D. Everything else, 0 and 2
    // to 10 included, gets the "new" sign.
    return pick(rating,
                {
                    {1, "misc_rating_sign_s.png"},
                    {11, "misc_rating_sign_a.png"},
                    {12, "misc_rating_sign_b.png"},
                    {13, "misc_rating_sign_c.png"},
                    {14, "misc_rating_sign_d.png"},
                },
                "misc_new.png");
}

std::string get_mopup_cell(unsigned /*stageType*/, unsigned state) {
    // Even states are the "_p" images; 4 is the "_p" form of 3, and 6 that of 5. State 0 and those
    // above 6 get the plain cell.
    return pick(state,
                {
                    {1, "misc_mopup_cell_1_d.png"},
                    {2, "misc_mopup_cell_1_p.png"},
                    {3, "misc_mopup_cell_1_pass.png"},
                    {4, "misc_mopup_cell_1_pass_p.png"},
                    {5, "misc_mopup_cell_1_lock.png"},
                    {6, "misc_mopup_cell_1_lock_p.png"},
                },
                "misc_mopup_cell_1.png");
}

std::string get_rank_cell(unsigned rank) {
    // Only ranks 1 and 11 have a cell of their own; 2 to 10 look like 12 and beyond. The fallback
    // is a .jpg, unlike the others.
    return pick(rank, {{1, "misc_bg_cell_orange.png"}, {11, "misc_bg_cell_dark_orange.png"}},
                "misc_bg_cell_dark_blue.jpg");
}

std::string get_seven_day_reward_preview_frame(unsigned day) {
    constexpr unsigned STAR_OF_DAY[] = {1, 1, 3, 3, 4, 5, 6};
    // The range is tested before 1 is subtracted, since an unsigned day 0 would wrap to a huge
    // index. Day 7 reads the last entry, 6, and gives "empty_orange_s.png"; day 8 gives an empty
    // name.
    return day >= 1 && day <= std::size(STAR_OF_DAY) ? get_card_frame_small(STAR_OF_DAY[day - 1]) : "";
}

std::string get_diamond_box_bg_eff_name(unsigned level) {
    return pick(level, {
                           {1, "eff_box_silver"},
                           {2, "eff_box_green"},
                           {3, "eff_box_blue"},
                           {4, "eff_box_purple"},
                           {5, "eff_box_gold"},
                       });
}

std::string get_questionmark_sprite_by_star(unsigned kind, unsigned star) {
    // Cards and equipment have images for grades 4 and 5 only. A gem's name is built from any
    // number without a check, and carries the folder: 3 gives "images/gem_random_3.png".
    switch (kind) {
        case LReward::Card: return pick(star, {{4, "main_random_4.png"}, {5, "main_random_5.png"}});
        case LReward::Equip: return pick(star, {{4, "equip_random_4.png"}, {5, "equip_random_5.png"}});
        case LReward::Prop: return "images/gem_random_" + std::to_string(star) + ".png";
        default: return "";
    }
}

std::string get_event_icon(unsigned event, bool selected) {
    const std::string name = pick(event, {
                                             {EVENT_SLOT_DAILY_ACTIVE, "btn_daily_active"},
                                             {EVENT_SLOT_LOGIN_BONUS, "btn_event_daily_bonus"},
                                             {EVENT_SLOT_SIGN_IN, "btn_event_sign_in"},
                                             {EVENT_SLOT_BLESSING, "btn_event_bless"},
                                             {EVENT_SLOT_DUEL, "btn_event_5card"},
                                             {EVENT_SLOT_MISSIONS, "btn_event_mission"},
                                             {EVENT_SLOT_QUESTS, "btn_event_quest"},
                                             {EVENT_SLOT_LEVY, "btn_event_levy"},
                                         });
    return hubButton(name, selected);
}

std::string get_activity_icon(unsigned activity, bool selected) {
    // Must come before the table, which has no entry for the exchange and would leave its button
    // empty.
    if (activity == ACTIVITY_IDX_ITEM_EXCHANGE) return exchangeButton(selected);
    const std::string name =
        pick(activity, {
                           {ACTIVITY_IDX_FIRST_RECHARGE, "btn_act_deposit_first"},
                           {ACTIVITY_IDX_TOTAL_DEPOSIT, "btn_act_deposit_total"},
                           {ACTIVITY_IDX_CONTINUOUS_DEPOSIT, "btn_act_deposit_daily"},
                           {ACTIVITY_IDX_TOTAL_SPENDING, "btn_act_consume_total"},
                           {ACTIVITY_IDX_DAILY_SPENDING, "btn_act_consume_daily"},
                           {ACTIVITY_IDX_ITEM_SALE, "btn_act_buy_item"},
                           {ACTIVITY_IDX_CAMPAIGN_RANK, "btn_campaign_rank"},
                           {ACTIVITY_IDX_BADGE_RANK, "btn_badge_rank"},
                           {ACTIVITY_IDX_LEVEL_RANK, "btn_player_level_rank"},
                           {ACTIVITY_IDX_DIAMOND_BOX, "btn_treasure_case_2"},
                           {ACTIVITY_IDX_UPGRADE, "btn_level_rush"},
                           {ACTIVITY_IDX_GROWTH_FUND, "btn_growth_fund"},
                           {ACTIVITY_IDX_MONTH_CARD, "btn_event_month_card"},
                           {ACTIVITY_IDX_DEPOSIT_GIFT_PACK, "btn_event_total_charge"},
                           {ACTIVITY_IDX_INVITE_FRIENDS, "btn_event_invite"},
                           {ACTIVITY_IDX_INVITATION_CODE, "btn_event_referral_code"},
                           {ACTIVITY_IDX_DAILY_ACCUMULATIVE_DEPOSIT, "btn_act_daily_accumulative_deposit"},
                           {ACTIVITY_IDX_FIRST_BUY_PACKAGE, "btn_act_first_buy_specified_package"},
                           {ACTIVITY_IDX_DAILY_ACCUMULATIVE_SPENDING, "btn_act_daily_accumulative_spending"},
                           {ACTIVITY_IDX_WELFARE, "btn_welfare"},
                           {ACTIVITY_IDX_DEPOSIT_RANK, "btn_deposit_rank"},
                           {ACTIVITY_IDX_SHARE, "btn_share_to_facebook"},
                       });
    // For the welfare activity this gives "btn_welfare.png" when selected and "btn_welfare_p.png"
    // when not.
    return hubButton(name, selected);
}

}  // namespace lutils

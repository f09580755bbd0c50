-- Every table that the client reads. The files of this folder run in name order in one session, in which configs.db is
-- the main database and card_specs.db is attached as "cards"; a table's bare name finds it in either.

-- card_specs.db

CREATE TABLE cards.skill_specs (
    skill_id INT DEFAULT 0, name TEXT DEFAULT '', trigger_type INT DEFAULT 0, effect_type INT DEFAULT 0,
    extra_effect_type INT DEFAULT 0, is_attack INT DEFAULT 0, target_type INT DEFAULT 0, power INT DEFAULT 0,
    power2 INT DEFAULT 0, rule TEXT DEFAULT '', icon TEXT DEFAULT '', hit_rate INT DEFAULT 0, "desc" TEXT DEFAULT '',
    vfx_type INT DEFAULT 0, action_ccb TEXT DEFAULT '', shake INT DEFAULT 0, opacity INT DEFAULT 0,
    extra_effect_rate INT DEFAULT 0, extra_effect_para_1 INT DEFAULT 0, extra_effect_para_2 INT DEFAULT 0,
    power_para_1 INT DEFAULT 0, power_inc INT DEFAULT 0, upgrade_prop INT DEFAULT 0,
    extra_effect_para_1_inc INT DEFAULT 0, extra_effect_para_2_inc INT DEFAULT 0, action_prepare TEXT DEFAULT '',
    action_cast_spell TEXT DEFAULT '', action_hit TEXT DEFAULT '', action_recover TEXT DEFAULT '',
    action_params TEXT DEFAULT '', action_params_ext TEXT DEFAULT '', upgrade_desc TEXT DEFAULT '',
    upgrade_desc_param TEXT DEFAULT '');

CREATE TABLE cards.skill_level (
    level INT DEFAULT 0, exp_gap INT DEFAULT 0, "desc" TEXT DEFAULT '');

CREATE TABLE cards.equip_specs (
    card_id INT DEFAULT 0, type INT DEFAULT 0, star INT DEFAULT 0, max_star INT DEFAULT 0, form INT DEFAULT 0,
    max_form INT DEFAULT 0, evolve_to INT DEFAULT 0, evolve_cost TEXT DEFAULT '', evolve_coin INT DEFAULT 0,
    max_level INT DEFAULT 0, name TEXT DEFAULT '', "desc" TEXT DEFAULT '', desc2 TEXT DEFAULT '', attr INT DEFAULT 0,
    attr_inc REAL DEFAULT 0, attr_1_type INT DEFAULT 0, attr_1 INT DEFAULT 0, attr_2_type INT DEFAULT 0,
    attr_2 INT DEFAULT 0, image TEXT DEFAULT '', is_show INT DEFAULT 0, rank INT DEFAULT 0, profession INT DEFAULT 0);

CREATE TABLE cards.partner_specs (
    id INT DEFAULT 0, name TEXT DEFAULT '', star INT DEFAULT 0, type INT DEFAULT 0, max_lvl INT DEFAULT 0,
    place1 INT DEFAULT 0, place2 INT DEFAULT 0, place3 INT DEFAULT 0, place4 INT DEFAULT 0, place5 INT DEFAULT 0,
    lv1_value INT DEFAULT 0, lv2_value INT DEFAULT 0, lv3_value INT DEFAULT 0, lv4_value INT DEFAULT 0,
    lv5_value INT DEFAULT 0);

CREATE TABLE cards.main_specs (
    card_id INT DEFAULT 0, family_id INT DEFAULT 0, type INT DEFAULT 0, star INT DEFAULT 0, max_star INT DEFAULT 0,
    form INT DEFAULT 0, max_form INT DEFAULT 0, max_level INT DEFAULT 0, supply INT DEFAULT 0,
    evolve_to INT DEFAULT 0, evolve_cost TEXT DEFAULT '', profession INT DEFAULT 0, name TEXT DEFAULT '',
    "desc" TEXT DEFAULT '', image TEXT DEFAULT '', origin TEXT DEFAULT '', hp INT DEFAULT 0, hp_inc REAL DEFAULT 0,
    damage INT DEFAULT 0, damage_inc REAL DEFAULT 0, price INT DEFAULT 0, exp INT DEFAULT 0, pdef INT DEFAULT 0,
    dodge INT DEFAULT 0, critical INT DEFAULT 0, skill INT DEFAULT 0, special_skill INT DEFAULT 0,
    special_skill2 INT DEFAULT 0, influence INT DEFAULT 0, fragment_id INT DEFAULT 0, fragment_cost INT DEFAULT 0,
    fuse_cost INT DEFAULT 0, break_down_output INT DEFAULT 0, is_show INT DEFAULT 0, is_arena INT DEFAULT 0,
    patk INT DEFAULT 0, toughness INT DEFAULT 0, hit INT DEFAULT 0, heal_effect INT DEFAULT 0, rank INT DEFAULT 0,
    equip_weapon INT DEFAULT 0, equip_armor INT DEFAULT 0, equip_necklace INT DEFAULT 0, yield_type INT DEFAULT 0,
    equipbonus1_type INT DEFAULT 0, equipbonus1_value INT DEFAULT 0, equipbonus2_type INT DEFAULT 0,
    equipbonus2_value INT DEFAULT 0, equipbonus3_type INT DEFAULT 0, equipbonus3_value INT DEFAULT 0,
    equipbonus4_type INT DEFAULT 0, equipbonus4_value INT DEFAULT 0, partner TEXT DEFAULT '');

CREATE TABLE cards.prop_specs (
    prop_id INT DEFAULT 0, name TEXT DEFAULT '', "desc" TEXT DEFAULT '', desc_short TEXT DEFAULT '',
    star INT DEFAULT 0, family INT DEFAULT 0, rank INT DEFAULT 0, price INT DEFAULT 0, property TEXT DEFAULT '',
    item_id INT DEFAULT 0, origin TEXT DEFAULT '', origin_stage TEXT DEFAULT '', cost INT DEFAULT 0,
    cash INT DEFAULT 0, shelf INT DEFAULT 0, image TEXT DEFAULT '');

CREATE TABLE cards.mount_specs (
    id INT DEFAULT 0, "desc" TEXT DEFAULT '', name TEXT DEFAULT '', image TEXT DEFAULT '', origin TEXT DEFAULT '',
    broken TEXT DEFAULT '', is_show INT DEFAULT 0, speed TEXT DEFAULT '', talent TEXT DEFAULT '');

CREATE TABLE cards.card_upgrade_specs (
    star INT DEFAULT 0, form INT DEFAULT 0, level INT DEFAULT 0, exp INT DEFAULT 0, cost INT DEFAULT 0);

CREATE TABLE cards.equip_upgrade_specs (
    star INT DEFAULT 0, form INT DEFAULT 0, level INT DEFAULT 0, cost INT DEFAULT 0);

CREATE TABLE cards.card_Evolve_specs (
    star INT DEFAULT 0, form INT DEFAULT 0, cost INT DEFAULT 0);

CREATE TABLE cards.influence_specs (
    influence_id INT DEFAULT 0, name TEXT DEFAULT '', "desc" TEXT DEFAULT '', icon TEXT DEFAULT '',
    type INT DEFAULT 0, profession INT DEFAULT 0, effect INT DEFAULT 0, star INT DEFAULT 0);

CREATE TABLE cards.spirit_specs (
    spirit_id INT DEFAULT 0, name TEXT DEFAULT '', image TEXT DEFAULT '', star INT DEFAULT 0, max_level INT DEFAULT 0,
    skill INT DEFAULT 0, atk INT DEFAULT 0, atk_up INT DEFAULT 0, crit INT DEFAULT 0, hit INT DEFAULT 0,
    init_fury INT DEFAULT 0, release_fury INT DEFAULT 0, battlecry0_type INT DEFAULT 0,
    battlecry0_level INT DEFAULT 0, battlecry1_type INT DEFAULT 0, battlecry1_level INT DEFAULT 0,
    battlecry2_type INT DEFAULT 0, battlecry2_level INT DEFAULT 0, battlecry3_type INT DEFAULT 0,
    battlecry3_level INT DEFAULT 0, battlecry_num INT DEFAULT 0, spirit_broken INT DEFAULT 0,
    devour_atk INT DEFAULT 0, is_show INT DEFAULT 0);

CREATE TABLE cards.spirit_upgrade_specs (
    level INT DEFAULT 0, upgrade_cost INT DEFAULT 0, break_down_output INT DEFAULT 0);

CREATE TABLE cards.legend_card_specs (
    card_id INT DEFAULT 0, type INT DEFAULT 0, rank INT DEFAULT 0, "desc" TEXT DEFAULT '', place1_id INT DEFAULT 0,
    place1_level INT DEFAULT 0, place2_id INT DEFAULT 0, place2_level INT DEFAULT 0, place3_id INT DEFAULT 0,
    place3_level INT DEFAULT 0, place4_id INT DEFAULT 0, place4_level INT DEFAULT 0, place5_id INT DEFAULT 0,
    place5_level INT DEFAULT 0, place6_id INT DEFAULT 0, place6_level INT DEFAULT 0, place7_id INT DEFAULT 0,
    place7_level INT DEFAULT 0, place8_id INT DEFAULT 0, place8_level INT DEFAULT 0);

-- configs.db

CREATE TABLE configs (
    k TEXT DEFAULT '', v TEXT DEFAULT '');

CREATE TABLE mount_promote (
    level INT DEFAULT 0, mount_speed INT DEFAULT 0, promote_cost INT DEFAULT 0, promote_type INT DEFAULT 0,
    promote_value INT DEFAULT 0);

CREATE TABLE shop_configs (
    item_id INT DEFAULT 0, rank INT DEFAULT 0, name TEXT DEFAULT '', "desc" TEXT DEFAULT '',
    image_path TEXT DEFAULT '', show_effect INT DEFAULT 0, richview_type INT DEFAULT 0, sticky_type INT DEFAULT 0,
    related TEXT DEFAULT '', type INT DEFAULT 0, shelf INT DEFAULT 0, is_batch INT DEFAULT 0, star INT DEFAULT 0,
    cost_type INT DEFAULT 0, orig_cost INT DEFAULT 0, mark INT DEFAULT 0, reward_id INT DEFAULT 0,
    sticky_bg TEXT DEFAULT '', place INT DEFAULT 0, weight INT DEFAULT 0, language TEXT DEFAULT '',
    cost TEXT DEFAULT '', image TEXT DEFAULT '', valid_from TEXT DEFAULT '0', valid_until TEXT DEFAULT '0');

CREATE TABLE level_configs (
    level INT DEFAULT 0, exp_gap INT DEFAULT 0, energy_bonus INT DEFAULT 0, supply_cap INT DEFAULT 0,
    bag_cap INT DEFAULT 0, friend_cap INT DEFAULT 0, new_features TEXT DEFAULT '');

CREATE TABLE campaign_configs (
    campaign_id INT DEFAULT 0, type INT DEFAULT 0, name TEXT DEFAULT '', min_level INT DEFAULT 0, page INT DEFAULT 0,
    map INT DEFAULT 0, page_sequence INT DEFAULT 0, info TEXT DEFAULT '', reward_cash INT DEFAULT 0,
    reward_energy INT DEFAULT 0, is_activity INT DEFAULT 0);

CREATE TABLE stage_configs (
    campaign INT DEFAULT 0, stage INT DEFAULT 0, energy INT DEFAULT 0, "limit" INT DEFAULT 0, map INT DEFAULT 0,
    name TEXT DEFAULT '', info TEXT DEFAULT '', exp INT DEFAULT 0, type INT DEFAULT 0, is_boss INT DEFAULT 0,
    boss_card_type INT DEFAULT 0, boss_card_id INT DEFAULT 0, image TEXT DEFAULT '', pre_stage TEXT DEFAULT '',
    pre_boss TEXT DEFAULT '', post_boss TEXT DEFAULT '', defeat TEXT DEFAULT '', is_vip INT DEFAULT 0,
    legions TEXT DEFAULT '', reward_desc TEXT DEFAULT '', stage_buff TEXT DEFAULT '', coin INT DEFAULT 0);

CREATE TABLE guild_configs (
    level INT DEFAULT 0, name TEXT DEFAULT '', upgrade_cost INT DEFAULT 0, type INT DEFAULT 0,
    param_1 TEXT DEFAULT '', param_2 TEXT DEFAULT '', guild_level INT DEFAULT 0);

CREATE TABLE gem_configs (
    gem_family INT DEFAULT 0, level INT DEFAULT 0, effect INT DEFAULT 0, fuse_cost INT DEFAULT 0,
    remove_cost INT DEFAULT 0, transform_cost_type INT DEFAULT 0, transform_cost INT DEFAULT 0);

CREATE TABLE quest_configs (
    quest_id INT DEFAULT 0, "desc" TEXT DEFAULT '', star INT DEFAULT 0, type INT DEFAULT 0, priority INT DEFAULT 0,
    show_level INT DEFAULT 0, repeat INT DEFAULT 0, check_energy INT DEFAULT 0, reward TEXT DEFAULT '',
    prerequisite TEXT DEFAULT '', expected TEXT DEFAULT '', show_stage TEXT DEFAULT '');

CREATE TABLE iap_configs (
    product_id TEXT DEFAULT '', channel TEXT DEFAULT '', name TEXT DEFAULT '', type INT DEFAULT 0, time INT DEFAULT 0,
    "desc" TEXT DEFAULT '', cash INT DEFAULT 0, price TEXT DEFAULT '', icon TEXT DEFAULT '',
    price_before_discount TEXT DEFAULT '', pre_selected INT DEFAULT 0, bonus INT DEFAULT 0, cost INT DEFAULT 0,
    currency_sign TEXT DEFAULT '', currency_amount TEXT DEFAULT '', flag INT DEFAULT 0);

CREATE TABLE deposit_giftpack_configs (
    id INT DEFAULT 0, name TEXT DEFAULT '', expected INT DEFAULT 0, image TEXT DEFAULT '', preview TEXT DEFAULT '',
    is_first_pay INT DEFAULT 0, reward_id INT DEFAULT 0);

CREATE TABLE conversation_configs (
    conversation_id INT DEFAULT 0, name TEXT DEFAULT '', dialogue TEXT DEFAULT '');

CREATE TABLE dialogue_configs (
    dialogue_id INT DEFAULT 0, card_id INT DEFAULT 0, name TEXT DEFAULT '', content TEXT DEFAULT '',
    "temp" INT DEFAULT 0, show_continue_button INT DEFAULT 0, location INT DEFAULT 0, char_pos INT DEFAULT 0,
    background INT DEFAULT 0);

CREATE TABLE protect_reward_configs (
    level INT DEFAULT 0, reward TEXT DEFAULT '', fake_reward TEXT DEFAULT '');

CREATE TABLE seven_day_configs (
    day INT DEFAULT 0, name TEXT DEFAULT '', "desc" TEXT DEFAULT '', image TEXT DEFAULT '', reward INT DEFAULT 0,
    reward_preview TEXT DEFAULT '');

CREATE TABLE world_boss_time (
    id INT DEFAULT 0, day INT DEFAULT 0, start_time TEXT DEFAULT '', end_time TEXT DEFAULT '', boss_id INT DEFAULT 0);

CREATE TABLE world_boss (
    boss_id INT DEFAULT 0, name TEXT DEFAULT '', card_id INT DEFAULT 0, coin_coefficient INT DEFAULT 0,
    legion_id INT DEFAULT 0, map INT DEFAULT 0, conversation INT DEFAULT 0);

CREATE TABLE world_boss_level (
    level INT DEFAULT 0, coefficient REAL DEFAULT 0);

CREATE TABLE guild_icon_configs (
    id INT DEFAULT 0, name TEXT DEFAULT '', image TEXT DEFAULT '', "desc" TEXT DEFAULT '', member_inc INT DEFAULT 0,
    rank INT DEFAULT 0, guild_level INT DEFAULT 0, cost_diamond INT DEFAULT 0);

CREATE TABLE fairyland_configs (
    floor INT DEFAULT 0, map INT DEFAULT 0, type INT DEFAULT 0, reward INT DEFAULT 0, reward_desc TEXT DEFAULT '',
    legion1 INT DEFAULT 0, legion2 INT DEFAULT 0, legion3 INT DEFAULT 0, legion4 INT DEFAULT 0, legion5 INT DEFAULT 0);

CREATE TABLE upgrade_configs (
    id INT DEFAULT 0, upgrade_last_time INT DEFAULT 0, expect INT DEFAULT 0, reward TEXT DEFAULT '');

CREATE TABLE daily_active_configs (
    id INT DEFAULT 0, rank INT DEFAULT 0, "desc" TEXT DEFAULT '', times INT DEFAULT 0, score INT DEFAULT 0,
    forward_page TEXT DEFAULT '', reward TEXT DEFAULT '');

CREATE TABLE daily_active_progress_configs (
    expect INT DEFAULT 0, reward INT DEFAULT 0, preview TEXT DEFAULT '');

CREATE TABLE growth_fund_configs (
    id INT DEFAULT 0, expect_level INT DEFAULT 0, base INT DEFAULT 0);

CREATE TABLE growth_fund_server_configs (
    id INT DEFAULT 0, expect_num INT DEFAULT 0, reward TEXT DEFAULT '');

CREATE TABLE brave_arena (
    id INT DEFAULT 0, star INT DEFAULT 0, image TEXT DEFAULT '');

CREATE TABLE cross_pvp_configs (
    id INT DEFAULT 0, subject TEXT DEFAULT '', content TEXT DEFAULT '', reward INT DEFAULT 0);

CREATE TABLE tips_configs (
    id INT DEFAULT 0, "desc" TEXT DEFAULT '');

CREATE TABLE custom_giftpack_trigger (
    id INT DEFAULT 0, success INT DEFAULT 0, event TEXT DEFAULT '', level INT DEFAULT 0, generate_rule INT DEFAULT 0,
    profit INT DEFAULT 0, gift_pack TEXT DEFAULT '');

CREATE TABLE guild_tech_configs (
    type INT DEFAULT 0, level INT DEFAULT 0, rank INT DEFAULT 0, name TEXT DEFAULT '',
    upgrade_cost_contribution INT DEFAULT 0, upgrade_cost_renown INT DEFAULT 0, param_1 INT DEFAULT 0,
    param_2 INT DEFAULT 0);

CREATE TABLE guild_boss (
    family INT DEFAULT 0, level INT DEFAULT 0, name TEXT DEFAULT '', card_id INT DEFAULT 0, legion_id INT DEFAULT 0,
    map INT DEFAULT 0, renown_coefficient INT DEFAULT 0, wealth INT DEFAULT 0, material_1 INT DEFAULT 0,
    material_2 INT DEFAULT 0, material_3 INT DEFAULT 0, material_4 INT DEFAULT 0, material_5 INT DEFAULT 0,
    reward TEXT DEFAULT '');

CREATE TABLE guild_boss_billboard (
    family INT DEFAULT 0, expect_min INT DEFAULT 0, expect_max INT DEFAULT 0, reward TEXT DEFAULT '');

CREATE TABLE shield (
    id INT DEFAULT 0, sensitives TEXT DEFAULT '', language TEXT DEFAULT '');

CREATE TABLE peak_arena_week_reward (
    level INT DEFAULT 0, min_badge INT DEFAULT 0, max_badge INT DEFAULT 0, reward_cash INT DEFAULT 0);

CREATE TABLE world_boss_billboard (
    expect_min INT DEFAULT 0, expect_max INT DEFAULT 0, reward TEXT DEFAULT '');

-- Only the server reads the tables below, and stage_configs.coin.

-- An enemy team, one row a unit. Positions 1 to 3 are the front row. hp and damage are final values.
CREATE TABLE legions (
    legion_id INT, position INT, card_id INT, level INT, hp INT, damage INT, is_boss INT DEFAULT 0,
    PRIMARY KEY (legion_id, position));

-- What a reward number pays: one of its rows, drawn by weight. The text is "kind,value[,count];...".
CREATE TABLE reward_packs (reward_id INT, reward TEXT, weight INT DEFAULT 1);

-- What a won stage may drop, each row on its own chance in percent.
CREATE TABLE stage_drops (campaign INT, stage INT, reward TEXT, chance INT);

-- 1 to 100, for the rows that follow a rule.
CREATE TEMP TABLE numbers AS
WITH RECURSIVE counter(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM counter WHERE n < 100) SELECT n FROM counter;

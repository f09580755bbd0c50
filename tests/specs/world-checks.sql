-- Each statement lists faults of the sample world, one text a row. A sound world gives none.

-- Every use of an id: where it stands, what it names, and the id or the list of ids.
CREATE TEMP VIEW lists(place, kind, ids) AS
SELECT 'evolve_to', 'm', evolve_to FROM main_specs
UNION ALL SELECT 'card skills', 'skill', skill || ',' || special_skill || ',' || special_skill2 FROM main_specs
UNION ALL SELECT 'influence', 'influence', influence FROM main_specs
UNION ALL SELECT 'fragment_id', 'p', fragment_id FROM main_specs
UNION ALL SELECT 'card equipment', 'e', equip_weapon || ',' || equip_armor || ',' || equip_necklace FROM main_specs
UNION ALL SELECT 'partner', 'partner', partner FROM main_specs
UNION ALL SELECT 'partner places', 'family', printf('%d,%d,%d,%d,%d', place1, place2, place3, place4, place5) FROM partner_specs
UNION ALL SELECT 'equipment evolve_to', 'e', evolve_to FROM equip_specs
UNION ALL SELECT 'upgrade_prop', 'p', upgrade_prop FROM skill_specs
UNION ALL SELECT 'spirit skill', 'skill', skill FROM spirit_specs
UNION ALL SELECT 'legend', iif(type = 1, 'm', 'spirit'), card_id FROM legend_card_specs
UNION ALL SELECT 'fragment', 'm', property FROM prop_specs WHERE family = 33
UNION ALL SELECT 'box', 'pack', property FROM prop_specs WHERE family IN (71, 72)
UNION ALL SELECT 'prop item', 'item', item_id FROM prop_specs
UNION ALL SELECT 'stage campaign', 'campaign', campaign FROM stage_configs
UNION ALL SELECT 'stage legions', 'legion', replace(legions, ';', ',') FROM stage_configs
UNION ALL SELECT 'stage boss', 'm', boss_card_id FROM stage_configs
UNION ALL SELECT 'stage talk', 'conversation', column1 FROM (
    SELECT pre_stage AS column1 FROM stage_configs UNION SELECT pre_boss FROM stage_configs
    UNION SELECT post_boss FROM stage_configs UNION SELECT defeat FROM stage_configs
    UNION SELECT conversation FROM world_boss)
UNION ALL SELECT 'conversation', 'dialogue', dialogue FROM conversation_configs
UNION ALL SELECT 'speaker', 'm', card_id FROM dialogue_configs WHERE card_id > 0
UNION ALL SELECT 'legion', 'm', card_id FROM legions
UNION ALL SELECT 'floor', 'legion', printf('%d,%d,%d,%d,%d', legion1, legion2, legion3, legion4, legion5) FROM fairyland_configs
UNION ALL SELECT 'boss', 'legion', legion_id FROM guild_boss UNION ALL SELECT 'boss', 'legion', legion_id FROM world_boss
UNION ALL SELECT 'boss', 'm', card_id FROM guild_boss UNION ALL SELECT 'boss', 'm', card_id FROM world_boss
UNION ALL SELECT 'offerings', 'p', printf('%d,%d,%d,%d,%d', material_1, material_2, material_3, material_4, material_5) FROM guild_boss
UNION ALL SELECT 'schedule', 'boss', boss_id FROM world_boss_time
UNION ALL SELECT 'guild shop', 'item', param_1 FROM guild_configs WHERE type = 2
UNION ALL SELECT 'reward number', 'pack', reward_id FROM (
    SELECT reward_id FROM shop_configs UNION SELECT reward_id FROM deposit_giftpack_configs
    UNION SELECT reward FROM seven_day_configs UNION SELECT reward FROM fairyland_configs
    UNION SELECT reward FROM daily_active_progress_configs UNION SELECT reward FROM cross_pvp_configs)
UNION ALL SELECT k, CASE WHEN k GLOB 'id.prop.*' THEN 'p' WHEN k GLOB '*shop*' THEN 'item'
                         WHEN k GLOB '*enemies' THEN 'legion' WHEN k = 'specialEquip' THEN 'e' ELSE 'm' END, v
FROM configs WHERE k GLOB 'id.*' OR k GLOB 'ignore.*' OR k GLOB 'shop.items_use*'
                OR k IN ('user.first_cards', 'specialEquip', 'events.protect_enemies')
UNION ALL VALUES ('the code', 'm', '17140,21863'), ('the code', 'skill', '27');

-- Every entry of a reward or cost text, such as "p,4101,2" or "p4101".
CREATE TEMP VIEW entries(entry) AS
SELECT value FROM (
    SELECT reward AS text FROM reward_packs UNION SELECT reward FROM stage_drops UNION SELECT reward FROM quest_configs
    UNION SELECT reward FROM upgrade_configs UNION SELECT reward FROM daily_active_configs
    UNION SELECT reward FROM guild_boss UNION SELECT reward FROM guild_boss_billboard
    UNION SELECT reward FROM world_boss_billboard UNION SELECT reward FROM growth_fund_server_configs
    UNION SELECT gift_pack FROM custom_giftpack_trigger
    UNION SELECT reward || ';' || fake_reward FROM protect_reward_configs UNION SELECT related FROM shop_configs
    UNION SELECT reward_desc FROM stage_configs UNION SELECT reward_desc FROM fairyland_configs
    UNION SELECT evolve_cost FROM main_specs UNION SELECT evolve_cost FROM equip_specs
    UNION SELECT 'p' || replace(property, ';', ';p') FROM prop_specs WHERE family = 41 AND property != '0'
), json_each('["' || replace(text, ';', '","') || '"]') WHERE value != '';

CREATE TEMP TABLE uses AS
SELECT place, kind, value AS id FROM lists, json_each('[' || ids || ']') WHERE value != 0
UNION SELECT entry, substr(entry, 1, length(entry) - length(rest)), CAST(ltrim(rest, ',') AS INT)
FROM (SELECT entry, ltrim(entry, 'abcdefghijklmnopqrstuvwxyz_') AS rest FROM entries);

CREATE TEMP TABLE known AS
SELECT 'm' AS kind, card_id AS id FROM main_specs
UNION ALL SELECT 'e', card_id FROM equip_specs
UNION ALL SELECT 'p', prop_id FROM prop_specs
UNION ALL SELECT 'skill', skill_id FROM skill_specs
UNION ALL SELECT 'influence', influence_id FROM influence_specs
UNION ALL SELECT 'partner', id FROM partner_specs
UNION ALL SELECT 'spirit', spirit_id FROM spirit_specs
UNION ALL SELECT 'mount', id FROM mount_specs
UNION ALL SELECT 'mo', id FROM mount_specs
UNION ALL SELECT 'item', item_id FROM shop_configs
UNION ALL SELECT 'campaign', campaign_id FROM campaign_configs
UNION ALL SELECT 'conversation', conversation_id FROM conversation_configs
UNION ALL SELECT 'dialogue', dialogue_id FROM dialogue_configs
UNION ALL SELECT 'boss', boss_id FROM world_boss
UNION ALL SELECT DISTINCT 'family', family_id FROM main_specs
UNION ALL SELECT DISTINCT 'legion', legion_id FROM legions
UNION ALL SELECT DISTINCT 'pack', reward_id FROM reward_packs;

SELECT printf('%s: no %s %s', place, kind, id) FROM uses
WHERE kind NOT IN ('cash', 'coin', 'energy', 'badge', 'brave_badge', 'peak_badge', 'moon', 'renown', 'spirit_soul', 'vip',
                   'month_card', 'rm', 're', 'rg')
  AND (kind, id) NOT IN known;

SELECT printf('%s %d occurs twice', kind, id) FROM known GROUP BY kind, id HAVING count(*) > 1;

SELECT printf('%s: no stage %s', column1, column2) FROM (
    VALUES ('the opening', '100,1'), ('the legend duel', '99,1')
    UNION SELECT k, v FROM configs WHERE k GLOB 'open_stage.*' OR k IN ('spirit_open', 'cross_pvp_appear')
    UNION SELECT 'quest', show_stage FROM quest_configs WHERE show_stage != '0,0'
    UNION SELECT name, value FROM prop_specs, json_each('["' || replace(replace(origin_stage, '#', ''), ';', '","') || '"]')
          WHERE value != '')
WHERE column2 NOT IN (SELECT campaign || ',' || stage FROM stage_configs);

SELECT printf('card %d cannot be levelled or evolved', card_id) FROM main_specs
WHERE max_level > 1 AND (star, form, max_level - 1) NOT IN (SELECT star, form, level FROM card_upgrade_specs)
   OR evolve_to != 0 AND (star, form) NOT IN (SELECT star, form FROM card_Evolve_specs);

SELECT printf('equipment %d cannot be levelled', card_id) FROM equip_specs
WHERE max_level > 1 AND (star, form, max_level - 1) NOT IN (SELECT star, form, level FROM equip_upgrade_specs);

SELECT printf('gem %d has no prices', prop_id) FROM prop_specs
WHERE family BETWEEN 21 AND 28 AND (family, property + 0) NOT IN (SELECT gem_family, level FROM gem_configs);

SELECT printf('nothing yields material %d', prop_id) FROM prop_specs WHERE family = 41 AND cost = 0 AND origin_stage = '';

SELECT printf('the setting %s is empty, repeated or holds a blank', k) FROM configs
GROUP BY k HAVING count(*) > 1 OR v = '' OR v GLOB '* *';

-- Every picture that the sample world names, by its path under the build folder.

SELECT 'server/images/' || stem || column1
FROM (SELECT image AS stem FROM main_specs UNION SELECT image FROM equip_specs UNION SELECT card_id FROM equip_specs
      UNION SELECT image FROM spirit_specs UNION SELECT iif(image = '', prop_id, replace(image, '#1', '')) FROM prop_specs),
     (VALUES ('_spt.jpg'), ('_m.png'), ('_l.png'))
UNION SELECT 'server/images/' || image || column1
FROM mount_specs, (VALUES ('_2_spt.jpg'), ('_5_spt.jpg'), ('_m.png'), ('_l.png'))
UNION SELECT 'server/images/' || card_id || '_m.png' FROM dialogue_configs WHERE card_id > 0
UNION SELECT 'server/images/' || image FROM stage_configs
UNION SELECT 'server/images/' || sticky_bg FROM shop_configs WHERE sticky_bg != ''
UNION SELECT iif(image_path = '', 'server/images', 'resources/' || image_path) || '/' || replace(image, '#1', '')
FROM shop_configs
UNION SELECT 'server/' || image FROM guild_icon_configs
UNION SELECT 'server/' || image FROM deposit_giftpack_configs
UNION SELECT 'server/' || image FROM seven_day_configs
UNION SELECT 'server/' || v FROM configs WHERE k = 'activity.exchange_banner'
UNION SELECT 'resources/skills/' || icon FROM skill_specs
UNION SELECT 'resources/skills/' || icon FROM influence_specs
UNION SELECT 'resources/ui/' || icon FROM iap_configs
UNION SELECT 'resources/ui/' || value
FROM (SELECT image AS list FROM brave_arena
      UNION SELECT v FROM configs WHERE k = 'activity.exchange_icon' OR k GLOB 'event.invite_reward_image_*'),
     json_each('["' || replace(list, ',', '","') || '"]');

-- The shops. An item pays the reward pack of the number 100000 + its id.
-- Currencies: 1 cash, 2 coins, 3 friendship, 4 badges, 5 contribution, 6 brave badges, 7 moon coins, 8 peak badges.

-- Props and cards sold as they are: shelf, currency, price, then the goods.
CREATE TEMP TABLE goods (item_id, shelf, cost_type, cost, kind, id, count);
INSERT INTO goods
SELECT 1500 + prop_id, 16, 1, cash, 'p', prop_id, 1 FROM prop_specs WHERE prop_id IN (101, 102, 103, 104, 108)
UNION ALL VALUES
    (1611, 16, 2, 3000, 'p', 711, 1), (1612, 16, 1, 25, 'p', 712, 1), (1613, 16, 1, 30, 'm', 90440, 1),
    (101, 1, 2, 1500, 'm', 90430, 1), (102, 1, 1, 10, 'p', 711, 1), (103, 1, 1, 250, 'p', 721, 1),
    (201, 2, 4, 100, 'p', 3104, 5), (202, 2, 4, 100, 'p', 3115, 5), (203, 2, 4, 200, 'p', 3134, 5),
    (204, 2, 4, 30, 'p', 108, 5), (205, 2, 4, 40, 'm', 90440, 1), (206, 2, 4, 50, 'p', 4111, 2),
    (207, 2, 4, 40, 'p', 712, 1), (208, 2, 4, 120, 'p', 105, 1),
    (401, 4, 5, 20, 'p', 711, 1), (402, 4, 5, 30, 'm', 90440, 1), (403, 4, 5, 40, 'p', 712, 1),
    (404, 4, 5, 100, 'p', 3130, 5), (405, 4, 5, 150, 'p', 641, 5), (406, 4, 5, 300, 'p', 106, 1),
    (641, 64, 1, '5,10,20', 'p', 711, 1), (642, 64, 1, '15,20,30', 'p', 712, 1), (643, 64, 1, '60,90', 'm', 90450, 1),
    (644, 64, 1, '100,150', 'p', 641, 5), (645, 64, 1, '180', 'p', 106, 1), (646, 64, 1, '15,20,25', 'p', 108, 5),
    (2561, 256, 6, 100, 'p', 3116, 5), (2562, 256, 6, 100, 'p', 3125, 5), (2563, 256, 6, 200, 'p', 3106, 5),
    (2564, 256, 6, 60, 'p', 101, 1), (2565, 256, 6, 40, 'm', 90540, 1), (2566, 256, 6, 80, 'p', 4112, 1),
    (5121, 512, 7, 100, 'p', 3128, 5), (5122, 512, 7, 200, 'p', 3129, 5), (5123, 512, 7, 200, 'p', 3120, 5),
    (5124, 512, 7, 50, 'p', 102, 10), (5125, 512, 7, 80, 'p', 103, 1), (5126, 512, 7, 40, 'p', 104, 1),
    (10241, 1024, 8, 200, 'p', 3111, 5), (10242, 1024, 8, 200, 'p', 3124, 5), (10243, 1024, 8, 200, 'p', 3133, 5),
    (10244, 1024, 8, 150, 'p', 4113, 1), (10245, 1024, 8, 100, 'm', 90450, 1), (10246, 1024, 8, 400, 'p', 107, 1);

INSERT INTO shop_configs (item_id, rank, place, weight, shelf, type, is_batch, cost_type, cost, name, "desc", star, image,
                          related, reward_id)
SELECT item_id, item_id, item_id % 10, 1, shelf, 1, shelf IN (1, 16), cost_type, cost,
       name || iif(count > 1, ' ×' || count, ''), "desc", star, image, kind || ',' || id, 100000 + item_id
FROM goods JOIN (
    SELECT 'm' AS kind, card_id AS id, name, "desc", star, image || '_spt.jpg' AS image FROM main_specs
    UNION ALL
    SELECT 'p', prop_id, name, "desc", star, iif(family = 33, property || '_spt.jpg#1', prop_id || '_spt.jpg')
    FROM prop_specs) USING (kind, id)
ORDER BY item_id;
INSERT INTO reward_packs (reward_id, reward) SELECT 100000 + item_id, kind || ',' || id || ',' || count FROM goods;

UPDATE shop_configs SET mark = 1, orig_cost = 40 WHERE item_id = 1613;
UPDATE shop_configs SET mark = 2 WHERE item_id = 1612;
UPDATE prop_specs SET item_id = goods.item_id, origin = 'Магазин' FROM goods
WHERE goods.shelf = 16 AND kind = 'p' AND id = prop_id;
UPDATE prop_specs SET origin = CASE WHEN family = 41 THEN 'Создаётся из других материалов'
                                    WHEN family BETWEEN 51 AND 53 THEN 'Поиск духов'
                                    WHEN family = 64 THEN 'Разбор героев' ELSE 'Награды, магазины' END
WHERE origin = '';

-- Summons and chests. A summon on shelf 8 has its title for a picture.
INSERT INTO shop_configs (item_id, rank, shelf, type, show_effect, is_batch, cost_type, cost, star, mark, richview_type,
                          sticky_type, sticky_bg, image_path, image, name, "desc") VALUES
    (801, 1, 8, 2, 2, 0, 1, 80, 4, 0, 1, 0, '', 'shop', 'name_801.png',
     'Лесной призыв', 'Герой от 2 до 4 звёзд.'),
    (802, 2, 8, 2, 2, 0, 1, 260, 5, 1, 1, 0, '', 'shop', 'name_802.png',
     'Звёздный призыв', 'Герой от 3 до 5 звёзд.'),
    (803, 3, 0, 2, 2, 0, 1, 600, 5, 0, 0, 1, 'offer_803.jpg', 'shop', 'name_803.png',
     'Зов зари', 'Герой 4 или 5 звёзд.'),
    (804, 4, 0, 2, 2, 0, 1, 1800, 5, 2, 2, 2, 'offer_804.jpg', 'shop', 'name_804.png',
     'Великий зов', 'Герой 5 звёзд. Без всякого риска.'),
    (321, 1, 32, 2, 3, 1, 3, 100, 3, 0, 0, 0, '', '', 'shop_friendship.jpg',
     'Призыв дружбы', 'Герой до 3 звёзд или каштан.'),
    (104, 104, 1, 4, 3, 0, 1, 100, 5, 0, 0, 0, '', '', 'shop_sage_chest.jpg',
     'Сундук мудреца', 'Редкие материалы, свитки или каштаны.');

-- The weights are per hero, by the hero's first star.
INSERT INTO reward_packs (reward_id, reward, weight)
SELECT 100000 + column1, 'm,' || first_card || ',1', column3
FROM hero_cards JOIN (VALUES (801, 2, 24), (801, 3, 12), (801, 4, 2), (802, 3, 10), (802, 4, 9), (802, 5, 2), (803, 4, 3),
                             (803, 5, 1), (804, 5, 1), (321, 1, 20), (321, 2, 10), (321, 3, 1))
ON first_star = column2
UNION ALL VALUES
    (100321, 'm,90430,1', 40), (100104, 'm,90450,1', 3), (100104, 'p,641,5', 2), (100104, 'p,103,3', 2),
    (100104, 'p,108,25', 3), (100104, 'p,4112,3', 3), (100104, 'p,4113,2', 1);

-- A summon shows its six rarest heroes, a chest all that it can hold.
UPDATE shop_configs SET reward_id = 100000 + item_id WHERE type != 1;
UPDATE shop_configs SET related = (
    SELECT group_concat('m' || substr(reward, 3, 5), ';')
    FROM (SELECT reward FROM reward_packs WHERE reward_id = shop_configs.reward_id ORDER BY weight, reward LIMIT 6))
WHERE type = 2 AND shelf != 32;
UPDATE shop_configs SET related = (SELECT group_concat(reward, ';') FROM reward_packs
                                   WHERE reward_id = shop_configs.reward_id)
WHERE type = 4;

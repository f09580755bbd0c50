-- The shops. An item pays the reward pack of the number 100000 + its id.
-- Currencies: 1 cash, 2 coins, 3 friendship, 4 badges, 5 contribution, 6 brave badges, 7 moon coins, 8 peak badges.

-- Only the server reads this column: how often one purchase draws from the item's pack.
ALTER TABLE shop_configs ADD COLUMN draws INT DEFAULT 1;

-- Props and cards sold as they are: shelf, currency, price, then the goods.
CREATE TEMP TABLE goods (item_id, shelf, cost_type, cost, kind, id, count);
INSERT INTO goods
SELECT 1500 + prop_id, 16, 1, cash, 'p', prop_id, 1 FROM prop_specs WHERE prop_id IN (101, 102, 103, 104, 108)
UNION ALL VALUES
    (1611, 16, 2, 3000, 'p', 711, 1), (1612, 16, 1, 25, 'p', 712, 1), (1613, 16, 1, 30, 'm', 90440, 1),
    (1621, 16, 1, 250, 'p', 721, 1), (1622, 16, 1, 120, 'm', 90450, 1), (1623, 16, 1, 200, 'p', 641, 5),
    (101, 1, 2, 1500, 'm', 90430, 1), (102, 1, 1, 10, 'p', 711, 1), (103, 1, 1, 250, 'p', 721, 1),
    (201, 2, 4, 100, 'p', 3104, 5), (202, 2, 4, 100, 'p', 3115, 5), (203, 2, 4, 200, 'p', 3134, 5),
    (204, 2, 4, 30, 'p', 108, 5), (205, 2, 4, 40, 'm', 90440, 1), (206, 2, 4, 50, 'p', 4111, 2),
    (207, 2, 4, 40, 'p', 712, 1), (208, 2, 4, 120, 'p', 105, 1), (200, 2, 4, 0, 'm', 90430, 1),
    (322, 32, 3, 150, 'm', 90530, 1), (323, 32, 3, 200, 'p', 711, 1), (324, 32, 3, 400, 'p', 108, 5),
    (325, 32, 3, 1500, 'p', 105, 1),
    (401, 4, 5, 20, 'p', 711, 1), (402, 4, 5, 30, 'm', 90440, 1), (403, 4, 5, 40, 'p', 712, 1),
    (404, 4, 5, 100, 'p', 3130, 5), (405, 4, 5, 150, 'p', 641, 5), (406, 4, 5, 300, 'p', 106, 1),
    (640, 64, 1, '0', 'm', 90530, 1),
    (641, 64, 1, '5,10,20', 'p', 711, 1), (642, 64, 1, '15,20,30', 'p', 712, 1), (643, 64, 1, '60,90', 'm', 90450, 1),
    (644, 64, 1, '100,150', 'p', 641, 5), (645, 64, 1, '180', 'p', 106, 1), (646, 64, 1, '15,20,25', 'p', 108, 5),
    (2561, 256, 6, 100, 'p', 3116, 5), (2562, 256, 6, 100, 'p', 3125, 5), (2563, 256, 6, 200, 'p', 3106, 5),
    (2564, 256, 6, 60, 'p', 101, 1), (2565, 256, 6, 40, 'm', 90540, 1), (2566, 256, 6, 80, 'p', 4112, 1),
    (2567, 256, 6, 100, 'p', 3107, 5), (2568, 256, 6, 30, 'p', 711, 2), (2569, 256, 6, 120, 'p', 105, 1),
    (5121, 512, 7, 100, 'p', 3128, 5), (5122, 512, 7, 200, 'p', 3129, 5), (5123, 512, 7, 200, 'p', 3120, 5),
    (5124, 512, 7, 50, 'p', 102, 10), (5125, 512, 7, 80, 'p', 103, 1), (5126, 512, 7, 40, 'p', 104, 1),
    (5127, 512, 7, 100, 'p', 3135, 5), (5128, 512, 7, 60, 'p', 4103, 3), (5129, 512, 7, 40, 'm', 90440, 1),
    (10241, 1024, 8, 200, 'p', 3111, 5), (10242, 1024, 8, 200, 'p', 3124, 5), (10243, 1024, 8, 200, 'p', 3133, 5),
    (10244, 1024, 8, 150, 'p', 4113, 1), (10245, 1024, 8, 100, 'm', 90450, 1), (10246, 1024, 8, 400, 'p', 107, 1),
    (10247, 1024, 8, 200, 'p', 3117, 5), (10248, 1024, 8, 250, 'p', 641, 10), (10249, 1024, 8, 600, 'p', 106, 1);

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
UPDATE shop_configs SET is_batch = 0 WHERE item_id IN (103, 1612);

-- The sales of the day take turns. Their items' own periods are over, so each is in the store on its day only.
CREATE TABLE shop_sales (item_id INT, price INT);
INSERT INTO shop_sales VALUES (1621, 180), (1622, 80), (1623, 140);
UPDATE shop_configs SET rank = 0, mark = 1, is_batch = 0, valid_from = '202001010000', valid_until = '202001020000'
WHERE item_id IN (SELECT item_id FROM shop_sales);

UPDATE prop_specs SET item_id = goods.item_id, origin = 'Магазин' FROM goods
WHERE goods.shelf = 16 AND goods.item_id < 1620 AND kind = 'p' AND id = prop_id;
UPDATE prop_specs SET origin = CASE WHEN family = 41 THEN 'Создаётся из других материалов'
                                    WHEN family BETWEEN 51 AND 53 THEN 'Поиск духов'
                                    WHEN family = 64 THEN 'Разбор героев' ELSE 'Награды, магазины' END
WHERE origin = '';

-- Summons and chests. Effect 2 is a bag of nine cards to draw from, 3 a box that gives all it shows.
INSERT INTO shop_configs (item_id, rank, shelf, type, show_effect, draws, is_batch, cost_type, cost, orig_cost, star, mark,
                          richview_type, sticky_type, sticky_bg, image, name, "desc") VALUES
    (801, 1, 8, 2, 2, 1, 0, 1, 50, 0, 4, 0, 1, 1, 'offer_801.jpg', 'shop_sage_chest.jpg',
     'Лесной призыв', 'Девять карт на выбор: герои от 2 до 5 звёзд.'),
    (802, 2, 8, 2, 3, 10, 0, 1, 600, 800, 5, 1, 1, 1, 'offer_802.jpg', 'shop_sage_chest.jpg',
     'Звёздный призыв', 'Десять героев сразу, и один точно пятизвёздный!'),
    (803, 3, 8, 2, 2, 1, 0, 1, 200, 0, 5, 2, 1, 1, 'offer_803.jpg', 'shop_sage_chest.jpg',
     'Зов зари', 'Девять карт на выбор, и все они герои 4 или 5 звёзд.'),
    (321, 1, 32, 2, 3, 1, 1, 3, 100, 0, 3, 0, 0, 0, '', 'shop_friendship.jpg',
     'Призыв дружбы ×%u', 'Герои до 3 звёзд или каштаны. Карт за раз: %u.'),
    (104, 104, 17, 4, 3, 3, 0, 1, 100, 0, 5, 0, 0, 0, '', 'shop_sage_chest.jpg',
     'Сундук мудреца', 'Три редкие находки: материалы, свитки или каштаны.');

-- The special offer runs from the 17th to the end of each month, for one of three heroes. All share the pack of item 804.
INSERT INTO shop_configs (item_id, rank, shelf, type, show_effect, draws, cost_type, cost, star, richview_type, sticky_type,
                          sticky_bg, image_path, image, name, "desc", related, reward_id, valid_from, valid_until)
SELECT 8000 + n, 0, 8, 3, 4, 10, 1, 380, 5, 2, 2, 'offer_804.jpg', 'shop', 'name_804.png', 'Великий зов',
       'Десять ценных находок и шанс призвать этого героя.', 'm' || CASE n % 3 WHEN 0 THEN 13350 WHEN 1 THEN 11150 ELSE 12450 END,
       100804, strftime('%Y%m170000', '2023-12-01', n || ' months'), strftime('%Y%m010000', '2024-01-01', n || ' months')
FROM numbers;

-- The weights are per hero, by the hero's first star. Pack 200000 + id is the one sure prize of a summon, and pack 300000
-- fills the bag of the guide.
INSERT INTO reward_packs (reward_id, reward, weight)
SELECT column1, 'm,' || first_card || ',1', column3
FROM hero_cards JOIN (VALUES (100801, 2, 24), (100801, 3, 12), (100801, 4, 2), (200801, 4, 2), (200801, 5, 1),
                             (100802, 3, 14), (100802, 4, 7), (100802, 5, 1), (200802, 5, 1),
                             (100803, 4, 4), (100803, 5, 1), (200803, 5, 1),
                             (100321, 1, 20), (100321, 2, 10), (100321, 3, 1), (300000, 3, 1))
ON first_star = column2
WHERE column1 != 300000 OR family NOT IN (101, 102, 103, 108, 121, 126, 127)
UNION ALL VALUES
    (100321, 'm,90430,1', 40), (100104, 'm,90450,1', 3), (100104, 'p,641,5', 1), (100104, 'p,103,3', 1),
    (100104, 'p,108,25', 3), (100104, 'p,4112,3', 3), (100104, 'p,4113,2', 1), (100104, 'p,4111,3', 4),
    (100104, 'p,712,2', 4), (100104, 'p,102,20', 4), (100104, 'e,60340,1', 2), (100104, 'coin,50000', 4),
    (100104, 'energy,60', 3),
    (100804, 'p,641,3', 2), (100804, 'p,103,1', 1), (100804, 'm,90440,1', 6), (100804, 'm,90540,1', 5),
    (100804, 'p,4112,1', 4), (100804, 'p,4111,2', 5), (100804, 'p,108,10', 5), (100804, 'coin,20000', 5),
    (100804, 'e,61250,1', 1), (100804, 'rm,4', 3);

-- A summon shows six of its rarest heroes, a chest all that it can hold.
UPDATE shop_configs SET reward_id = 100000 + item_id WHERE type IN (2, 4);
UPDATE shop_configs SET related = (
    SELECT group_concat('m' || substr(reward, 3, 5), ';')
    FROM (SELECT reward FROM reward_packs WHERE reward_id = 200000 + shop_configs.item_id
          ORDER BY weight * iif(reward_id = 200801, -1, 1), substr(reward, 3, 3) * reward_id % 7 LIMIT 6))
WHERE type = 2 AND shelf = 8;
UPDATE shop_configs SET related = (SELECT group_concat(reward, ';') FROM reward_packs
                                   WHERE reward_id = shop_configs.reward_id)
WHERE type = 4;

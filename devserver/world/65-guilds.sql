-- Guild buildings, badges, technology and bosses. A row's cost and guild level are those of the step to the next level.

INSERT INTO guild_configs (type, level, name, upgrade_cost, guild_level, param_1, param_2)
-- The hall: its member limit, and the building that the level opens.
SELECT 1, n, 'Ратуша', 500 * n * n, n, 18 + 2 * n, CASE n WHEN 2 THEN '3' WHEN 3 THEN '4' ELSE '' END
FROM numbers WHERE n <= 10
UNION ALL  -- The shop: its goods, and their daily limits.
SELECT 2, n, 'Лавка', 400 * n * n, 2 * n,
       (SELECT group_concat(item_id) FROM goods WHERE shelf = 4 AND item_id <= 401 + n),
       (SELECT group_concat(item_id || ',' || (407 - item_id), ';') FROM goods WHERE shelf = 4 AND item_id <= 401 + n)
FROM numbers WHERE n <= 5
UNION ALL  -- The shrine: its altars, and the highest boss level.
SELECT 3, n, 'Святилище', 600 * n * n, 2 * n, (n + 1) / 2, n FROM numbers WHERE n <= 5
UNION ALL  -- The academy: the highest technology level.
SELECT 4, n, 'Академия', 400 * n * n, n + 1, n, '' FROM numbers WHERE n <= 10;

INSERT INTO guild_icon_configs (id, rank, image, name, "desc", guild_level, cost_diamond, member_inc)
SELECT column1, column1, 'images/guild_badge_' || column1 || '.png', column2,
       iif(column5 = 0, 'Герб гильдии.', 'Мест в гильдии: +' || column5), column3, column4, column5
FROM (VALUES (1, 'Росток', 1, 0, 0), (2, 'Лапа', 1, 0, 0), (3, 'Гриб', 2, 0, 0), (4, 'Клинки', 3, 0, 1),
             (5, 'Месяц', 4, 200, 1), (6, 'Пламя', 5, 400, 2), (7, 'Корона', 7, 800, 3), (8, 'Фонарь', 10, 1500, 5));

-- Level 0 is the technology not yet learnt.
INSERT INTO guild_tech_configs (type, level, rank, name, upgrade_cost_contribution, upgrade_cost_renown, param_1, param_2)
SELECT column1, n - 1, column1, column2, 20 * n, 10 * n, column3 * (n - 1), column4 * (n - 1)
FROM (VALUES (1, 'Крепкий сон', 6, 0), (2, 'Выносливость', 3, 0), (3, 'Садоводство', 300, 0), (4, 'Торговля', 200, 0),
             (5, 'Тайные тропы', 200, 0), (11, 'Школа бойцов', 12, 40), (12, 'Школа защитников', 6, 80),
             (13, 'Школа универсалов', 10, 5), (14, 'Школа лекарей', 5, 10))
JOIN numbers ON n <= 11 ORDER BY 1, 2;

INSERT INTO guild_boss (family, level, name, card_id, legion_id, map, renown_coefficient, wealth, reward,
                        material_1, material_2, material_3, material_4, material_5)
SELECT family_id - 560, n, name, card_id, 800 + (family_id - 560) * 10 + n, '[3,4,6]' ->> (family_id - 561), 10 * n,
       200 * n, printf('p,712,%d;renown,%d;coin,%d', n, 20 * n, 5000 * n), 801, 802, 803, 804, 805
FROM main_specs JOIN numbers ON n <= 5 WHERE family_id BETWEEN 561 AND 563 ORDER BY 1, 2;
INSERT INTO legion_orders SELECT legion_id, map, 15 + 13 * level, 0, card_id, 120 FROM guild_boss;

INSERT INTO guild_boss_billboard (family, expect_min, expect_max, reward)
SELECT n, column1, column2, column3
FROM (VALUES (1, 1, 'cash,60;renown,100;p,641,3'), (2, 3, 'cash,40;renown,70;p,641,2'), (4, 10, 'cash,20;renown,40'),
             (11, 50, 'coin,5000;renown,20'))
JOIN numbers ON n <= 3 ORDER BY 1, 2;

-- Campaigns, their stages, their enemies and their drops.

-- The eight lands. A land's number is also its map; its creatures are the families 499 + 2n and 500 + 2n, its ruler
-- 550 + n.
CREATE TEMP TABLE lands (land, name, info, stages);
INSERT INTO lands VALUES
    (1, 'Солнечная опушка', 'Здесь впервые заметили Хмарь',
     '["Околица","Ромашковый луг","Старый пень","Пасека","Брод","Земляничник","Муравьиная тропа","Мельница","Овраг","Нора Душного"]'),
    (2, 'Шепчущий лес', 'Деревья шепчут о беде',
     '["Лесные ворота","Грибная поляна","Ельник","Паучий лог","Дупло","Бурелом","Лисья тропа","Ведьмин круг","Чаща","Мост тролля"]'),
    (3, 'Туманные топи', 'Не сходите с тропы',
     '["Камыши","Гать","Клюквенник","Кривая ива","Трясина","Огоньки","Затон","Цаплин остров","Омут","Логово Тины"]'),
    (4, 'Золотая роща', 'Урожай в лапах разбойников',
     '["Кленовая аллея","Тыквенное поле","Пугало","Амбар","Яблоневый сад","Застава","Листопад","Ярмарка","Частокол","Шатёр атамана"]'),
    (5, 'Хрустальные пещеры', 'Свет спрятался под землю',
     '["Вход в гору","Эхо","Капель","Старый забой","Зеркальный зал","Подземная река","Обвал","Жила","Колонны","Зал идола"]'),
    (6, 'Ледяной перевал', 'Зима пришла не в свой черёд',
     '["Предгорье","Первый снег","Каток","Сугробы","Замёрзший корабль","Карниз","Лавина","Ледяной мост","Седловина","Трон Вьюги"]'),
    (7, 'Огненная гора', 'Здесь добывают пламя для Фонаря',
     '["Пепелище","Гейзеры","Чёрный пляж","Кузня","Лавовый брод","Серная тропа","Разлом","Угли","Кратер","Гнездо ящера"]'),
    (8, 'Цитадель Хмари', 'Пора зажечь Великий Фонарь',
     '["Ров","Врата","Тёмный двор","Галерея","Темница","Библиотека","Лестница","Зал теней","Башня","Великий Фонарь"]');

-- Each campaign is set in a land. Its stages run from `difficulty` on, `pace` apart; difficulty n is what a player meets
-- at the n-th normal stage.
CREATE TEMP TABLE routes (id, type, land, name, info, page, place, stages, difficulty, pace, energy, daily, prize);
INSERT INTO routes
SELECT land, 1, land, name, info, (land + 3) / 4, (land - 1) % 4 + 1, 10, land * 10 - 9, 1, 5, 0, NULL FROM lands
UNION ALL
SELECT 100 + land, 2, land, name, 'Элитные враги, осколки героев', 1, land, 10, 6 + land * 15, 1.5, 10, 3, NULL
FROM lands WHERE land <= 4
UNION ALL
SELECT 300 + land, 10, land, name, 'Осколки великих героев', 1, land, 3, 35 + land * 12, 4, 15, 0, NULL
FROM lands WHERE land <= 4
UNION ALL VALUES
    (100, 4, 1, 'Первые шаги', 'Фонарь погас', 0, 1, 2, 0, 0, 0, 0, NULL),
    (99, 5, 8, 'Вызов легенде', 'Поединок с Ваштари', 0, 1, 1, 80, 0, 0, 0, NULL),
    (201, 3, 2, 'Дубрава знаний', 'Каштаны опыта', 1, 1, 3, 18, 20, 10, 2, '["m,90430,2","m,90440,1","m,90450,1"]'),
    (202, 3, 4, 'Разбойничий клад', 'Копилки с монетами', 1, 2, 3, 18, 20, 10, 2, '["m,90530,2","m,90540,1","m,90550,1"]'),
    (203, 3, 7, 'Старая кузня', 'Материалы для снаряжения', 2, 1, 3, 24, 20, 10, 2, '["p,4105,2","p,4106,3","p,4105,6"]'),
    (204, 3, 5, 'Самоцветные копи', 'Самоцветы', 1, 3, 3, 24, 20, 10, 2, '["p,712,1","p,712,2","p,712,3"]'),
    (205, 3, 3, 'Затонувшая школа', 'Свитки навыков', 1, 4, 3, 24, 20, 10, 2, '["p,108,2","p,108,4","p,108,6"]'),
    (206, 3, 6, 'Зимняя ярмарка', 'Только в праздники', 2, 2, 3, 24, 20, 10, 2, '["p,711,1","p,711,2","p,105,1"]'),
    (401, 6, 5, 'Сон земли', 'Пн, Ср, Пт, Вс', 1, 1, 3, 45, 12, 10, 2, '["moon,20","moon,35","moon,50"]'),
    (402, 7, 3, 'Сон воды', 'Вт, Чт, Сб, Вс', 1, 2, 3, 45, 12, 10, 2, '["moon,20","moon,35","moon,50"]'),
    (403, 8, 6, 'Сон ветра', 'Пн, Ср, Пт, Вс', 1, 3, 3, 45, 12, 10, 2, '["moon,20","moon,35","moon,50"]'),
    (404, 9, 7, 'Сон огня', 'Вт, Чт, Сб, Вс', 1, 4, 3, 45, 12, 10, 2, '["moon,20","moon,35","moon,50"]');

INSERT INTO campaign_configs (campaign_id, type, name, info, min_level, page, page_sequence, map, reward_cash,
                              reward_energy, is_activity)
SELECT id, type, name, info, iif(type = 5, 1, max(1, difficulty / 3)), page, place, land,
       iif(type IN (1, 2, 10), 40 + 10 * land, 0), iif(type IN (1, 2, 10), 20, 0), id = 206
FROM routes;

CREATE TEMP TABLE stops AS
SELECT routes.*, n AS stage, CAST(difficulty + pace * (n - 1) AS INT) AS hardness,
       n = routes.stages OR n = 5 OR type IN (6, 7, 8, 9, 10) AS is_boss,
       CASE type WHEN 4 THEN n WHEN 5 THEN 1 ELSE iif(type = 1 AND land = 1 AND n <= 3, 2, 3) END AS waves,
       (SELECT card_id FROM main_specs WHERE family_id = 500 + 2 * land - n % 2) AS creature,
       iif(type = 5, 21863, (SELECT card_id FROM main_specs WHERE family_id = 550 + land)) AS ruler
FROM routes JOIN numbers ON n <= routes.stages;
UPDATE stops SET is_boss = 0 WHERE type = 4;
UPDATE stops SET ruler = creature WHERE stage = 5;  -- halfway, the boss is an overgrown creature

-- The meadow's first six stages are held by woodland folk whom the Gloom has led astray, a different few on each wave,
-- so that a new player meets many faces and skills before the creatures take over. A list is one wave, front row
-- first, and a boss stands behind the last. Heroes bring their skills and their profession's finesse, and healers hit
-- nobody, so `might` scales their hit points and damage to keep each stage as hard as the creatures made it.
CREATE TEMP TABLE first_cast (stage, wave, families, boss, might);
INSERT INTO first_cast VALUES
    (1, 1, '[113,105]', NULL, 1), (1, 2, '[131,118]', NULL, 1),
    (2, 1, '[109,136]', NULL, 0.96), (2, 2, '[114,105]', NULL, 0.96),
    (3, 1, '[114,131]', NULL, 0.98), (3, 2, '[118,136]', NULL, 0.98),
    (4, 1, '[109,113]', NULL, 0.97), (4, 2, '[105,109]', NULL, 0.97), (4, 3, '[114,109]', NULL, 0.97),
    (5, 1, '[122,118]', NULL, 1.03), (5, 2, '[114,131]', NULL, 1.03), (5, 3, '[136,105,113]', 112, 1.03),
    (6, 1, '[113,118]', NULL, 0.97), (6, 2, '[131,109]', NULL, 0.97), (6, 3, '[105,123,136]', NULL, 0.97);
-- Place 0 is the boss's.
CREATE TEMP TABLE legion_cast AS
SELECT 1000 + stage * 10 + wave AS legion_id, key + 1 AS n, first_card AS hero, might
FROM first_cast, json_each(families) JOIN hero_cards ON family = value
UNION ALL
SELECT 1000 + stage * 10 + wave, 0, first_card, might FROM first_cast JOIN hero_cards ON family = boss;
-- The stage's picture is the first of its enemies; the creatures still drop, as the meadow's feed.
ALTER TABLE stops ADD COLUMN face;
UPDATE stops SET face = (SELECT hero FROM legion_cast WHERE n = 1 AND legion_id = 1000 + stage * 10 + 1),
                 ruler = coalesce((SELECT hero FROM legion_cast WHERE n = 0 AND legion_id = 1000 + stage * 10 + waves),
                                  ruler)
WHERE type = 1 AND land = 1 AND stage IN (SELECT stage FROM first_cast);

-- Every enemy team of the world is ordered here and filled in by the last file.
CREATE TEMP TABLE legion_orders (legion_id, land, hardness, size, boss, boss_hp DEFAULT 3);
INSERT INTO legion_orders (legion_id, land, hardness, size, boss)
SELECT id * 1000 + stage * 10 + n, land, hardness,
       CASE WHEN type = 5 THEN 0 WHEN type = 4 THEN n ELSE min(2 + (hardness + 3 * n) / 14, 5) END,
       iif(is_boss AND n = waves, ruler, NULL)
FROM stops JOIN numbers ON n <= waves;

INSERT INTO stage_drops (campaign, stage, reward, chance)
SELECT id, stage, 'm,' || creature || ',1', iif(land = 1, 100, 60) FROM stops WHERE type = 1
UNION ALL  -- two companions join in the opening: the team's lesson points at the fourth card of the bag
SELECT id, stage, iif(stage = 1, 'm,12130,1', 'm,12220,1'), 100 FROM stops WHERE type = 4
UNION ALL  -- chestnuts from the fourth stage on, three from each boss: without them a team cannot keep up
SELECT id, stage, iif(is_boss, 'm,90430,3', 'm,90430,1'), 100 FROM stops WHERE type = 1 AND hardness >= 4
UNION ALL  -- and the first material of evolution, which every new hero needs
SELECT id, stage, 'p,4101,3', 100 FROM stops WHERE type = 1 AND is_boss
UNION ALL  -- materials: a hero's on odd stages, a smith's on even ones
SELECT id, stage, 'p,' || iif(stage % 2, 4101 + min(hardness / 20, 3), 4105 + stage / 2 % 2) || ',' || type,
       iif(hardness <= 10, 100, 60)
FROM stops WHERE type IN (1, 2)
UNION ALL  -- rulers hold the lesser heroes captive
SELECT id, stage, 'm,' || first_card || ',1', iif(land = 1, 100, 25)
FROM stops JOIN (SELECT first_card, row_number() OVER (ORDER BY first_star DESC, profession DESC) - 1 AS turn,
                        count(*) OVER () AS total FROM hero_cards WHERE first_star <= 2)
           ON turn = (hardness / 5) % total
WHERE type = 1 AND is_boss
UNION ALL  -- fragments: of three and four stars on elite stages, of five on hero stages
SELECT id, stage, 'p,' || (3000 + family) || ',' || iif(is_boss, 2, 1), 60
FROM stops JOIN (SELECT family, first_star = 5 AS great, row_number() OVER kind - 1 AS turn,
                        count(*) OVER (PARTITION BY first_star = 5) AS total
                 FROM roster WHERE first_star BETWEEN 3 AND 5
                 WINDOW kind AS (PARTITION BY first_star = 5 ORDER BY first_star, family))
           ON great = (type = 10) AND turn = ((land - 1) * stages + stage - 1) % total
WHERE type IN (2, 10)
UNION ALL
SELECT id, stage, 'p,' || (801 + stage % 5) || ',1', 30 FROM stops WHERE type = 2
UNION ALL
SELECT id, stage, prize ->> (stage - 1), 100 FROM stops WHERE prize NOT NULL;

-- Each drop as the stage table writes it: "p,4101,2" is "p4101".
CREATE TEMP VIEW shown_drops AS
SELECT campaign, stage, substr(reward, 1, instr(reward, ',') - 1) AS kind,
       CAST(substr(reward, instr(reward, ',') + 1) AS INT) AS value
FROM stage_drops;

INSERT INTO stage_configs (campaign, stage, type, name, info, energy, "limit", map, exp, coin, legions, is_boss,
                           boss_card_type, boss_card_id, image, reward_desc, stage_buff)
SELECT id, stage, type,
       CASE WHEN type IN (1, 2) THEN (SELECT stages ->> (stage - 1) FROM lands WHERE lands.land = stops.land)
            WHEN type = 4 THEN iif(stage = 1, 'Околица', 'Ромашковый луг')
            WHEN type = 5 THEN name
            ELSE '["Испытание","Трудный путь","Подвиг"]' ->> (stage - 1) END,
       'Этап ' || iif(type IN (1, 2, 10), land || '-', '') || stage,
       energy, daily, land, iif(type = 5, 0, (20 + 6 * hardness) * max(energy, 5) / 5),
       iif(type = 5, 0, (150 + 25 * hardness) * max(energy, 5) / 5),
       (SELECT group_concat(stops.id * 1000 + stage * 10 + n, ';') FROM numbers WHERE n <= waves),
       is_boss, is_boss, iif(is_boss, ruler, 0), coalesce(face, creature) || '_spt.jpg',
       (SELECT coalesce(group_concat(kind || value, ';'), '') FROM shown_drops
        WHERE campaign = id AND shown_drops.stage = stops.stage),
       CASE WHEN type = 10 THEN '2,2000;5,1000' WHEN type = 2 AND is_boss THEN '3,1000;6,1000'
            WHEN type BETWEEN 6 AND 9 THEN '1,2000;4,1000' ELSE '' END
FROM stops;

-- The first stages that drop a prop; "#" marks the one that is recommended.
UPDATE prop_specs SET origin = 'Поход', origin_stage = (
    SELECT group_concat(campaign || ',' || stage || iif(turn = 1, '#', ''), ';')
    FROM (SELECT campaign, stage, row_number() OVER (ORDER BY campaign, stage) AS turn FROM shown_drops
          WHERE kind = 'p' AND value = prop_id AND campaign NOT BETWEEN 200 AND 299)
    WHERE turn <= 4)
WHERE prop_id IN (SELECT value FROM shown_drops WHERE kind = 'p' AND campaign NOT BETWEEN 200 AND 299);

-- The fairyland: twenty floors, with a mount on every fifth and a choice of five teams on each.
INSERT INTO fairyland_configs (floor, map, type, legion1, legion2, legion3, legion4, legion5, reward, reward_desc)
SELECT n, (n - 1) * 2 / 5 + 1, iif(n % 5 = 0, 2, 1), 500001 + n * 10, 500002 + n * 10, 500003 + n * 10,
       500004 + n * 10, 500005 + n * 10, 8000 + n,
       iif(n % 5 = 0, printf('mo%d;mo%d;p102', 7999 + n * 2 / 5, 8000 + n * 2 / 5), 'p102')
FROM numbers WHERE n <= 20;
INSERT INTO legion_orders (legion_id, land, hardness, size)
SELECT legion1 + n - 1, map, 26 + floor * 3 + n, 5 FROM fairyland_configs JOIN numbers ON n <= 5;
INSERT INTO reward_packs (reward_id, reward, weight)
SELECT reward, iif(type = 2, printf('mount,%d;', 7998 + floor * 2 / 5 + n), '') || 'p,102,' || (n + floor / 4), 4 - n
FROM fairyland_configs JOIN numbers ON n <= 2;

-- The arenas, the protect event and the world boss.

INSERT INTO brave_arena (id, star, image)
SELECT n, 3 + (n - 1) / 5, printf('brave_chest_%s_shut.png,brave_chest_%s_won.png,brave_chest_%s_empty.png', metal, metal, metal)
FROM (SELECT n, iif(n % 3 = 0, 'gold', 'silver') AS metal FROM numbers WHERE n <= 15);
INSERT INTO reward_packs (reward_id, reward)
SELECT 5000 + id, printf('brave_badge,%d;coin,%d', 5 + 2 * id, 1000 * id) || iif(id % 3 = 0, ';p,711,1', '')
FROM brave_arena;

INSERT INTO peak_arena_week_reward (level, min_badge, max_badge, reward_cash) VALUES
    (1, 1, 199, 50), (2, 200, 499, 100), (3, 500, 999, 200), (4, 1000, 1999, 350), (5, 2000, 99999, 500);

INSERT INTO cross_pvp_configs (id, reward, subject, content) VALUES
    (1, 6001, 'Победа в Турнире миров', 'Вам нет равных! Примите награду чемпиона.'),
    (2, 6002, 'Финал Турнира миров', 'До победы оставался один шаг. Примите награду финалиста.'),
    (3, 6003, 'Полуфинал Турнира миров', 'Вы вошли в четвёрку сильнейших.'),
    (4, 6004, 'Турнир миров завершён', 'Спасибо за участие! Ждём вас на следующей неделе.');
INSERT INTO reward_packs (reward_id, reward) VALUES
    (6001, 'cash,1000;p,107,1'), (6002, 'cash,600;p,106,1'), (6003, 'cash,300;p,105,1'), (6004, 'coin,20000');

INSERT INTO protect_reward_configs (level, reward, fake_reward)
SELECT n, printf('cash,%d;m,90440,1', 30 + n), 'p,721,1;p,106,1;m,90450,1' FROM numbers WHERE n <= 60;
INSERT INTO legion_orders (legion_id, land, hardness, size, boss) VALUES
    (701, 4, 8, 3, NULL), (702, 4, 14, 4, NULL), (703, 4, 20, 3, 55440);

INSERT INTO world_boss (boss_id, name, card_id, coin_coefficient, legion_id, map)
SELECT family_id - 560, name, card_id, 10, 900 + family_id - 560, '[3,4,6]' ->> (family_id - 561)
FROM main_specs WHERE family_id BETWEEN 561 AND 563;
INSERT INTO legion_orders SELECT legion_id, map, 40, 0, card_id, 80 FROM world_boss;

-- Twice a day, around noon and in the evening.
INSERT INTO world_boss_time (id, day, start_time, end_time, boss_id)
SELECT n, (n + 1) / 2, iif(n % 2, '1100', '1900'), iif(n % 2, '1600', '2200'), (n + 1) / 2 % 3 + 1
FROM numbers WHERE n <= 14;

-- A low level's damage is worth more, so that everybody can earn a rank.
INSERT INTO world_boss_level (level, coefficient) SELECT n, round(3.0 / (n + 10), 3) FROM numbers WHERE n <= 60;

INSERT INTO world_boss_billboard (expect_min, expect_max, reward) VALUES
    (1, 1, 'cash,300;p,721,1;spirit_soul,300'), (2, 3, 'cash,200;p,106,1;spirit_soul,200'),
    (4, 10, 'cash,100;p,105,1;spirit_soul,100'), (11, 50, 'cash,50;coin,20000'), (51, 200, 'coin,10000');

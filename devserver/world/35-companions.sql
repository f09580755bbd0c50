-- Spirits and mounts.

INSERT INTO spirit_specs (
    spirit_id, name, image, star, skill, max_level, atk, atk_up, crit, hit, init_fury, release_fury,
    battlecry0_type, battlecry0_level, battlecry_num, spirit_broken, devour_atk, is_show)
SELECT column1, column2, column1, column3, column4, 10 * column3 - 10, 30 * column3 * column3 - 60, 5 * column3,
       200 * column3, 200 * column3, 10 * column3 - 20, 100, column5, 1, min(column3 - 1, 4),
       5 * column3 * column3, iif(column3 >= 5, 20 * column3, 0), 1
FROM (VALUES (7001, 'Огонёк', 2, 301, 9), (7002, 'Капелька', 2, 305, 11), (7003, 'Листопад', 3, 302, 6),
             (7004, 'Тучка', 3, 304, 5), (7005, 'Светлячок', 3, 301, 12), (7006, 'Смерч', 4, 304, 1),
             (7007, 'Льдинка', 4, 302, 10), (7008, 'Лотос', 4, 305, 8), (7009, 'Солнцелик', 5, 301, 7),
             (7010, 'Луноликая', 5, 302, 2), (7011, 'Гроза', 5, 304, 9), (7012, 'Радуга', 6, 305, 11),
             -- The nine kinds that a capped five-star spirit may devour, one of each. The first three are also the
             -- families of the guild's bosses, whose altars show them: the young of the three great bosses.
             (1, 'Кракенёнок', 2, 302, 6), (2, 'Топотунчик', 2, 304, 2), (3, 'Китёнок', 3, 305, 7),
             (4, 'Боровик', 3, 301, 10), (5, 'Снежинка', 3, 302, 8), (6, 'Ракушка', 4, 305, 11),
             (7, 'Пёрышко', 4, 301, 9), (8, 'Самоцвет', 5, 304, 1), (9, 'Комета', 5, 301, 12));

-- Each devoured kind adds its own share to the devourer's attack.
UPDATE spirit_specs SET devour_atk = 40 + 15 * star + 5 * spirit_id WHERE spirit_id <= 9;

INSERT INTO spirit_upgrade_specs (level, upgrade_cost, break_down_output)
SELECT n, 10 * n, 4 * n * (n - 1) FROM numbers WHERE n <= 50;

-- Speed and talent are in hundredths. "talent" is "low,high,weight;..." and "broken" is "stones,weight;...".
INSERT INTO mount_specs (id, name, "desc", image, origin, is_show, speed, talent, broken)
SELECT 8000 + column1, column2, column3, 8000 + column1, 'Заповедный край', 1, 100 + 100 * column1,
       printf('%d,%d,80;%d,%d,20', 60 + 20 * column1, 90 + 20 * column1, 90 + 20 * column1, 120 + 20 * column1),
       printf('%d,60;%d,30;%d,10', column1, column1 + 1, 2 * column1 + 1)
FROM (VALUES (1, 'Баран Кудряш', 'Мягкий, тёплый и совершенно неуправляемый.'),
             (2, 'Коза Скалолазка', 'Знает короткую дорогу. Обычно отвесную.'),
             (3, 'Лама Пушинка', 'Плюёт на трудности.'),
             (4, 'Конь Ветерок', 'Обгоняет собственное ржание.'),
             (5, 'Верблюд Бархан', 'Везёт двоих и запас чая на неделю.'),
             (6, 'Кенгуру Скок', 'Единственный скакун с карманом.'),
             (7, 'Слон Добряк', 'Никогда не забывает дорогу домой.'),
             (8, 'Фламинго Рассвет', 'Летит быстрее, чем встаёт солнце.'));

-- The bonuses take turns: 1 damage reduction, 2 hit, 3 toughness.
INSERT INTO mount_promote (level, mount_speed, promote_cost, promote_type, promote_value)
SELECT n, 4500 + 500 * n, 2 * n, (n - 1) % 3 + 1, 100 + 50 * ((n - 1) / 3) FROM numbers WHERE n <= 9;

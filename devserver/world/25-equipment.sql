-- Every hero owns a weapon (damage), an armour (defence) and a necklace (hit points), which evolve with him.

-- Extra attributes: 1 pierce, 2 armour, 3 hit, 4 dodge, 5 critical, 6 toughness, 7 healing.
-- Each piece suits the professions (1 fighter, 2 defender, 4 healer, 8 all-rounder) that are issued it.
CREATE TEMP TABLE armoury (family, type, noun, attr, attr_1, attr_2, material, suits, about);
INSERT INTO armoury VALUES
    (601, 4, 'клинок', 16, 5, 1, 4105, 1, 'Лёгок в лапе и остёр, как осока.'),
    (602, 4, 'молот', 12, 6, 3, 4105, 2, 'Годится и для врагов, и для орехов.'),
    (603, 4, 'посох', 13, 7, 4, 4106, 4, 'Каждую весну на нём распускаются почки.'),
    (604, 4, 'лук', 14, 3, 5, 4106, 8, 'Тетива свита из паутины и лунного света.'),
    (611, 8, 'щит', 7, 2, 6, 4105, 10, 'Выдержит и клык, и град.'),
    (612, 8, 'плащ', 5, 4, 2, 4106, 5, 'Сливается с листвой в любое время года.'),
    (621, 16, 'амулет', 70, 5, 3, 4106, 9, 'Теплеет, когда рядом опасность.'),
    (622, 16, 'оберег', 80, 6, 7, 4105, 6, 'Хранит тепло родного дома.');

INSERT INTO equip_specs (
    card_id, type, star, max_star, form, max_form, max_level, evolve_to, evolve_cost, evolve_coin, name, "desc", desc2,
    attr, attr_inc, attr_1_type, attr_1, attr_2_type, attr_2, image, is_show, rank, profession)
SELECT family * 100 + g.code, type, g.star, 6, g.form, iif(g.star = 6, 0, g.max_form), g.max_level,
       iif(g.star = 6, 0, family * 100 + next.code),
       iif(g.star = 6, '', 'p' || material || ',' || (1 + g.step / 2)
                           || iif(g.star >= 4, ';p' || (4107 + g.star) || ',1', '')),
       iif(g.star = 6, 0, 300 * g.step * g.step),
       CASE g.star WHEN 2 THEN 'Простой' WHEN 3 THEN 'Лесной' WHEN 4 THEN 'Речной' WHEN 5 THEN 'Лунный'
                   ELSE 'Солнечный' END || ' ' || noun,
       about, CASE type WHEN 4 THEN 'Повышает атаку.' WHEN 8 THEN 'Повышает защиту.' ELSE 'Повышает здоровье.' END,
       round(attr * g.might), round(0.15 * attr * g.might, 1), iif(g.star >= 3, attr_1, 0),
       iif(g.star >= 3, 50 * g.step, 0), iif(g.star >= 5, attr_2, 0), iif(g.star >= 5, 25 * g.step, 0),
       family * 100 + g.code, g.form = 0, family - 600, suits
FROM armoury JOIN grades g ON g.step BETWEEN 1 AND 11 JOIN grades next ON next.step = g.step + 1 ORDER BY 1;

INSERT INTO equip_specs (card_id, type, star, max_star, max_level, name, "desc", desc2, attr, image, rank) VALUES
    (90640, 4, 4, 4, 1, 'Точильный камень', 'Кузнецы ценят его выше клинка.', 'Не предназначен для боя.', 1, 90640, 99),
    (90650, 4, 5, 5, 1, 'Звёздный оселок', 'Упал с неба прямо в кузницу.', 'Не предназначен для боя.', 1, 90650, 99);

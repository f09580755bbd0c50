-- Player levels, and the ladder of grades that cards and equipment climb.

INSERT INTO level_configs (level, exp_gap, energy_bonus, supply_cap, bag_cap, friend_cap, new_features)
SELECT n, 40 + 16 * n, 10 + n / 5 * 2, 26 + n * 6 / 5, 60 + n * 2, 10 + n / 2,
       CASE n WHEN 5 THEN 'Ускорение боя' WHEN 20 THEN 'Мировой босс' ELSE '' END
FROM numbers WHERE n <= 60;

-- A card or a piece of equipment at its highest level evolves to the next step and keeps its level.
-- Its id is family * 100 + star * 10 + form. Each step adds 9% of its base values, each level 8%.
CREATE TEMP TABLE grades AS
SELECT column1 AS step, column2 AS star, column3 AS form, column4 AS max_form, column2 * 10 + column3 AS code,
       10 + 5 * column1 AS max_level, 1 + 0.09 * column1 AS might
FROM (VALUES (0, 1, 0, 0), (1, 2, 0, 0), (2, 3, 0, 1), (3, 3, 1, 1), (4, 4, 0, 2), (5, 4, 1, 2), (6, 4, 2, 2),
             (7, 5, 0, 3), (8, 5, 1, 3), (9, 5, 2, 3), (10, 5, 3, 3), (11, 6, 0, 3), (12, 6, 1, 3), (13, 6, 2, 3),
             (14, 6, 3, 3));

INSERT INTO card_upgrade_specs (star, form, level, exp, cost)
SELECT star, form, n, (20 + 10 * n + n * n / 2) * (star + 1) / 2, (20 + 10 * n + n * n / 2) * (star + 1) / 4
FROM grades JOIN numbers ON n <= max_level ORDER BY step, n;

INSERT INTO card_Evolve_specs (star, form, cost) SELECT star, form, 500 + 400 * step * step FROM grades;

INSERT INTO equip_upgrade_specs (star, form, level, cost)
SELECT star, form, n, 20 + 6 * n * star FROM grades JOIN numbers ON n < max_level WHERE star BETWEEN 2 AND 6
ORDER BY step, n;

INSERT INTO skill_level (level, exp_gap, "desc")
SELECT n, 10 * n + 10, CASE WHEN n < 4 THEN 'Ученик' WHEN n < 7 THEN 'Знаток' WHEN n < 10 THEN 'Мастер' ELSE 'Легенда' END
FROM numbers WHERE n <= 10;

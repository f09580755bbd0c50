-- Props. Shelves: 1 consumables, 2 materials, 3 gems. The shops and the campaigns fill in where each comes from.

INSERT INTO prop_specs (prop_id, family, star, shelf, price, cash, name, "desc") VALUES
    (101, 11, 4, 1, 500, 30, 'Аметистовое сверло', 'Открывает в снаряжении гнездо для самоцвета.'),
    (102, 12, 3, 1, 100, 5, 'Камень скакуна', 'Нужен для тренировки скакунов.'),
    (103, 12, 5, 1, 800, 40, 'Камень прорыва', 'Помогает скакуну превзойти свой предел.'),
    (104, 13, 4, 1, 300, 20, 'Путеводный камень', 'Открывает дорогу в Заповедный край.'),
    (105, 14, 3, 1, 500, 0, 'Серебряный билет', 'Один лесной призыв бесплатно.'),
    (106, 14, 4, 1, 1500, 0, 'Золотой билет', 'Один звёздный призыв бесплатно.'),
    (107, 14, 5, 1, 3000, 0, 'Билет мудреца', 'Один Великий зов бесплатно.'),
    (108, 15, 3, 1, 100, 5, 'Свиток навыка', 'Даёт опыт любому навыку героя.'),
    (641, 64, 5, 2, 200, 0, 'Двойник', 'Заменяет до половины осколков любого героя.'),
    (651, 65, 5, 2, 200, 0, 'Зеркальная руда', 'Заменяет осколки снаряжения.'),
    (801, 81, 3, 2, 100, 10, 'Ритуальная свеча', 'Подношение для алтаря гильдии.'),
    (802, 81, 3, 2, 100, 10, 'Медовые соты', 'Подношение для алтаря гильдии.'),
    (803, 81, 4, 2, 200, 20, 'Поющая раковина', 'Подношение для алтаря гильдии.'),
    (804, 81, 4, 2, 200, 20, 'Древняя кость', 'Подношение для алтаря гильдии.'),
    (805, 81, 5, 2, 400, 40, 'Храмовый колокол', 'Подношение для алтаря гильдии.');

-- Materials. A crafted one lists its recipe as its property, and its cost is the coins for crafting it.
INSERT INTO prop_specs (prop_id, family, shelf, star, price, cash, property, cost, name, "desc") VALUES
    (4101, 41, 2, 2, 30, 2, '0', 0, 'Клевер удачи', 'Нужен для первых эволюций героев.'),
    (4102, 41, 2, 3, 60, 5, '0', 0, 'Огненный лист', 'Нужен для эволюции опытных героев.'),
    (4103, 41, 2, 4, 120, 10, '0', 0, 'Вечная снежинка', 'Нужна для эволюции сильных героев.'),
    (4104, 41, 2, 5, 240, 20, '0', 0, 'Перо зари', 'Нужно для эволюции великих героев.'),
    (4105, 41, 2, 2, 30, 2, '0', 0, 'Болотная руда', 'Из неё куют клинки, молоты, щиты и обереги.'),
    (4106, 41, 2, 2, 30, 2, '0', 0, 'Морёный дуб', 'Идёт на посохи, луки, плащи и амулеты.'),
    (4111, 41, 2, 4, 150, 12, '4101,3;4106,1', 500, 'Лесной эликсир', 'Нужен для эволюции на четырёх звёздах.'),
    (4112, 41, 2, 5, 400, 30, '4111,1;4102,3;4105,2', 2000, 'Лунный шар', 'Нужен для эволюции на пяти звёздах.'),
    (4113, 41, 2, 6, 1000, 80, '4112,1;4103,3;4104,1', 6000, 'Искра Фонаря', 'Нужна для эволюции на шести звёздах.');

-- A box's property is the reward pack that it pays.
INSERT INTO prop_specs (prop_id, family, shelf, star, price, property, name, "desc") VALUES
    (711, 71, 1, 3, 200, '711', 'Корзина лесника', 'Внутри материалы для эволюции.'),
    (712, 71, 1, 4, 400, '712', 'Шкатулка ювелира', 'Внутри случайный самоцвет.'),
    (721, 72, 1, 5, 1000, '721', 'Дар старейшины', 'Внутри редкий герой или ценный каштан.');

-- The pieces of the three scrolls that summon spirits.
INSERT INTO prop_specs (prop_id, family, shelf, star, price, property, name, "desc")
SELECT column1 * 10 + n, column1, 2, column1 - 48, 50 * column2, n, column3 || ' свиток, часть ' || n,
       'Соберите все части свитка, чтобы призвать духа.'
FROM (VALUES (51, 2, 'Малый'), (52, 4, 'Большой'), (53, 6, 'Древний')) JOIN numbers ON n <= column2;

-- Gems: a gem's id is its family * 100 + its level. Effects are in hundredths of a percent, the emerald's in hit points.
CREATE TEMP TABLE gem_kinds (family, name, raises, base);
INSERT INTO gem_kinds VALUES
    (21, 'Рубин', 'пробой', 60), (22, 'Сапфир', 'броню', 60), (24, 'Изумруд', 'здоровье', 50), (25, 'Топаз', 'крит', 50),
    (26, 'Аквамарин', 'уклонение', 40), (27, 'Аметист', 'стойкость', 50), (28, 'Янтарь', 'меткость', 50);

INSERT INTO prop_specs (prop_id, family, shelf, star, price, property, name, "desc", origin)
SELECT family * 100 + n, family, 3, n, 100 << n, n, name || ' ' || n || ' ур.',
       'Повышает ' || raises || ', если вставить в снаряжение.', 'Шкатулка ювелира, слияние'
FROM gem_kinds JOIN numbers ON n <= 6;

INSERT INTO gem_configs (gem_family, level, effect, fuse_cost, remove_cost, transform_cost_type, transform_cost)
SELECT family, n, base * n * (n + 1) / 2, 250 << n, 100 * n, iif(n <= 3, 1, 2), iif(n <= 3, 1000 * n, 10 * n)
FROM gem_kinds JOIN numbers ON n <= 6;

-- Fragments wear the picture of the card they make.
INSERT INTO prop_specs (prop_id, family, shelf, star, price, property, image, name, "desc", origin)
SELECT 3000 + family_id, 33, 2, star, 50 * star, card_id, image || '#1', 'Осколок: ' || name,
       'Из ' || fragment_cost || ' осколков можно собрать карту.', 'Магазины за медали'
FROM main_specs WHERE fragment_id != 0 AND card_id = CAST(image AS INT);

UPDATE prop_specs SET rank = prop_id;

INSERT INTO reward_packs (reward_id, reward, weight)
SELECT 711, 'p,' || prop_id || ',' || (7 - star), 60 / star / star FROM prop_specs WHERE family = 41 AND cost = 0;
INSERT INTO reward_packs (reward_id, reward, weight)
SELECT 712, 'p,' || prop_id || ',1', 64 >> 2 * star FROM prop_specs WHERE shelf = 3 AND star <= 3;
INSERT INTO reward_packs (reward_id, reward, weight)
SELECT 721, 'm,' || first_card || ',1', 1 FROM hero_cards WHERE first_star = 4 UNION ALL VALUES (721, 'm,90450,1', 10);

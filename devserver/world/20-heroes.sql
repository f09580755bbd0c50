-- The heroes of Svetlolesye, the creatures of the Gloom, and the cards that exist to be fed or sold.

-- Professions: 1 fighter, 2 defender, 4 healer, 8 all-rounder. The last skill comes with the fifth star.
CREATE TEMP TABLE roster (family, name, profession, first_star, max_star, skill, special, special2, about);
INSERT INTO roster VALUES
    (101, 'Лис Рыжик', 1, 3, 6, 101, 27, 220, 'Первым лезет в драку и последним уходит с праздника.'),
    (102, 'Медведь Дубыня', 2, 3, 6, 102, 208, 244, 'Проспал бы и конец света, но Хмарь добралась до пасеки.'),
    (103, 'Сова Ясна', 8, 3, 6, 104, 206, 204, 'Прочла все книги леса. Две из них написала сама.'),
    (104, 'Волк Седой', 1, 4, 6, 107, 201, 244, 'Ходит один, но всегда оказывается там, где нужен.'),
    (105, 'Заяц Шмыг', 1, 2, 4, 103, 203, 0, 'Боится всего на свете и потому стреляет издалека.'),
    (106, 'Тигр Буран', 1, 5, 6, 101, 201, 220, 'Спустился с гор в поисках достойного соперника.'),
    (107, 'Орёл Зорян', 1, 4, 5, 103, 202, 220, 'Видит жука за три версты. Жуки в курсе.'),
    (108, 'Кабан Таран', 1, 3, 5, 102, 27, 220, 'Не знает слова «обойти».'),
    (109, 'Пчела Жужа', 1, 1, 3, 106, 207, 0, 'Маленькая, занятая и очень сердитая.'),
    (110, 'Кошка Ночка', 1, 3, 5, 107, 217, 244, 'Помогает отряду, но делает вид, что шла мимо.'),
    (111, 'Дракон Уголёк', 1, 5, 6, 104, 210, 204, 'Ему всего триста лет, и он ещё растёт.'),
    (171, 'Енот Тень', 1, 4, 5, 107, 218, 244, 'Бывает в двух местах сразу. В обоих что-то пропадает.'),
    (112, 'Черепаха Тиша', 2, 3, 5, 102, 209, 244, 'Никуда не спешит и ни разу не отступила.'),
    (113, 'Ёж Колюн', 2, 2, 4, 106, 223, 0, 'Очень любит обниматься. Друзья терпят.'),
    (114, 'Бобр Плотник', 2, 2, 4, 102, 209, 0, 'Построит крепость из того, что под лапой.'),
    (115, 'Зубр Гром', 2, 4, 5, 102, 208, 220, 'Когда он топает, жёлуди падают в соседнем лесу.'),
    (116, 'Носорог Кремень', 2, 4, 6, 102, 27, 220, 'Плохо видит, но при его весе это не его забота.'),
    (117, 'Мамонт Снежень', 2, 5, 6, 102, 205, 244, 'Помнит самую первую зиму и говорит, что та была лучше.'),
    (118, 'Улитка Капля', 2, 1, 3, 102, 207, 0, 'Вышла на войну заранее, прошлой весной.'),
    (119, 'Барсук Ворчун', 2, 3, 5, 101, 215, 220, 'Ворчит так грозно, что отряд сам рвётся в бой.'),
    (120, 'Древень Корень', 2, 5, 6, 102, 223, 281, 'Старший брат всех дубов. На нём живут три белки.'),
    (121, 'Олень Росток', 4, 3, 5, 105, 211, 281, 'Где он ступит, там к утру вырастает подорожник.'),
    (122, 'Лягушка Квака', 4, 2, 4, 105, 212, 0, 'Её отвары ужасны на вкус и всегда помогают.'),
    (123, 'Мышка Кроха', 4, 1, 3, 105, 212, 0, 'Носит сумку с травами вдвое больше себя.'),
    (124, 'Единорог Светоч', 4, 5, 6, 105, 211, 281, 'Хранит последнюю искру Великого Фонаря.'),
    (125, 'Лебедь Беляна', 4, 4, 6, 105, 211, 281, 'От её песни затягиваются раны и стихают ссоры.'),
    (126, 'Бабочка Пыльца', 4, 3, 5, 105, 205, 281, 'Лечит сном. Врагов, на всякий случай, тоже.'),
    (127, 'Выдра Плеск', 4, 3, 5, 105, 212, 281, 'Знает все целебные ключи и в каждом искупалась.'),
    (128, 'Фея Веснянка', 4, 4, 5, 105, 215, 281, 'Каждую весну будит лес, хочет он того или нет.'),
    (129, 'Русалка Волна', 4, 5, 6, 105, 209, 281, 'Хозяйка лесных озёр. Не выносит мутной воды.'),
    (130, 'Панда Чаёвник', 4, 4, 5, 105, 212, 281, 'Уверен, что нет беды, от которой не поможет чай.'),
    (131, 'Белка Искорка', 8, 2, 4, 106, 203, 0, 'Попадает шишкой в глаз с любой ветки.'),
    (132, 'Нетопырь Шорох', 8, 3, 5, 104, 217, 244, 'Ночной почтальон. Тьмы не боится: он в ней работает.'),
    (133, 'Жар-птица Заря', 8, 5, 6, 104, 210, 221, 'Одно её перо освещает целую поляну.'),
    (134, 'Лев Златогрив', 8, 5, 6, 101, 215, 204, 'Король без королевства, зато с причёской.'),
    (135, 'Осьминог Клякса', 8, 4, 5, 104, 209, 244, 'Читает восемь заклинаний сразу и иногда их путает.'),
    (136, 'Ящерка Юла', 8, 1, 3, 104, 210, 0, 'Всем говорит, что она дракон. Отчасти это правда.'),
    (137, 'Мартышка Трюк', 8, 3, 5, 106, 202, 221, 'Сбежала из бродячего цирка вместе с реквизитом.'),
    (138, 'Джинн Вихрь', 8, 4, 6, 104, 202, 204, 'Исполняет желания, если они совпадают с его планами.'),
    (218, 'Змей Ваштари', 8, 6, 6, 104, 206, 204, 'Тот, кто зажёг звёзды. Является лишь достойным.');

CREATE TEMP TABLE professions (profession, hp, damage, pdef, dodge, critical, weapon, armor, necklace, influence);
INSERT INTO professions VALUES
    (1, 420, 110, 0, 300, 1000, 601, 612, 621, 2),
    (2, 640, 72, 1000, 0, 300, 602, 611, 622, 3),
    (4, 460, 80, 300, 500, 300, 603, 612, 622, 1),
    (8, 520, 92, 500, 500, 500, 604, 611, 621, 2);

CREATE TEMP VIEW hero_cards AS SELECT *, family * 100 + first_star * 10 AS first_card FROM roster;

-- What evolving from each step costs. Gathered materials give way to crafted ones as the stars rise.
CREATE TEMP TABLE evolve_costs AS
SELECT step, 'p' || (4101 + step / 4) || ',' || (1 + step % 4)
             || iif(star >= 4, ';p' || (4111 + min(star - 4, 2)) || ',' || (1 + form / 2), '') AS cost
FROM grades;

-- A line with a higher last star is a little stronger at every step. Rates are in hundredths of a percent.
INSERT INTO main_specs (
    card_id, family_id, type, star, max_star, form, max_form, max_level, supply, evolve_to, evolve_cost, profession,
    name, "desc", image, origin, hp, hp_inc, damage, damage_inc, price, exp, pdef, dodge, critical, patk, toughness, hit,
    heal_effect, skill, special_skill, special_skill2, influence, fragment_id, fragment_cost, fuse_cost,
    break_down_output, is_show, rank, equip_weapon, equip_armor, equip_necklace, yield_type,
    equipbonus1_type, equipbonus1_value, equipbonus2_type, equipbonus2_value, equipbonus3_type, equipbonus3_value,
    equipbonus4_type, equipbonus4_value)
SELECT family * 100 + g.code, family, 1, g.star, max_star, g.form, g.max_form, g.max_level, max(3 * g.star - 3, g.star + 2),
       iif(next.star <= max_star, family * 100 + next.code, 0), iif(next.star <= max_star, cost, ''), profession,
       name, about, first_card,
       CASE WHEN family = 218 THEN 'Призыв легенды' WHEN first_star <= 2 THEN 'Поход, призыв за дружбу'
            ELSE 'Призыв в магазине, осколки' END,
       round(hp * g.might * (0.8 + 0.04 * max_star)), round(0.08 * hp * g.might * (0.8 + 0.04 * max_star), 1),
       round(damage * g.might * (0.8 + 0.04 * max_star)), round(0.08 * damage * g.might * (0.8 + 0.04 * max_star), 1),
       20 * g.star * g.star, 15 * g.star * g.star, pdef, dodge, critical, 100 * g.star, 100 * g.star, 100 * g.star,
       iif(profession = 4, 500, 0), skill, special, iif(g.star >= 5, special2, 0), influence * 10 + g.star,
       iif(first_star BETWEEN 3 AND 5, 3000 + family, 0), iif(first_star BETWEEN 3 AND 5, 20 * first_star - 40, 0),
       iif(first_star BETWEEN 3 AND 5, 1000 * first_star * (first_star - 2), 0),
       iif(g.star >= 4, 5 * (g.star - 3), 0), g.form = 0, 7 - max_star,
       weapon * 100 + 20, armor * 100 + 20, necklace * 100 + 20, iif(max_star >= 5, 2, 1),
       iif(max_star >= 5, 1, 0), iif(max_star >= 5, 400, 0), iif(max_star >= 5, 2, 0), iif(max_star >= 5, 80, 0),
       iif(max_star >= 5, 3, 0), iif(max_star >= 5, 40, 0), iif(max_star >= 5, 2, 0), iif(max_star >= 5, 160, 0)
FROM hero_cards JOIN professions USING (profession)
JOIN grades g ON g.star BETWEEN first_star AND max_star
JOIN evolve_costs ON evolve_costs.step = g.step
LEFT JOIN grades next ON next.step = g.step + 1
ORDER BY 1;

-- The legend's last form grows on to level 100, the level from which a hero's skills can be trained.
UPDATE main_specs SET max_level = 100 WHERE card_id = 21863;
INSERT INTO card_upgrade_specs (star, form, level, exp, cost)
SELECT 6, 3, n, (20 + 10 * n + n * n / 2) * 7 / 2, (20 + 10 * n + n * n / 2) * 7 / 4 FROM numbers WHERE n BETWEEN 81 AND 100;

-- Families 501 to 516 roam the campaigns in pairs, 551 to 558 rule them, and 561 to 563 are the great bosses.
CREATE TEMP TABLE bestiary (family, name, profession, star, skill, special, about);
INSERT INTO bestiary VALUES
    (501, 'Гусеница-обжора', 2, 1, 102, 0, 'Съела поляну и приглядывается к лесу.'),
    (502, 'Злой муравей', 1, 1, 101, 0, 'Отбился от муравейника и от рук.'),
    (503, 'Мухомор', 2, 1, 104, 207, 'Красив, но лучше не трогать.'),
    (504, 'Паук-ткач', 1, 1, 106, 0, 'Плетёт сети из клочьев Хмари.'),
    (505, 'Болотная гадюка', 1, 1, 107, 207, 'Шипит даже во сне.'),
    (506, 'Комар-кровопийца', 8, 1, 106, 217, 'Слышно его всегда, видно никогда.'),
    (507, 'Тыквоголов', 2, 2, 102, 0, 'Ушёл с грядки искать приключений.'),
    (508, 'Крыса-разбойница', 1, 2, 101, 201, 'Берёт плату за проход по чужому мосту.'),
    (509, 'Пещерный скорпион', 1, 2, 101, 207, 'Сторожит кристаллы, не зная зачем.'),
    (510, 'Жук-броненосец', 2, 2, 102, 208, 'Больше панциря, чем жука.'),
    (511, 'Снеговик-шатун', 2, 2, 104, 205, 'Не растаял весной и затаил обиду.'),
    (512, 'Пингвин-пират', 1, 2, 103, 203, 'Ищет море. Пока грабит в горах.'),
    (513, 'Лавовый краб', 2, 2, 102, 210, 'Красный от рождения, а не от кипятка.'),
    (514, 'Огненный бес', 1, 2, 104, 210, 'Поджигает всё, включая себя.'),
    (515, 'Костяной страж', 2, 2, 101, 201, 'Забыл, что охраняет, но службу несёт.'),
    (516, 'Морок', 8, 2, 104, 217, 'Клочок Хмари, который научился пугать.'),
    (551, 'Скунс Душной', 8, 3, 106, 207, 'Остался один на всей опушке и не понимает почему.'),
    (552, 'Лесной тролль', 2, 3, 102, 223, 'Считает лес своим, потому что он в нём заблудился.'),
    (553, 'Крокодил Тина', 1, 3, 101, 209, 'Притворяется бревном с большим талантом.'),
    (554, 'Горилла-атаман', 1, 4, 102, 208, 'Собрал шайку и весь урожай рощи.'),
    (555, 'Каменный идол', 2, 4, 102, 208, 'Молчал тысячу лет и копил недовольство.'),
    (556, 'Барс Вьюга', 1, 4, 107, 205, 'За ним по пятам идёт зима.'),
    (557, 'Ящер Пеплозуб', 1, 5, 101, 210, 'Спал в вулкане, пока его не разбудила Хмарь.'),
    (558, 'Владыка Хмари', 8, 5, 104, 244, 'Погасил Великий Фонарь, потому что тот мешал спать.'),
    (561, 'Кракен Глубин', 8, 6, 102, 209, 'Всплывает по расписанию и очень не любит опозданий.'),
    (562, 'Исполин Топотун', 2, 6, 102, 208, 'Каждый его след становится озером.'),
    (563, 'Кит-громовержец', 8, 6, 104, 206, 'Плавает в грозовых тучах.');

INSERT INTO main_specs (
    card_id, family_id, type, star, max_star, max_level, supply, profession, name, "desc", image, origin, hp, hp_inc,
    damage, damage_inc, price, exp, skill, special_skill, influence, is_show, rank, equip_weapon, equip_armor,
    equip_necklace)
SELECT family * 100 + code, family, 2, star, star, max_level, max(3 * star - 3, star + 2), profession, name, about,
       family * 100 + code, 'Поход', round(0.8 * hp * might), round(0.06 * hp * might, 1), round(0.8 * damage * might),
       round(0.06 * damage * might, 1), 60 * star * star, 60 * star * star, skill, special, influence * 10 + star,
       family < 550, 10, weapon * 100 + 20, armor * 100 + 20, necklace * 100 + 20
FROM bestiary JOIN professions USING (profession) JOIN grades USING (star) WHERE form = 0 ORDER BY 1;

-- The greatest chestnut is fused from universal clones alone.
INSERT INTO main_specs (
    card_id, family_id, type, star, max_star, max_level, supply, profession, name, "desc", image, origin, hp, damage,
    price, exp, skill, influence, fragment_id, fragment_cost, fuse_cost, rank, equip_weapon, equip_armor, equip_necklace)
SELECT column1, column1 / 100, 2, column1 / 10 % 10, column1 / 10 % 10, 1, 1, 8, column2,
       iif(column1 < 90500, 'Даёт герою много опыта при усилении.', 'Продайте, чтобы получить монеты.'), column1,
       'События, задания', 50, 10, column3, column4, 104, 11, iif(column1 = 90450, 641, 0), iif(column1 = 90450, 20, 0),
       iif(column1 = 90450, 2000, 0), 20, 60420, 61120, 62120
FROM (VALUES (90430, 'Каштан знаний', 100, 500), (90440, 'Каштан мудрости', 200, 2000),
             (90450, 'Каштан прозрения', 400, 8000), (90530, 'Медная копилка', 2000, 10),
             (90540, 'Серебряная копилка', 8000, 10), (90550, 'Золотая копилка', 30000, 10));

-- Partners: heroes who fight better side by side.
INSERT INTO partner_specs (id, name, type, star, place1, place2, place3, place4, place5) VALUES
    (1, 'Три искры', 7, 4, 101, 102, 103, 0, 0),
    (2, 'Догонялки', 6, 3, 101, 105, 0, 0, 0),
    (3, 'Ночной дозор', 6, 4, 104, 110, 132, 171, 0),
    (4, 'Речной народ', 2, 4, 112, 114, 122, 127, 0),
    (5, 'Мал, да удал', 5, 3, 109, 118, 123, 136, 0),
    (6, 'Тяжёлая поступь', 8, 5, 108, 115, 116, 117, 0),
    (7, 'Хозяева неба', 5, 5, 103, 107, 125, 133, 0),
    (8, 'Большие кошки', 7, 5, 106, 134, 0, 0, 0),
    (9, 'Драконья кровь', 1, 6, 111, 136, 218, 0, 0),
    (10, 'Весенний хоровод', 8, 5, 120, 121, 124, 126, 128),
    (11, 'Чайный клуб', 2, 3, 102, 119, 130, 0, 0),
    (12, 'Тайны глубин', 1, 4, 129, 135, 138, 0, 0),
    (13, 'Шишки и колючки', 1, 3, 113, 131, 137, 0, 0);
UPDATE partner_specs SET max_lvl = min(star, 5), lv1_value = 50 * star, lv2_value = 100 * star, lv3_value = 150 * star,
                         lv4_value = 200 * star, lv5_value = 250 * star;
UPDATE main_specs SET partner = (SELECT coalesce(group_concat(id), '') FROM partner_specs
                                 WHERE family_id IN (place1, place2, place3, place4, place5));

-- Legends are summoned by giving up the listed cards, or spirits, at the listed levels.
INSERT INTO legend_card_specs (card_id, type, rank, "desc", place1_id, place1_level, place2_id, place2_level,
                               place3_id, place3_level, place4_id, place4_level) VALUES
    (21860, 1, 1, 'Четверо великих зовут того, кто зажёг звёзды.', 11150, 45, 12450, 45, 13350, 45, 11750, 45),
    (13450, 1, 2, 'Король вернётся, если за ним придут верные друзья.', 10740, 30, 11540, 30, 13040, 30, 0, 0),
    (7012, 2, 3, 'Три стихии сливаются в одно сияние.', 7009, 10, 7010, 10, 7011, 10, 0, 0);

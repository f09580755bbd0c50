-- The kinds of dispatch mission. A mission's time is in hours; its grade runs from 0 (plain) to 5 (the rarest), and its
-- weight is its share of the draws.
CREATE TABLE vavud_missions (
    id INT PRIMARY KEY, grade INT, name TEXT, time REAL, vavud_number INT, reward_coin INT, weight INT,
    reward_other TEXT DEFAULT '');
INSERT INTO vavud_missions (id, grade, name, time, vavud_number, reward_coin, weight, reward_other) VALUES
    (1, 0, 'Соберите хворост у опушки', 0.5, 1, 2000, 30, ''),
    (2, 1, 'Проводите обоз до мельницы', 1, 2, 4000, 25, 'p,105,1'),
    (3, 2, 'Разведайте тропу через болото', 2, 2, 7000, 20, 'energy,10'),
    (4, 3, 'Отгоните волков от пасеки', 4, 3, 12000, 12, 'p,106,1'),
    (5, 4, 'Найдите пропавший караван в горах', 6, 4, 20000, 8, 'm,90430,1'),
    (6, 5, 'Верните древний светильник из пещеры дракона, где никто не бывал уже сотню лет', 8, 5, 35000, 5,
     'cash,30');

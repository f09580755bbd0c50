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

-- The four ranked competitions, 1 campaign, 2 badges, 3 level and 4 deposits, with their times counted from the
-- virtual clock's start (2024-05-15 12:00 UTC) and their prizes by rank band. The deposits' race has ended and shows
-- its results for a day more.
CREATE TABLE competitions (type INT PRIMARY KEY, start_time INT, end_time INT, show_time INT);
INSERT INTO competitions (type, start_time, end_time, show_time) VALUES
    (1, 1715774400 - 2 * 86400, 1715774400 + 5 * 86400, 1715774400 + 6 * 86400),
    (2, 1715774400 - 86400, 1715774400 + 3 * 86400, 1715774400 + 4 * 86400),
    (3, 1715774400 - 3 * 86400, 1715774400 + 2 * 86400, 1715774400 + 3 * 86400),
    (4, 1715774400 - 7 * 86400, 1715774400 - 3600, 1715774400 + 86400);
CREATE TABLE competition_rewards (type INT, rank TEXT, reward TEXT);
INSERT INTO competition_rewards (type, rank, reward)
SELECT competitions.type, bands.column1, bands.column2
FROM competitions, (VALUES ('1', 'cash,500;p,721,1;coin,50000;m,90450,1;p,106,2'), ('2', 'cash,300;p,106,1;coin,30000'),
                           ('3', 'cash,200;p,105,1'), ('4,10', 'cash,100;coin,10000'), ('11,50', 'coin,5000')) AS bands;

-- The operational activities and the welfare offers, which only the server reads. A row is one tier of a run that
-- lasts from start_time to end_time (UTC seconds) and, with a cycle, comes back every cycle seconds from then on; a
-- run that has ended is listed nowhere. The times lie around Wednesday 2024-05-15 12:00, where the clock of the
-- journeys starts: most runs are weeks from Monday 2024-05-13, the item sale ends on Thursday at noon.
-- Types: 1 first recharge, 2 total deposit, 3 daily deposit, 4 continuous deposit (days), 5 daily total deposit,
-- 6 first buy of a product (its flag), 11 total spending, 12 daily spending, 13 item sale (a shop item),
-- 14 daily total spending, 31 diamond boxes. Deposits and spending count in cash.

CREATE TABLE operational_activity_configs (
    id INTEGER PRIMARY KEY, type INT, expect INT, reward TEXT DEFAULT '', start_time INT, end_time INT,
    cycle INT DEFAULT 0);

CREATE TEMP TABLE activity_runs (type, start_time, end_time, cycle);
INSERT INTO activity_runs VALUES
    (1, 1715558400, 1716768000, 2419200),   -- two weeks out of four
    (2, 1715558400, 1716163200, 604800), (3, 1715558400, 1716163200, 604800), (4, 1715558400, 1716163200, 604800),
    (5, 1715558400, 1716163200, 604800), (6, 1715558400, 1716163200, 604800), (11, 1715558400, 1716163200, 604800),
    (12, 1715558400, 1716163200, 604800), (14, 1715558400, 1716163200, 604800), (31, 1715558400, 1716163200, 604800),
    (13, 1715688000, 1715860800, 604800);   -- Tuesday noon to Thursday noon, every week

CREATE TEMP TABLE activity_tiers (type, expect, reward);
INSERT INTO activity_tiers VALUES (1, 1, 'm,10440,1;cash,100;coin,50000'),
    (2, 300, 'p,106,1;coin,20000'), (2, 1000, 'p,721,1;m,90440,2'), (2, 3000, 'm,12540,1;cash,300'),
    (2, 6000, 'p,107,1;p,4113,1;cash,600;coin,200000;m,90450,2'),
    (3, 60, 'p,711,2;coin,10000'),
    (4, 3, 'm,10650,1;cash,200'),
    (5, 60, 'coin,15000'), (5, 300, 'p,105,1;m,90440,1'), (5, 600, 'p,106,1;cash,60'),
    (6, 2, 'p,712,2;coin,30000'), (6, 3, 'p,721,1;m,90440,2'), (6, 4, 'p,106,2;cash,120'),
    (11, 500, 'coin,30000'), (11, 2000, 'p,106,1;m,90440,2'), (11, 5000, 'm,11150,1;cash,300'),
    (12, 100, 'p,711,1;coin,20000;energy,20'),
    (13, 102, 'p,108,2'), (13, 1612, 'coin,20000'),
    (14, 50, 'coin,10000'), (14, 200, 'p,105,1'), (14, 500, 'p,106,1;m,90440,1'),
    (31, 0, '');
INSERT INTO operational_activity_configs (type, expect, reward, start_time, end_time, cycle)
SELECT activity_tiers.type, expect, reward, start_time, end_time, cycle
FROM activity_tiers JOIN activity_runs ON activity_runs.type = activity_tiers.type;

-- A welfare offer is claimable from the level that it names on.
CREATE TABLE welfare_configs (
    id INTEGER PRIMARY KEY, level INT, "desc" TEXT, reward TEXT, start_time INT, end_time INT, cycle INT DEFAULT 0);
INSERT INTO welfare_configs (id, level, "desc", reward, start_time, end_time, cycle) VALUES
    (1, 10, 'Неделя Фонаря: достигните 10-го уровня и заберите подарок путника.', 'coin,20000;energy,30',
     1715558400, 1716163200, 604800),
    (2, 30, 'Достигните 30-го уровня, и хранители Светлолесья пришлют вам свиток умений и горсть алмазов.',
     'p,105,1;cash,50', 1715558400, 1716163200, 604800),
    (3, 60, 'Для самых стойких: достигните 60-го уровня, пока горит Великий Фонарь, и получите редкого героя, '
        || 'два сундука и запас монет на долгую дорогу через земли Хмари.',
     'm,12540,1;p,721,2;coin,100000', 1715558400, 1716163200, 604800);

-- A drop activity: while it runs, a won or mopped-up stage from (start_campaign, start_stage) to (end_campaign,
-- end_stage) also drops one of each item of reward_desc, which the stage's preview shows: entries apart by ";", each a
-- kind (m a card, e equipment, mo a mount, anything else a prop) and an id. The weekend's, from Saturday 00:00 to
-- Monday 00:00, over the eight lands' normal stages: a copper piggy bank and a forester's basket.
CREATE TABLE activity_drop_configs (
    id INTEGER PRIMARY KEY, start_time INT, end_time INT, cycle INT DEFAULT 0, start_campaign INT, start_stage INT,
    end_campaign INT, end_stage INT, reward_desc TEXT);
INSERT INTO activity_drop_configs VALUES (1, 1715990400, 1716163200, 604800, 1, 1, 8, 10, 'm90530;p711');

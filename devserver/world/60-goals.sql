-- Quests, daily tasks and the rewards for logging in, levelling and inviting.
-- Texts that the client shows as composite previews give every item a count of 1, since that grammar has no counts.

-- A chain of quests of one kind: each shows once the one before is reached. Ranks (6, 34) count downwards.
CREATE TEMP TABLE quest_chains (type, wording, targets, parameter, show_stage, reward);
INSERT INTO quest_chains VALUES
    (1, 'Достигните уровня %d', '[3,5,10,20,30,45,60]', '', '0,0', 'cash'),
    (2, 'Купите алмазы: %d', '[60,600,3000]', '', '1,10', 'coin'),
    (4, 'Пройдите главу %d', '[1,2,3,4,5,6,7,8]', '', '0,0', 'cash'),
    (6, 'Займите на арене место %d или выше', '[50,20,10,1]', '', '2,3', 'cash'),
    (8, 'Потратьте на усиление карт: %d', '[3,20,100]', '', '1,3', 'coin'),
    (10, 'Вставьте самоцветы: %d', '[1,6,18]', '', '3,1', 'coin'),
    (11, 'Слейте самоцветы: %d', '[1,10,30]', '', '3,1', 'coin'),
    (12, 'Вступите в гильдию', '[1]', '', '3,5', 'cash'),
    (21, 'Улучшите оружие, раз: %d', '[5,30,100]', '', '1,8', 'coin'),
    (28, 'Соберите разных карт: %d', '[5,15,30]', '', '1,3', 'cash'),
    (29, 'Пройдите этаж %d Заповедного края', '[5,10,20]', '', '4,5', 'cash'),
    (34, 'Займите на Арене вершины место %d или выше', '[20,5,1]', '', '6,5', 'cash'),
    (35, 'Доведите до 5 уровня навыков: %d', '[1,5,12]', ',5', '2,10', 'coin');

INSERT INTO quest_configs (quest_id, type, "desc", star, priority, show_level, prerequisite, expected, show_stage, reward)
SELECT quest_chains.type * 100 + key + 1, quest_chains.type, printf(wording, value), min(key + 2, 6), 100 - key, 1,
       iif(key = 0, 0, targets ->> (key - 1)), value || parameter, show_stage,
       iif(reward = 'cash', 'cash,' || (20 * (key + 1)), 'coin,' || (2000 << key)) || ';'
           || CASE WHEN key < 2 THEN 'm,90430,1' WHEN key < 4 THEN 'p,105,1' ELSE 'p,106,1' END
FROM quest_chains, json_each(targets);

INSERT INTO quest_configs (quest_id, type, "desc", star, priority, show_level, repeat, check_energy, prerequisite, expected,
                           show_stage, reward) VALUES
    (301, 3, 'Загляните в игру сегодня', 3, 100, 1, 1, 20, '0', '1', '0,0', 'energy,20;coin,1000'),
    (701, 7, 'Удержитесь в сотне лучших на арене', 4, 100, 1, 1, 0, '0', '100', '2,3', 'badge,30'),
    (2601, 26, 'Привяжите учётную запись', 4, 100, 5, 0, 0, '0', '1', '0,0', 'cash,50');

-- A task's id is its kind. Its score counts once for each of its times.
INSERT INTO daily_active_configs (id, rank, times, score, forward_page, reward, "desc")
SELECT column1, column1, column2, column3, column4, column5, column6
FROM (VALUES (1, 10, 2, '0,0,1', 'coin,3000', 'Пройдите обычные этапы'),
             (2, 3, 5, '0,0,2', 'coin,3000', 'Пройдите элитные этапы'),
             (3, 2, 5, '0,0,3', 'm,90430,1', 'Пройдите этапы событий'),
             (4, 3, 5, '1,1', 'badge,20', 'Сразитесь на арене'),
             (5, 1, 10, '1,2,8', 'cash,5', 'Потрясите Денежное дерево'),
             (6, 1, 5, '1,2,3', 'coin,1000', 'Отведайте угощение'),
             (7, 1, 10, '1,2,5', 'p,108,1', 'Сыграйте в Дуэль карт'),
             (8, 1, 10, '1,4', 'cash,10', 'Атакуйте мирового босса'),
             (10, 1, 5, '1,6', 'energy,5', 'Подарите энергию другу'),
             (11, 5, 2, '1,7', 'spirit_soul,30', 'Отправьтесь на поиск духов'),
             (14, 1, 5, '1,8', 'p,102,1', 'Потренируйте скакуна'),
             (15, 1, 10, '0,9', 'coin,5000', 'Купите энергию'),
             (16, 1, 10, '1,13', 'brave_badge,20', 'Сразитесь в испытании'),
             (17, 1, 5, '1,12', 'moon,10', 'Побывайте в Стране снов'),
             (18, 1, 5, '1,14', 'peak_badge,20', 'Сразитесь на Арене вершины'),
             (19, 1, 5, '0,0,10', 'p,711,1', 'Пройдите героический этап'));

INSERT INTO daily_active_progress_configs (expect, reward, preview) VALUES
    (30, 2001, 'coin,5000;p,711,1'), (60, 2002, 'energy,30;m,90430,1'), (100, 2003, 'cash,30;p,712,1'),
    (140, 2004, 'cash,50;p,105,1');
INSERT INTO reward_packs (reward_id, reward) SELECT reward, preview FROM daily_active_progress_configs;

INSERT INTO seven_day_configs (day, name, "desc", image, reward, reward_preview)
SELECT column1, 'День ' || column1, column2, 'images/gift_pack_' || (column1 % 5 + 1) || '.png', 3000 + column1, column3
FROM (VALUES (1, 'Боец для отряда', 'm,10830,1;coin,5000'), (2, 'Гость из тени', 'm,17140,1;cash,50'),
             (3, 'Каштан и монеты', 'm,90440,1;coin,10000'), (4, 'Звёздный призыв', 'p,106,1;energy,50'),
             (5, 'Самоцветы', 'p,2103,1;p,712,1;cash,80'), (6, 'Дар старейшины', 'p,721,1;coin,20000'),
             (7, 'Жар-птица', 'm,13350,1;cash,150'));
INSERT INTO reward_packs (reward_id, reward) SELECT reward, reward_preview FROM seven_day_configs;

INSERT INTO upgrade_configs (id, expect, upgrade_last_time, reward) VALUES
    (1, 10, 2, 'cash,50;m,90430,3'), (2, 20, 4, 'cash,100;p,105,2'), (3, 30, 7, 'cash,200;p,106,1'),
    (4, 40, 14, 'cash,300;p,721,1');

-- The tiers for 1, 3, 5 and 10 invited friends.
CREATE TEMP TABLE invite_tiers (tier, reward);
INSERT INTO invite_tiers VALUES
    (1, 'cash,50;coin,5000'), (2, 'cash,100;p,105,1'), (3, 'cash,200;p,106,1'), (4, 'cash,400;m,12450,1');
INSERT INTO configs
SELECT 'event.invite_reward_' || tier, 4000 + tier FROM invite_tiers
UNION ALL SELECT 'event.invite_reward_image_' || tier, 'invite_tier_' || tier || '.png' FROM invite_tiers
UNION ALL SELECT 'event.invite_reward_preview_' || tier, reward FROM invite_tiers;
INSERT INTO reward_packs (reward_id, reward) SELECT 4000 + tier, reward FROM invite_tiers;

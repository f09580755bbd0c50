-- The daily events: the login card flip, the month's sign-in, the levy's lucky strikes and the item exchange.
-- Times are seconds of the server clock, around the first moment of the virtual clock (Wednesday 2024-05-15 12:00).

-- What lies under the nine cards of the login flip: a type number, a value (a sum, or an id for an item), a weight.
CREATE TABLE daily_bonus_rewards (type INT, value INT, weight INT DEFAULT 1);
INSERT INTO daily_bonus_rewards VALUES
    (12, 5000, 6), (12, 12000, 3), (11, 20, 3), (11, 60, 1), (15, 20, 4), (14, 30, 3), (18, 50, 3), (3, 105, 2),
    (3, 711, 2), (1, 90430, 2), (3, 2101, 2);

-- The sign-in rewards of every month, by the ordinal of the sign-in. VIP players get twice those marked.
CREATE TABLE sign_in_rewards (day INT, reward TEXT, vip INT DEFAULT 0);
INSERT INTO sign_in_rewards (day, reward, vip)
SELECT value, CASE value % 7
           WHEN 1 THEN 'coin,' || (3000 + 500 * value)
           WHEN 2 THEN 'energy,20'
           WHEN 3 THEN 'p,105,1'
           WHEN 4 THEN 'm,90430,1'
           WHEN 5 THEN 'badge,30'
           WHEN 6 THEN 'spirit_soul,60'
           ELSE 'cash,' || (20 + 10 * (value / 7)) END,
       iif(value % 7 = 0, 1, 0)
FROM generate_series(1, 31);

-- The item exchange: two costs (the second "0" for none), one reward, and how often each may be made (999999999: as
-- often as the player likes). All offers run for the same period.
CREATE TABLE activity_exchange_configs (
    id INT, cost_1 TEXT, cost_2 TEXT, reward TEXT, "limit" INT, is_red INT DEFAULT 0,
    start_time INT DEFAULT 1715558400, end_time INT DEFAULT 1716163200);
INSERT INTO activity_exchange_configs (id, cost_1, cost_2, reward, "limit", is_red) VALUES
    (1, 'coin,20000', '0', 'p,105,1', 5, 1),
    (2, 'p,101,2', 'p,102,2', 'p,106,1', 3, 0),
    (3, 'm,90430,2', 'coin,5000', 'm,90440,1', 999999999, 0),
    (4, 'badge,50', 'badge,50', 'cash,40', 2, 0),
    (5, 'cash,30', '0', 'energy,60', 999999999, 0);

INSERT INTO configs VALUES ('levy.crit_percent', 20), ('levy.crit_times', 3);

-- What is said the first time the player sees the login cards (52) and the noodle shop (53).
INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, show_continue_button, char_pos, background)
SELECT 10521, card_id, name, 'Каждый день, что вы с нами, открывает ещё одну карту, до трёх за день. Выбирайте любую!', 1,
       2, 1
FROM main_specs WHERE card_id = 12130;
INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, show_continue_button, char_pos, background)
SELECT 10531, card_id, name, 'Заходите, путник! Миска горячей лапши вернёт силы. Три раза на дню, только не все сразу.',
       1, 2, 1
FROM main_specs WHERE card_id = 12130;
INSERT INTO conversation_configs (conversation_id, name, dialogue) VALUES (52, 'Карты за вход', '10521'),
    (53, 'Лапшичная', '10531');

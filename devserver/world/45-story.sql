-- What is said on entering a land and before its ruler, and the tips. Conversations below 1000 are the guide's.

-- A speaker of -1 is the player's captain.
CREATE TEMP TABLE story (conversation, speaker, line);
INSERT INTO story VALUES
    (1012, 55130, 'Опять гости? И все почему-то зажимают носы!'),
    (1012, -1, 'Верни искру Фонаря, и мы сразу уйдём. С радостью.'),
    (1021, 12130, 'Слышите? Деревья шепчут, что вторую искру унёс тролль.'),
    (1021, -1, 'Тогда идём к мосту. Тролли всегда сидят у моста.'),
    (1022, 55230, 'Моя блестяшка! С ней под мостом не страшно.'),
    (1022, -1, 'Зажжём Фонарь, и не страшно будет везде.'),
    (1031, 12220, 'Ква! Ступайте по кочкам. Если кочка моргнула, это не кочка.'),
    (1032, 55330, 'Я просто бревно. Подходите ближе.'),
    (1032, -1, 'У брёвен не светится в животе.'),
    (1041, 13120, 'Разбойники забрали все орехи! И искру тоже, но орехи!'),
    (1042, 55440, 'Что упало в роще, то моё. Таков закон. Я сам его придумал.'),
    (1051, 13230, 'В пещерах держитесь за мной. Я здесь каждое эхо знаю.'),
    (1052, 55540, 'Тысячу лет тишины. И тут вы.'),
    (1061, 11750, 'Эта зима ненастоящая. У настоящей запах другой.'),
    (1062, 55640, 'Искра вмёрзла в мой трон. Попробуйте растопить.'),
    (1071, 11150, 'Там живёт мой дядя. Он не злой, просто не выспался.'),
    (1072, 55750, 'Кто топал по моей горе?!'),
    (1081, 12450, 'Семь искр у нас. Осталось подняться к Фонарю.'),
    (1082, 55850, 'Триста лет он светил мне прямо в окно!'),
    (1082, -1, 'Можно было просто повесить шторы.'),
    (1083, 55850, 'Шторы... Почему мне никто не сказал?'),
    (1083, 12450, 'Фонарь горит. Светлолесье вас не забудет.');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, show_continue_button, char_pos, background)
SELECT 10000 + story.rowid, speaker, coalesce(name, ''), line, 1, iif(speaker = -1, 1, 2), 3
FROM story LEFT JOIN main_specs ON card_id = speaker;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, name, group_concat(10000 + story.rowid)
FROM story JOIN lands ON land = conversation / 10 - 100 GROUP BY conversation;

-- The first stage of all belongs to the guide.
UPDATE stage_configs SET pre_stage = 1001 + campaign * 10 WHERE type = 1 AND stage = 1 AND campaign > 1;
UPDATE stage_configs SET pre_boss = 1002 + campaign * 10 WHERE type = 1 AND stage = 10;
UPDATE stage_configs SET post_boss = 1083 WHERE campaign = 8 AND stage = 10;

INSERT INTO tips_configs (id, "desc") VALUES
    (1, 'Ставьте защитников в передний ряд, а лекарей в задний.'),
    (2, 'Навык капитана действует на весь отряд.'),
    (3, 'Герои, связанные узами, вместе сражаются лучше.'),
    (4, 'Герой высшего уровня готов к эволюции.'),
    (5, 'Каштаны дают много опыта, а копилки стоит продавать.'),
    (6, 'Не забывайте улучшать снаряжение.'),
    (7, 'Осколки героев выпадают на элитных этапах.'),
    (8, 'Друзья каждый день могут дарить вам энергию.'),
    (9, 'Дух вступает в бой, когда накопит ярость.'),
    (10, 'Если кочка моргнула, это не кочка.');

INSERT INTO shield (id, sensitives, language) VALUES
    (1, 'admin', ''), (2, 'moderator', ''), (3, 'админ', 'ru-ru'), (4, 'модератор', 'ru-ru'), (5, 'дурак', 'ru-ru');

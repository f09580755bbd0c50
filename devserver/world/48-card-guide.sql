-- What the guide says about bonds, and when the player first picks a hero to equip.

CREATE TEMP TABLE card_guide (conversation, points, line);
INSERT INTO card_guide VALUES
    (126, 0, 'Старых друзей связывают узы. Соберите их в одном отряде, и все они станут сильнее.'),
    (126, 0, 'С каждой победой узы крепнут. Коснитесь героя, чтобы узнать о нём больше.'),
    (144, 1, 'У каждого героя своё снаряжение. Начнём с первого.');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos, background)
SELECT 18000 + card_guide.rowid, card_id, name, line, points, NOT points, 0, 1, 2
FROM card_guide JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Карты', group_concat(18000 + rowid) FROM card_guide GROUP BY conversation;

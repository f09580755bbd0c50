-- What is said before the opening fight (assets/first_battle.json).

CREATE TEMP TABLE first_battle_talk (speaker, side, line);
INSERT INTO first_battle_talk VALUES
    (55850, 2, 'Прочь с дороги! Этой ночью Великий Фонарь погаснет.'),
    (10130, 1, 'Сначала пройди мимо нас. Стража Светлолесья, к бою!');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, show_continue_button, char_pos, background)
SELECT 10950 + first_battle_talk.rowid, speaker, name, line, 1, side, 3
FROM first_battle_talk JOIN main_specs ON card_id = speaker;

INSERT INTO conversation_configs (conversation_id, name, dialogue) VALUES (1, 'Первый бой', '10951,10952');

-- What the guide says at the forge: a hero's equipment page, the level-up of his weapon and its evolution.

-- A line that points waits for a tap on its target; its box stands at `location`, in percent of the screen, clear of it.
CREATE TEMP TABLE equip_guide (conversation, points, location, line);
INSERT INTO equip_guide VALUES
    (143, 1, 0, 'Здесь видно, что носит герой. Выберите, чьё снаряжение смотреть.'),
    (145, 1, 45, 'Оружие героя пора закалить. Коснитесь его!'),
    (146, 1, 100, 'За монеты снаряжение растёт в уровне. Усилим его, насколько хватит монет!'),
    (147, 1, 60, 'На наибольшем уровне снаряжение может перейти в новую форму. Откройте «Эволюцию».'),
    (148, 1, 100, 'Для эволюции нужны материалы и монеты. Нажмите «Развить снаряжение»!'),
    (149, 1, 0, 'Снаряжение стало сильнее. Вернёмся в поход!');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos, background)
SELECT 48000 + equip_guide.rowid, card_id, name, line, points, NOT points, location, 1, iif(location >= 80, 1, iif(location <= 20, 2, 0))
FROM equip_guide JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Кузня', group_concat(48000 + rowid) FROM equip_guide GROUP BY conversation;

-- What the guide says while it teaches gems: opening a slot, setting a gem into it and, at the end, fusing.

-- A line that points waits for a tap on its target; its box stands at `location`, in percent of the screen, clear of it.
CREATE TEMP TABLE gem_guide (conversation, points, location, line);
INSERT INTO gem_guide VALUES
    (101, 0, 0, 'Самоцветы делают снаряжение сильнее. Но сперва в нём нужно открыть гнездо.'),
    (102, 1, 60, 'Это закрытое гнездо. Нажмите «Открыть гнездо».'),
    (103, 1, 100, 'Гнездо открывает аметистовое сверло. Используйте его!'),
    (104, 1, 60, 'Гнездо готово. Коснитесь его, чтобы выбрать самоцвет.'),
    (105, 1, 80, 'Возьмём этот. Нажмите «Вставить».'),
    (106, 1, 60, 'Четыре одинаковых самоцвета сливаются в один, уровнем выше. Загляните сюда, когда их наберётся.');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos, background)
SELECT 48100 + gem_guide.rowid, card_id, name, line, points, NOT points, location, 1, iif(location >= 80, 1, iif(location <= 20, 2, 0))
FROM gem_guide JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Самоцветы', group_concat(48100 + rowid) FROM gem_guide GROUP BY conversation;

-- What the guide says in the lesson on mounts and as the stable first opens.

-- A line that points waits for a tap on what it points at; its box stands at `location` percent of the screen.
CREATE TEMP TABLE mount_talk (conversation, points, location, line);
INSERT INTO mount_talk VALUES
    (116, 0, 0, 'Видите цифры над героями? Это скорость их скакунов.'),
    (116, 0, 0, 'Кто на одном месте быстрее, тот и бьёт первым. Наш первый герой быстрее!'),
    (117, 0, 0, 'Так и вышло: мы ударили первыми. А если враг быстрее?'),
    (118, 0, 0, 'Теперь быстрее третий враг. Смотрите, кто начнёт.'),
    (119, 0, 0, 'Скорость решает многое. Тренируйте скакунов в конюшне!'),
    (121, 1, 50, 'Скакунов ищут в Заповедном крае. Загляните туда!');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos, background)
SELECT 23000 + mount_talk.rowid, card_id, name, line, points, NOT points, location, 1, 2
FROM mount_talk JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Конюшня', group_concat(23000 + rowid) FROM mount_talk GROUP BY conversation;

-- What the guide says in the arenas: the first fight of the ladder, the brave arena's door and the peak arena's opening.

CREATE TEMP TABLE arena_guide (conversation, points, location, line);
INSERT INTO arena_guide VALUES
    (110, 1, 100, 'Вот ваши соперники. Выберите того, кто стоит рядом с вами.'),
    (111, 1, 20, 'Смелее! Нажмите «В бой!».'),
    (152, 0, 0, 'За этой дверью — испытание храбрых: пятнадцать боёв подряд, и раны не заживают.'),
    (160, 0, 100, 'Открылась Вершина! Здесь бьются три отряда против лучших со всех земель.'),
    (161, 1, 40, 'У вас три отряда. Загляните во второй.'),
    (162, 1, 40, 'А вот и третий. Бой идёт до двух побед из трёх.'),
    (163, 1, 40, 'Капитан ведёт отряд. Коснитесь его, чтобы собрать отряд по-своему.'),
    (164, 1, 0, 'Перетаскивайте героев, чтобы поменять их местами. Готово — возвращайтесь.'),
    (165, 1, 40, 'Здесь правила Вершины и награды за место.');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos, background)
SELECT 14000 + arena_guide.rowid, card_id, name, line, points, NOT points, location, 1, 2
FROM arena_guide JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Арена', group_concat(14000 + rowid) FROM arena_guide GROUP BY conversation;

-- What the guide says on the team screens. Each line waits for its target, and its box stands clear of that: above the
-- team before the fight, where it hides only the title and the captain's skill while a hero is dragged forward, then
-- stands in the front row and when the whole team goes to its fight; below the list while a hero is chosen; over it
-- while the button that goes on is pointed at.
CREATE TEMP TABLE team_guide (conversation, location, line);
INSERT INTO team_guide VALUES
    (8, 100, 'Первый удар принимает передний ряд. Перетащите героя вперёд!'),
    (9, 100, 'Отлично стоим! Теперь — в бой.'),
    (23, 0, 'Коснитесь героя, чтобы взять его в отряд.'),
    (24, 55, 'Лидерства хватает на всех. Сохраните состав, а остальных позовёте так же.'),
    (28, 100, 'Отряд в сборе. Проверим его в деле!');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos, background)
SELECT 13000 + conversation, card_id, name, line, 1, 0, location, 1, 1
FROM team_guide JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Отряд', 13000 + conversation FROM team_guide;

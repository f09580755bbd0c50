-- What the guide says on the duel's page and in the first round of the first duel.

-- A line that points waits for a tap on its target; its box stands at `location`, in percent of the screen, clear of it.
CREATE TEMP TABLE duel_guide (conversation, points, location, line);
INSERT INTO duel_guide VALUES
    (67, 0, 40, 'Карточная дуэль! Вам и сопернику раздадут по пять карт, и они сойдутся один на один.'),
    (67, 1, 40, 'Нажмите «Дуэль».'),
    (68, 1, 50, 'Вот ваши карты. Коснитесь карты, чтобы рассмотреть её.'),
    (69, 1, 30, 'Запомните её силу и закройте описание.'),
    (70, 1, 30, 'Нажмите «Начать дуэль»: соперник выставит первую карту.'),
    (71, 1, 100, 'Соперник готов. Коснитесь своей карты, чтобы выбрать её, или перетащите её на поле.'),
    (72, 0, 50, 'Нажмите «В бой», пока не истекло время. Если не успеть, карту выберут за вас.');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos, background)
SELECT 67000 + duel_guide.rowid, card_id, name, line, points, NOT points, location, 1, iif(location >= 80, 1, iif(location <= 20, 2, 0))
FROM duel_guide JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Дуэль', group_concat(67000 + rowid) FROM duel_guide GROUP BY conversation;

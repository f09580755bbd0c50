-- What the guide says in the spirits' tab, from the first exploration to the first fight with a spirit.

-- A line that points waits for a tap on its target; its box stands at `location`, in percent of the screen, clear of it.
CREATE TEMP TABLE spirit_guide (conversation, points, location, line);
INSERT INTO spirit_guide VALUES
    (56, 0, 50, 'Духов призывают свитками, а части свитков находят в поиске.'),
    (56, 1, 50, 'Откройте «Поиск».'),
    (57, 1, 50, 'Первый поиск за счёт деревни. Нажмите «Поиск»!'),
    (58, 1, 30, 'Найдена часть малого свитка, и он уже собран. Коснитесь его!'),
    (59, 1, 100, 'Дух откликнулся на зов! Нажмите «ОК».'),
    (60, 1, 60, 'Посмотрим на нового друга. Откройте страницу духов.'),
    (61, 1, 30, 'Коснитесь карточки, чтобы выбрать духа.'),
    (62, 1, 50, 'Вот он. Выберите его.'),
    (63, 1, 30, 'Дух сражается вместе с отрядом, если он в бою. Нажмите «В бой».'),
    (64, 1, 100, 'Готово! Перед каждым боем дух издаст боевой клич. Вперёд, в поход!');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos, background)
SELECT 56000 + spirit_guide.rowid, card_id, name, line, points, NOT points, location, 1, iif(location >= 80, 1, iif(location <= 20, 2, 0))
FROM spirit_guide JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Духи', group_concat(56000 + rowid) FROM spirit_guide GROUP BY conversation;

-- The guide from the shop's door to the first drawn hero. A line with `temp` points at something on the screen, and its
-- box keeps clear of that: 0 is the bottom and 100 the top.

CREATE TEMP TABLE shop_guide (conversation, temp, location, line);
INSERT INTO shop_guide VALUES
    (12, 1, 45, 'Нас мало, а Хмарь сильна. Позовём на помощь нового героя: нам в зал призыва!'),
    (13, 1, 0, 'Вот Лесной призыв. Первый за мой счёт, так что нажимайте смело!'),
    (14, 1, 100, 'На зов откликнулись девять героев. Перемешаем карты, и пусть решает удача!'),
    (15, 1, 0, 'Выберите любую карту. Какая вам подмигивает?'),
    (16, 1, 0, 'Отличный выбор! Нажмите на карту, и познакомимся поближе.'),
    (17, 1, 0, 'Звёзды показывают редкость героя. Чем их больше, тем сильнее он вырастет.'),
    (18, 1, 0, 'Это здоровье и атака. Они растут с каждым уровнем героя.'),
    (19, 1, 100, 'А здесь навыки. В бою герой применит их сам.'),
    (20, 1, 50, 'Тянуть ещё можно за алмазы, но пока прибережём их. Пойдёмте!'),
    (21, 1, 100, 'Отпустим остальные карты. Свой герой у нас уже есть!');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, temp, location, show_continue_button, char_pos)
SELECT 19000 + conversation, card_id, name, line, temp, location, 1, 1 FROM shop_guide JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Первый призыв', 19000 + conversation FROM shop_guide;

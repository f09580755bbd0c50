-- What the guide says over the stage list and the stage preview. A line that points waits for a tap on its target.

CREATE TEMP TABLE stage_guide (conversation, points, location, line);
INSERT INTO stage_guide VALUES
    (7, 1, 0, 'На лугу шуршит что-то недоброе. Нажмите на этап, и в путь!'),
    (27, 1, 0, 'У старого пня видели Хмарь. Испытаем отряд в деле!'),
    (46, 1, 45, 'Герой высшего уровня готов к эволюции. Идёмте к алтарю!'),
    (66, 0, 0, 'Отряд выбился из сил. Энергия понемногу вернётся сама.'),
    (66, 0, 0, 'А если ждать некогда, её можно купить за алмазы.'),
    (78, 0, 0, 'В этой дубраве зреют каштаны опыта. Герои от них растут как на дрожжах.'),
    (79, 0, 0, 'Здесь разбойники прячут копилки. Продадим их и разбогатеем!'),
    (80, 0, 0, 'В копях добывают самоцветы для снаряжения. Попыток в день немного!'),
    (81, 0, 0, 'В затонувшей школе остались свитки навыков. Надеюсь, они не промокли.'),
    (82, 0, 0, 'Ярмарка открыта только в праздники. Не упустите подарки!'),
    (169, 1, 45, 'На героических этапах свои условия боя. Сначала осмотримся.'),
    (170, 1, 100, 'Условия суровые, зато здесь лежат осколки великих героев. В бой!');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos, background)
SELECT 17000 + stage_guide.rowid, card_id, name, line, points, NOT points, location, 1, iif(location >= 80, 1, iif(location <= 20, 2, 0))
FROM stage_guide JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Этапы', group_concat(17000 + rowid) FROM stage_guide GROUP BY conversation;

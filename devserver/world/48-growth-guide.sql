-- What the guide says at the altar, and the card on which it shows an evolution.

-- A line that points waits for a tap on its target; its box stands at `location`, in percent of the screen, clear of it.
CREATE TEMP TABLE growth_guide (conversation, points, location, line);
INSERT INTO growth_guide VALUES
    (31, 0, 0, 'Это алтарь. Здесь одни карты отдают свою силу другим.'),
    (31, 1, 0, 'Коснитесь пустой карты, чтобы выбрать героя.'),
    (32, 1, 0, 'Начнём с вашего первого героя.'),
    (33, 1, 0, 'Теперь нужны материалы. Коснитесь ячейки!'),
    (34, 1, 0, 'Пленники Хмари рады вернуть свой свет. Выберите эту карту.'),
    (35, 1, 50, 'Для начала хватит. Нажмите «Готово».'),
    (36, 1, 100, 'Внизу видно, каким станет герой. Нажмите «Усилить»!'),
    (37, 1, 100, 'Чувствуете, сколько в нём силы? Вернёмся в деревню.'),
    (47, 1, 0, 'Алтарь умеет не только усиливать. Откройте «Эволюцию».'),
    (48, 1, 0, 'Карта наибольшего уровня может перейти в новую форму. Выберем её.'),
    (49, 1, 0, 'Те, кто готов к эволюции, стоят в списке первыми.'),
    (50, 1, 70, 'Для эволюции нужны материалы и монеты. Нажмите «Развить»!'),
    (51, 0, 0, 'Получилось! Так же растут и герои: с каждой формой они сильнее, а предел уровня выше.'),
    (158, 1, 0, 'Откройте «Навыки».'),
    (159, 0, 0, 'Здесь герои оттачивают приёмы, а капитан выбирает свой навык.');

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos, background)
SELECT 31000 + growth_guide.rowid, card_id, name, line, points, NOT points, location, 1, iif(location >= 80, 1, iif(location <= 20, 2, 0))
FROM growth_guide JOIN main_specs ON card_id = 12130;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Алтарь', group_concat(31000 + rowid) FROM growth_guide GROUP BY conversation;

-- No hero is at its top level when evolving opens, so that stage drops a seedling that is, with all that it needs.
INSERT INTO main_specs (
    card_id, family_id, type, star, max_star, max_level, supply, evolve_to, evolve_cost, profession, name, "desc", image,
    origin, hp, damage, price, exp, skill, influence, rank, equip_weapon, equip_armor, equip_necklace)
VALUES (90420, 904, 2, 2, 3, 1, 1, 90430, 'm90420;p4101,1', 8, 'Росток каштана',
        'Из двух ростков вырастает каштан знаний.', 90420, 'Поход', 30, 5, 40, 100, 104, 11, 20, 60420, 61120, 62120);
INSERT INTO stage_drops (campaign, stage, reward, chance)
VALUES (1, 6, 'm,90420,1', 100), (1, 6, 'm,90420,1', 100), (1, 6, 'p,4101,1', 100);

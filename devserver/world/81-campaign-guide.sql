-- What the guide says on the campaign map, on the field and after a stage's first clear.

-- A speaker of -1 is the player's captain. A line that `points` waits for a tap on what it points at, and has its box
-- at `height` percent of the screen, clear of that.
CREATE TEMP TABLE campaign_talk (conversation, speaker, line, points, height);
INSERT INTO campaign_talk (conversation, speaker, line) VALUES
    (2, 12220, 'Ква... Росток, отчего так темно? Уже давно утро.'),
    (2, 12130, 'Это с холма тянет. Скорее к Великому Фонарю!'),
    (3, 12130, 'Фонарь погас! Хмарь разметала его искры по всему Светлолесью.'),
    (3, 12220, 'И её твари уже здесь. Втроём не справимся!'),
    (3, 12450, 'Последняя искра у меня. Держитесь, я иду к вам!'),
    (4, 12130, 'Вот это бой! Идёмте в деревню: надо готовиться к походу.'),
    (10, 12130, 'Втроём восемь земель не пройти. Поищем ещё спутников!'),
    (29, 12130, 'Дальше враги крепче. Зато с добычей герои растут быстро.'),
    (44, 12130, 'Элитная глава пройдена! Из осколков можно собрать нового героя.'),
    (45, 12130, 'Смотрите, материалы для эволюции! С ними герой получит новую звезду.'),
    (65, 12130, 'О вас уже говорят. Заводите друзей: их капитаны помогут в бою.'),
    (75, 12130, 'В лесу открылись тайные тропы. Покажу их на карте.'),
    (84, 12130, 'В пройденные земли вернулась Хмарь, и куда злее прежнего.'),
    (88, 12130, 'У каждого особого похода свои дни и часы. Заглядывайте почаще.'),
    (107, 12130, 'Вас приглашают на арену! Пора помериться силой с другими отрядами.'),
    (112, 12130, 'Таким героям рады в любой гильдии. Вернёмся в деревню.'),
    (115, 12130, 'Слышите топот? В Светлолесье вернулись дикие скакуны!'),
    (141, 12130, 'Кузнец снова разжёг горн. Теперь снаряжение можно улучшать.'),
    (150, 12130, 'Вам открыто испытание: бой за боем, без отдыха и лечения.'),
    (153, 12130, 'Мне снилась дверь в Страну снов. Проснулся, а она и правда открыта!'),
    (156, 12130, 'Эти свитки учат новым приёмам. Пора заняться навыками.'),
    (166, 12130, 'Четыре искры наши! Теперь вам по плечу героические походы.'),
    (171, 12130, 'В героических походах выпадают осколки великих героев. Копите их!'),
    (65534, 12130, 'Сумка тяжелеет. Лишние карты и предметы теперь можно продать.'),
    (65535, 12130, 'Отлично идём! За бой без потерь дают оценку S.');
-- The team on the road stays in sight below the box. At a victory the box stands at the foot of the screen, below the
-- panel: its coins, experience and mark stay in sight, and so does its loot.
UPDATE campaign_talk SET height = 55 WHERE conversation = 2;
-- Over the evolution's materials the smaller screen has no room below the panel beside a second row of loot: that box
-- stands at the top, over the victory's title.
UPDATE campaign_talk SET height = 100 WHERE conversation = 45;
INSERT INTO campaign_talk VALUES
    (6, 12130, 'Первая искра упала на Солнечную опушку. Коснитесь её!', 1, 0),
    (26, 12130, 'Отряд готов к походу. Вернёмся на опушку!', 1, 0),
    (54, 12130, 'В деревне проснулись духи. Идёмте знакомиться!', 1, 50),
    (74, 12130, 'Включите «Авто», и отряд сам пойдёт от боя к бою.', 1, 65),
    (76, 12130, 'Вот особые походы: за опытом, монетами и самоцветами.', 1, 0),
    (77, 12130, 'Это ещё не все. Переверните страницу.', 1, 60),
    (85, 12130, 'Открылись элитные походы. Взгляните!', 1, 0),
    (86, 12130, 'Здесь враги опаснее, зато с них падают осколки героев.', 1, 0),
    (167, 12130, 'Героические походы ждут вас здесь.', 1, 0),
    (168, 12130, 'Попыток в день немного. Начнём с первой главы!', 1, 0);

INSERT INTO dialogue_configs (dialogue_id, card_id, name, content, "temp", show_continue_button, location, char_pos,
                              background)
SELECT 21000 + campaign_talk.rowid, speaker, coalesce(name, ''), line, points NOT NULL, points IS NULL,
       coalesce(height, 0), iif(speaker = 12220, 2, 1), iif(points OR height, 0, 2)
FROM campaign_talk LEFT JOIN main_specs ON card_id = speaker;

INSERT INTO conversation_configs (conversation_id, name, dialogue)
SELECT conversation, 'Поход', group_concat(21000 + rowid) FROM campaign_talk GROUP BY conversation;

-- Skills and captain skills. docs/world.md explains the codes.

CREATE TEMP TABLE skill_rules (id, name, trigger_type, rule, effect, target, power, extra, rate, amount, rounds, about);
INSERT INTO skill_rules VALUES
    -- Plain attacks
    (101, 'Быстрый выпад', 0, '', 1, 1, 100, 0, 0, 0, 0, 'Удар по ближайшему врагу.'),
    (102, 'Тяжёлый удар', 0, '', 1, 1, 100, 1, 10, 0, 1, 'Удар по ближайшему врагу. Изредка оглушает.'),
    (103, 'Меткий выстрел', 0, '', 1, 31, 90, 0, 0, 0, 0, 'Стрела в самого слабого врага.'),
    (104, 'Волшебная искра', 0, '', 1, 1, 100, 0, 0, 0, 0, 'Сгусток света летит в ближайшего врага.'),
    (105, 'Целебное касание', 0, '', 3, 31, 110, 0, 0, 0, 0, 'Лечит самого израненного союзника.'),
    (106, 'Две колючки', 0, '', 1, 1, 100, 0, 0, 0, 0, 'Две колючки подряд в ближайшего врага.'),
    (107, 'Прыжок из тени', 0, '', 1, 31, 90, 0, 0, 0, 0, 'Внезапный удар по самому слабому врагу.'),
    -- Skills that come round every few turns
    (27, 'Звёздный таран', 1, '3/3', 1, 1, 260, 0, 0, 0, 0, 'Каждый третий ход сносит ближайшего врага.'),
    (201, 'Вихрь клинков', 1, '3/3', 1, 22, 110, 0, 0, 0, 0, 'Каждый третий ход бьёт весь передний ряд.'),
    (202, 'Режущий ветер', 1, '2/2', 1, 21, 105, 0, 0, 0, 0, 'Каждый второй ход пронзает колонну врагов.'),
    (203, 'Град стрел', 1, '3/3', 1, 23, 110, 0, 0, 0, 0, 'Каждый третий ход накрывает задний ряд.'),
    (205, 'Сонная метель', 1, '3/3', 1, 24, 50, 1, 20, 0, 1, 'Каждый третий ход бьёт всех и может усыпить.'),
    (206, 'Цепь молний', 1, '3/3', 1, 23, 100, 7, 100, 10, 0, 'Каждый третий ход бьёт задний ряд и копит ярость духа.'),
    (207, 'Ядовитые споры', 1, '3/3', 2, 22, 60, 10, 100, 25, 2, 'Каждый третий ход отравляет передний ряд.'),
    (208, 'Землетрясение', 1, '3/3', 1, 22, 100, 1, 25, 0, 1, 'Каждый третий ход бьёт передний ряд и может оглушить.'),
    (209, 'Приливная волна', 1, '3/3', 1, 24, 55, 6, 50, 15, 2, 'Каждый третий ход окатывает и ослабляет всех врагов.'),
    (210, 'Огненное дыхание', 1, '3/3', 1, 21, 160, 0, 0, 0, 0, 'Каждый третий ход выжигает колонну врагов.'),
    (211, 'Грибной дождик', 1, '3/3', 3, 24, 70, 0, 0, 0, 0, 'Каждый третий ход лечит весь отряд.'),
    (212, 'Живой родник', 1, '2/2', 3, 31, 200, 2, 100, 25, 2, 'Каждый второй ход лечит союзника и даёт ему щит.'),
    (215, 'Песнь отваги', 1, '1/3', 5, 24, 0, 11, 100, 20, 3, 'Раз в три хода, начиная с первого, усиливает отряд.'),
    (217, 'Поцелуй ночи', 1, '2/2', 1, 1, 140, 4, 100, 50, 0, 'Каждый второй ход забирает здоровье у врага.'),
    (218, 'Двойная тень', 1, '3/3', 1, 31, 230, 0, 0, 0, 0, 'Каждый третий ход двойники бьют слабейшего врага.'),
    (223, 'Терновая ограда', 1, '3/3', 1, 22, 90, 6, 100, 15, 2, 'Каждый третий ход ранит и ослабляет передний ряд.'),
    -- Skills of five stars and more
    (204, 'Звездопад', 1, '4/4', 1, 24, 95, 0, 0, 0, 0, 'Каждый четвёртый ход обрушивает звёзды на всех врагов.'),
    (220, 'Громовое копьё', 1, '4/4', 1, 21, 210, 0, 0, 0, 0, 'Каждый четвёртый ход пробивает колонну насквозь.'),
    (221, 'Перья пламени', 1, '4/4', 2, 22, 130, 10, 60, 20, 2, 'Каждый четвёртый ход поджигает передний ряд.'),
    (244, 'Ночная буря', 1, '4/4', 1, 24, 85, 1, 15, 0, 1, 'Каждый четвёртый ход бьёт всех и может оглушить.'),
    (281, 'Второе дыхание', 2, '1', 4, 31, 250, 0, 0, 0, 0, 'Один раз за бой возвращает павшего союзника.'),
    -- Spirits
    (301, 'Гнев пламени', 0, '', 1, 24, 100, 0, 0, 0, 0, 'Дух обрушивает огонь на всех врагов.'),
    (302, 'Гнев стужи', 0, '', 1, 24, 90, 1, 15, 0, 1, 'Дух насылает метель и может усыпить врагов.'),
    (304, 'Гнев грозы', 0, '', 1, 24, 90, 1, 15, 0, 1, 'Дух бьёт молниями и может оглушить врагов.'),
    (305, 'Гнев прилива', 0, '', 1, 24, 90, 6, 50, 15, 2, 'Дух накрывает врагов волной и ослабляет их.');

-- How each skill looks. A cast is "effect:anchor x,anchor y,placement,scale,sound", several joined by "|".
-- Every skill needs a charge: without one a walker stays in place, and a caster is never released.
CREATE TEMP TABLE skill_looks (id, vfx, pose, charge, cast_spell, hit, shake, ext);
INSERT INTO skill_looks VALUES
    (101, 300, 'warrior', 'glint', 'eff_slash:0.5,0.5,43,1,slash', 'spark', 0, ''),
    (102, 300, 'warrior', 'glint', 'eff_bash:0.5,0.5,43,1,2_hit', 'dust', 1, ''),
    (103, 200, 'archer', 'glint', 'eff_arrow:0.5,0.5,0,0.7,arrow', 'spark', 0, ''),
    (104, 200, 'wizard', 'glint', 'eff_orb:0.5,0.5,0,0.6,burst', 'magic', 0, ''),
    (105, 400, 'wizard', 'nature', 'eff_heal_ring:0.5,0.5,52,0.8,heal', 'heal', 0, ''),
    (106, 100, 'archer', 'glint', 'eff_thorn:0.5,0.5,0,0.5,arrow', 'spark', 0, '0.12,0.3'),
    (107, 101, 'warrior', 'smoke', 'eff_claw:0.5,0.5,0,1,slash', 'spark', 0, '0.1,0.05'),
    (27, 300, 'warrior', 'arcane', 'eff_comet:0.5,0.5,17,1.2,wind', 'blast', 2, ''),
    (201, 300, 'warrior', 'glint', 'eff_whirl:0.5,0.5,14,2,slash', 'spark', 1, ''),
    (202, 400, 'wizard', 'arcane', 'eff_gust:0.5,0.5,6,1.2,wind', 'spark', 0, ''),
    (203, 400, 'archer', 'glint', 'eff_arrow:0.5,0.5,24,0.7,arrow', 'spark', 0, '0,0.2'),
    (205, 400, 'wizard', 'arcane', 'eff_blizzard:0.5,0.5,4,2.4,ice', 'ice', 0, ''),
    (206, 401, 'wizard', 'arcane', 'eff_lightning:0.5,0.2,52,1.2,bolt', 'magic', 1, ''),
    (207, 400, 'wizard', 'nature', 'eff_spores:0.5,0.5,52,1,dark', 'poison', 0, ''),
    (208, 307, 'warrior', 'glint', 'eff_quake:0.5,0.5,14,2.2,2_hit', 'dust', 2, ''),
    (209, 400, 'wizard', 'arcane', 'eff_wave:0.5,0.2,28,1.4,water', 'ice', 0, '560,0.3'),
    (210, 400, 'wizard', 'fire', 'eff_fireball:0.5,0.5,29,1.3,fire', 'blast', 0, ''),
    (211, 400, 'wizard', 'nature', 'eff_rain:0.5,0.5,4,2.4,water', 'heal', 0, ''),
    (212, 400, 'wizard', 'nature', 'eff_fountain:0.5,0.4,43,1.2,heal', 'heal', 0, ''),
    (215, 400, 'warrior', 'fire', 'eff_courage:0.5,0.5,52,1,buff', 'heal', 0, ''),
    (217, 200, 'wizard', 'smoke', 'eff_bats:0.5,0.5,0,0.9,dark', 'poison', 0, ''),
    (218, 460, 'warrior', 'smoke', 'eff_claw:0.5,0.5,44,1,slash|eff_claw:0.5,0.5,45,1,NONE', 'spark', 0,
     '0.15,1.4,0.3,0,0.1'),
    (223, 400, 'wizard', 'nature', 'eff_bramble:0.5,0.3,48,0.8,2_hit', 'dust', 0, ''),
    (204, 401, 'wizard', 'fire', 'eff_fireball:0.5,0.5,18,2.2,fire', 'blast', 2, ''),
    (220, 400, 'warrior', 'arcane', 'eff_lightning:0.5,0.5,11,2,bolt', 'magic', 0, ''),
    (221, 400, 'wizard', 'fire', 'eff_flame:0.5,0.4,30,1.2,fire', 'blast', 0, '0,0,70'),
    (244, 300, 'wizard', 'smoke', 'eff_whirl:0.5,0.5,4,2.6,wind|eff_lightning:0.5,0.4,4,2.4,bolt', 'magic', 1, '0.3'),
    (281, 400, 'wizard', 'nature', 'eff_fountain:0.5,0.4,43,1.5,heal', 'heal', 0, '0'),
    (301, 401, 'wizard', 'fire', 'eff_flame:0.5,0.4,52,1.3,fire', 'blast', 2, ''),
    (302, 401, 'wizard', 'arcane', 'eff_blizzard:0.5,0.5,4,2.6,ice', 'ice', 1, ''),
    (304, 401, 'wizard', 'arcane', 'eff_lightning:0.5,0.2,52,1.4,bolt', 'magic', 2, ''),
    (305, 401, 'wizard', 'arcane', 'eff_wave:0.5,0.2,28,1.6,water', 'ice', 1, '560,0.3');

INSERT INTO skill_specs (
    skill_id, name, "desc", icon, trigger_type, rule, effect_type, is_attack, target_type, power, power_inc, hit_rate,
    extra_effect_type, extra_effect_rate, extra_effect_para_1, extra_effect_para_2, extra_effect_para_1_inc,
    upgrade_prop, upgrade_desc, upgrade_desc_param,
    vfx_type, action_ccb, action_prepare, action_cast_spell, action_hit, action_params, action_params_ext, shake, opacity)
SELECT id, name, about, 'skill_' || id || '.png', trigger_type, rule, effect, effect <= 2, target, power,
       power / 20, 100, extra, rate, amount, rounds, amount > 0, 108,
       CASE WHEN effect <= 2 THEN 'Урон %' WHEN effect = 5 THEN 'Атака отряда %' ELSE 'Лечение %' END,
       100 * max(power / 20, 1),
       vfx, 'action_' || pose, 'eff_charge_' || charge || ':0.5,0.5,0,1,NONE', cast_spell,
       'eff_hit_' || hit || ':0.5,0.5,0,1,NONE', '0,0,0,0.3', ext, shake, iif(id = 244, 160, 0)
FROM skill_rules JOIN skill_looks USING (id) ORDER BY id;

-- A captain skill's id is its type * 10 + its star. Type 1 raises the team's hit points, 2 its damage, 3 its armour.
INSERT INTO influence_specs (influence_id, name, "desc", icon, type, profession, effect, star)
SELECT column1 * 10 + n, column2, column3 || ' отряда +' || (n * 3) || '%', 'influence_' || column1 || '.png',
       column1, 15, n * 300, n
FROM (VALUES (1, 'Дубовое сердце', 'Здоровье'), (2, 'Острый коготь', 'Атака'), (3, 'Крепкая кора', 'Защита'))
JOIN numbers ON n <= 6 ORDER BY 1;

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
    (215, 'Песнь отваги', 1, '1/3', 3, 24, 15, 11, 100, 20, 3, 'Раз в три хода, начиная с первого, лечит и усиливает отряд.'),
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
-- A walker needs a charge, or it stays in place. `lead` starts the cast that many seconds before the pose is over, and
-- `impact` lands the hit that long before the cast is, so that both fall on the frame that strikes.
CREATE TEMP TABLE skill_looks (id, vfx, pose, charge, cast_spell, hit, lead, impact, shake, ext);
INSERT INTO skill_looks VALUES
    (101, 300, 'warrior', 'glint', 'eff_slash:0.5,0.5,42,1,slash', 'spark', 0.24, 0.26, 0, ''),
    (102, 307, 'warrior', 'glint', 'eff_bash:0.5,0.5,43,1,2_hit', 'dust', 0.22, 0.3, 2, ''),
    (103, 200, 'archer', 'glint', 'eff_arrow:0.5,0.8,0,0.7,arrow', 'spark', 0, 0.03, 0, ''),
    (104, 200, 'wizard', 'glint', 'eff_orb:0.5,0.7,0,0.8,burst', 'magic', 0, 0.03, 0, ''),
    (105, 400, 'wizard', 'nature', 'eff_heal_ring:0.5,0.5,52,1,heal', 'heal', 0.2, 0.25, 0, ''),
    (106, 100, 'archer', 'glint', 'eff_thorn:0.5,0.8,0,0.8,arrow', 'spark', 0, 0.1, 0, '0.14,0.4'),
    (107, 101, 'warrior', 'smoke', 'eff_claw:0.5,0.5,0,1.9,slash', 'blood', 0.15, 0.25, 0, '0.1,0.05'),
    (27, 307, 'warrior', 'arcane', 'eff_comet:0.5,0.7,0,1.1,wind', 'blast', 0.2, -0.22, 2, ''),
    (201, 300, 'warrior', 'glint', 'eff_whirl:0.5,0.5,14,1.2,slash', 'spark', 0.24, 0.35, 1, ''),
    (202, 400, 'wizard', 'arcane', 'eff_gust:0.5,0.5,6,1.1,wind', 'spark', 0.2, 0.25, 0, ''),
    (203, 400, 'archer', 'glint', 'eff_arrow:0.5,0.8,24,0.8,arrow', 'spark', 0.22, 0, 0, '0,0.2'),
    (205, 400, 'wizard', 'arcane', 'eff_blizzard:0.5,0.5,4,1.6,ice', 'ice', 0.2, 0.3, 0, ''),
    (206, 401, 'wizard', 'arcane', 'eff_lightning:0.5,0.2,52,1.1,bolt', 'magic', 0.2, 0.3, 1, ''),
    (207, 400, 'wizard', 'nature', 'eff_spores:0.5,0.5,52,1,dark', 'poison', 0.2, 0.3, 0, ''),
    (208, 307, 'warrior', 'glint', 'eff_quake:0.5,0.45,14,1.2,2_hit', 'dust', 0.22, 0.35, 2, ''),
    (209, 400, 'wizard', 'arcane', 'eff_wave:0.5,0.1,28,1.1,water', 'water', 0.2, 0.15, 0, '660,0.2'),
    (210, 401, 'wizard', 'fire', 'eff_fireball:0.5,0.7,29,1.3,fire', 'blast', 0.2, 0.05, 1, ''),
    (211, 400, 'wizard', 'nature', 'eff_rain:0.5,0.5,4,1.5,water', 'heal', 0.2, 0.35, 0, ''),
    (212, 400, 'wizard', 'nature', 'eff_fountain:0.5,0.4,43,1.1,heal', 'heal', 0.2, 0.35, 0, ''),
    (215, 400, 'warrior', 'fire', 'eff_courage:0.5,0.5,52,0.9,buff', 'cheer', 0.2, 0.3, 0, ''),
    (217, 200, 'wizard', 'smoke', 'eff_bats:0.5,0.5,0,1,dark', 'blood', 0, 0.03, 0, ''),
    (218, 460, 'warrior', 'smoke', 'eff_claw:0.3,0.3,44,1.6,slash|eff_claw:0.3,0.3,45,1.6,NONE', 'blood', 0.2, -0.05, 0,
     '0.15,1.4,0.3,0,0.3'),
    (223, 400, 'wizard', 'nature', 'eff_bramble:0.5,0.45,48,1,2_hit', 'dust', 0.2, 0.35, 0, ''),
    (204, 401, 'wizard', 'fire', 'eff_meteor:0.5,0.7,18,2.8,fire', 'blast', 0.2, 0.04, 2, ''),
    (220, 401, 'warrior', 'arcane', 'eff_spear:0.5,0.5,11,1.1,bolt', 'magic', 0.2, 0.35, 2, ''),
    (221, 400, 'wizard', 'fire', 'eff_flame:0.5,0.4,30,1.2,fire', 'blast', 0.2, 0.35, 0, '0,0,70'),
    (244, 310, 'wizard', 'smoke', 'eff_storm:0.5,0.5,4,1.6,wind|eff_thunder:0.5,0.45,4,1.6,bolt', 'magic', 0.2, 0.6, 1,
     '0.3'),
    (281, 400, 'wizard', 'nature', 'eff_rebirth:0.5,0.4,43,1.2,heal', 'heal', 0.2, 0.4, 0, '0.2'),
    (301, 401, 'wizard', 'halo', 'eff_flame:0.5,0.4,52,1.2,fire', 'blast', 0.2, 0.35, 2, ''),
    (302, 401, 'wizard', 'halo', 'eff_blizzard:0.5,0.5,4,1.8,ice', 'ice', 0.2, 0.3, 1, ''),
    (304, 401, 'wizard', 'halo', 'eff_lightning:0.5,0.2,52,1.2,bolt', 'magic', 0.2, 0.3, 2, ''),
    (305, 401, 'wizard', 'halo', 'eff_wave:0.5,0.1,28,1.2,water', 'water', 0.2, 0.15, 1, '660,0.2');

INSERT INTO skill_specs (
    skill_id, name, "desc", icon, trigger_type, rule, effect_type, is_attack, target_type, power, power_inc, hit_rate,
    extra_effect_type, extra_effect_rate, extra_effect_para_1, extra_effect_para_2, extra_effect_para_1_inc,
    upgrade_prop, upgrade_desc, upgrade_desc_param,
    vfx_type, action_ccb, action_prepare, action_cast_spell, action_hit, action_params, action_params_ext, shake, opacity)
SELECT id, name, about, 'skill_' || id || '.png', trigger_type, rule, effect, effect <= 2, target, power,
       power / 20, 100, extra, rate, amount, rounds, amount > 0, 108,
       CASE WHEN effect <= 2 THEN 'Урон %' WHEN effect = 5 THEN 'Атака отряда %' ELSE 'Лечение %' END,
       100 * max(power / 20, 1),
       vfx, 'action_' || pose, 'eff_charge_' || charge || ':0.5,0.5,0,1.7,NONE', cast_spell,
       'eff_hit_' || hit || ':0.5,0.5,0,1,NONE', -lead || ',' || -impact || ',0,0.1',
       ext, shake, iif(id = 244, 120, 0)
FROM skill_rules JOIN skill_looks USING (id) ORDER BY id;

-- A captain skill's id is its type * 10 + its star. Type 1 raises the team's hit points, 2 its damage, 3 its armour.
INSERT INTO influence_specs (influence_id, name, "desc", icon, type, profession, effect, star)
SELECT column1 * 10 + n, column2, column3 || ' отряда +' || (n * 3) || '%', 'influence_' || column1 || '.png',
       column1, 15, n * 300, n
FROM (VALUES (1, 'Дубовое сердце', 'Здоровье'), (2, 'Острый коготь', 'Атака'), (3, 'Крепкая кора', 'Защита'))
JOIN numbers ON n <= 6 ORDER BY 1;

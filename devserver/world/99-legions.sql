-- Fills in every enemy team that the other files ordered.

-- "par" is the all-rounder that a player has at that hardness, against one of level 1 and one star. An enemy is worth
-- a third of par at first and three quarters at the end of the campaign, so that care for the team matters more and more.
CREATE TEMP VIEW legion_strength AS
SELECT *, par * (0.3 + 0.0055 * hardness) AS strength
FROM (SELECT *, (1 + 0.08 * (level - 1)) * (1 + 0.09 * max((level - 6) / 5, 2)) AS par
      FROM (SELECT *, 1 + hardness * 13 / 20 AS level FROM legion_orders));

-- The creatures fill the front row from its middle, then the back row; a boss stands behind them, or alone in front. A
-- few stages cast others in their places (legion_cast).
INSERT INTO legions (legion_id, position, card_id, level, hp, damage)
SELECT legion_id, '[2,1,3,4,6]' ->> (n - 1), card_id, level, round(professions.hp * strength * coalesce(might, 1)),
       round(professions.damage * strength * coalesce(might, 1))
FROM legion_strength JOIN numbers ON n <= size
LEFT JOIN legion_cast USING (legion_id, n)
JOIN main_specs ON iif(hero IS NULL, family_id = 499 + 2 * land + iif(n <= 3, (legion_id + n) % 2, 1), card_id = hero)
JOIN professions USING (profession);

INSERT INTO legions (legion_id, position, card_id, level, hp, damage, is_boss)
SELECT legion_strength.legion_id, iif(size = 0, 2, 5), boss, level + 2,
       round(520 * strength * iif(boss = 21863, 30, boss_hp) * coalesce(might, 1)),
       round(92 * strength * iif(size = 0, 2.5, 1.4) * coalesce(might, 1)), 1
FROM legion_strength LEFT JOIN legion_cast ON legion_cast.legion_id = legion_strength.legion_id AND n = 0
WHERE boss NOT NULL;

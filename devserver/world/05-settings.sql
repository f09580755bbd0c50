-- The table "configs". A text setting keeps only its first word, so no value holds a blank.

-- The player
INSERT INTO configs VALUES
    ('user.first_cards', '10130,10230,10330'), ('user.max_level', 60), ('user.energy_interval', 300),
    ('user.energy_limit', 120), ('user.energy_price', '20,20,40,40,60,80,100'), ('user.daily_cash', 20),
    ('inv.prop_stack_limit', 99), ('inv.expand_cost', 50), ('inv.expand_step', 10), ('rename_price', 100),
    ('account.qq_support', 0), ('friend.send_energy', 2), ('friend.send_limit', 20), ('refresh_friends_cd', 10),
    ('broadcast.card_level', 45), ('broadcast.gem_level', 4), ('invite.coin', 5000),
    ('facebook_share_open', 'ru-ru;en-us'), ('facebook_share_coin', 2000);

-- Features open once this campaign and stage are cleared. The guide teaches skills only after spirits.
INSERT INTO configs VALUES
    ('open_stage.auto', '1,2'), ('open_stage.card_sell', '1,5'), ('open_stage.prop_sell', '1,5'),
    ('open_stage.evolve', '1,6'), ('open_stage.equip', '1,8'), ('open_stage.friend', '1,10'),
    ('open_stage.arena', '2,3'), ('open_stage.elite', '2,6'), ('open_stage.5cards_duel', '2,8'),
    ('open_stage.activity', '3,1'), ('open_stage.guild', '3,5'),
    ('spirit_open', '3,10'), ('open_stage.skill_upgrade', '4,2'), ('open_stage.mount', '4,5'),
    ('open_stage.hero', '4,10'),
    ('open_stage.brave_arena', '5,3'), ('open_stage.moon', '5,8'), ('cross_pvp_appear', '6,1'),
    ('open_stage.peak_arena', '6,5'), ('open_stage.cross_pvp', '6,10'), ('open_level.world_boss', 20);

-- Battles and stages
INSERT INTO configs VALUES
    ('battle.max_round', 30), ('battle.resurrect_cost', 20), ('battle.speed2_level', 5), ('first.battle_round', 3),
    ('stage_hero_limit', 5), ('user.elite_times_price', '20,40,60,100'), ('user.hero_times_price', '50,80,120'),
    ('guide.camp_stage', '201,1;202,1');

-- Cards and their growth
INSERT INTO configs VALUES
    ('card.upgrade_cost', 0.5), ('max_level_exp_times', 2), ('fragment.fuse_factor', 0.5), ('gem.max_level', 6),
    ('refresh.influence_cost', 20), ('skill.upgrade_weight', '10,70;20,25;50,5'),
    ('partner.lv1_exp', 0), ('partner.lv2_exp', 20), ('partner.lv3_exp', 60), ('partner.lv4_exp', 150),
    ('partner.lv5_exp', 300),
    ('id.main_expcard', '90430,90440,90450'), ('ignore.sacrifice_card_warn', '90430,90440,90450'),
    ('id.main.last_in_selllist', '90430,90440,90450'), ('id.main.coincard_filter', '90530,90540,90550'),
    ('ignore.sell_card_warn', '90530,90540,90550'), ('id.main.last_in_upgradelist', '90530,90540,90550'),
    ('specialEquip', '90640,90650');

-- Props with a role of their own
INSERT INTO configs VALUES
    ('id.prop.purple_diamond_id', 101), ('id.prop.mount_stone_id', 102), ('id.prop.breakthrough_stone', 103),
    ('id.prop.fairyland_transfer_stone_id', 104), ('id.prop.silver_coupon', 105), ('id.prop.gold_coupon', 106),
    ('id.prop.sage_coupon', 107), ('id.prop.universal_clone', 641);

-- Spirits and mounts. Speed and talent are in hundredths.
INSERT INTO configs VALUES
    ('spirit.explore_cost', 1000), ('spirit.refresh_cost', 10), ('spirit.max', 50),
    ('mount.max', 50), ('mount.speed3', 1500), ('mount.speed4', 3000), ('mount.speed5', 5000),
    ('mount.transfer_gold', 10000), ('mount.promote_quality', 150), ('mount.upgrade_weight', '60,30,10'),
    ('mount.standard_talent', '150,160,170,180,190,200,210,220,230');

-- Arenas
INSERT INTO configs VALUES
    ('arena.daily_limit', 5), ('user.arena_price', '10,20,30,50'), ('arena_map', '1,2,4'),
    ('arena.shop_refresh_cost', '10,20,50,100'),
    ('brave_arena_level', 10), ('brave_arena.reset_count', 1), ('brave_arena_map', '3,5,6'),
    ('brave_shop_cost', '10,20,50,100'),
    ('peak.arena.daily_limit', 5), ('user.peak.arena_price', '20,40,60,100'), ('peak_arena_map', '6,7,8'),
    ('peak.arena_protect', '10,30,50'), ('peak.arena_reward_time', 2200),
    ('peak.arena.shop_refresh_cost', '20,40,80,160'),
    ('become.god_1st_cash', 1000), ('become.god_2nd_cash', 600), ('become.god_3rd_cash', 300),
    ('5cards_duel_free_times', 3), ('5cards_duel_charge_times', 7), ('5cards_duel_charge_cost', '10,20,30,40,60,80,100'),
    ('5cards_duel_map', '2,4,5'), ('5cards_duel_cd.play', 20), ('5cards_duel_cd.reward', 15);

-- Guilds and bosses. Lives and the world boss's cool-down are in minutes.
INSERT INTO configs VALUES
    ('guild.found_cash', 200), ('guild.found_coin', 50000), ('guild.donate_cash', 10), ('guild.donate_coin', 2000),
    ('guild.consultant_number', 2), ('guild.sign_in_reward_renown', 20),
    ('guild.boss_life', 120), ('guild.boss_cd', 10), ('guild.boss_atk_cost', '10,20,40,60'),
    ('world.boss_times', 5), ('world.boss_life', 60), ('world.boss_buy', 20), ('world.boss_cd', 5);

-- Shops
INSERT INTO configs VALUES
    ('id.shop.sticky_default', 803), ('shop.items_use_silver_coupon', 801), ('shop.items_use_gold_coupon', 802),
    ('shop.items_no_draw_effect', '90440,90450,90540,90550'), ('shop.items_prop_draw_effect', '103,641'),
    ('moon_shop_cost', '10,20,50,100'), ('monthcard_diamond', 100), ('recharge.usd_cash', 60),
    ('customgiftpack.timelimit', 2), ('customgiftpack.usd_price_1', 1), ('customgiftpack.usd_price_2', 5),
    ('customgiftpack.usd_price_3', 10);

-- Events and activities
INSERT INTO configs VALUES
    ('event.food_CD', 180), ('event.food_times', 3), ('event.food_energy', '20,30,40'),
    ('levy.price', '2,5,10,20,30,50'), ('levy.reward_coin', 5000),
    ('diamondbox_last_time', 7), ('diamondbox.price', '50,150,400,1000'), ('christmas_end_time', '202401080000'),
    ('activity.exchange_icon', 'exchange_fair_p.png,exchange_fair.png'),
    ('activity.exchange_banner', 'images/exchange_fair_banner.jpg'),
    ('events.protect_cd', '0,30,60'), ('events.protect_days', 3), ('events.protect_enemies', '701,702,703'),
    ('events.protect_maps', '3.jpg,5.jpg,7.jpg'), ('events.protect_reward_coin', '2000,3000,5000'),
    ('vavud_mission_free_times', 2), ('vavud_mission_number_accepted', 3), ('vavud_mission_refresh_cost', 10),
    ('vavud_mission_time_period', '3600,14400'), ('vavud_mission_time_kill', '180,360,720');

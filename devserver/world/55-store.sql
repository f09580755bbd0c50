-- What is sold for money. Types: 0 cash, 1 VIP days, 2 month card, 3 growth fund, 4 custom gift pack.

INSERT INTO iap_configs (product_id, channel, type, flag, cost, cash, bonus, time, pre_selected, icon, name, "desc", price,
                         currency_sign, currency_amount)
SELECT 'cardbattle.' || column1 || '.ru', 'googleplay_ru', column2, column3, column4, column5, column6, column7,
       column3 = 4, 'store_' || column8 || '.png', column9, column10, (column4 * 80 - 1) || ' руб.', 'RUB', column4 * 80 - 1
FROM (VALUES ('cash60', 0, 1, 1, 60, 0, 0, 'cash_1', 'Горсть алмазов', '60 алмазов'),
             ('cash300', 0, 2, 5, 300, 30, 0, 'cash_2', 'Кошель алмазов', '300 алмазов и 30 в подарок'),
             ('cash600', 0, 3, 10, 600, 90, 0, 'cash_3', 'Мешок алмазов', '600 алмазов и 90 в подарок'),
             ('cash1200', 0, 4, 20, 1200, 240, 0, 'cash_4', 'Ларец алмазов', '1200 алмазов и 240 в подарок'),
             ('cash3000', 0, 5, 50, 3000, 750, 0, 'cash_5', 'Гора алмазов', '3000 алмазов и 750 в подарок'),
             ('vip30', 1, 6, 5, 0, 0, 30, 'vip', 'VIP на 30 дней', 'Все привилегии VIP'),
             ('monthcard', 2, 7, 5, 300, 0, 30, 'month_card', 'Абонемент', '100 алмазов каждый день'),
             ('fund', 3, 8, 15, 0, 0, 0, 'fund', 'Фонд развития', 'Алмазы за новые уровни'),
             ('gift1', 4, 9, 1, 60, 0, 0, 'gift', 'Малый набор', 'Особое предложение'),
             ('gift5', 4, 10, 5, 300, 0, 0, 'gift', 'Большой набор', 'Особое предложение'),
             ('gift10', 4, 11, 10, 600, 0, 0, 'gift', 'Великий набор', 'Особое предложение'));

INSERT INTO deposit_giftpack_configs (id, is_first_pay, expected, name, preview) VALUES
    (1, 1, 0, 'За первую покупку', 'm,10440,1;m,90440,1;cash,100;coin,20000'),
    (2, 0, 300, 'Набор путника', 'p,106,1;m,90440,1;coin,30000'),
    (3, 0, 1000, 'Набор следопыта', 'm,12540,1;p,721,1;coin,60000'),
    (4, 0, 3000, 'Набор витязя', 'm,10650,1;m,90450,1;coin,120000'),
    (5, 0, 6000, 'Набор хранителя', 'm,11150,1;p,107,1;p,4113,1;coin,250000');
UPDATE deposit_giftpack_configs SET reward_id = 1000 + id, image = 'images/gift_pack_' || id || '.png';
INSERT INTO reward_packs (reward_id, reward) SELECT reward_id, preview FROM deposit_giftpack_configs;

-- A pack is offered at a level of its row ("level"), or after the third lost run of a day from its level on
-- ("losses"); its rule names the price. Only the server reads the columns after "success".
INSERT INTO custom_giftpack_trigger (id, success, event, level, generate_rule, profit, gift_pack) VALUES
    (1, 1, 'level', 40, 2, 450, 'cash,300;p,106,2;m,90450,2;coin,100000'),
    (2, 0, 'losses', 15, 1, 600, 'cash,60;p,105,3;coin,50000'),
    (3, 1, 'level', 55, 3, 500, 'cash,600;p,107,1;p,721,1;m,90450,3;p,4112,2;coin,300000'),
    (4, 0, 'losses', 35, 2, 400, 'cash,300;p,106,1;p,4111,3;coin,150000');

-- A step pays a tenth of its base times "recharge.usd_cash" in cash.
INSERT INTO growth_fund_configs (id, expect_level, base) SELECT n, 10 * n, 50 * n FROM numbers WHERE n <= 6;

INSERT INTO growth_fund_server_configs (id, expect_num, reward) VALUES
    (1, 10, 'coin,20000'), (2, 50, 'p,105,2'), (3, 100, 'cash,200'), (4, 300, 'p,106,2'), (5, 500, 'p,721,1');

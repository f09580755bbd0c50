/*
 * Checks how spec tables are read from their database files, how a load replaces earlier records,
 * and how settings are derived from several tables. Tests change the table files directly through
 * tables, then reload and look at both the records and the logged errors. Loading adds rows to
 * what the table already holds, so a test that wants fresh content deletes the old rows first.
 * Settings that depend on guild, boss or mount rows are worked out by onAllConfigsLoaded, which
 * has to run after those tables are loaded.
 */
#include "tests/specs/TablesTest.h"

#include "Classes/specs/AllSpecs.h"
#include "Classes/specs/LCardEvolveSpec.h"
#include "Classes/specs/LConfigSpec.h"
#include "Classes/specs/LGrowthFundConfigSpec.h"
#include "Classes/specs/LGuildBossSpec.h"
#include "Classes/specs/LGuildConfigSpec.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountPromoteSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "Classes/specs/LTipsConfigSpec.h"
#include "Classes/specs/LWorldBossLevelSpec.h"
#include "Classes/specs/LWorldBossSpec.h"
#include "mlib/ccext/MAppManager.h"

#include <fstream>

TEST_F(TablesTest, CellsAreReadTolerantly) {
    // Cells are found by column name, so the shuffled order and the extra column do no harm. The
    // match is case-sensitive: "Name" does not serve as name.
    tables.execute(
        "DROP TABLE world_boss; CREATE TABLE world_boss (spare, map, boss_id, Name, card_id, coin_coefficient, legion_id, conversation)");
    load<LWorldBossSpec>("VALUES ('x', '12abc', 7, 'wrong case', 'abc', NULL, 4, 5)");
    load<LWorldBossLevelSpec>("VALUES (1, '1.5')");

    auto* boss = LWorldBossSpec::getBossById(7);
    ASSERT_TRUE(boss);
    // Numbers are taken from the leading digits, so "12abc" gives 12 and "abc" gives 0, neither
    // with an error. A NULL cell, by contrast, is reported like a missing column.
    EXPECT_EQ(boss->map(), 12u);
    EXPECT_EQ(boss->card_id(), 0u);
    EXPECT_EQ(boss->name(), "");
    EXPECT_FLOAT_EQ(LWorldBossLevelSpec::getLevelSpecByLevel(1)->coefficient(), 1.5f);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("Field name is missing in spec!!"),
                                          HasSubstr("Field coin_coefficient is missing in spec!!")));
}

TEST_F(TablesTest, ALoadReplacesTheListAndAFailedOneKeepsIt) {
    EXPECT_FALSE(LCardEvolveSpec::getRecords());
    ASSERT_TRUE(LCardEvolveSpec::LoadFromDB());
    // A loaded table without rows gives an empty list that still tests true, which sets it apart
    // from a table that was never loaded.
    EXPECT_TRUE(LCardEvolveSpec::getRecords());

    load<LCardEvolveSpec>("VALUES (3, 0, 100)");
    // The reference keeps the old record alive after the list drops it. Draining the pool carries
    // out postponed releases first, so the check would fail if only the pool were holding it.
    const Ref<LCardEvolveSpec> held = LCardEvolveSpec::getSpec(3, 0);
    tables.execute("DELETE FROM card_Evolve_specs");
    load<LCardEvolveSpec>("VALUES (3, 0, 250)");
    engine::drainAutoreleasePool();
    EXPECT_EQ(held->cost(), 100);

    tables.execute("DROP TABLE card_Evolve_specs");
    EXPECT_FALSE(LCardEvolveSpec::LoadFromDB());
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("no such table")));
    // The failed load leaves the previous list in place instead of clearing it.
    EXPECT_THAT(column(LCardEvolveSpec::getRecords(), &LCardEvolveSpec::cost), ElementsAre(250));
}

TEST_F(TablesTest, TheCurrentStageSurvivesAReload) {
    load<LStageConfigSpec>("(campaign, stage) VALUES (4, 2)");
    memory->curStage(LStageConfigSpec::getStage(4, 2));
    // The weak reference does not keep the stage alive. After the reload and the drain, only the
    // hold that memory has on the current stage can explain that it still exists.
    const Weak<LStageConfigSpec> watched = memory->curStage();
    load<LStageConfigSpec>("(campaign, stage) VALUES (4, 3)");
    EXPECT_EQ(LStageConfigSpec::getRecords().size(), 2u);
    engine::drainAutoreleasePool();
    EXPECT_TRUE(watched);
}

TEST_F(TablesTest, AMissingOrCorruptFileFailsAndIsNotCreated) {
    const auto file = tables.folder() / "card_specs.db";
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the load opens the file.
    std::ofstream(file) << std::string(4096, 'x');
    EXPECT_FALSE(LSkillSpec::LoadFromDB());
    std::filesystem::remove(file);
    EXPECT_FALSE(LSkillSpec::LoadFromDB());
    // SQLite creates a missing database by default, and an empty file left behind would change the
    // error of the next load.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("not a database"), HasSubstr("unable to open")));
}

TEST_F(TablesTest, TheTableVersionCannotLeaveTheSearchPaths) {
    // One version is an absolute path, the other climbs up with "..". Both must be refused.
    for (const std::string& version : {tables.folder().string(), std::string("tables/../tables")}) {
        MAppManager::sharedManager()->specVersion(version);
        EXPECT_FALSE(LConfigSpec::LoadFromDB()) << version;
    }
}

TEST_F(TablesTest, TheBootStopsAtTheFirstMissingTable) {
    tables.execute("DROP TABLE guild_configs");
    EXPECT_FALSE(specs::loadAllTables());
    // Tables loaded before the failure keep their records, and those later in the order are not
    // reached. Moving guild_configs within the boot order can therefore break these two checks.
    EXPECT_TRUE(LCardEvolveSpec::getRecords());
    EXPECT_FALSE(LWorldBossSpec::getRecords());
}

TEST_F(TablesTest, ATableNameIsNeverSql) {
    auto* fund = LGrowthFundConfigSpec::create();
    EXPECT_TRUE(fund->checkSpecExist("shield"));
    // Pasted into a query, this text would still be valid SQL and find the shield table. The next
    // one would close a quoted name and make the condition true.
    EXPECT_FALSE(fund->checkSpecExist("shield where 1"));
    EXPECT_FALSE(fund->checkSpecExist("x' or '1'='1"));
}

TEST_F(TablesTest, NamesAreTranslatedButTipsAreNot) {
    mlib::MLocalizationManager::sharedInstance()->addTranslation("fox", "лис");
    load<LMainSpec>("(card_id, name, image) VALUES (1, 'fox', 'fox')");
    load<LTipsConfigSpec>("VALUES (1, 'fox'), (2, 'owl')");
    EXPECT_EQ(LMainSpec::getCardById(1)->name(), "лис");
    // Only the name goes through translation. The image has the same text but is part of a file
    // name, so it must stay as written.
    EXPECT_EQ(LMainSpec::getCardById(1)->image(), "fox");

    tables.execute("DROP TABLE tips_configs");
    EXPECT_FALSE(LTipsConfigSpec::LoadFromDB());
    // The tips live in a list of their own, which also survives a failed load.
    EXPECT_THAT(LMemory::g_tips, ElementsAre("fox", "owl"));
}

TEST_F(TablesTest, SettingsAreTyped) {
    configure(
        "('event.food_CD', 5), ('customgiftpack.timelimit', 2), ('open_stage.equip', '1,,3,'), ('arena_map', ' one two'),"
        "('activity.exchange_icon', 'a b,c'), ('gem.max_level', '7x'), ('gem.max_level', 9), ('card.upgrade_cost', 0.5),"
        "('battle.resurrect_cost', -4)");
    // Time settings are stored in larger units and converted to seconds: 5 minutes become 300, and
    // 2 hours become 7200.
    EXPECT_EQ(config->eventFoodCD(), 300u);
    EXPECT_EQ(config->customGiftPackTimeLimit(), 7200u);
    // An empty entry counts as 0, also after the trailing comma, so positions in the list are
    // kept.
    EXPECT_THAT(config->openStageEquip(), ElementsAre(1, 0, 3, 0));
    // A plain text setting skips leading blanks and ends at the next one, while list entries split
    // only at commas and may contain blanks.
    EXPECT_EQ(config->arenaMap(), "one");
    EXPECT_THAT(config->activityExchangeIcon(), ElementsAre("a b", "c"));
    // Of two rows with the same key the first wins, and its "7x" is read as 7.
    EXPECT_EQ(config->gemMaxLevel(), 7u);
    EXPECT_FLOAT_EQ(config->enhanceCost(), 0.5f);
    EXPECT_EQ(config->battleResurrectCost(), -4);

    configure("('customgiftpack.timelimit', 2)");
    // The conversion starts from the newly read 2, so a reload does not multiply the earlier 7200
    // again. A plain number whose key has gone returns to 0.
    EXPECT_EQ(config->customGiftPackTimeLimit(), 7200u);
    EXPECT_EQ(config->gemMaxLevel(), 0u);
    EXPECT_THAT(config->openStageEquip(), ElementsAre(1, 0, 3, 0)) << "a list outlives its key";
}

TEST_F(TablesTest, SettingsAnswerByLevelIdAndLanguage) {
    configure(
        "('mount.standard_talent', '10,20'), ('partner.lv5_exp', 50), ('ignore.sacrifice_card_warn', '8,9'),"
        "('customgiftpack.usd_price_3', 5), ('customgiftpack.usd_price_3_ru_ru', 4), ('customgiftpack.usd_price_2', 2)");
    // Levels count from 1. Level 0 yields 0, and a level beyond the list takes its last value,
    // here 20 for level 9.
    EXPECT_EQ(config->getMountStandardTalent(0), 0u);
    EXPECT_EQ(config->getMountStandardTalent(9), 20u);
    EXPECT_EQ(config->getPartnerExpByLv(5), 50u);
    EXPECT_EQ(config->getPartnerExpByLv(6), 0u);
    // The answer has three values: 2 for the listed card 9, 1 for a card that is not in the list,
    // and 0 when the list is empty.
    EXPECT_EQ(config->isSpecialCard(9), 2u);
    EXPECT_EQ(config->isSpecialCard(1), 1u);
    config->specialEquipList().clear();
    EXPECT_EQ(config->isSpecialEquip(1), 0u);
    // A key ending in the current language is preferred, giving 4 instead of 5. Price 2 has no
    // such key and falls back to the plain one.
    EXPECT_EQ(config->getCustomGiftPackUSDPrice(3), 4u);
    EXPECT_EQ(config->getCustomGiftPackUSDPrice(2), 2u);
}

TEST_F(TablesTest, GuildBuildingsOpenModulesAltarsAndGoods) {
    load<LGuildConfigSpec>(
        "(type, level, param_1, param_2) VALUES (1, 5, '30', '4'), (1, 3, '25', '4'), (1, 4, '28', '2'),"
        "(3, 6, '2', '9'), (3, 2, '2', '3'), (2, 2, '5,7,8', '7'), (2, 1, '5,7', '5,2,1;9,4')");
    EXPECT_FALSE(LGuildConfigSpec::getSpec(1, 3)) << "lookups wait for the derived settings";
    config->onAllConfigsLoaded();

    // Module 2 opens at 1 although its row has level 4. Module 4 is named by rows of levels 5 and
    // 3 and takes the lower, whatever their order; module 3 has no type 1 row and gets NEVER.
    EXPECT_EQ(config->getGuildModuleOpenLevel(2), 1u);
    EXPECT_EQ(config->getGuildModuleOpenLevel(4), 3u);
    EXPECT_EQ(config->getGuildModuleOpenLevel(3), LConfig::NEVER);
    // Both type 3 rows carry 2 in param_1, and the lower of their levels opens altar 2. Altar 1
    // opens at 1 without a row.
    const unsigned altars[] = {LConfig::NEVER, 1, 2, LConfig::NEVER, LConfig::NEVER};
    for (unsigned altar = 0; altar < std::size(altars); ++altar)
        EXPECT_EQ(config->guildShrineAltarOpenLevel(altar), altars[altar]);

    // The goods come from param_1 and their limits from param_2. Item 7 has no limit entry and
    // gets 0, and the limit for 9 is dropped because 9 is not on sale. An entry without a count,
    // as in the level 2 row, means 1.
    EXPECT_THAT(LGuildConfigSpec::getSpec(2, 1)->shopItems(), ElementsAre(Pair(5, 2), Pair(7, 0)));
    EXPECT_EQ(LGuildConfigSpec::getSpec(2, 2)->getShopItemLimitCount(7), 1u);
    EXPECT_EQ(LGuildConfigSpec::getShopItemLevel(7), 1u);
    EXPECT_EQ(LGuildConfigSpec::getShopItemLevel(8), 2u);
    // Item 9 appears only among the limits, so no level sells it and the result is 0.
    EXPECT_EQ(LGuildConfigSpec::getShopItemLevel(9), 0u);
    EXPECT_EQ(LGuildConfigSpec::getSpec(3, 6)->shrineBossMaxLevel(), 9u);
    // Asking a row of the wrong type gives 0 and logs an error.
    EXPECT_EQ(LGuildConfigSpec::getSpec(3, 6)->greatHallMemberLimit(), 0u);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("guild cfg great hall member limit, type = 3")));
}

TEST_F(TablesTest, GuildBossesAndTechnologiesAreGroupedInTableOrder) {
    load<LGuildBossSpec>("(family, level, legion_id) VALUES (3, 5, 35), (1, 2, 12), (3, 1, 31), (3, 3, 33)");
    load<LGuildTechConfigSpec>(
        "(type, level, param_1, param_2) VALUES (11, 1, 1, 2), (12, 1, 1, 2), (13, 1, 1, 2), (14, 1, 1, 2)");
    config->onAllConfigsLoaded();
    // The list shows the lowest level of each family, in the order the families first appear: 31
    // for family 3, though its level 5 row comes first, then 12.
    EXPECT_THAT(column(LGuildBossSpec::getAllSpecsForList(), &LGuildBossSpec::legion_id), ElementsAre(31, 12));
    EXPECT_EQ(LGuildBossSpec::GetBossMaxLevel(3), 5u);
    EXPECT_EQ(LGuildBossSpec::GetBossMaxLevel(2), 0u);
    EXPECT_FALSE(LGuildBossSpec::GetBoss(3, 2));

    const struct {
        unsigned profession, damage, armor, hp;
    } bonuses[] = {{1, 1, 0, 2}, {2, 0, 1, 2}, {8, 1, 2, 0}, {4, 2, 1, 0}};
    // Each technology grants two of the three bonuses and reads 0 for the third. Which parameter
    // feeds which bonus depends on the type: profession 8 gets armor from param_2, profession 4
    // from param_1.
    for (const auto& bonus : bonuses) {
        auto* tech = LGuildTechConfigSpec::getSpec(LGuildTechConfigSpec::getSpecTypeByProfession(bonus.profession), 1);
        EXPECT_EQ(std::tuple(tech->getDamage(), tech->getArmor(), tech->getHP()),
                  std::tuple(bonus.damage, bonus.armor, bonus.hp));
        EXPECT_TRUE(tech->isLevelLimit());
    }
}

TEST_F(TablesTest, BreakthroughBonusesAddUpByType) {
    configure("('mount.standard_talent', '10000')");
    load<LMountPromoteSpec>("(level, promote_type, promote_value) VALUES (3, 1, 300), (1, 1, 100), (2, 2, 200)");
    config->onAllConfigsLoaded();
    // A lower bound is enough here, so a higher value left by an earlier load would not fail the
    // test.
    EXPECT_GE(LMountPromoteSpec::max_level, 3u);
    EXPECT_THAT(LMountPromoteSpec::getCurAndNextTotalPromoteValue(0), Pair(0, 100));
    // The pair covers the type of the next level. Level 3 is of type 1, so the sums are 100 now
    // and 100 + 300 after it; the 200 of type 2 is left out. At the last level there is no next
    // one, and both are 0.
    EXPECT_THAT(LMountPromoteSpec::getCurAndNextTotalPromoteValue(2), Pair(100, 400));
    EXPECT_THAT(LMountPromoteSpec::getCurAndNextTotalPromoteValue(3), Pair(0, 0));
    EXPECT_THAT(LMountPromoteSpec::getBuff(0, 500), IsEmpty());
    // The type 1 total of 400 divided by 10000 gives 0.04. With 50 as the second argument, type 2
    // yields 0.01, half of its 200 / 10000.
    EXPECT_FLOAT_EQ(LMountPromoteSpec::getBuff(3, 500)[1], 0.04f);
    EXPECT_FLOAT_EQ(LMountPromoteSpec::getBuff(3, 50)[2], 0.01f);
}

/*
 * Builds and tears down the world the module tests run in. SetUp saves the loaded spec tables,
 * swaps in a few rows written as SQL, freezes the clock and signs a player in; TearDown undoes
 * this through a stack of restoring functions. Each table travels as text through an in-memory
 * SQLite query into a result set, from which the spec class makes its own records. The screen
 * functions defined here only note what they were asked to show, in a list that takeShownScreens
 * hands over and empties.
 */
#include "tests/module/SmallWorld.h"

#include <sqlite3.h>
#include <algorithm>
#include <utility>

#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserMount.h"
#include "Classes/module/LUserSpirit.h"
#include "Classes/module/ScreenHooks.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LGemConfigSpec.h"
#include "Classes/specs/LGuildTechConfigSpec.h"
#include "Classes/specs/LLevelConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/specs/LMountSpec.h"
#include "Classes/specs/LPropSpec.h"
#include "Classes/specs/LSkillLevelSpec.h"
#include "Classes/specs/LSkillSpec.h"
#include "Classes/specs/LSpecsResultSet.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/specs/LStageConfigSpec.h"
#include "engine/base/Clock.h"

namespace {

// Kept outside the fixture because the screen functions are not its members and have no access to
// it. It therefore outlives a single test.
std::vector<std::string> shownScreens;

void record(const char* screen, unsigned id) {
    shownScreens.push_back(engine::format("%s %u", screen, id));
}

}  // namespace

// These stand in for the views throughout this test program.
void screens::showTooltip(const std::string& text, float) {
    // The bare text is kept without a screen name, and the float is ignored.
    shownScreens.push_back(text);
}
void screens::showCardDetail(LUserCard* card) {
    record("card", card->cardId());
}
void screens::showEquipDetail(LUserEquipCard* equip) {
    record("equip", equip->cardId());
}
void screens::showPropDetail(unsigned propId) {
    record("prop", propId);
}
void screens::showSpiritDetail(LUserSpirit* spirit) {
    record("spirit", spirit->spirit_id());
}
void screens::showMountDetail(LUserMount* mount) {
    record("mount", mount->mountId());
}
void screens::showMountDetail(LMountSpec* spec) {
    // The different word lets a test tell this overload from the one for an owned mount.
    record("mount row", spec->id());
}

std::vector<std::string> SmallWorld::takeShownScreens() {
    return std::exchange(shownScreens, {});
}

void SmallWorld::SetUp() {
    // The copy has to be taken before clear(). Being pushed first, this step runs last in
    // TearDown, after the settings have been put back.
    undo.push_back([tables = LSpecsBase::DictRecords()] { LSpecsBase::DictRecords() = tables; });
    LSpecsBase::DictRecords().clear();
    // The rows must be loaded before the guild tech setting below is filled from getAllSpecs,
    // since the tables were just cleared.
    loadTables();
    set(config->guildTechCfgSpecs, LGuildTechConfigSpec::getAllSpecs());
    set(config->idpropuniversalclone, 900);

    engine::clock::freeze(NOW);
    memory->reset();
    memory->updateServerTime(NOW, NOW, 0);
    // The host profile below spells the same id out as 7, so the two have to change together.
    memory->userId(PLAYER_ID);
    memory->hostProfile(LUser::createWithJson(json("{'user_id': 7, 'level': 1}")));
    // The result is dropped on purpose: this empties whatever an earlier test left in the list.
    takeShownScreens();
}

void SmallWorld::TearDown() {
    memory->reset();
    engine::clock::unfreeze();
    // Undoing from the back matters when a test sets one setting twice. If 5 became 60 and then
    // 70, the steps restore 60 and then 5; the other order would leave 60.
    for (; !undo.empty(); undo.pop_back()) undo.back()();
}

void SmallWorld::loadTables() {
    // The ids refer to other rows: card 10 evolves into 11, carries weapon 251 and uses fragment
    // 331, whose property is '10'. Each row needs exactly as many values as there are columns, or
    // the query fails.
    table<LMainSpec>(
        "card_id, name, `desc`, family_id, type, star, max_star, form, max_level, supply, profession, evolve_to, "
        "evolve_cost, hp, hp_inc, damage, damage_inc, price, patk, skill, special_skill, equip_weapon, fragment_id, "
        "fragment_cost, is_show, yield_type, equipbonus1_type, equipbonus1_value, equipbonus2_type, equipbonus2_value, "
        "equipbonus3_type, equipbonus3_value, equipbonus4_type, equipbonus4_value",
        "(10, 'Fox', 'Sly', 1, 1, 5, 6, 1, 4, 12, 1, 11, 'p101,2;p101;m7,3;', 100, 12.5, 40, 2.5, 30, 9, 71, 72, 251, "
        " 331, 80, 1, 2, 1, 100, 2, 20, 1, 300, 1, 5000),"
        "(11, 'Old Fox', '', 1, 1, 6, 6, 0, 9, 15, 1, 0, '', 500, 1, 90, 1, 60, 0, 71, 0, 0, 0, 0, 0, 2, "
        "0,0,0,0,0,0,0,0),"
        "(12, 'Toad', '', 2, 2, 1, 1, 0, 1, 3, 0, 0, '', 5, 0, 1, 0, 900, 0, 0, 0, 0, 900, 20, 1, 0, 0,0,0,0,0,0,0,0)");
    // The evolve_to column forms the chain 240, 251, 252, 260, and 0 ends it.
    table<LEquipSpec>(
        "card_id, name, `desc`, type, star, form, max_level, evolve_to, attr, attr_inc, attr_1_type, attr_1, "
        "attr_2_type, attr_2",
        "(240, 'Stick', '', 4, 4, 0, 5, 251, 10, 1, 0, 0, 0, 0),"
        "(251, 'Thorn', 'Sharp', 4, 5, 1, 5, 252, 50, 1.5, 1, 500, 1, 250),"
        "(252, 'Thorn+', '', 4, 5, 2, 5, 260, 60, 1, 0, 0, 0, 0),"
        "(260, 'Fang', '', 4, 6, 0, 5, 0, 70, 1, 0, 0, 0, 0),"
        "(360, 'Bark', '', 8, 6, 0, 5, 0, 30, 1, 0, 0, 0, 0),"
        "(460, 'Acorn', '', 16, 6, 0, 5, 0, 200, 1, 0, 0, 0, 0)");
    // The gem props match the gem rows below by family and level: 242 has family 24 and property
    // '2', which is the row (24, 2, 40). Prop 411 holds an uneven list on purpose, with a short
    // piece and an empty one.
    table<LPropSpec>("prop_id, name, family, property",
                     "(211, 'Ruby', 21, '1'), (231, 'Glass', 23, '1'), (242, 'Jade', 24, '2'), (331, 'Fox bit', 33, "
                     "'10'), (900, 'Toad bit', 33, '12'), (341, 'Fang bit', 34, '260'), (641, 'Soul', 64, ''), "
                     "(411, 'Resin', 41, '5,2;6;;5,4'), (511, 'Drill', 51, ''), (512, 'Awl', 51, '')");
    table<LGemConfigSpec>("gem_family, level, effect", "(21, 1, 6), (23, 1, 999), (24, 2, 40)");
    table<LGuildTechConfigSpec>("type, level, param_1, param_2",
                                "(1, 1, 60, 0), (2, 1, 10, 0), (11, 1, 3, 30), (11, 2, 7, 70)");
    table<LLevelConfigSpec>("level, exp_gap, energy_bonus, supply_cap, bag_cap",
                            "(1, 10, 5, 20, 30), (2, 20, 6, 25, 32), (3, 30, 7, 30, 34)");
    table<LSkillSpec>("skill_id", "(71), (72)");
    table<LSkillLevelSpec>("level, exp_gap", "(1, 10), (2, 20), (3, 30)");
    table<LSpiritSpec>("spirit_id, star, max_level, atk, atk_up, battlecry_num, devour_atk",
                       "(51, 5, 10, 100, 8, 3, 5), (52, 4, 10, 10, 1, 0, 5)");
    table<LMountSpec>("id, name, `desc`, broken", "(61, 'Elk', 'Tall', '3,50;5,30;8,20'), (62, 'Hare', '', '4,100')");
    table<LStageConfigSpec>("campaign, stage, type, `limit`, is_vip",
                            "(5, 1, 1, 3, 0), (5, 2, 1, 0, 0), (5, 3, 1, 0, 1)");
}

Json::Value SmallWorld::json(std::string text) {
    // Every apostrophe is replaced, so a text passed here cannot contain one as a character.
    std::replace(text.begin(), text.end(), '\'', '"');
    Json::Value value;
    // An ASSERT macro would not compile in a function that returns a value. A bad text therefore
    // marks the test as failed and the run goes on.
    EXPECT_TRUE(mlib::parse_json(text, value)) << text;
    return value;
}

void SmallWorld::loadRows(LSpecsBase* prototype, const std::string& columns, const std::string& rows) {
    // Naming the columns in a WITH clause gives the result its header without creating a table.
    // For the skills this reads: WITH t(skill_id) AS (VALUES (71), (72)) SELECT * FROM t.
    const std::string query = "WITH t(" + columns + ") AS (VALUES " + rows + ") SELECT * FROM t";
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    char** cells = nullptr;
    int rowCount = 0;
    int fieldCount = 0;
    // The count of rows leaves out the header, though the header fills the first cells: two skills
    // in one column give a count of 2 and three cells.
    EXPECT_EQ(sqlite3_get_table(database, query.c_str(), &cells, &rowCount, &fieldCount, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    // The cells are allocated apart from the connection, so they can still be read after it
    // closes.
    sqlite3_close(database);

    LSpecsResultSet result(cells, rowCount, fieldCount);
    auto records = Array<LSpecsBase>::create();
    for (int row = 0; row < rowCount; ++row) {
        result.setRow(row);
        records.add(prototype->specWithRow(&result));
    }
    // The key is the class of the object itself, such as LPropSpec, and not the base named in the
    // parameter. Loading a table again replaces the earlier rows.
    LSpecsBase::DictRecords()[typeid(*prototype)] = records;
}

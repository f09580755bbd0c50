/*
 * Works out the figures behind the spirit screens from spirits and their spec rows, changing
 * neither. A missing row contributes nothing, and negative table values are raised to 0 before
 * they enter the unsigned sums, where they would otherwise become huge.
 */
#include "Classes/views/spirits/SpiritRules.h"

#include <algorithm>

#include "Classes/module/LUserSpirit.h"
#include "Classes/specs/LSpiritSpec.h"
#include "Classes/specs/LSpiritUpgradeSpec.h"

namespace spirits {
namespace {

constexpr int FIVE_STARS = 5;

unsigned positive(int value) {
    return static_cast<unsigned>(std::max(value, 0));
}

bool isSpareLevelOne(const LUserSpirit* spirit) {
    return spirit->level() == 1 && !spirit->isInBand();
}

}  // namespace

const char* const RULES =
    "       1、玩家可以通过探索获得召唤卷轴残片。集齐一张召唤卷轴的所有残片后，点击该召唤卷轴即可召唤Gorrath。\n"
    "       2、在Gorrath页面选择Gorrath后，点击“出战”按钮，可以使该Gorrath参与战斗。\n"
    "       3、战斗开始前，Gorrath会释放战吼，为我方全体卡牌加持增益效果。\n"
    "       4、Gorrath的怒气达到满值后，会释放技能帮助玩家战斗。星级越高的Gorrath攻击力越高，技能附带的眩晕效果也越强。\n"
    "       5、消耗能量可以给Gorrath升级。分解Gorrath，可以回收此前升级该Gorrath消耗的所有能量。\n"
    "       6、刷新战吼有概率提升Gorrath战吼的属性值或改变战吼类型。\n"
    "       7、五星Gorrath满级后开启吞噬功能，可吞噬满级的其他Gorrath来增加攻击力，每个种类的Gorrath只能被吞噬一次。";

// A row share of 10 and a level share of 25 yield 35. Either part may be missing without losing
// the other, and null yields 0.
unsigned breakDownYield(const LUserSpirit* spirit) {
    if (!spirit) return 0;
    unsigned yield = 0;
    if (const LSpiritSpec* row = spirit->cardSpec()) yield += positive(row->spiritBroken());
    if (const LSpiritUpgradeSpec* level = LSpiritUpgradeSpec::getSpec(spirit->level()))
        yield += positive(level->breakDownOutput());
    return yield;
}

unsigned breakDownYield(const engine::Array<LUserSpirit>& spirits) {
    unsigned total = 0;
    for (const LUserSpirit* spirit : spirits) total += breakDownYield(spirit);
    return total;
}

bool hasFiveStars(const engine::Array<LUserSpirit>& spirits) {
    for (const LUserSpirit* spirit : spirits)
        if (spirit->cardSpec() && spirit->cardSpec()->star() >= FIVE_STARS) return true;
    return false;
}

SelectButtons selectButtons(const engine::Array<LUserSpirit>& listed, const engine::Array<LUserSpirit>& selected) {
    if (listed.size() < 2) return {.selectAllEnabled = false};
    size_t spare = 0;
    // Of four listed spirits, three at level 1 with one of them captain, two are spare. Picking
    // both swaps the buttons; picking one keeps "Pick all" enabled.
    for (const LUserSpirit* spirit : listed) spare += isSpareLevelOne(spirit) ? 1 : 0;
    size_t picked = 0;
    for (const LUserSpirit* spirit : selected) picked += spirit->level() == 1 ? 1 : 0;
    if (spare == picked && spare > 0) return {.selectAllVisible = false, .cancelAllVisible = true};
    // Both counts are 0 here: there is nothing to pick, so the button stays in view but disabled.
    if (spare == picked) return {.selectAllEnabled = false};
    return {};
}

unsigned upgradeCost(const LUserSpirit* spirit) {
    // The row is that of the current level: at level 3, row 3 holds the price of reaching level 4.
    const LSpiritUpgradeSpec* row = spirit ? LSpiritUpgradeSpec::getSpec(spirit->level()) : nullptr;
    return row ? positive(row->upgradeCost()) : 0;
}

}  // namespace spirits

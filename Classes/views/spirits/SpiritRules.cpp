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
    for (const LUserSpirit* spirit : listed) spare += isSpareLevelOne(spirit) ? 1 : 0;
    size_t picked = 0;
    for (const LUserSpirit* spirit : selected) picked += spirit->level() == 1 ? 1 : 0;
    if (spare == picked && spare > 0) return {.selectAllVisible = false, .cancelAllVisible = true};
    if (spare == picked) return {.selectAllEnabled = false};
    return {};
}

unsigned upgradeCost(const LUserSpirit* spirit) {
    const LSpiritUpgradeSpec* row = spirit ? LSpiritUpgradeSpec::getSpec(spirit->level()) : nullptr;
    return row ? positive(row->upgradeCost()) : 0;
}

}  // namespace spirits

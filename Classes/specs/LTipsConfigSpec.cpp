/*
 * Loads the tips table, then refills LMemory::g_tips with the texts in record order.
 */
#include "Classes/specs/LTipsConfigSpec.h"

#include "Classes/memory/LMemory.h"

bool LTipsConfigSpec::LoadFromDB() {
    if (!SpecTable::LoadFromDB()) return false;
    LMemory::g_tips.clear();
    for (auto* tip : getRecords()) LMemory::g_tips.push_back(tip->desc());
    return true;
}

#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    // Made at the window's size, and reloaded at once.
    {TAB_PROTECT, [] { comingSoon("LProtectTinaView"); }},

    {TAB_WORLD_BOSS, [] { comingSoon("LWorldBossView"); }},
};

}  // namespace

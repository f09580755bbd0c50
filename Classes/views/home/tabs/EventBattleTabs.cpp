#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/worldboss/LWorldBossView.h"

namespace {

const TabRow rows[] = {
    // Made at the window's size, and reloaded at once.
    {TAB_PROTECT, [] { comingSoon("LProtectTinaView"); }},

    {TAB_WORLD_BOSS, plainTab<LWorldBossView>},
};

}  // namespace

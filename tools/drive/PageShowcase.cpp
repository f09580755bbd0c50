// Tabs of the driver's own for the pages that the activities and events hubs show, opened alone at a tab's size.

#include "Classes/views/home/tabs/TabRow.h"
#include "Classes/views/missions/LMissionView.h"
#include "Classes/views/missions/LUpgradeView.h"

namespace drive {
namespace {

constexpr MainTab TAB_MISSION_BOARD{210};
constexpr MainTab TAB_LEVEL_UP_RACE{211};

const TabRow rows[] = {{TAB_MISSION_BOARD, plainTab<LMissionView>}, {TAB_LEVEL_UP_RACE, plainTab<LUpgradeView>}};

}  // namespace
}  // namespace drive

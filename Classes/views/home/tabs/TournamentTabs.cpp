#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    {TAB_CROSS_PVP, [] { comingSoon("LCrossPVPView"); }},

    {TAB_CROSS_PVP_RECORDS, [] { comingSoon("LCrossPVPRecordsView"); }},

    // An optional number is its `preSelectTab`.
    {TAB_PEAK_ARENA, [] { comingSoon("LPeakArenaView"); }},

    // An optional number is its `slotSelected`.
    {TAB_PEAK_ARENA_TEAM, [] { comingSoon("LPeakArenaTeamView"); }},

    // An optional PeakRetFun is kept by the view, which runs it on back instead of popping.
    {TAB_PEAK_ARENA_TEAM_SELECT, [] { comingSoon("LPeakArenaTeamSelectListView"); }},
};

}  // namespace

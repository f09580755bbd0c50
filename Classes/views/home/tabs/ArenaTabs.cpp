#include "Classes/views/arena/LArenaEntryView.h"
#include "Classes/views/home/tabs/TabRow.h"

namespace {

const TabRow rows[] = {
    // An optional number is its `slotSelected`.
    {TAB_DEFENCE_TEAM, [] { comingSoon("LMainSceneDefenceTeamView"); }},

    // The required number is its `missionId`. `type` is 3.
    {TAB_DEFENCE_TEAM_SELECT, [] { comingSoon("LDefenceTeamSelectListView"); }},

    // An optional number is its `slotSelected`.
    {TAB_ARENA_BAND_ADJUSTMENT, [] { comingSoon("LBandAdjustForArenaView"); }},

    {TAB_ARENA_ENTRY, plainTab<LArenaEntryView>},

    // Made at `tallSize`. An optional number is its `preSelectTab`.
    {TAB_ARENA, [] { comingSoon("LArenaView"); }},

    // Made at `tallSize`. `page` is the number in an optional LSwitchTabParam's data, else
    // LMemory::getBraveArenaMapPage().
    {TAB_BRAVE_ARENA, [] { comingSoon("LBraveArenaEntryView"); }},

    // An optional LSwitchTabParam's data, an LUserBraveArenaOpponent, is its `userOpponent`.
    {TAB_BRAVE_ARENA_FIGHT, [] { comingSoon("LBraveArenaFightView"); }},

    // An optional LSwitchTabParam's back data becomes the user object.
    {TAB_BRAVE_ARENA_TEAM_SELECT, [] { comingSoon("LBraveArenaTeamSelectListView"); }},

    // An optional LSwitchTabParam's back data, an LUserBraveArenaOpponent, is its `userOpponent`.
    {TAB_BRAVE_ARENA_TEAM, [] { comingSoon("LBraveArenaTeamView"); }},
};

}  // namespace
